/*
 * Places loads in the load figure with the mouse. The plain tool acts on the press: a load under
 * the mouse is changed to the tool's type, and elsewhere a new one is added. The trapezoid tool
 * goes through states: a press arms it, the first real move adds the load and fixes the direction,
 * later moves stretch it, and the release sets its final, snapped size. The row of the added load
 * and the current draw view tie these steps together.
 */
#include "statics/ui/CLoadDrawTool.h"

#include "framework/ui/CQvDrawView.h"
#include "statics/model/CLastKBInfo.h"
#include "statics/model/CLoadTypes.h"
#include "statics/ui/CBeamDrawTool.h"
#include "statics/ui/CLoadDrawObject.h"
#include "statics/ui/CLoadFigure.h"
#include "statics/ui/StaticsEditorResources.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CLoadDrawTool, CQvDrawTool)
IMPLEMENT_DYNAMIC(CTrapLoadDrawTool, CLoadDrawTool)

namespace {

// Indexed by the load type, in the order of the LT_ values; SetCursor checks the range first.
constexpr UINT kCursors[] = {IDC_BJ_UNIFORM_LOAD, IDC_BJ_POINT_LOAD, IDC_BJ_MOMENT_LOAD, IDC_BJ_TRAPEZOID_LOAD};
// Without snapping a drawn trapezoid is at least this long.
constexpr float kShortestDrawn = 50.0f;

} // namespace

CLoadFigure* CLoadDrawTool::CurrentLoadFigure() const
{
    return m_pView ? dynamic_cast<CLoadFigure*>(m_pView->GetCurrentFigure()) : nullptr;
}

void CLoadDrawTool::OnButtonDown(UINT flags, CPoint point)
{
    if (CLoadFigure* figure = CurrentLoadFigure(); figure && figure->CanDraw()) {
        if (auto* piece = dynamic_cast<CLoadDrawObject*>(figure->FindPiecesAt(point)))
            figure->ChangeLoadType(piece, m_nType);
        else
            figure->AddLoadAt(m_nType, figure->ClientToModel(point).x, -1.0f);
    }
    CQvDrawTool::OnButtonDown(flags, point);
}

BOOL CLoadDrawTool::SetCursor(CPoint)
{
    const UINT cursor = m_nType >= LT_UNIFORM && m_nType <= LT_TRAPEZOID ? kCursors[m_nType] : 0;
    return SetToolCursor(CurrentLoadFigure() != nullptr, cursor);
}

// The trapezoid tool.

CTrapLoadDrawTool::CTrapLoadDrawTool() : CLoadDrawTool(LT_TRAPEZOID)
{
}

float CTrapLoadDrawTool::MinimumExtent() const
{
    return m_pView && m_pView->IsSnapOn() ? m_pView->GetGridStep() : kShortestDrawn;
}

void CTrapLoadDrawTool::OnButtonDown(UINT flags, CPoint point)
{
    // Idle comes first, so that the early returns below leave a tool whose moves and release
    // change no load.
    m_nState = kIdle;
    m_pFigure = CurrentLoadFigure();
    if (!m_pFigure || !m_pFigure->CanDraw())
        return;
    if (auto* piece = dynamic_cast<CLoadDrawObject*>(m_pFigure->FindPiecesAt(point))) {
        m_pFigure->ChangeLoadType(piece, LT_TRAPEZOID);
        return;
    }
    CQvDrawTool::OnButtonDown(flags, point);
    m_nState = kPressed;
}

void CTrapLoadDrawTool::Stretch(float start, float x)
{
    if (m_nRow < 0)
        return;
    const float m = MinimumExtent();
    float extent = m;
    // The press point stays fixed, as the left end when dragging right and as the right end when
    // dragging left. With a minimum of 50, a drag from 3000 left to 1800 starts the load at 1800
    // with an extent of 1200; one from 1000 right to 1020 gets 50.
    if (m_nState == kDraggingRight) {
        extent = std::max(m, x - start);
    } else if (start - x >= m) {
        float local = 0.0f;
        const int span = m_pFigure->LocateOnBeam(x, local);
        if (span >= 0) {
            m_pFigure->WriteSpan(m_nRow, m_pFigure->GetSpan(span));
            m_pFigure->WriteValue(m_nRow, ELI_X1, local);
        }
        extent = start - x;
    }
    m_pFigure->WriteValue(m_nRow, ELI_EXTENT, extent);
}

void CTrapLoadDrawTool::OnMouseMove(UINT flags, CPoint point)
{
    // A move of one pixel still counts as a click. The direction chosen here holds until the
    // release, even if the mouse comes back past the press point.
    if (m_pFigure && m_nState == kPressed && std::abs(point.x - s_pressPoint.x) > 1) {
        m_nState = point.x < s_pressPoint.x ? kDraggingLeft : kDraggingRight;
        SetCurrentDrawView(m_pView);
        const int rows = m_pFigure->GetLoadPieceCount();
        m_pFigure->AddLoadAt(LT_TRAPEZOID, m_pFigure->ClientToModel(s_pressPoint).x,
                             m_pFigure->ClientToModel(point).x);
        // The count tells whether a load was really added, which is then taken as the last row;
        // otherwise -1 makes Stretch do nothing.
        m_nRow = m_pFigure->GetLoadPieceCount() > rows ? m_pFigure->GetLoadPieceCount() - 1 : -1;
    } else if (m_pFigure && (m_nState == kDraggingLeft || m_nState == kDraggingRight) &&
               GetCurrentDrawView() == m_pView) {
        m_pView->BeginUpdate();
        Stretch(m_pFigure->ClientToModel(s_pressPoint).x, m_pFigure->ClientToModel(point).x);
        m_pView->EndUpdate();
    }
    CQvDrawTool::OnMouseMove(flags, point);
}

void CTrapLoadDrawTool::OnButtonUp(UINT flags, CPoint point)
{
    // Released without a drag, so no load exists yet and it is added now.
    if (m_pFigure && m_nState == kPressed) {
        m_pFigure->AddLoadAt(LT_TRAPEZOID, m_pFigure->ClientToModel(s_pressPoint).x,
                             m_pFigure->ClientToModel(point).x);
    } else if (m_pFigure && (m_nState == kDraggingLeft || m_nState == kDraggingRight) &&
               GetCurrentDrawView() == m_pView) {
        m_pView->BeginUpdate();
        // Moves stretch to the raw mouse position; only here are both ends snapped.
        Stretch(m_pFigure->SnapX(m_pFigure->ClientToModel(s_pressPoint).x),
                m_pFigure->SnapX(m_pFigure->ClientToModel(point).x));
        m_pView->EndUpdate();
        TakeCurrentDrawView();
    }
    CQvDrawTool::OnButtonUp(flags, point);
    // Cleared after the base call, so the next press does not start with the row or figure of this
    // drag.
    m_nState = kIdle;
    m_nRow = -1;
    m_pFigure = nullptr;
}
