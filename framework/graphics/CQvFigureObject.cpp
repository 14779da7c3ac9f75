/*
 * Owns an ordered list of pieces and carries out operations on the group by passing them to the
 * pieces one by one. The list order decides the drawing order, which handle is found first and how
 * selection steps from piece to piece. Adding a piece also points it back to this part. View,
 * document and selection are reached through the figure, so without one the selecting methods do
 * nothing and no document is marked.
 */
#include "framework/graphics/CQvFigureObject.h"

#include "framework/graphics/CQvDrawObject.h"
#include "framework/graphics/CQvFigure.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvRecordDocument.h"
#include "platform/window/CWnd.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CQvFigureObject, CObject)

CQvFigureObject::~CQvFigureObject()
{
    DeletePieces();
}

int CQvFigureObject::GetIndexInFigure() const
{
    return m_pFigure ? m_pFigure->IndexOfPart(this) : -1;
}

IQvFigureView* CQvFigureObject::GetView() const
{
    return m_pFigure ? m_pFigure->GetView() : nullptr;
}

void CQvFigureObject::OnDataChanged(CQvDataCell&, CQvDataDestination*)
{
}

void CQvFigureObject::Draw(CQvDrawing* surface)
{
    for (CQvDrawObject* piece : m_pieces)
        piece->Draw(surface);
}

// Pieces.

int CQvFigureObject::IndexOfPiece(const CQvDrawObject* piece) const
{
    const auto found = std::find(m_pieces.begin(), m_pieces.end(), piece);
    return found == m_pieces.end() ? -1 : static_cast<int>(found - m_pieces.begin());
}

CQvDrawObject* CQvFigureObject::GetPiece(int index) const
{
    return index >= 0 && index < GetPieceCount() ? m_pieces[static_cast<std::size_t>(index)] : nullptr;
}

CRect CQvFigureObject::GetBounds() const
{
    CRect bounds(0, 0, 0, 0);
    for (const CQvDrawObject* piece : m_pieces) {
        CRect united;
        // UnionRect ignores an empty rectangle, so the zero start does not pull the bounds towards
        // (0, 0): joined with (10, 20, 30, 40) it gives just that. A piece with no width or height
        // adds nothing either.
        united.UnionRect(bounds, piece->GetClientRect());
        bounds = united;
    }
    return bounds;
}

void CQvFigureObject::AddPiece(CQvDrawObject* piece)
{
    m_pieces.push_back(piece);
    piece->SetPart(this);
}

void CQvFigureObject::InsertPiece(int index, CQvDrawObject* piece)
{
    // An index outside the list, the piece count included, puts the piece at the front; AddPiece
    // is the way to append.
    const bool inRange = index >= 0 && index < GetPieceCount();
    m_pieces.insert(inRange ? m_pieces.begin() + index : m_pieces.begin(), piece);
    piece->SetPart(this);
}

void CQvFigureObject::ReplacePiece(int index, CQvDrawObject* piece)
{
    if (index < 0 || index >= GetPieceCount()) {
        // With no piece at the index there is nothing to replace, so the new one is appended.
        AddPiece(piece);
        return;
    }
    CQvDrawObject* old = m_pieces[static_cast<std::size_t>(index)];
    delete old;
    m_pieces[static_cast<std::size_t>(index)] = piece;
    piece->SetPart(this);
}

void CQvFigureObject::DeletePiece(int index)
{
    // GetPiece returns null for an index out of range, which makes such a call do nothing.
    if (CQvDrawObject* piece = GetPiece(index)) {
        delete piece;
        m_pieces.erase(m_pieces.begin() + index);
    }
}

void CQvFigureObject::DeletePieces()
{
    // A piece leaves the selection while it still belongs to the part.
    for (CQvDrawObject* piece : m_pieces)
        delete piece;
    m_pieces.clear();
}

void CQvFigureObject::RemovePiece(CQvDrawObject* piece)
{
    // Takes the piece out of the list without deleting it, so the caller has to see to its
    // lifetime. A piece that is not in the list is ignored.
    const auto found = std::find(m_pieces.begin(), m_pieces.end(), piece);
    if (found != m_pieces.end())
        m_pieces.erase(found);
}

void CQvFigureObject::CollectHits(POINT point, std::vector<CQvDrawObject*>& hits) const
{
    for (CQvDrawObject* piece : m_pieces) {
        // Hits are appended and the vector is not cleared, so one vector can gather hits from
        // several parts.
        if (piece->HitTest(point))
            hits.push_back(piece);
    }
}

int CQvFigureObject::HitTestHandle(POINT point, BOOL all) const
{
    for (const CQvDrawObject* piece : m_pieces) {
        const int handle = piece->HitTestHandle(point, all);
        if (handle != -1)
            return handle;
    }
    return -1;
}

BOOL CQvFigureObject::IntersectsRect(const RECT& rect) const
{
    return std::any_of(m_pieces.begin(), m_pieces.end(),
                       [&](const CQvDrawObject* piece) { return piece->IntersectsRect(rect); });
}

// Moving.

void CQvFigureObject::MarkModified()
{
    IQvFigureView* view = GetView();
    if (CQvRecordDocument* document = view ? view->GetRecordDocument() : nullptr)
        document->SetModifiedFlag(TRUE);
}

void CQvFigureObject::MoveTo(POINT point)
{
    // Read once before the loop, since the bounds change as soon as the first piece moves. With
    // bounds at (10, 10) and point (15, 30), a piece at (40, 50) goes to (45, 70), and the pieces
    // keep their places relative to each other.
    const CRect bounds = GetBounds();
    // A move to the same place returns early, so it neither repaints nor marks the document as
    // modified.
    if (bounds.TopLeft() == CPoint(point))
        return;
    IQvFigureView* view = GetView();
    CWnd* window = view ? view->GetViewWnd() : nullptr;
    if (window)
        window->Invalidate(FALSE);
    for (CQvDrawObject* piece : m_pieces) {
        const CRect& r = piece->GetClientRect();
        piece->MoveTo(CPoint(r.left + point.x - bounds.left, r.top + point.y - bounds.top));
    }
    if (window)
        window->Invalidate(FALSE);
    MarkModified();
}

void CQvFigureObject::SetRect(const RECT& rect)
{
    const CRect bounds = GetBounds();
    if (bounds == CRect(rect))
        return;
    IQvFigureView* view = GetView();
    CWnd* window = view ? view->GetViewWnd() : nullptr;
    if (window)
        window->Invalidate(FALSE);
    for (CQvDrawObject* piece : m_pieces) {
        CRect r = piece->GetClientRect();
        // Each edge moves as far as the same edge of the bounds; nothing is scaled. If the bounds
        // go from 0..100 to 0..150, a piece at 20..60 becomes 20..110.
        r.left += rect.left - bounds.left;
        r.top += rect.top - bounds.top;
        r.right += rect.right - bounds.right;
        r.bottom += rect.bottom - bounds.bottom;
        piece->ResizeTo(r);
    }
    if (window)
        window->Invalidate(FALSE);
    MarkModified();
}

void CQvFigureObject::MoveByModel(const CQvSize& modelSize)
{
    // The client size is signed, so the direction survives the conversion. A figure without a view
    // gives a zero size, and MoveBy then does nothing.
    if (m_pFigure)
        MoveBy(m_pFigure->ModelSizeToClient(modelSize));
}

void CQvFigureObject::MoveBy(SIZE offset)
{
    if (offset.cx == 0 && offset.cy == 0)
        return;
    // Unlike MoveTo, this neither invalidates the window nor marks the document itself.
    for (CQvDrawObject* piece : m_pieces)
        piece->MoveByDevice(offset);
}

// Copies.

CQvFigureObject* CQvFigureObject::Duplicate()
{
    CQvFigureObject* copy = CreateInstance();
    if (!copy)
        return nullptr;
    // The result of Clone is not used here: the call gets the new part as the place for the cloned
    // piece.
    for (CQvDrawObject* piece : m_pieces)
        piece->Clone(copy);
    // The copy joins the figure only after the cloning, and the figure then owns it. Without a
    // figure it belongs to the caller.
    if (m_pFigure)
        m_pFigure->AddPart(copy);
    return copy;
}

CQvFigureObject* CQvFigureObject::CreateInstance()
{
    return new CQvFigureObject;
}

// Selection.

void CQvFigureObject::SelectInRect(const RECT& rect, BOOL add)
{
    if (!m_pFigure)
        return;
    // Works on a copy of the list, so that a change to m_pieces during selection cannot break the
    // loop.
    for (CQvDrawObject* piece : std::vector<CQvDrawObject*>(m_pieces)) {
        // The kind is tested again for each piece, as the selection may have grown: when it starts
        // empty, the first piece selected settles which kind the rest must be.
        if (piece->IsSelectable() && piece->IntersectsRect(rect) && m_pFigure->IsSameKind(piece))
            m_pFigure->SelectPiece(piece, add, FALSE);
    }
}

CQvDrawObject* CQvFigureObject::SelectNextPiece(CQvDrawObject* after, CQvDrawObject* stop, BOOL wrap)
{
    if (m_pieces.empty() || !m_pFigure)
        return nullptr;
    // A piece of another part gives no position in this list, so it is treated as not given.
    if (after && after->GetPart() != this)
        after = nullptr;
    if (stop && stop->GetPart() != this)
        stop = nullptr;
    const int count = GetPieceCount();
    const int start = after ? IndexOfPiece(after) : 0;
    // The walk starts at after itself, which is skipped below. With pieces A, B, C and after = B,
    // it passes B and selects C; with no after it starts at A.
    for (int i = start; i < count; ++i) {
        CQvDrawObject* piece = m_pieces[static_cast<std::size_t>(i)];
        if (piece == stop)
            return nullptr;
        if (piece != after && piece->IsSelectable()) {
            m_pFigure->SelectPiece(piece, FALSE, TRUE);
            return piece;
        }
    }
    if (!wrap)
        return nullptr;
    // Wrapping starts again from the front and ends at after, so with after = C it tries A, then
    // B, and never selects C again.
    for (CQvDrawObject* piece : m_pieces) {
        if (piece == after)
            return nullptr;
        if (piece->IsSelectable()) {
            m_pFigure->SelectPiece(piece, FALSE, TRUE);
            return piece;
        }
    }
    return nullptr;
}

CQvDrawObject* CQvFigureObject::SelectPreviousPiece(CQvDrawObject* after, CQvDrawObject* stop, BOOL wrap)
{
    if (m_pieces.empty() || !m_pFigure)
        return nullptr;
    if (after && after->GetPart() != this)
        after = nullptr;
    if (stop && stop->GetPart() != this)
        stop = nullptr;
    // Mirrors SelectNextPiece from the other end: with A, B, C and after = B it selects A, and
    // with no after it starts at C.
    const int start = after ? IndexOfPiece(after) : GetPieceCount() - 1;
    for (int i = start; i >= 0; --i) {
        CQvDrawObject* piece = m_pieces[static_cast<std::size_t>(i)];
        if (piece == stop)
            return nullptr;
        if (piece != after && piece->IsSelectable()) {
            m_pFigure->SelectPiece(piece, FALSE, TRUE);
            return piece;
        }
    }
    if (!wrap)
        return nullptr;
    // Wrapping goes backwards from the last piece until it meets after: with after = A it tries C,
    // then B.
    for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it) {
        if (*it == after)
            return nullptr;
        if ((*it)->IsSelectable()) {
            m_pFigure->SelectPiece(*it, FALSE, TRUE);
            return *it;
        }
    }
    return nullptr;
}
