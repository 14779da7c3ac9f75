/*
 * Holds the message text of the figures and registers it in the string table registry, after the
 * core strings.
 */
#include "framework/graphics/GraphicsStrings.h"

#include "framework/graphics/CQvFigure.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/StringTable.h"

namespace {

const StringTableEntry kGraphicsStrings[] = {
    {IDS_QV_MIXED_SELECTION, "Kan ikke markere objekter av ulik type."},
};

} // namespace

void RegisterGraphicsStrings()
{
    RegisterCoreStrings();
    CStringTableRegistry::Register(kGraphicsStrings);
}
