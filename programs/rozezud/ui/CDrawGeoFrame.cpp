/*
 * Scales the frame corner to its box and hands it to the shared L or T drawing, in page or report
 * form. The box is painted before the document is checked, so a page without one still shows an
 * empty frame.
 */
#include "programs/rozezud/ui/CDrawGeoFrame.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/FrameCornerGeometry.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <algorithm>

void CDrawGeoFrame::Draw()
{
    SetPenColor(RGB(0, 0, 0));
    SetPenWidth(1);
    SetPenStyle(0);
    if (!m_bReport) {
        FillRect(m_Box, RGB(255, 255, 255));
        DrawBumpFrame(m_Box);
    }
    const double x0 = m_Box.left + 0.1 * (m_Box.right - m_Box.left);
    // In the report the height is negative, so this too is a tenth of the way down from the top.
    const double y0 = m_Box.top + 0.1 * (m_Box.bottom - m_Box.top);
    if (!m_pDoc)
        return;
    const double m = std::min(m_Box.right - m_Box.left, m_Box.bottom - m_Box.top);
    const double s =
        (m_bReport ? 0.9 : 0.8) * m / std::max(m_pDoc->GetModelHeight(1), m_pDoc->GetModelWidth(1));
    const CRammeDoc* d = m_pDoc->GetRammeDoc();
    if (!d)
        return;
    // Other joint types draw nothing inside the box.
    if (d->JointType == 1)
        DrawGeometryL(*d, s, x0, y0);
    else if (d->JointType == 2)
        DrawGeometryT(*d, s, x0, y0);
}

int CDrawGeoFrame::TextHeight() const
{
    // No absolute value is taken: a report box 400 wide and -300 high gives -18 at text scale 1, a
    // page box 18.
    const int m = std::min(m_Box.right - m_Box.left, m_Box.bottom - m_Box.top);
    return DeviceUnits(m * m_pDoc->m_dTextScale * 0.06);
}

void CDrawGeoFrame::DrawGeometryL(const CRammeDoc& d, double s, double x0, double y0)
{
    DrawFrameGeometryL(*this, d, s, x0, y0, TextHeight(),
                       m_bReport ? FrameGeometryForm::Report : FrameGeometryForm::Page);
}

void CDrawGeoFrame::DrawGeometryT(const CRammeDoc& d, double s, double x0, double y0)
{
    DrawFrameGeometryT(*this, d, s, x0, y0, TextHeight(),
                       m_bReport ? FrameGeometryForm::Report : FrameGeometryForm::Page);
}
