/*
 * Turns a press, the moves after it and the release into one drag on the beam figure. The press
 * chooses the figure and the mode in m_pBeam and m_nBeamDrag; each move passes the snapped model x
 * to the figure, which shifts a support or a span's end; the release commits the pending change
 * and clears both members. Whatever is no beam drag goes on to CSelectDrawTool.
 */
#include "statics/ui/CBeamSelectTool.h"

#include "framework/graphics/CQvDrawObject.h"
#include "framework/ui/CQvDrawView.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CBeamFigureParts.h"
#include "statics/ui/CSupportDrawObject.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CBeamSelectTool, CSelectDrawTool)

float CBeamSelectTool::ModelX(CPoint point) const
{
    // Needs both the view and m_pBeam, so it may be called only during a drag on the beam figure.
    // Snapping comes after the conversion, in model units.
    return m_pView->SnapPoint(m_pBeam->ClientToModel(point)).x;
}

void CBeamSelectTool::OnButtonDown(UINT flags, CPoint point)
{
    CQvFigure* figure = m_pView ? m_pView->GetCurrentFigure() : nullptr;
    if (!figure || !figure->CanDraw())
        return;
    // Cleared first, so a press that starts no drag leaves no mode from an earlier one. On another
    // figure the cast gives null and the press ends in the base class.
    m_nBeamDrag = kNone;
    m_pBeam = dynamic_cast<CBeamFigure*>(figure);
    if (m_pBeam && m_pBeam->GetSelection().size() == 1) {
        CQvDrawObject* piece = m_pBeam->GetSelection().front();
        const int handle = piece->HitTestHandle(point, TRUE);
        if (handle >= 0 && handle < QV_HANDLE_BODY) {
            m_nHandle = handle;
            // A handle drag takes the view at the press; a move drag takes it only at the first
            // mouse move.
            SetCurrentDrawView(m_pView);
            m_nBeamDrag = kHandle;
            return;
        }
    }
    if (m_pBeam && !(flags & MK_CONTROL)) {
        if (CSupportDrawObject* support = SupportAtBeam(point)) {
            m_bPressPending = TRUE;
            m_pBeam->SelectPiece(support, FALSE, TRUE);
            m_nBeamDrag = kMove;
            // Calls CQvDrawTool directly: the select tool in between would select the piece under
            // the point, which here is the span or nothing, and undo the choice of the support.
            CQvDrawTool::OnButtonDown(flags, point);
            return;
        }
    }
    CSelectDrawTool::OnButtonDown(flags, point);
    // The press selects the piece under it first: a support selected by
    // this very press is dragged as well as one selected before.
    if (m_pBeam && m_pBeam->GetSelection().size() == 1)
        m_nBeamDrag = kMove;
}

CSupportDrawObject* CBeamSelectTool::SupportAtBeam(CPoint point) const
{
    // Where the beam's band is deep beside a support's symbol, the symbol
    // is a small target: a press on the band (or beside it) within a few
    // pixels of a support other than the first takes that support.
    constexpr int kReach = 6;
    CQvDrawObject* hit = m_pView->FindPieceAt(point);
    // Null here means that the ordinary selection handles the press, since it hits the symbol
    // itself.
    if (hit && dynamic_cast<CSupportDrawObject*>(hit))
        return nullptr;
    if (hit && !dynamic_cast<CBeamFigObj*>(hit->GetPart()))
        return nullptr;
    const int top = m_pBeam->ModelToClient(CQvPoint(0.0f, CBeamFigObj::kTop)).y;
    const int bottom = m_pBeam->ModelToClient(CQvPoint(0.0f, CBeamFigObj::kBottom)).y;
    // Which edge has the smaller client y depends on the mapping, hence min and max. A band from
    // 40 to 100 takes presses from 34 to 106.
    if (point.y < std::min(top, bottom) - kReach || point.y > std::max(top, bottom) + kReach)
        return nullptr;
    // Starts at 1 because the first support stays put. A support at client x 200 takes presses
    // from 194 to 206; where two reaches overlap, the earlier support wins.
    for (int i = 1; i < m_pBeam->GetSupportPartCount(); ++i) {
        CSupportFigObj* support = m_pBeam->GetSupportPart(i);
        const int x = m_pBeam->ModelToClient(CQvPoint(support->GetX(), support->GetY())).x;
        if (std::abs(point.x - x) <= kReach)
            return support->GetSupportPiece();
    }
    return nullptr;
}

void CBeamSelectTool::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_pBeam || m_nBeamDrag == kNone || m_pBeam->GetSelection().empty()) {
        CSelectDrawTool::OnMouseMove(flags, point);
        return;
    }
    CQvDrawObject* selected = m_pBeam->GetSelection().front();
    // The press only marked a possible move, so a click without a mouse move drags nothing.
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
            // The index test keeps the first support fixed even when it is the selected piece; a
            // span in move mode fails the cast and stays too.
            if (support && m_pBeam->IndexOfSupportObject(support) > 0)
                m_pBeam->DragSupport(support, ModelX(point));
        }
        m_pView->EndUpdate();
    }
    CQvDrawTool::OnMouseMove(flags, point);
}

void CBeamSelectTool::OnButtonUp(UINT flags, CPoint point)
{
    // The commit needs the figure, so it comes before the pointer is cleared.
    if (m_pBeam)
        m_pBeam->CommitPending();
    m_pBeam = nullptr;
    m_nBeamDrag = kNone;
    CSelectDrawTool::OnButtonUp(flags, point);
}
