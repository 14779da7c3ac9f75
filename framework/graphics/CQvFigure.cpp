/*
 * Owns a list of parts and hands drawing and cell changes on to them, while doing the coordinate,
 * extent and scrolling work they share. Changes in the layout come in through the
 * CQvFigDestination that SetSpreadInfo installs; the Set...Value methods write back to a layout
 * under a temporary one. A paint calls PrepareDraw first, which stores the surface and the pixel
 * scale, then DrawAll, which drops the surface again. The view may be null, and the view-dependent
 * methods then do nothing or return zero points.
 */
#include "framework/graphics/CQvFigure.h"

#include "framework/graphics/CQvDrawObject.h"
#include "framework/graphics/CQvFigDestination.h"
#include "framework/graphics/CQvFigureObject.h"
#include "framework/graphics/GraphicsStrings.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvHelpers.h"
#include "platform/window/CWnd.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CQvFigure, CObject)

CQvFigure::CQvFigure() = default;

CQvFigure::~CQvFigure()
{
    // Set before the parts go, so that code run by their destructors can see it through IsClosing.
    // Virtual calls made from here on reach this class's own versions, since the derived part of
    // the object is already destroyed.
    m_bClosing = TRUE;
    DeleteParts();
    m_selection.clear();
    m_selected.clear();
    // The layout no longer tells a figure that is gone.
    if (m_pLayout) {
        // Another figure may have become the row handler of the same layout since; its handler
        // must stay, so only one that points to this figure is released.
        auto* handler = dynamic_cast<CQvFigDestination*>(m_pLayout->GetRowHandler());
        if (handler && handler->GetFigure() == this)
            m_pLayout->ReleaseRowHandler();
    }
}

CQvRecordDocument* CQvFigure::GetRecordDocument() const
{
    return m_pView ? m_pView->GetRecordDocument() : m_pDocument;
}

void CQvFigure::BeginViewUpdate()
{
    if (m_pView)
        m_pView->BeginUpdate();
}

void CQvFigure::EndViewUpdate()
{
    if (m_pView)
        m_pView->EndUpdate();
}

// The overridable operations.

CQvDrawObject* CQvFigure::GetDrawObjectFor(CQvRecord*)
{
    return nullptr;
}

void CQvFigure::SetSpreadInfo(CQvSpreadInfo* layout)
{
    m_pLayout = layout;
    if (!layout)
        return;
    // The field id -1 stands for every field, so the figure hears of changes in all columns.
    layout->SetRowHandler(new CQvFigDestination(this, -1));
    if (!layout->GetWindow() && m_pView)
        layout->SetWindow(m_pView->GetLayoutWindow());
}

void CQvFigure::CreateObjects()
{
    DeleteParts();
}

void CQvFigure::OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination)
{
    // Loops over a copy of the list, because a part that adds parts while handling the change
    // would invalidate iterators into m_parts.
    for (CQvFigureObject* part : std::vector<CQvFigureObject*>(m_parts))
        part->OnDataChanged(cell, destination);
}

void CQvFigure::DrawAll(CQvDrawing* surface)
{
    for (CQvFigureObject* part : m_parts)
        part->Draw(surface);
    // The surface belongs to the caller and is valid for this paint only, so GetSurface must not
    // return it afterwards.
    m_pSurface = nullptr;
}

void CQvFigure::PrepareDraw(CQvDrawing* surface)
{
    m_pSurface = surface;
    if (!m_pView)
        return;
    const CSize client = m_pView->GetViewClientSize();
    // A client side of 0 pixels counts as 1, which keeps the divisions below defined.
    const float width = static_cast<float>(std::max<LONG>(client.cx, 1));
    const float height = static_cast<float>(std::max<LONG>(client.cy, 1));
    const CQvRect visible = m_pView->GetVisibleArea();
    m_visibleOrigin = visible.m_p1;
    const float visibleWidth = visible.m_p2.x - visible.m_p1.x;
    const float visibleHeight = std::fabs(visible.m_p1.y - visible.m_p2.y);
    // World units per pixel: a visible width of 500 on a client 1000 pixels wide gives 0.5. A
    // visible side of 1 unit or less is taken as 1, so the scale never becomes 0.
    m_unitsPerPixelX = (visibleWidth <= 1.0f ? 1.0f : visibleWidth) / width;
    m_unitsPerPixelY = (visibleHeight <= 1.0f ? 1.0f : visibleHeight) / height;
    if (surface && surface->IsDeviceDrawing() && m_pView->IsGridShown() && surface->GetDC())
        DrawGrid(surface->GetDC());
}

void CQvFigure::DeletePiece(CQvDrawObject*)
{
}

void CQvFigure::OnRecordInserted(CQvRecordRow&)
{
    // The base changes no parts here; it only runs an update pair on the view. OnSourceNotify is
    // the one that rebuilds, calling the virtual CreateObjects inside the pair.
    BeginViewUpdate();
    EndViewUpdate();
}

void CQvFigure::OnRecordsRemoved(CQvRecordRange&)
{
    BeginViewUpdate();
    EndViewUpdate();
}

void CQvFigure::OnSelectionChanged(CQvSelectRange&)
{
}

void CQvFigure::OnSourceNotify(LPARAM)
{
    BeginViewUpdate();
    CreateObjects();
    EndViewUpdate();
}

BOOL CQvFigure::CanAddRow(int row)
{
    if (m_pLayout && !m_pLayout->CanAddRow(row))
        return FALSE;
    // An empty figure takes a first row without more ado; once it has parts, something must be
    // selected.
    return m_parts.empty() || !m_selection.empty();
}

BOOL CQvFigure::CanDelete(int row)
{
    if (m_pLayout && !m_pLayout->CanRemoveRow(row))
        return FALSE;
    return !m_selection.empty();
}

BOOL CQvFigure::CanShowProperties()
{
    return m_pCurrent && m_pCurrent->CanShowProperties();
}

void CQvFigure::ShowProperties()
{
    // Without a current piece, the piece at the last mouse point is used, so this can open
    // properties even where CanShowProperties returns FALSE.
    if (CQvDrawObject* piece = m_pCurrent ? m_pCurrent : FindPieceAtCursor())
        piece->ShowProperties();
}

void CQvFigure::DragHandle(CQvDrawObject* piece, int handle, POINT point)
{
    if (piece)
        piece->DragHandle(handle, point);
}

// Parts.

void CQvFigure::AddPart(CQvFigureObject* part)
{
    // From here on the figure owns the part and deletes it in RemovePart or DeleteParts.
    m_parts.push_back(part);
    part->SetFigure(this);
}

BOOL CQvFigure::RemovePart(CQvFigureObject* part)
{
    const auto found = std::find(m_parts.begin(), m_parts.end(), part);
    if (found == m_parts.end())
        return FALSE;
    // The part's pieces leave the selection while the part still belongs
    // to the figure; then it leaves the list.
    delete part;
    m_parts.erase(found);
    return TRUE;
}

void CQvFigure::DeleteParts()
{
    // Each part's pieces leave the selection while they still belong to it.
    for (CQvFigureObject* part : m_parts)
        delete part;
    m_parts.clear();
}

int CQvFigure::IndexOfPart(const CQvFigureObject* part) const
{
    const auto found = std::find(m_parts.begin(), m_parts.end(), part);
    return found == m_parts.end() ? -1 : static_cast<int>(found - m_parts.begin());
}

CQvFigureObject* CQvFigure::GetPart(int index) const
{
    return index >= 0 && index < GetPartCount() ? m_parts[static_cast<std::size_t>(index)] : nullptr;
}

// Coordinates.

CQvPoint CQvFigure::ModelToWorld(const CQvPoint& model) const
{
    // Shifts by the model origin, scales by size over extent, then adds the offset. With origin
    // 500, size 2000, extent 1000 and offset 100, model 250 becomes (250 + 500) * 2000 / 1000 +
    // 100 = 1600. The extent must not be 0.
    return CQvPoint((model.x + m_modelOrigin.x) * m_size.cx / m_modelExtent.cx + m_offset.x,
                    (model.y + m_modelOrigin.y) * m_size.cy / m_modelExtent.cy + m_offset.y);
}

CQvPoint CQvFigure::WorldToModel(const CQvPoint& world) const
{
    // The exact reverse of ModelToWorld: with the same numbers, world 1600 gives 1500 * 1000 /
    // 2000 - 500 = 250. Here the size must not be 0.
    return CQvPoint((world.x - m_offset.x) * m_modelExtent.cx / m_size.cx - m_modelOrigin.x,
                    (world.y - m_offset.y) * m_modelExtent.cy / m_size.cy - m_modelOrigin.y);
}

CPoint CQvFigure::ModelToClient(const CQvPoint& model) const
{
    return m_pView ? m_pView->WorldToClient(ModelToWorld(model)) : CPoint(0, 0);
}

CQvPoint CQvFigure::ClientToModel(POINT client) const
{
    return m_pView ? WorldToModel(m_pView->ClientToWorld(client)) : CQvPoint();
}

CRect CQvFigure::ModelRectToClient(const CQvRect& model) const
{
    const CPoint a = ModelToClient(model.m_p1);
    const CPoint b = ModelToClient(model.m_p2);
    // The corners are not put in order. Model y grows upwards and client y downwards, so a
    // rectangle whose m_p1 is the lower corner comes out with top greater than bottom.
    return CRect(a.x, a.y, b.x, b.y);
}

CSize CQvFigure::ModelSizeToClient(const CQvSize& model) const
{
    // Mapping a rectangle from the model's zero point cancels origin, offset and scroll position,
    // leaving the scaled size. The result is signed: a positive model height gives a negative cy,
    // which is what an offset upwards needs.
    const CRect r = ModelRectToClient(CQvRect(0, 0, model.cx, model.cy));
    return CSize(r.right - r.left, r.bottom - r.top);
}

CQvRect CQvFigure::WorldToModelRect(const CQvRect& world) const
{
    return CQvRect(WorldToModel(world.m_p1), WorldToModel(world.m_p2));
}

// Layout writes.

BOOL CQvFigure::SetChoiceValue(CQvSpreadInfo* layout, int value, int column, int row, UINT flags)
{
    // Lives on the stack for the length of this call only. The result is FALSE for a null layout
    // as well as when the layout's setter returns 0.
    CQvFigDestination originator(this, column);
    return layout && layout->SetChoiceCell(value, flags | QV_FROM_FIGURE, &originator, column, row) != 0;
}

BOOL CQvFigure::SetFloatValue(CQvSpreadInfo* layout, float value, int column, int row, UINT flags)
{
    CQvFigDestination originator(this, column);
    return layout && layout->SetFloatCell(value, flags | QV_FROM_FIGURE, &originator, column, row) != 0;
}

BOOL CQvFigure::SetCellValue(CQvSpreadInfo* layout, CQvRecord* value, int column, int row, UINT flags)
{
    CQvFigDestination originator(this, column);
    return layout && layout->SetRecordPtrCell(value, flags | QV_FROM_FIGURE, &originator, column, row) != 0;
}

// Extents and scrolling.

void CQvFigure::SetExtents(float x1, float x2, float y1, float y2, BOOL flip)
{
    if (!m_pView)
        return;
    bool changed = false;
    // The two helpers only ever widen the stored extents, and note whether anything moved so that
    // unchanged input costs no repaint.
    const auto lower = [&](float& bound, float value) {
        if (value < bound) {
            bound = value;
            changed = true;
        }
    };
    const auto raise = [&](float& bound, float value) {
        if (value > bound) {
            bound = value;
            changed = true;
        }
    };
    lower(m_extents.m_p1.x, x1);
    raise(m_extents.m_p2.x, x2);
    if (flip) {
        // Flipping negates the range, so its ends change places: y1 = 10 and y2 = 50 are offered
        // as -50 to -10.
        raise(m_extents.m_p2.y, -y1);
        lower(m_extents.m_p1.y, -y2);
    } else {
        lower(m_extents.m_p1.y, y1);
        raise(m_extents.m_p2.y, y2);
    }
    const CQvRect visible = m_pView->GetVisibleArea();
    // With no visible width the new extents are still stored, but the model is not grown and
    // nothing is repainted.
    if (changed && visible.m_p2.x != visible.m_p1.x) {
        GrowToExtents();
        if (CWnd* window = m_pView->GetViewWnd())
            window->Invalidate(TRUE);
    }
}

void CQvFigure::GrowToExtents()
{
    if (!m_pView)
        return;
    const float left = std::min(-m_modelOrigin.x, 1.1f * m_extents.m_p1.x);
    const float right = std::max(m_modelExtent.cx - m_modelOrigin.x, 1.1f * m_extents.m_p2.x);
    const float bottom = std::min(m_modelOrigin.y - m_modelExtent.cy, -1.1f * m_extents.m_p2.y);
    const float top = std::max(m_modelOrigin.y, -1.1f * m_extents.m_p1.y);
    const float width = right - left;
    const float height = top - bottom;
    const CQvRect visible = m_pView->GetVisibleArea();
    const bool hasArea = visible.m_p2.x != visible.m_p1.x;
    // Taken before the size, extent and origin change, because the same world point stands for
    // another model point afterwards. EnsureVisible uses it at the end to bring the old top left
    // corner back.
    const CQvPoint anchor = hasArea ? WorldToModel(visible.m_p1) : CQvPoint();
    bool changed = false;
    if (width > m_modelExtent.cx) {
        // Size and extent grow by the same factor, which keeps the scale. If the extent is 1000
        // from origin 0 and the data reach x = 1200, right is 1320 with the 10 percent margin, and
        // both grow 1.32 times.
        m_size.cx *= width / m_modelExtent.cx;
        m_modelExtent.cx = width;
        changed = true;
    }
    if (height > m_modelExtent.cy) {
        m_size.cy *= height / m_modelExtent.cy;
        m_modelExtent.cy = height;
        changed = true;
    }
    if (-left > m_modelOrigin.x) {
        m_modelOrigin.x = -left;
        changed = true;
    }
    if (top > m_modelOrigin.y) {
        m_modelOrigin.y = top;
        changed = true;
    }
    if (!changed)
        return;
    // The view must know the new world size before EnsureVisible reads its total logical size.
    m_pView->EnsureWorldSize(m_size.cx, m_size.cy);
    if (hasArea)
        EnsureVisible(anchor, QV_ANCHOR_TOP_LEFT);
}

void CQvFigure::EnsureVisible(const CQvPoint& model, int anchor)
{
    if (!m_pView)
        return;
    const CQvPoint world = ModelToWorld(model);
    const CSize total = m_pView->GetTotalLogicalSize();
    const CSize window = m_pView->GetClientSizeLogical();
    LONG x = RoundNearest(static_cast<double>(world.x) * total.cx / m_size.cx);
    // Logical y is 0 at the top and negative below it. With size 1000 and a total of 2000, world y
    // 750 gives 1500 - 2000 = -500, that is 500 units below the top.
    LONG y = RoundNearest(static_cast<double>(world.y) * total.cy / m_size.cy) - total.cy;
    // The scroll position is the window's top left corner, so other anchors move it back by the
    // window's size. For a point at y -500 and a window 400 high, the bottom anchor scrolls to
    // -100, and the window then ends at -500.
    switch (anchor) {
    case QV_ANCHOR_RIGHT: x -= window.cx; break;
    case QV_ANCHOR_BOTTOM: y += window.cy; break;
    case QV_ANCHOR_BOTTOM_RIGHT:
        x -= window.cx;
        y += window.cy;
        break;
    case QV_ANCHOR_CENTRE:
        x -= window.cx / 2;
        y += window.cy / 2;
        break;
    default: break;
    }
    m_pView->ScrollToLogical(CPoint(x, y));
    m_pView->UpdateVisibleArea();
}
