#include "statics/ui/CBeamSelectTool.h"

#include "framework/graphics/CQvDrawObject.h"
#include "framework/ui/CQvDrawView.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CBeamFigureParts.h"

IMPLEMENT_DYNAMIC(CBeamSelectTool, CSelectDrawTool)

float CBeamSelectTool::ModelX(CPoint point) const
{
    return m_pView->SnapPoint(m_pBeam->ClientToModel(point)).x;
}

void CBeamSelectTool::OnButtonDown(UINT flags, CPoint point)
{
    CQvFigure* figure = m_pView ? m_pView->GetCurrentFigure() : nullptr;
    if (!figure || !figure->CanDraw())
        return;
    m_nBeamDrag = kNone;
    m_pBeam = dynamic_cast<CBeamFigure*>(figure);
    if (m_pBeam && m_pBeam->GetSelection().size() == 1) {
        CQvDrawObject* piece = m_pBeam->GetSelection().front();
        const int handle = piece->HitTestHandle(point, TRUE);
        if (handle >= 0 && handle < QV_HANDLE_BODY) {
            m_nHandle = handle;
            SetCurrentDrawView(m_pView);
            m_nBeamDrag = kHandle;
            return;
        }
    }
    CSelectDrawTool::OnButtonDown(flags, point);
    // The press selects the piece under it first: a support selected by
    // this very press is dragged as well as one selected before.
    if (m_pBeam && m_pBeam->GetSelection().size() == 1)
        m_nBeamDrag = kMove;
}

void CBeamSelectTool::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_pBeam || m_nBeamDrag == kNone || m_pBeam->GetSelection().empty()) {
        CSelectDrawTool::OnMouseMove(flags, point);
        return;
    }
    CQvDrawObject* selected = m_pBeam->GetSelection().front();
    if (m_nBeamDrag == kMove && GetCurrentDrawView() != m_pView) {
        // The drag begins: this view holds the mouse.
        m_bPressPending = FALSE;
        SetCurrentDrawView(m_pView);
    }
    if (GetCurrentDrawView() == m_pView) {
        m_pView->BeginUpdate();
        if (m_nBeamDrag == kHandle) {
            selected->SetHandleCursor(m_nHandle);
            if (auto* span = dynamic_cast<CBeamFigObj*>(selected->GetPart()))
                m_pBeam->MoveSpanEnd(span, ModelX(point), FALSE);
        } else if (m_pBeam->GetCurrentPiece() == selected) {
            auto* support = dynamic_cast<CSupportFigObj*>(selected->GetPart());
            if (support && m_pBeam->IndexOfSupportObject(support) > 0)
                m_pBeam->DragSupport(support, ModelX(point));
        }
        m_pView->EndUpdate();
    }
    CQvDrawTool::OnMouseMove(flags, point);
}

void CBeamSelectTool::OnButtonUp(UINT flags, CPoint point)
{
    if (m_pBeam)
        m_pBeam->CommitPending();
    m_pBeam = nullptr;
    m_nBeamDrag = kNone;
    CSelectDrawTool::OnButtonUp(flags, point);
}
