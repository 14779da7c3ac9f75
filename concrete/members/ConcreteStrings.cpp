#include "concrete/members/ConcreteStrings.h"

#include "platform/base/StringTable.h"

namespace {

const StringTableEntry kConcreteStrings[] = {
    {20000, "For stor zavudatøyning"},
    {20001, "For stor ståltøyning"},
    {20044, "For stor trykkfasthet for zavuda med lett tilslag."},
};

} // namespace

void RegisterConcreteStrings()
{
    static const bool registered = (CStringTableRegistry::Register(kConcreteStrings), true);
    (void)registered;
}
