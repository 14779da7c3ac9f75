/*
 * Turns mouse input in a draw view into selecting, moving, resizing and rubber banding. A press
 * adjusts the selection and is marked pending; the first move lets StartDrag choose one mode,
 * later moves carry it out step by step, and the release completes it and drops the working
 * figure. The handlers use s_pressPoint and s_lastPoint as the start and the previous position, so
 * the base handlers are called after the work here.
 */
#include "framework/ui/CSelectDrawTool.h"

#include "framework/graphics/CQvDrawObject.h"
#include "framework/graphics/CQvFigure.h"
#include "framework/ui/CQvDrawView.h"
#include "platform/gdi/CClientDC.h"

IMPLEMENT_DYNAMIC(CSelectDrawTool, CQvDrawTool)

void CSelectDrawTool::DrawRubberBand(CDC* dc, CRect& rect)
{
    rect.NormalizeRect();
    dc->DrawFocusRect(&rect);
}

void CSelectDrawTool::DrawBand(CPoint to)
{
    CClientDC dc(m_pView);
    CRect band(s_pressPoint.x, s_pressPoint.y, to.x, to.y);
    DrawRubberBand(&dc, band);
}

void CSelectDrawTool::OnButtonDown(UINT flags, CPoint point)
{
    m_bPressPending = TRUE;
    CQvFigure* figure = m_pView ? m_pView->GetCurrentFigure() : nullptr;
    if (figure) {
        CQvDrawObject* current = figure->GetCurrentPiece();
        // Any hit on the current piece keeps the selection as it is, so a drag can begin with
        // several pieces selected. Only a miss looks for another piece, and a miss on everything
        // clears the selection.
        if (!current || current->HitTestHandle(point, TRUE) == -1) {
            CQvDrawObject* piece = m_pView->FindPieceAt(point);
            if (piece && piece->IsSelectable())
                figure->SelectPiece(piece, (flags & MK_CONTROL) != 0, TRUE);
            else
                figure->SelectPiece(nullptr, FALSE, TRUE);
        }
    }
    CQvDrawTool::OnButtonDown(flags, point);
}

// Called only from OnMouseMove, which has checked that the view and its current figure exist. The
// modes are tried in a fixed order: handle, move, rubber band.
void CSelectDrawTool::StartDrag()
{
    m_bPressPending = FALSE;
    SetCurrentDrawView(m_pView);
    m_nMode = kNone;
    CQvFigure* figure = m_pView->GetCurrentFigure();
    const BOOL adding = (s_pressFlags & MK_CONTROL) != 0;
    if (figure->GetSelection().size() == 1) {
        CQvDrawObject* piece = figure->GetSelection().front();
        const int handle = piece->HitTestHandle(s_pressPoint, TRUE);
        // -1 is a miss, and values from QV_HANDLE_BODY on are not handles that resize.
        if (handle >= 0 && handle < QV_HANDLE_BODY && piece->IsHandleEnabled(handle)) {
            m_nMode = kHandle;
            m_nHandle = handle;
            // Keeps the grip where it was pressed: a press at (103, 52) on a handle with its
            // corner at (100, 50) gives (-3, -2), so a move to (113, 62) asks for (110, 60).
            m_handleOffset = piece->GetHandleRect(handle).TopLeft() - s_pressPoint;
            figure->OnHandleDragBegin(piece);
        }
    }
    if (m_nMode == kNone) {
        CQvDrawObject* piece = m_pView->FindPieceAt(s_pressPoint);
        if (piece && piece->IsSelectable() && piece->IsMovable()) {
            m_nMode = kMove;
            figure->BeginDrag(piece, adding);
            piece->SetCursorAt(s_pressPoint);
        }
    }
    if (m_nMode == kNone) {
        m_nMode = kRubberBand;
        figure->ResetSelection(adding);
        // The first move begins by erasing a band, so one must have been drawn already.
        DrawBand(s_pressPoint);
    }
    m_pWorkingFigure = figure;
}

void CSelectDrawTool::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_pView || !m_pView->GetCurrentFigure()) {
        CQvDrawTool::OnMouseMove(flags, point);
        return;
    }
    if (m_bPressPending)
        StartDrag();
    if (GetCurrentDrawView() == m_pView && m_pWorkingFigure) {
        CQvDrawObject* current = m_pWorkingFigure->GetCurrentPiece();
        switch (m_nMode) {
        case kRubberBand:
            // The first call erases the band at the previous point and the second draws it at the
            // new one; swapping or dropping either leaves traces on the screen.
            DrawBand(s_lastPoint);
            DrawBand(point);
            break;
        case kMove:
            if (current) {
                // Each move passes on only the step since the previous one, while EndDrag gets the
                // whole distance: x going 10, 14, 19 gives steps of 4 and 5, then 9 on release at
                // 19.
                m_pWorkingFigure->DragBy(current, CSize(point.x - s_lastPoint.x, point.y - s_lastPoint.y));
                current->SetCursorAt(point);
            }
            break;
        case kHandle:
            if (current) {
                m_pWorkingFigure->DragHandle(current, m_nHandle, point + m_handleOffset);
                current->SetHandleCursor(m_nHandle);
            }
            break;
        default:
            break;
        }
    }
    CQvDrawTool::OnMouseMove(flags, point);
}

void CSelectDrawTool::OnButtonUp(UINT flags, CPoint point)
{
    // A click without a move must not leave the mark set, or the next move with no button down
    // would start a drag.
    m_bPressPending = FALSE;
    if (m_pView && GetCurrentDrawView() == m_pView && m_pWorkingFigure) {
        CQvDrawObject* current = m_pWorkingFigure->GetCurrentPiece();
        switch (m_nMode) {
        case kRubberBand: {
            CClientDC dc(m_pView);
            // Ends at s_lastPoint rather than the release point, because that is where the band
            // was last drawn and must be erased. DrawRubberBand also normalises the rectangle, so
            // SelectRect gets ordered corners whichever way the user dragged.
            CRect band(s_pressPoint.x, s_pressPoint.y, s_lastPoint.x, s_lastPoint.y);
            DrawRubberBand(&dc, band);
            m_pWorkingFigure->SelectRect(band);
            break;
        }
        case kMove:
            if (current)
                m_pWorkingFigure->EndDrag(current, CSize(point.x - s_pressPoint.x, point.y - s_pressPoint.y));
            break;
        case kHandle:
            if (current)
                m_pWorkingFigure->OnHandleDragEnd(current, m_nHandle, point + m_handleOffset);
            break;
        default:
            break;
        }
    }
    // Cleared in every mode, so that later moves do nothing until StartDrag sets it again.
    m_pWorkingFigure = nullptr;
    if (GetCurrentDrawView() == m_pView)
        TakeCurrentDrawView();
    CQvDrawTool::OnButtonUp(flags, point);
}

void CSelectDrawTool::OnLButtonDblClk(UINT flags, CPoint point)
{
    if ((flags & MK_SHIFT) && !(flags & MK_CONTROL) && m_pView) {
        CQvFigure* figure = m_pView->GetCurrentFigure();
        CQvDrawObject* piece = m_pView->FindPieceAt(point);
        if (figure && piece)
            figure->DeselectPiece(piece);
    }
    CQvDrawTool::OnLButtonDblClk(flags, point);
}

void CSelectDrawTool::OnKeyDown(UINT virtualKey, UINT repeat, UINT flags)
{
    if (virtualKey != VK_TAB) {
        CQvDrawTool::OnKeyDown(virtualKey, repeat, flags);
        return;
    }
    if (!m_pView)
        return;
    // Tab is not passed on to the base tool, even when neither test holds.
    if (IsPlainKey())
        m_pView->SelectNextPiece();
    else if (IsShiftOnly())
        m_pView->SelectPreviousPiece();
}

BOOL CSelectDrawTool::SetCursor(CPoint point)
{
    CQvFigure* figure = m_pView ? m_pView->GetCurrentFigure() : nullptr;
    CQvDrawObject* current = figure ? figure->GetCurrentPiece() : nullptr;
    return current ? current->SetCursorAt(point) : FALSE;
}
