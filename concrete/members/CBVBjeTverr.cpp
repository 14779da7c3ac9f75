#include "concrete/members/CBVBjeTverr.h"

#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/members/CBVBjeTGQvRec.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBVBjeTverr, CBBjelkeTverr, 510 | VERSIONABLE_SCHEMA)

bool CBVBjeTverr::HasPoints() const
{
    const auto* geometry = dynamic_cast<const CBVBjeTGQvRec*>(GetGeometry());
    return geometry && geometry->GetPoints() && geometry->GetPoints()->GetCount() > 0;
}

double CBVBjeTverr::PointExtent() const
{
    const auto* geometry = dynamic_cast<const CBVBjeTGQvRec*>(GetGeometry());
    CQvRecordList* points = geometry ? geometry->GetPoints() : nullptr;
    if (!points || points->GetCount() == 0)
        return 0.0;
    double low = 1e19;
    double high = -1e19;
    for (POSITION pos = points->GetHeadPosition(); pos;) {
        const double x = points->GetNextRecord(pos)->GetFloat(PT_Z);
        low = std::min(low, x);
        high = std::max(high, x);
    }
    return high - low;
}

bool CBVBjeTverr::DrawReinforcement(CQvDrawing& drawing)
{
    return HasPoints() && DrawBarsAndStirrups(drawing);
}
