/*
 * Creates a bar group with the mouse, either by a click or by dragging out its length. A press
 * only notes the figure; the bar is made on the first real horizontal movement or, failing that,
 * on release. From then on the face and row found by CreateBar tell Stretch and WriteRange which
 * bar to change. Moves use the raw position and the release writes the final range from positions
 * passed through SnapX, after which the state is cleared for the next press.
 */
#include "programs/qvbeam/ui/CLArmDrawTool.h"

#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/ui/CQvDrawView.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "programs/qvbeam/ui/CLArmFigure.h"
#include "statics/ui/CBeamDrawTool.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CLArmDrawTool, CQvDrawTool)

namespace {

constexpr float kShortestBar = 50.0f;
constexpr int kBottom = 1;
constexpr int kTop = 0;

} // namespace

CLArmDrawTool::CLArmDrawTool(bool alternativeDiameter) : m_bAlternative(alternativeDiameter)
{
}

CLArmFigure* CLArmDrawTool::CurrentBarFigure() const
{
    return m_pView ? dynamic_cast<CLArmFigure*>(m_pView->GetCurrentFigure()) : nullptr;
}

// One grid step while snapping is on, otherwise 50, so a new bar is long enough to be seen and
// gripped.
float CLArmDrawTool::MinimumLength() const
{
    return m_pView && m_pView->IsSnapOn() ? m_pView->GetGridStep() : kShortestBar;
}

float CLArmDrawTool::SnapX(float x) const
{
    if (!m_pView || !(m_pView->GetViewFlags() & QV_VIEW_VERT_GRID))
        return x;
    return m_pView->SnapValue(x);
}

BOOL CLArmDrawTool::SetCursor(CPoint)
{
    SetToolCursor(CurrentBarFigure() != nullptr, IDC_QB_BAR_TOOL);
    return TRUE;
}

void CLArmDrawTool::OnButtonDown(UINT flags, CPoint point)
{
    // Reset before the figure is looked up, so a press outside a bar figure leaves the tool idle
    // and later moves create nothing.
    m_nState = kIdle;
    m_pFigure = CurrentBarFigure();
    if (!m_pFigure)
        return;
    CQvDrawTool::OnButtonDown(flags, point);
    m_nState = kPressed;
}

void CLArmDrawTool::CreateBar(float pressX, float pressY, float x)
{
    // Model y is negative below the axis, so the side of the press alone picks the face; a press
    // exactly on the axis gives a top bar.
    m_nFace = pressY < 0.0f ? kBottom : kTop;
    float length = x - pressX;
    float start = pressX;
    if (length < 0.0f) {
        length = -length;
        start = x;
    } else {
        length = std::max(length, MinimumLength());
    }
    // Values used as they stand when the root gives no beam record; otherwise ProposeBarLayer may
    // replace them.
    BarLayerProposal proposal;
    proposal.count = 1.0f;
    proposal.diameter = 12.0f;
    if (CBetBjelkeQvRec* run = m_pFigure->GetRunRecord())
        run->ProposeBarLayer(start, m_nFace == kBottom, proposal, m_bAlternative);
    CQvRecordList* before = m_pFigure->GetFaceList(m_nFace);
    const int rows = before ? before->GetCount() : 0;
    m_pFigure->AddBar(m_nFace, static_cast<int>(proposal.count), proposal.diameter, proposal.level, proposal.spacing,
                      start, length, 0.0f, 0.0f);
    CQvRecordList* list = m_pFigure->GetFaceList(m_nFace);
    // The list is read again and must have grown: the new bar is then its last row. If nothing was
    // added the row is -1, which makes WriteRange do nothing.
    m_nRow = list && list->GetCount() > rows ? list->GetCount() - 1 : -1;
}

void CLArmDrawTool::WriteRange(float start, float length)
{
    CLArmFigObj* part = m_nRow >= 0 ? m_pFigure->GetFacePart(m_nFace) : nullptr;
    if (!part)
        return;
    // The length through the end, as a new bar takes it.
    part->SetStart(m_nRow, start, 0);
    part->SetEnd(m_nRow, start + length, 0);
}

void CLArmDrawTool::Stretch(float pressX, float x, bool final)
{
    // The pressed point stays fixed, as the start when dragging right and as the end when dragging
    // left. With press 1000, minimum 50 and x 970, the left drag is too short and shows 950 to
    // 1000; on release the bar's stored start is kept with the minimum length.
    const float minimum = MinimumLength();
    if (m_nState == kDraggingRight) {
        WriteRange(pressX, std::max(minimum, x - pressX));
    } else if (pressX - x >= minimum) {
        WriteRange(x, pressX - x);
    } else {
        CQvRecordList* list = m_pFigure->GetFaceList(m_nFace);
        CQvRecord* bar = list && m_nRow >= 0 ? list->GetAt(m_nRow) : nullptr;
        WriteRange(final && bar ? bar->GetFloat(LA_START) : pressX - minimum, minimum);
    }
}

void CLArmDrawTool::OnMouseMove(UINT flags, CPoint point)
{
    const bool dragging = m_nState == kDraggingLeft || m_nState == kDraggingRight;
    // More than one pixel sideways starts a drag, and its first direction is kept until release,
    // even if the mouse crosses the press point.
    if (m_pFigure && m_nState == kPressed && std::abs(point.x - s_pressPoint.x) > 1) {
        m_nState = point.x < s_pressPoint.x ? kDraggingLeft : kDraggingRight;
        SetCurrentDrawView(m_pView);
        const CQvPoint press = m_pFigure->ClientToModel(s_pressPoint);
        CreateBar(press.x, press.y, m_pFigure->ClientToModel(point).x);
    } else if (m_pFigure && dragging && GetCurrentDrawView() == m_pView) {
        m_pView->BeginUpdate();
        Stretch(m_pFigure->ClientToModel(s_pressPoint).x, m_pFigure->ClientToModel(point).x, false);
        m_pView->EndUpdate();
    }
    CQvDrawTool::OnMouseMove(flags, point);
}

void CLArmDrawTool::OnButtonUp(UINT flags, CPoint point)
{
    const bool dragging = m_nState == kDraggingLeft || m_nState == kDraggingRight;
    if (m_pFigure && m_nState == kPressed) {
        // A click: a pixel the mouse slipped is no length of its own.
        const CQvPoint press = m_pFigure->ClientToModel(s_pressPoint);
        // Both x arguments are equal, so the length is 0 and CreateBar raises it to the minimum.
        CreateBar(SnapX(press.x), press.y, SnapX(press.x));
    } else if (m_pFigure && dragging && GetCurrentDrawView() == m_pView) {
        m_pView->BeginUpdate();
        Stretch(SnapX(m_pFigure->ClientToModel(s_pressPoint).x), SnapX(m_pFigure->ClientToModel(point).x), true);
        m_pView->EndUpdate();
        TakeCurrentDrawView();
    }
    if (m_pFigure)
        CQvDrawTool::OnButtonUp(flags, point);
    // Cleared on every release, so the figure and row of one gesture cannot be used by the next.
    m_nState = kIdle;
    m_nRow = -1;
    m_pFigure = nullptr;
}
