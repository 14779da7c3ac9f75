#include "concrete/plates/PlateStrings.h"

#include "concrete/members/ConcreteStrings.h"
#include "platform/base/StringTable.h"

namespace {

const StringTableEntry kPlateStrings[] = {
    {20056, "Lastavhengig slankhet > 45. Se pkt 12.2.4"},
    {20057, "For høy geometrisk slankhet. Se pkt 12.2.4"},
    {20058, "Permanent og variabel last har motsatt fortegn. Dette KAN gi for lav kapasitet."},
    {20060, "Innvendig diameter må være mindre enn utvendig diameter."},
};

} // namespace

void RegisterPlateStrings()
{
    static const bool registered = (CStringTableRegistry::Register(kPlateStrings), true);
    (void)registered;
    RegisterConcreteStrings();
}
