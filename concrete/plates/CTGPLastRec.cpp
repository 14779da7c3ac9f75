/*
 * Declares the four load values of a plate load after the fields of the base, then adjusts them
 * for the type.
 */
#include "concrete/plates/CTGPLastRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/plates/PlateListTypes.h"

IMPLEMENT_SERIAL(CTGPLastRec, COpplKKreftRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTGPLastRec)

void CTGPLastRec::DefineFields(CQvDataExchange& dx)
{
    COpplKKreftRec::DefineFields(dx);
    constexpr const char* formats[] = {"%.0f", "%.0f", "%.0f", "%.1f"};
    // Ids start at 1, so PL_DISTRIBUTED (4) uses element 3, the format with one decimal.
    for (int id = PL_FORCE; id <= PL_DISTRIBUTED; ++id)
        DefineFloatField(dx, m_values[id - PL_FORCE], id, {.format = formats[id - PL_FORCE]});
    AdjustFieldsForType(dx, *this, CP_TYPE_PLATE_LOAD);
}
