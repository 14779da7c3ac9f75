/*
 * Draws the reinforcement of a calculated corner of joint type 1 on a report page: first the joint
 * outline, then the bars for both moment signs, all with one scale and origin.
 */
#include "programs/rozezud/ui/CDrawRammeReinfr.h"
#include "programs/rozezud/ui/FrameCornerBars.h"
#include "programs/rozezud/ui/FrameCornerOutline.h"
#include "programs/rozezud/ui/FrameResultFields.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <algorithm>

void CDrawRammeReinfr::Draw()
{
    SetPenColor(RGB(0, 0, 0));
    SetPenWidth(1);
    SetPenStyle(0);
    const int w = m_Box.right - m_Box.left;
    const int h = m_Box.bottom - m_Box.top;
    const double x0 = m_Box.left + 0.1 * w;
    const double y0 = m_Box.top + 0.1 * h;
    if (!m_pDoc)
        return;
    // With a negative box height min picks that height: a box 400 wide and -600 high with a model
    // size of 1000 gives s = 0.9 * -600 / 1000 = -0.54, which turns the picture upright for y
    // growing upward.
    const double s = 0.9 * std::min(w, h) / std::max(m_pDoc->GetModelHeight(0), m_pDoc->GetModelWidth(0));
    const CRammeDoc* d = m_pDoc->GetRammeDoc();
    const CRammeRes* r = m_pDoc->GetRammeRes();
    if (!d || d->hy < 0.2 || d->hx < 0.2 || d->b < 0.2 || !FrameResult::HasJoint(r) || d->JointType != 1)
        return;
    POINT points[kFrameOutlinePoints];
    DrawJointOutline(*this, *m_pDoc, *d, *r, s, x0, y0, points);
    // Both signs are called in turn; no choice between them is made here.
    DrawReinforcementNegativeMoment(*r, s, x0, y0);
    DrawReinforcementPositiveMoment(*r, s, x0, y0);
}

void CDrawRammeReinfr::DrawReinforcementNegativeMoment(const CRammeRes& r, double s, double x0, double y0)
{
    FrameCornerBars(*this, *m_pDoc, r, s, x0, y0, true).DrawNegativeMoment();
}

void CDrawRammeReinfr::DrawReinforcementPositiveMoment(const CRammeRes& r, double s, double x0, double y0)
{
    FrameCornerBars(*this, *m_pDoc, r, s, x0, y0, true).DrawPositiveMoment();
}
