/*
 * Implements the base behaviour of a figure's piece, built around one client rectangle, m_rect.
 * Draw measures it from what OnDraw paints; hit tests, handles and the tracker then read it. A
 * drag goes from DragHandle through ResizeTo to the OnResized hook, while MoveTo ends in OnMoved,
 * both with offsets in model units. The figure, view and records are reached through the owning
 * part, so a piece without a part can still be measured and hit but changes no data.
 */
#include "framework/graphics/CQvDrawObject.h"

#include "framework/app/CQvWinApp.h"
#include "framework/graphics/CQvFigDestination.h"
#include "framework/graphics/CQvFigure.h"
#include "framework/graphics/CQvFigureObject.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/graphics/IQvPaneBroadcast.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/base/MessageBox.h"
#include "platform/base/PrivateProfile.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CPen.h"
#include "platform/window/CWnd.h"
#include "platform/window/Cursors.h"

IMPLEMENT_DYNAMIC(CQvDrawObject, CObject)

namespace {

// The change flags of a value a piece writes: a figure's own change, and
// whether more values of the same change follow.
constexpr UINT kPieceWrite = 0x203800;
// Equals kPieceWrite with the bit 0x400000 added.
constexpr UINT kPieceWriteMoreFollow = 0x603800;

} // namespace

// Calling both getters here fills their static caches no later than the first piece is made.
CQvDrawObject::CQvDrawObject(DWORD flags, int value) : m_dwFlags(flags), m_nValue(value)
{
    (void)GetHandleSize();
    (void)GetScreenSize();
}

CQvDrawObject::~CQvDrawObject()
{
    // The figure is reached through m_pPart, so the part must still be alive, or the pointer null,
    // when a piece is destroyed.
    if (CQvFigure* figure = GetFigure())
        figure->ForgetPiece(this);
}

int CQvDrawObject::GetHandleSize()
{
    static const int size = static_cast<int>(GetProfileInt("windows", "oleinplaceborderwidth", 5));
    return size;
}

const CQvScreenSize& CQvDrawObject::GetScreenSize()
{
    static const CQvScreenSize size = [] {
        // A client context for a null window covers the whole screen; it is released when the
        // lambda returns.
        CClientDC screen(nullptr);
        CQvScreenSize s;
        s.widthMm = screen.GetDeviceCaps(HORZSIZE);
        s.heightMm = screen.GetDeviceCaps(VERTSIZE);
        s.widthPx = screen.GetDeviceCaps(HORZRES);
        s.heightPx = screen.GetDeviceCaps(VERTRES);
        return s;
    }();
    return size;
}

// Handles.

CPoint CQvDrawObject::GetHandlePoint(int handle) const
{
    // Handles run clockwise from 0 at the top left, and their squares lie outside the rectangle.
    // For (10,20)-(50,40) and size 5, handle 0 starts at (5,15), handle 1 at (27,15) and handle 4
    // at (50,40).
    const int e = GetHandleSize();
    const CRect& r = m_rect;
    switch (handle) {
    case 1: return CPoint((r.right + r.left - e) / 2, r.top - e);
    case 2: return CPoint(r.right, r.top - e);
    case 3: return CPoint(r.right, (r.bottom + r.top - e) / 2);
    case 4: return CPoint(r.right, r.bottom);
    case 5: return CPoint((r.right + r.left - e) / 2, r.bottom);
    case 6: return CPoint(r.left - e, r.bottom);
    case 7: return CPoint(r.left - e, (r.bottom + r.top - e) / 2);
    case QV_HANDLE_BODY: return CPoint((r.right + r.left - e) / 2, (r.bottom + r.top - e) / 2);
    // Serves handle 0 as well as any unknown number.
    default: return CPoint(r.left - e, r.top - e);
    }
}

HCURSOR CQvDrawObject::GetHandleCursor(int handle) const
{
    LPCTSTR standard = IDC_ARROW;
    switch (handle) {
    case 0:
    case 4: standard = IDC_SIZENWSE; break;
    case 1:
    case 5: standard = IDC_SIZENS; break;
    case 2:
    case 6: standard = IDC_SIZENESW; break;
    case 3:
    case 7: standard = IDC_SIZEWE; break;
    case QV_HANDLE_BODY: return ::LoadCursor(nullptr, MAKEINTRESOURCE(IDC_QV_PIECE_BODY));
    default: break;
    }
    return ::LoadCursor(nullptr, standard);
}

BOOL CQvDrawObject::IsHandleEnabled(int handle) const
{
    // Handle 3, for example, tests bit 0x08; the body instead needs at least one of the four move
    // bits.
    if (handle >= 0 && handle < QV_HANDLE_BODY)
        return (m_dwFlags & (1u << handle)) != 0;
    if (handle == QV_HANDLE_BODY)
        return IsMovable();
    return FALSE;
}

CRect CQvDrawObject::GetHandleRect(int handle) const
{
    if (handle == QV_HANDLE_BODY)
        return m_rect;
    const CPoint corner = GetHandlePoint(handle);
    const int e = GetHandleSize();
    return CRect(corner.x, corner.y, corner.x + e, corner.y + e);
}

BOOL CQvDrawObject::SetHandleCursor(int handle) const
{
    // No handle was hit, so the cursor stays as it is and the caller learns that nothing was set.
    if (handle == -1)
        return FALSE;
    ::SetCursor(GetHandleCursor(handle));
    return TRUE;
}

BOOL CQvDrawObject::SetCursorAt(POINT point) const
{
    return SetHandleCursor(HitTestHandle(point, TRUE));
}

int CQvDrawObject::HitTestHandle(POINT point, BOOL all) const
{
    // This test ignores the flags, so even an immovable piece reports its body here, while the
    // loop below skips a body that cannot move.
    if (!all)
        return m_rect.PtInRect(point) ? QV_HANDLE_BODY : -1;
    // Where squares overlap on a very small piece, the lowest enabled number wins.
    for (int handle = 0; handle <= QV_HANDLE_BODY; ++handle) {
        if (IsHandleEnabled(handle) && GetHandleRect(handle).PtInRect(point))
            return handle;
    }
    return -1;
}

BOOL CQvDrawObject::IntersectsRect(const RECT& rect) const
{
    // Either rectangle may run backwards, as when an edge is dragged past its opposite, so both
    // are put in order first.
    CRect own = m_rect;
    own.NormalizeRect();
    CRect other = rect;
    other.NormalizeRect();
    // IntersectRect finds nothing in common with an empty rectangle. Widening by one pixel lets a
    // plain click count: (10,10)-(10,10) becomes (10,10)-(11,11).
    if (other.right == other.left)
        ++other.right;
    if (other.bottom == other.top)
        ++other.bottom;
    CRect common;
    return common.IntersectRect(own, other);
}

BOOL CQvDrawObject::HitTest(POINT point) const
{
    return m_rect.PtInRect(point);
}

// Relations.

int CQvDrawObject::GetIndex() const
{
    return m_pPart ? m_pPart->IndexOfPiece(this) : -1;
}

CQvFigure* CQvDrawObject::GetFigure() const
{
    return m_pPart ? m_pPart->GetFigure() : nullptr;
}

IQvFigureView* CQvDrawObject::GetView() const
{
    CQvFigure* figure = GetFigure();
    return figure ? figure->GetView() : nullptr;
}

CQvRecord* CQvDrawObject::GetDocumentRoot() const
{
    CQvFigure* figure = GetFigure();
    CQvRecordDocument* document = figure ? figure->GetRecordDocument() : nullptr;
    return document ? document->GetRootRecord() : nullptr;
}

void CQvDrawObject::SetFigureExtents(const CQvRect& rect) const
{
    if (CQvFigure* figure = GetFigure())
        figure->SetExtents(rect.m_p1.x, rect.m_p2.x, rect.m_p1.y, rect.m_p2.y, FALSE);
}

CQvRecord* CQvDrawObject::GetSourceRecord()
{
    CQvFigure* figure = GetFigure();
    CQvSpreadInfo* layout = figure ? figure->GetSpreadInfo() : nullptr;
    return layout ? layout->RecordAt(0, GetIndex()) : nullptr;
}

void CQvDrawObject::SetFloatField(float value, int column, BOOL extra)
{
    CQvFigure* figure = GetFigure();
    CQvSpreadInfo* layout = figure ? figure->GetSpreadInfo() : nullptr;
    if (!layout)
        return;
    CQvFigDestination originator(figure, column);
    // m_pPart cannot be null here, because the layout was found through it.
    CQvDataCell cell = layout->GetCell(column, m_pPart->GetIndexInFigure());
    cell.SetFloat(value, extra ? kPieceWriteMoreFollow : kPieceWrite, &originator);
}

// Drawing.

void CQvDrawObject::Draw(CQvDrawing* surface)
{
    // Without a view, or on a surface that is no device, the piece is only drawn and m_rect keeps
    // its value.
    const bool onScreen = surface->IsDeviceDrawing() && GetView();
    RECT saved{};
    const bool hadExtents = onScreen && surface->HasExtents();
    // The surface gathers extents over everything drawn, so they are set aside and cleared to
    // measure this piece alone.
    if (onScreen) {
        surface->GetExtents(saved);
        surface->ResetExtents();
    }
    OnDraw(surface);
    if (!onScreen)
        return;
    // A piece that draws nothing ends with an empty rectangle and can no longer be hit on its
    // body.
    CRect drawn(0, 0, 0, 0);
    if (surface->HasExtents()) {
        RECT extents;
        surface->GetExtents(extents);
        drawn = extents;
        drawn.NormalizeRect();
    }
    m_rect = drawn;
    // Puts back what was gathered before and adds this piece, so an outer measurement still covers
    // both. An empty rectangle is left out, as it would otherwise bring in the point (0,0).
    surface->ResetExtents();
    if (hadExtents)
        surface->AddToExtents(saved);
    if (!drawn.IsRectEmpty())
        surface->AddToExtents(drawn);
}

void CQvDrawObject::OnDraw(CQvDrawing*)
{
}

void CQvDrawObject::DrawTracker(CDC* dc)
{
    CQvFigure* figure = GetFigure();
    const bool current = figure && figure->GetCurrentPiece() == this;
    const COLORREF colour = current ? RGB(0, 0, 128) : RGB(192, 192, 192);
    const int e = GetHandleSize();
    CRect frame = m_rect;
    frame.InflateRect(1, 1);
    // Draws e - 2 nested frames, each one pixel further out: three for a handle size of 5, none
    // for 2 or less.
    for (int i = 0; i < e - 2; ++i) {
        dc->DrawFocusRect(&frame);
        frame.InflateRect(1, 1);
    }
    CPen pen(PS_SOLID, 1, colour);
    CBrush filled(colour);
    CBrush white(RGB(255, 255, 255));
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&white);
    for (int handle = 0; handle < QV_HANDLE_BODY; ++handle) {
        // Only the current piece shows filled squares, and only at handles that may be dragged;
        // the rest are white.
        dc->SelectObject(current && IsHandleEnabled(handle) ? &filled : &white);
        dc->Rectangle(GetHandleRect(handle));
    }
    // The old objects must be selected back before the local pen and brushes are destroyed, since
    // GDI objects may not be deleted while selected.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

void CQvDrawObject::DrawFeedback(CDC* dc)
{
    // The feedback rectangle is in client pixels, so mapping and origin are neutral while it is
    // drawn and are restored afterwards.
    const int mode = dc->SetMapMode(MM_TEXT);
    const CPoint origin = dc->SetViewportOrg(0, 0);
    dc->DrawFocusRect(&m_feedback);
    dc->SetViewportOrg(origin);
    dc->SetMapMode(mode);
}

void CQvDrawObject::ShowFeedback(const RECT& rect)
{
    // Kept even when there is no window to draw on, so GetFeedbackRect gives the latest rectangle.
    m_feedback = rect;
    IQvFigureView* view = GetView();
    CWnd* window = view ? view->GetViewWnd() : nullptr;
    if (!window || !window->GetSafeHwnd())
        return;
    CClientDC dc(window);
    DrawFeedback(&dc);
}

void CQvDrawObject::Invalidate()
{
    if (CQvFigure* figure = GetFigure())
        figure->InvalidatePiece(this);
}

// Moving and resizing.

void CQvDrawObject::MoveTo(POINT point)
{
    // Invalidated before and after the change, so that both the old place and the new one are
    // repainted.
    Invalidate();
    const CRect moved(point, m_rect.Size());
    if (CQvFigure* figure = GetFigure(); figure && figure->GetView()) {
        CQvPoint to = figure->ClientToModel(point);
        // The old corner must be converted before m_rect is overwritten below, or the offset would
        // always be zero.
        const CQvPoint from = figure->ClientToModel(m_rect.TopLeft());
        // Snapping alters only the offset given to OnMoved, while m_rect takes the unsnapped
        // point. If 7.3 snaps to 7.0 and the old x is 2.0, the hook receives 5.0.
        if (m_nValue & QV_PIECE_SNAP_MOVE_X)
            to.x = figure->GetView()->SnapValue(to.x);
        OnMoved(CQvSize(to.x - from.x, to.y - from.y));
    }
    m_rect = moved;
    Invalidate();
}

void CQvDrawObject::ResizeTo(const RECT& rect)
{
    Invalidate();
    if (CQvFigure* figure = GetFigure(); figure && figure->GetView()) {
        IQvFigureView* view = figure->GetView();
        CQvPoint newTopLeft = figure->ClientToModel(CPoint(rect.left, rect.top));
        CQvPoint newBottomRight = figure->ClientToModel(CPoint(rect.right, rect.bottom));
        const CQvPoint oldTopLeft = figure->ClientToModel(m_rect.TopLeft());
        const CQvPoint oldBottomRight = figure->ClientToModel(CPoint(m_rect.right, m_rect.bottom));
        // Only the new corners are snapped; the old ones are taken as they stand on the screen.
        if (m_nValue & QV_PIECE_SNAP_RESIZE_X) {
            newTopLeft.x = view->SnapValue(newTopLeft.x);
            newBottomRight.x = view->SnapValue(newBottomRight.x);
        }
        if (m_nValue & QV_PIECE_SNAP_RESIZE_Y) {
            newTopLeft.y = view->SnapValue(newTopLeft.y);
            newBottomRight.y = view->SnapValue(newBottomRight.y);
        }
        OnResized(CQvSize(newTopLeft.x - oldTopLeft.x, newTopLeft.y - oldTopLeft.y),
                  CQvSize(newBottomRight.x - oldBottomRight.x, newBottomRight.y - oldBottomRight.y));
    }
    // Takes the raw pixels, not the snapped values; on a view, the next Draw measures the place
    // again.
    m_rect = rect;
    Invalidate();
}

void CQvDrawObject::MoveBy(const CQvSize& modelSize)
{
    if (CQvFigure* figure = GetFigure())
        MoveByDevice(figure->ModelSizeToClient(modelSize));
}

void CQvDrawObject::MoveByDevice(SIZE offset)
{
    // Shifts only the rectangle on the screen: OnMoved is not called, so neither this method nor
    // MoveBy reports a change of data.
    Invalidate();
    m_rect.OffsetRect(offset.cx, offset.cy);
    Invalidate();
}

void CQvDrawObject::OnMoved(const CQvSize&)
{
}

void CQvDrawObject::OnResized(const CQvSize&, const CQvSize&)
{
}

void CQvDrawObject::DragHandle(int handle, POINT point)
{
    // The offset is measured from the square's top-left corner, not its centre. With
    // (10,20)-(50,40), handle 4 starts at (50,40), so dragging it to (60,45) gives
    // (10,20)-(60,45).
    const CPoint corner = GetHandlePoint(handle);
    const int dx = point.x - corner.x;
    const int dy = point.y - corner.y;
    CRect r = m_rect;
    switch (handle) {
    case 0: r.left += dx; r.top += dy; break;
    case 1: r.top += dy; break;
    case 2: r.right += dx; r.top += dy; break;
    case 3: r.right += dx; break;
    case 4: r.right += dx; r.bottom += dy; break;
    case 5: r.bottom += dy; break;
    case 6: r.left += dx; r.bottom += dy; break;
    case 7: r.left += dx; break;
    // A body drag also ends in ResizeTo, so it reaches OnResized with both corners shifted, not
    // OnMoved.
    case QV_HANDLE_BODY: r.OffsetRect(dx, dy); break;
    default: break;
    }
    m_feedback = r;
    ResizeTo(r);
}

// Properties and selection.

BOOL CQvDrawObject::CanShowProperties()
{
    return FALSE;
}

void CQvDrawObject::ShowProperties()
{
    // The text says in Norwegian that the properties of this object cannot be shown; a piece that
    // has some overrides both methods.
    AfxMessageBox("Kan ikke vise egenskapene til dette objektet.", MB_OK);
}

void CQvDrawObject::AnnounceSelection()
{
    IQvFigureView* view = GetView();
    CWnd* window = view ? view->GetViewWnd() : nullptr;
    // The cast also yields null when no frame is found, so a piece outside a three-pane frame
    // announces nothing.
    auto* frame = dynamic_cast<IQvPaneBroadcast*>(CQvWinApp::FindFrameOfKind(window, QV_FRAME_THREE_PANE));
    if (!frame || m_bNotifying)
        return;
    // Stops a loop: a pane that answers the broadcast by announcing this piece again returns at
    // the test above.
    m_bNotifying = TRUE;
    frame->BroadcastToPanes(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(GetSourceRecord()),
                            reinterpret_cast<LPARAM>(this), window);
    m_bNotifying = FALSE;
}

// Copies.

void CQvDrawObject::CopyStateTo(CQvDrawObject* copy) const
{
    // Flags and value are not copied here, because CreateInstance passes them on; the feedback
    // rectangle and the notifying mark start afresh.
    copy->m_rect = m_rect;
}

CQvDrawObject* CQvDrawObject::Clone(CQvFigureObject* part)
{
    CQvDrawObject* copy = CreateInstance();
    if (!copy)
        return nullptr;
    CopyStateTo(copy);
    // Without a given part the copy joins this piece's own part. If there is neither, it stays
    // unattached and the returned pointer is the only hold on it.
    if (CQvFigureObject* target = part ? part : m_pPart)
        target->AddPiece(copy);
    return copy;
}

CQvDrawObject* CQvDrawObject::CreateInstance()
{
    // A derived piece must override this, or Clone would produce a plain base piece that draws
    // nothing.
    return new CQvDrawObject(m_dwFlags, m_nValue);
}
