/*
 * Draws bars and stirrups only when the geometry is a polygon with points, and centres the
 * stirrups on the outline.
 */
#include "concrete/members/CBVBjeTverr.h"

#include "concrete/members/CBVBjeTGQvRec.h"

IMPLEMENT_SERIAL(CBVBjeTverr, CBBjelkeTverr, 510 | VERSIONABLE_SCHEMA)

bool CBVBjeTverr::HasPoints() const
{
    const auto* geometry = dynamic_cast<const CBVBjeTGQvRec*>(GetGeometry());
    return geometry && geometry->GetPoints() && geometry->GetPoints()->GetCount() > 0;
}

double CBVBjeTverr::StirrupDrawingOffset() const
{
    CBetTGQvRec* geometry = GetGeometry();
    if (!geometry)
        return 0.0;
    double left = 0.0;
    double right = 0.0;
    geometry->FacesAt(geometry->GetHeight() / 2.0, left, right);
    // Half the gap between outline and width: faces at 50 and 450 with a width of 300 give an
    // offset of 100.
    return (left + right - geometry->GetWidth()) / 2.0;
}

bool CBVBjeTverr::DrawReinforcement(CQvDrawing& drawing)
{
    return HasPoints() && DrawBarsAndStirrups(drawing);
}
