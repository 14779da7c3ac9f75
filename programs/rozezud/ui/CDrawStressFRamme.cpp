/*
 * Scales and draws the stress field of a frame corner in a box of the report page; Draw checks
 * that there is a picture and leaves the drawing itself to FrameStressField.
 */
#include "programs/rozezud/ui/CDrawStressFRamme.h"
#include "programs/rozezud/ui/FrameResultFields.h"
#include "programs/rozezud/ui/FrameStressField.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <algorithm>

double CDrawStressFRamme::Scale() const
{
    if (!m_pDoc)
        return 0;
    const double m = std::min(m_nRight - m_nLeft, m_nBottom - m_nTop);
    const double size = std::max(m_pDoc->GetModelHeight(0), m_pDoc->GetModelWidth(0));
    const CRammeRes* result = m_pDoc->GetRammeRes();
    // With a shorter side of 400 and a model size of 1000 the scale is 0.36 here; sign cases 4 to
    // 6 get 0.30, or 0.24 with subsidiary pieces in x or y. A negative box height makes the scale
    // negative.
    if (!result || result->SignCase < 4 || result->SignCase > 6)
        return 0.9 * m / size;
    const bool subsidiary = FrameResult::NsubX(*result) > 0 || FrameResult::NsubY(*result) > 0;
    return (subsidiary ? 0.6 : 0.75) * m / size;
}

void CDrawStressFRamme::Draw()
{
    SetPenColor(RGB(0, 0, 0));
    SetPenWidth(1);
    SetPenStyle(0);
    const double x0 = m_nLeft + 0.1 * (m_nRight - m_nLeft);
    const double y0 = m_nTop + 0.1 * (m_nBottom - m_nTop);
    if (!m_pDoc || !FrameStressField::HasPicture(*m_pDoc))
        return;
    // A T-joint has no stress-field picture on the page.
    if (m_pDoc->GetRammeDoc()->JointType != 1)
        return;
    FrameStressField(*this, *m_pDoc, true).DrawPicture(Scale(), x0, y0);
}
