#include "programs/rozezud/model/RozezudStrings.h"

#include "platform/base/StringTable.h"

namespace {

const StringTableEntry kRozezudStrings[] = {
    {IDS_RZ_NOT_A_ROZEZUD_FILE, "Dette er ikke en V-KALO Rozezud fil."},
};

} // namespace

void RegisterRozezudStrings()
{
    static const bool registered = (CStringTableRegistry::RegisterProgram(kRozezudStrings), true);
    (void)registered;
}
