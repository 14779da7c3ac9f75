/*
 * Draws the picture of a frame corner for the mode the plot pane is in. Draw works out one scale
 * for the whole picture and hands it with the fixed reference point to helpers that do the actual
 * drawing on this object. For the loads it first draws an outline and passes its points on, so
 * that the loads sit on the same lines. What is missing, be it document, usable sizes or needed
 * results, leaves the picture or that part of it empty.
 */
#include "programs/rozezud/ui/CDrawingRamme.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/FrameCornerBars.h"
#include "programs/rozezud/ui/FrameCornerGeometry.h"
#include "programs/rozezud/ui/FrameCornerLoads.h"
#include "programs/rozezud/ui/FrameCornerOutline.h"
#include "programs/rozezud/ui/FrameResultFields.h"
#include "programs/rozezud/ui/FrameStressField.h"
#include "programs/rozezud/ui/IPlotWindow.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <algorithm>
#include <cmath>

CDrawingRamme::CDrawingRamme(const CDiskDoc* doc) : m_pDoc(doc)
{
    SetSize(1000, 1000);
    SetOrigin(500, 500);
}

// Without a view the mode is 0, which no case of Draw handles, so nothing is drawn.
int CDrawingRamme::PlotMode() const { return GetView() ? GetView()->GetPlotMode() : 0; }

int CDrawingRamme::TextHeight(double s) const
{
    // The larger side, cut to whole mm, gives the text height: 1200.7 by 900 with a text scale of
    // 1 and s = 0.5 gives 1200 * 0.5 * 0.05 = 30 units.
    const double E0 = std::max(std::trunc(m_pDoc->GetModelHeight(0)), std::trunc(m_pDoc->GetModelWidth(0)));
    return DeviceUnits(E0 * m_pDoc->m_dTextScale * s * 0.05);
}

void CDrawingRamme::Draw()
{
    SetPenColor(RGB(0, 0, 0));
    SetPenWidth(1);
    SetPenStyle(0);
    if (!m_pDoc)
        return;
    const int mode = PlotMode();
    const int f = mode == 1 ? 1 : 0;
    // The larger side fills 800 of the 1000 units: a model 2000 high and 1500 wide gives s = 0.4.
    // Mode 1 measures the model with index 1, the other modes with index 0.
    const double s = 800 / std::max(m_pDoc->GetModelHeight(f), m_pDoc->GetModelWidth(f));
    const CRammeDoc* d = m_pDoc->GetRammeDoc();
    if (m_pDoc->m_nElementType != ELEMENT_FRAME_CORNER || !d || d->hy < 0.2 || d->hx < 0.2 || d->b < 0.2)
        return;
    const CRammeRes* r = m_pDoc->GetRammeRes();
    const bool results = FrameResult::HasJoint(r);
    POINT points[kFrameOutlinePoints];
    switch (mode) {
    case 1:
        if (d->JointType == 1)
            DrawGeometryL(*d, s, kX0, kY0);
        else if (d->JointType == 2)
            DrawGeometryT(*d, s, kX0, kY0);
        break;
    case 2:
        // The L-shaped outline comes from the results, while the T-shaped one needs only the input
        // and is drawn before any calculation.
        if (d->JointType == 1 && results) {
            const int count = DrawStressOutline(*d, *r, s, true, points);
            DrawLoadsL(*d, s, kX0, kY0, count, points);
        } else if (d->JointType == 2) {
            const int count = TOutlinePoints(*d, s, kX0, kY0, points);
            DrawFrameOutline(*this, points, count);
            DrawLoadsT(*d, s, kX0, kY0, count, points);
        }
        break;
    case 3:
        if (!results)
            break;
        DrawStressOutline(*d, *r, s, false, points);
        DrawReinforcementNegativeMoment(*r, s, kX0, kY0);
        DrawReinforcementPositiveMoment(*r, s, kX0, kY0);
        break;
    case 4:
        // The outline with its lengths, the shaded regions, the legend, and
        // for an opening moment the loop and the detached pieces.
        if (results)
            FrameStressField(*this, *m_pDoc, false).DrawPicture(s, kX0, kY0);
        break;
    default:
        break;
    }
}

int CDrawingRamme::DrawStressOutline(const CRammeDoc& d, const CRammeRes& r, double s, bool dimensions,
                                     POINT* points)
{
    int count = 0;
    // Zeroed, so that all six points can be copied even if fewer are filled in; the caller's array
    // must have room for six.
    POINT J[6] = {};
    FrameStressField(*this, *m_pDoc, false).DrawStressOutline(d, r, s, kX0, kY0, count, J, dimensions);
    std::copy(J, J + 6, points);
    return count;
}

void CDrawingRamme::DrawGeometryL(const CRammeDoc& d, double s, double x0, double y0)
{
    DrawFrameGeometryL(*this, d, s, x0, y0, TextHeight(s), FrameGeometryForm::Plot);
}

void CDrawingRamme::DrawGeometryT(const CRammeDoc& d, double s, double x0, double y0)
{
    DrawFrameGeometryT(*this, d, s, x0, y0, TextHeight(s), FrameGeometryForm::Plot);
}

// The reference point goes unused, since the points already hold their final places.
void CDrawingRamme::DrawLoadsL(const CRammeDoc& d, double s, double, double, int count, const POINT* points)
{
    DrawFrameLoadsL(*this, d, s, points, count, FrameLoadForm{0.5, TextHeight(s), false});
}

void CDrawingRamme::DrawLoadsT(const CRammeDoc& d, double s, double, double, int count, const POINT* points)
{
    DrawFrameLoadsT(*this, d, s, points, count, FrameLoadForm{0.5, TextHeight(s), false});
}

void CDrawingRamme::DrawReinforcementNegativeMoment(const CRammeRes& r, double s, double x0, double y0)
{
    FrameCornerBars(*this, *m_pDoc, r, s, x0, y0, false).DrawNegativeMoment();
}

void CDrawingRamme::DrawReinforcementPositiveMoment(const CRammeRes& r, double s, double x0, double y0)
{
    FrameCornerBars(*this, *m_pDoc, r, s, x0, y0, false).DrawPositiveMoment();
}
