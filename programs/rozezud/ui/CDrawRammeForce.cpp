/*
 * Draws a frame corner with its load arrows, scaled to a box, for the input page or, with
 * m_bReport set, for the report. Draw computes the scale and origin, then makes the outline for
 * joint type 1 or 2. The outline must come first, because its points and their count are what the
 * load routines work from.
 */
#include "programs/rozezud/ui/CDrawRammeForce.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/FrameCornerLoads.h"
#include "programs/rozezud/ui/FrameCornerOutline.h"
#include "programs/rozezud/ui/FrameResultFields.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <algorithm>

int CDrawRammeForce::TextHeight(double factor) const
{
    // The shorter side rules. If bottom is less than top, the height is negative and min picks it,
    // so the product is negative too. Needs m_pDoc, which Draw checks first.
    const int m = std::min(m_Box.right - m_Box.left, m_Box.bottom - m_Box.top);
    return DeviceUnits(m * m_pDoc->m_dTextScale * factor);
}

void CDrawRammeForce::Draw()
{
    SetPenColor(RGB(0, 0, 0));
    SetPenWidth(1);
    SetPenStyle(0);
    // Painted before the checks below, so the input page shows an empty box even when the corner
    // cannot be drawn.
    if (!m_bReport) {
        FillRect(m_Box, RGB(255, 255, 255));
        DrawBumpFrame(m_Box);
    }
    const double x0 = m_Box.left + 0.17 * (m_Box.right - m_Box.left);
    const double y0 = m_Box.top + 0.17 * (m_Box.bottom - m_Box.top);
    if (!m_pDoc)
        return;
    const double m = std::min(m_Box.right - m_Box.left, m_Box.bottom - m_Box.top);
    const double s = 0.9 * m / std::max(m_pDoc->GetModelHeight(0), m_pDoc->GetModelWidth(0));
    const CRammeDoc* d = m_pDoc->GetRammeDoc();
    if (!d || d->hy < 0.2 || d->hx < 0.2 || d->b < 0.2)
        return;
    const CRammeRes* r = m_pDoc->GetRammeRes();
    // Only the report path dereferences r, for the joint outline; the input page works without a
    // result.
    if (m_bReport && !FrameResult::HasJoint(r))
        return;
    POINT points[kFrameOutlinePoints];
    if (d->JointType == 1) {
        const int count = m_bReport ? DrawJointOutline(*this, *m_pDoc, *d, *r, s, x0, y0, points)
                                    : DrawCornerOutline(*d, s, x0, y0, points);
        DrawLoadsL(*d, s, x0, y0, count, points);
    } else if (d->JointType == 2) {
        const int count = TOutlinePoints(*d, s, x0, y0, points);
        DrawFrameOutline(*this, points, count);
        DrawLoadsT(*d, s, x0, y0, count, points);
    }
}

int CDrawRammeForce::DrawCornerOutline(const CRammeDoc& d, double s, double x0, double y0, POINT* points)
{
    const int count = CornerOutlinePoints(d, s, x0, y0, points);
    DrawFrameOutline(*this, points, count);
    return count;
}

void CDrawRammeForce::DrawLoadsL(const CRammeDoc& d, double s, double, double, int count, const POINT* points)
{
    // With a shorter side of 500 and a text scale of 1 the height is about 500 * 0.06 = 30, in the
    // report about 15.
    const FrameLoadForm form{0.3, TextHeight(m_bReport ? 0.03 : 0.06), m_bReport};
    DrawFrameLoadsL(*this, d, s, points, count, form);
}

void CDrawRammeForce::DrawLoadsT(const CRammeDoc& d, double s, double, double, int count, const POINT* points)
{
    const FrameLoadForm form{0.5, TextHeight(0.06), m_bReport};
    DrawFrameLoadsT(*this, d, s, points, count, form);
}
