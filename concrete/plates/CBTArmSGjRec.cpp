/*
 * Adds to a slab bar group a lower bound on its bar spacing. The one stored value serves two ways:
 * it gives the bar area per metre at that spacing, and it can raise the spacing limit of the base
 * class.
 */
#include "concrete/plates/CBTArmSGjRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ReinforcementBars.h"
#include "concrete/plates/PlateListTypes.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBTArmSGjRec, CBTArmSQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTArmSGjRec)

void CBTArmSGjRec::DefineFields(CQvDataExchange& dx)
{
    CBTArmSQvRec::DefineFields(dx);
    DefineFloatField(dx, m_smallestSpacing, PB_SMALLEST_SPACING, {.format = "%.0f"});
    AdjustFieldsForType(dx, *this, CP_TYPE_PLATE_BAR_GROUP);
}

double CBTArmSGjRec::AreaPerMetreAtSmallestSpacing() const
{
    // Bars of 10 mm at 100 mm give 78.5 x 1000 / 100 = 785 mm2 per metre.
    return m_smallestSpacing > 0.0f ? BarArea(m_diameter) * 1000.0 / m_smallestSpacing : 0.0;
}

double CBTArmSGjRec::SmallestSpacing(const CBMatQvRec* material) const
{
    // The stricter limit wins; a field of 0 leaves a positive base limit as it is.
    return std::max<double>(CBTArmSQvRec::SmallestSpacing(material), m_smallestSpacing);
}
