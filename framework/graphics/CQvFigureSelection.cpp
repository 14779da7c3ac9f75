// The figure's selection: hit tests, selecting one kind of piece at a time
// in step with the layout, Tab navigation and deleting the selection.
#include "framework/graphics/CQvFigure.h"

#include "framework/graphics/CQvDrawObject.h"
#include "framework/graphics/CQvFigureObject.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/base/MessageBox.h"
#include "platform/window/CWnd.h"

#include <algorithm>

// Hit tests.

CQvDrawObject* CQvFigure::FindPiecesAt(POINT point) const
{
    std::vector<CQvDrawObject*> hits;
    for (const CQvFigureObject* part : m_parts)
        part->CollectHits(point, hits);
    if (hits.size() <= 1)
        return hits.empty() ? nullptr : hits.front();
    // Several pieces overlap here, so the one with the closest centre wins. Squared distances are
    // enough to compare: from point (10, 10), a centre at (13, 14) gives 9 + 16 = 25 and beats one
    // at (10, 16) with 36. On a tie the piece collected first stays.
    CQvDrawObject* nearest = nullptr;
    long long best = 0;
    for (CQvDrawObject* piece : hits) {
        const CPoint centre = piece->GetClientRect().CenterPoint();
        const long long dx = centre.x - point.x;
        const long long dy = centre.y - point.y;
        const long long distance = dx * dx + dy * dy;
        if (!nearest || distance < best) {
            nearest = piece;
            best = distance;
        }
    }
    return nearest;
}

// The current piece wins without a hit test, even when the point lies outside it.
CQvDrawObject* CQvFigure::PieceAt(POINT point) const
{
    return m_pCurrent ? m_pCurrent : FindPiecesAt(point);
}

CQvDrawObject* CQvFigure::FindPieceAtCursor() const
{
    return m_pView ? PieceAt(m_pView->GetLastMousePoint()) : nullptr;
}

// Selection.

BOOL CQvFigure::IsSelected(const CQvDrawObject* piece) const
{
    return piece && m_selected.count(piece) != 0;
}

// The first selected piece stands for the whole selection; an empty selection or a null piece fits
// anything.
BOOL CQvFigure::IsSameKind(const CQvDrawObject* piece) const
{
    if (m_selection.empty() || !piece)
        return TRUE;
    return m_selection.front()->GetObjectClass() == piece->GetObjectClass();
}

// m_selection keeps the order and m_selected the membership, so the two must hold the same pieces.
// The set is asked first: for a piece it does not hold, std::find would return end(), which must
// not be erased.
void CQvFigure::RemoveFromSelection(CQvDrawObject* piece)
{
    if (!m_selected.erase(piece))
        return;
    m_selection.erase(std::find(m_selection.begin(), m_selection.end(), piece));
    if (m_pCurrent == piece)
        m_pCurrent = nullptr;
}

void CQvFigure::ForgetPiece(CQvDrawObject* piece)
{
    RemoveFromSelection(piece);
    // For a piece that is not selected, RemoveFromSelection returns before it looks at m_pCurrent,
    // so the pointer is cleared here as well.
    if (m_pCurrent == piece)
        m_pCurrent = nullptr;
}

void CQvFigure::InvalidatePiece(CQvDrawObject* piece)
{
    CWnd* window = m_pView ? m_pView->GetViewWnd() : nullptr;
    if (!piece || !window || !window->GetSafeHwnd())
        return;
    CRect area = piece->GetClientRect();
    area.NormalizeRect();
    // A selected piece in an active view needs a wider area than its rectangle. With the pixel
    // added below, (10, 10, 50, 30) becomes (5, 4, 56, 35), against (9, 9, 51, 31) otherwise.
    if (m_pView->IsViewActive() && IsSelected(piece)) {
        area.left -= 4;
        area.top -= 5;
        area.right += 5;
        area.bottom += 4;
    }
    area.InflateRect(1, 1);
    window->InvalidateRect(&area, FALSE);
}

void CQvFigure::SelectPiece(CQvDrawObject* piece, BOOL add, BOOL sync)
{
    // A null piece without add clears the selection; with add, or with nothing selected, there is
    // nothing to do.
    if (!piece && (add || m_selection.empty()))
        return;
    if (piece && add && !IsSameKind(piece)) {
        // Ends a drag in progress, then tells why.
        if (CWnd* window = m_pView ? m_pView->GetViewWnd() : nullptr) {
            const CPoint centre = piece->GetClientRect().CenterPoint();
            window->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
        }
        AfxMessageBox(IDS_QV_MIXED_SELECTION, MB_OK);
        return;
    }
    BeginViewUpdate();
    if (!add) {
        // The old pieces are invalidated before the containers are cleared, because
        // InvalidatePiece asks IsSelected for the wider area.
        for (CQvDrawObject* selected : std::vector<CQvDrawObject*>(m_selection))
            InvalidatePiece(selected);
        m_selection.clear();
        m_selected.clear();
        m_pCurrent = nullptr;
    }
    if (piece) {
        m_pCurrent = piece;
        // A piece that is already selected just becomes the current one; it is not entered or
        // announced twice.
        if (!IsSelected(piece)) {
            m_selection.push_back(piece);
            m_selected.insert(piece);
            piece->AnnounceSelection();
        }
        InvalidatePiece(piece);
    }
    EndViewUpdate();
    if (sync)
        SyncSelectionToLayout(add);
}

void CQvFigure::DeselectPiece(CQvDrawObject* piece)
{
    if (m_bClosing || !m_pView || !IsSelected(piece))
        return;
    RemoveFromSelection(piece);
    InvalidatePiece(piece);
}

void CQvFigure::ResetSelection(BOOL keep)
{
    if (keep)
        return;
    for (CQvDrawObject* selected : std::vector<CQvDrawObject*>(m_selection))
        InvalidatePiece(selected);
    m_selection.clear();
    m_selected.clear();
    m_pCurrent = nullptr;
    SyncSelectionToLayout(FALSE);
}

void CQvFigure::SelectRect(const RECT& rect)
{
    SelectInRect(rect, TRUE, TRUE);
}

void CQvFigure::SelectInRect(const RECT& rect, BOOL add, BOOL sync)
{
    BeginViewUpdate();
    if (!add) {
        for (CQvDrawObject* selected : std::vector<CQvDrawObject*>(m_selection))
            InvalidatePiece(selected);
        m_selection.clear();
        m_selected.clear();
        m_pCurrent = nullptr;
    }
    // The parts are told to add, since the old selection is already cleared where needed and
    // earlier parts may have selected pieces in this same call.
    for (CQvFigureObject* part : m_parts)
        part->SelectInRect(rect, TRUE);
    EndViewUpdate();
    if (sync)
        SyncSelectionToLayout(add);
}

// Passes the selection on as rows, a row being the index of a piece's part in the figure. An empty
// selection is sent as the range 0, 0.
void CQvFigure::SyncSelectionToLayout(BOOL add)
{
    if (!m_pLayout)
        return;
    if (m_selection.empty()) {
        m_pLayout->SelectRange(0, 0, false, false, false);
        return;
    }
    const std::size_t count = m_selection.size();
    if (count == 1) {
        m_pLayout->SelectRange(m_selection.front()->GetPart()->GetIndexInFigure(), 1, add != FALSE, false, false);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const int row = m_selection[i]->GetPart()->GetIndexInFigure();
        // For three pieces without add, the three flags are (false, true, false), (true, false,
        // false) and (true, false, true): the first row replaces the old selection and the last
        // one closes the series.
        const bool adding = i > 0 || add;
        m_pLayout->SelectRange(row, 1, adding, i == 0, i + 1 == count);
    }
}

BOOL CQvFigure::SelectByRecord(CQvRecord* record)
{
    CQvDrawObject* piece = GetDrawObjectFor(record);
    if (!piece) {
        SelectPiece(nullptr, FALSE, FALSE);
        return FALSE;
    }
    // The notifying flag is on just while the piece is being selected. The layout is not
    // synchronised, so the selection does not travel back to it.
    piece->SetNotifying(TRUE);
    SelectPiece(piece, FALSE, FALSE);
    piece->SetNotifying(FALSE);
    return TRUE;
}

CQvDrawObject* CQvFigure::SelectNextPiece(CQvDrawObject* after, CQvDrawObject* stop, BOOL wrap)
{
    if (after && after->GetFigure() != this)
        after = nullptr;
    if (stop && stop->GetFigure() != this)
        stop = nullptr;
    const int count = GetPartCount();
    const int start = after ? IndexOfPart(after->GetPart()) : 0;
    // The starting part continues behind after; a negative start begins at the first part.
    for (int i = std::max(start, 0); i < count; ++i) {
        if (CQvDrawObject* piece = m_parts[static_cast<std::size_t>(i)]->SelectNextPiece(after, stop, FALSE))
            return piece;
    }
    if (wrap) {
        // Round from the first part; in the starting part, up to after.
        for (int i = 0; i <= start && i < count; ++i) {
            if (CQvDrawObject* piece = m_parts[static_cast<std::size_t>(i)]->SelectNextPiece(after, stop, i == start))
                return piece;
        }
    }
    return nullptr;
}

CQvDrawObject* CQvFigure::SelectPreviousPiece(CQvDrawObject* after, CQvDrawObject* stop, BOOL wrap)
{
    if (after && after->GetFigure() != this)
        after = nullptr;
    if (stop && stop->GetFigure() != this)
        stop = nullptr;
    const int count = GetPartCount();
    const int start = after ? IndexOfPart(after->GetPart()) : count - 1;
    for (int i = start; i >= 0; --i) {
        if (CQvDrawObject* piece = m_parts[static_cast<std::size_t>(i)]->SelectPreviousPiece(after, stop, FALSE))
            return piece;
    }
    if (wrap) {
        // The way round runs from the last part down to the starting one, and that part alone gets
        // the wrap flag.
        for (int i = count - 1; i >= start && i >= 0; --i) {
            if (CQvDrawObject* piece =
                    m_parts[static_cast<std::size_t>(i)]->SelectPreviousPiece(after, stop, i == start))
                return piece;
        }
    }
    return nullptr;
}

// Deleting.

void CQvFigure::DeleteSelection()
{
    if (m_selection.empty())
        return;
    BeginViewUpdate();
    CQvRecordDocument* document = GetRecordDocument();
    CQvUndoList* undo = document ? document->GetUndoList() : nullptr;
    if (undo)
        undo->BeginAction(IDS_QV_DELETE_SELECTED);
    // Goes through the view when there is one, else from the document to its views. The begin and
    // end messages must stay paired round the loop.
    const auto tellViews = [&](UINT message) {
        if (m_pView)
            m_pView->NotifyDocument(message, 0, QV_CHANGE_KIND_TREE, FALSE);
        else if (document)
            document->SendToViews(message, 0, QV_CHANGE_KIND_TREE, nullptr);
    };
    tellViews(WM_QV_BEGINCHANGE);
    while (!m_selection.empty()) {
        CQvDrawObject* piece = m_selection.front();
        DeselectPiece(piece);
        // DeselectPiece returns early without a view or while closing. The piece must still leave
        // the selection, or the loop would not end and a deleted piece would stay in it.
        RemoveFromSelection(piece); // also without a view
        if (CQvFigure* figure = piece->GetFigure())
            figure->DeletePiece(piece);
    }
    tellViews(WM_QV_ENDCHANGE);
    if (undo)
        undo->EndAction();
    EndViewUpdate();
}
