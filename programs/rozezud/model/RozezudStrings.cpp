/*
 * Holds the calculation's message texts and passes them to the string-table registry as one table.
 */
#include "programs/rozezud/model/RozezudStrings.h"

#include "platform/base/StringTable.h"

namespace {

const StringTableEntry kRozezudStrings[] = {
    {IDS_RZ_NOT_A_ROZEZUD_FILE, "Dette er ikke en V-KALO Rozezud fil."},
};

} // namespace

void RegisterRozezudStrings()
{
    CStringTableRegistry::RegisterProgram(kRozezudStrings);
}
