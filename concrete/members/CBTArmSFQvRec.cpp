/*
 * Counts the flange bars that fit beside the web, using the centre distance of the base class.
 */
#include "concrete/members/CBTArmSFQvRec.h"

#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"

IMPLEMENT_SERIAL(CBTArmSFQvRec, CBTArmSQvRec, 510 | VERSIONABLE_SCHEMA)

int CBTArmSFQvRec::BarsThatFit(CBetTGQvRec* geometry, bool reduce, const CBMatQvRec* material) const
{
    if (!geometry)
        return 0;
    double width = geometry->WidthAt(LevelAboveBottom(geometry, -1)) - geometry->GetWidth();
    if (reduce) {
        const CKGenArmQvRec* data = GetReinforcementData();
        width -= 2.0 * (data ? data->GetFloat(GA_SIDE_COVER) : 0.0f) + m_diameter;
    }
    // One bar more than gaps: 334 mm at 56 mm centres gives 6.96, so 6 bars.
    const double distance = MinBarCentreDistance(material);
    return width >= 0.0 && distance > 0.0 ? static_cast<int>(width / distance + 1.0) : 0;
}
