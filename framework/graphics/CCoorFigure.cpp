/*
 * Shows a list of points as numbered marks joined by a closed line, and lets marks be moved. Row n
 * of the record list belongs to part n, and each part holds one mark, so parts and records must
 * stay in the same order. A move writes the cells of the record; the figure's column destinations
 * report changed cells to OnDataChanged, which updates the mark without writing again.
 * OnRecordInserted and OnRecordsRemoved keep the parts in step with the list. Drawing takes
 * separate paths for a device and a print file.
 */
#include "framework/graphics/CCoorFigure.h"

#include "framework/app/CVrkWinApp.h"
#include "framework/graphics/CQvFigDestination.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/graphics/IQvPointDialog.h"
#include "framework/graphics/QvFigureFont.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpreadInfo.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"

#include <algorithm>
#include <cfloat>
#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CCoorDrawObject, CQvDrawObject)
IMPLEMENT_DYNAMIC(CCoorFigureObject, CQvFigureObject)
IMPLEMENT_DYNAMIC(CCoorFigure, CQvFigure)

namespace {

// Selectable and movable in all four directions, no handles.
constexpr DWORD kPointFlags = 0x1F00;
// The print form of a point: outlined, filled, numbered in the text colour.
constexpr int kPrintedMarkFlags = NODE_NUMBER | NODE_OUTLINE | NODE_FILLED | NODE_NUMBER_FONT;

// Half of 2 mm on the screen in pixels, across or down.
int HalfMark(int pixels, int millimetres)
{
    // Works in tenths of a millimetre: 1920 pixels over 480 mm give 20 * 1920 / 4800 = 8, half of
    // which is 4. A screen of unknown size also gets 4.
    return millimetres > 0 ? MulDiv(20, pixels, millimetres * 10) / 2 : 4;
}

CCoorFigure* CoorFigureOf(const CQvDrawObject* piece)
{
    return dynamic_cast<CCoorFigure*>(piece->GetFigure());
}

} // namespace

// The point mark.

CCoorDrawObject::CCoorDrawObject(float x, float y)
    : CQvDrawObject(kPointFlags, 0),
      m_halfWidth(HalfMark(GetScreenSize().widthPx, GetScreenSize().widthMm)),
      m_halfHeight(HalfMark(GetScreenSize().heightPx, GetScreenSize().heightMm)),
      m_point(x, y)
{
}

void CCoorDrawObject::SetX(float x, BOOL write)
{
    // The mark changes in any case; the cell is written only on request and when the mark belongs
    // to a figure.
    m_point.x = x;
    if (CCoorFigure* figure = CoorFigureOf(this); write && figure)
        SetFloatField(x, figure->GetXColumn(), FALSE);
}

void CCoorDrawObject::SetY(float y, BOOL write)
{
    m_point.y = y;
    if (CCoorFigure* figure = CoorFigureOf(this); write && figure)
        SetFloatField(y, figure->GetYColumn(), FALSE);
}

// Writes the cells and leaves m_point alone; the mark takes its new place when the change is
// reported to the figure. Without a figure nothing happens.
void CCoorDrawObject::SetPoint(float x, float y, BOOL setX, BOOL setY)
{
    CCoorFigure* figure = CoorFigureOf(this);
    if (!figure)
        return;
    IQvFigureView* view = figure->GetView();
    // Both writes fall into one view update.
    if (view)
        view->BeginUpdate();
    // The last argument is TRUE only when the y field is written straight after this one.
    if (setX)
        SetFloatField(x, figure->GetXColumn(), setY);
    if (setY)
        SetFloatField(y, figure->GetYColumn(), FALSE);
    if (view)
        view->EndUpdate();
}

void CCoorDrawObject::Draw(CQvDrawing* surface)
{
    if (surface->IsDeviceDrawing()) {
        // A device surface without a context draws nothing.
        if (surface->GetDC())
            DrawOnDevice(surface->GetDC());
    } else {
        DrawOnPrintFile(surface);
    }
}

void CCoorDrawObject::DrawOnDevice(CDC* dc)
{
    CCoorFigure* figure = CoorFigureOf(this);
    if (!figure)
        return;
    const COLORREF colour = CCoorFigure::SlotColor(figure->GetPointSlot());
    CPen pen;
    CBrush brush;
    // Both tools are made before the context is touched, so this return leaves nothing to restore.
    if (!pen.CreatePen(PS_SOLID, 1, colour) || !brush.CreateSolidBrush(colour))
        return;
    const CPoint c = figure->ModelToClient(m_point);
    // Recomputed at each device drawing; MoveTo measures a move from this rectangle.
    m_rect = CRect(c.x - m_halfWidth, c.y - m_halfHeight, c.x + m_halfWidth, c.y + m_halfHeight);
    // The rectangle is in client pixels, so any mapping mode and viewport origin must be out of
    // the way while drawing.
    const int mode = dc->SetMapMode(MM_TEXT);
    const CPoint origin = dc->SetViewportOrg(0, 0);
    // Drawn first, so that the mark lies on top of its selection frame.
    if (figure->IsSelected(this))
        DrawTracker(dc);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Ellipse(&m_rect);
    figure->SetExtents(m_point.x, m_point.x, m_point.y, m_point.y, FALSE);

    CString number;
    // The first part shows 1; a mark without a part shows 0.
    number.Format("%d", m_pPart ? m_pPart->GetIndexInFigure() + 1 : 0);
    const HGDIOBJ oldFont = dc->SelectObject(static_cast<HGDIOBJ>(QvFigureNumberFont()));
    // The number stands on the top right corner of the mark, growing up and to the right.
    const UINT oldAlign = dc->SetTextAlign(TA_BOTTOM | TA_LEFT);
    const COLORREF oldColour = dc->SetTextColor(CCoorFigure::SlotColor(figure->GetTextSlot()));
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->TextOut(m_rect.right, m_rect.top, number);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColour);
    dc->SetTextAlign(oldAlign);
    if (oldFont)
        dc->SelectObject(oldFont);

    dc->SetViewportOrg(origin);
    dc->SetMapMode(mode);
    // The old tools go back before the local pen and brush are destroyed, since GDI objects must
    // not be deleted while selected.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

void CCoorDrawObject::DrawOnPrintFile(CQvDrawing* surface)
{
    CCoorFigure* figure = CoorFigureOf(this);
    if (!figure)
        return;
    const int number = m_pPart ? m_pPart->GetIndexInFigure() + 1 : 0;
    // Passes model coordinates, not pixels, and leaves m_rect as the last device drawing set it.
    surface->DrawNodeMark(m_point.x, m_point.y, CCoorFigure::SlotColor(figure->GetPointSlot()),
                          CCoorFigure::SlotColor(figure->GetTextSlot()), -1, number, kPrintedMarkFlags);
    figure->SetExtents(m_point.x, m_point.x, m_point.y, m_point.y, FALSE);
}

void CCoorDrawObject::MoveTo(POINT point)
{
    const CRect moved(point, m_rect.Size());
    CQvFigure* figure = GetFigure();
    IQvFigureView* view = figure ? figure->GetView() : nullptr;
    // Without a view there is no snapping and no data change; only the rectangle moves.
    if (!view) {
        m_rect = moved;
        return;
    }
    const CQvPoint to = figure->ClientToModel(point);
    const CQvPoint from = figure->ClientToModel(m_rect.TopLeft());
    // The corner is not the point itself, so only the distance between old and new corner counts:
    // a point at x 500 moved by 130 model units goes to 630, which the view may then snap.
    const CQvPoint target = view->SnapPoint(CQvPoint(m_point.x + to.x - from.x, m_point.y + to.y - from.y));
    // Compared before m_rect is overwritten. A purely horizontal move leaves the y field
    // unwritten, even if snapping altered y.
    const BOOL setX = point.x != m_rect.left;
    const BOOL setY = point.y != m_rect.top;
    m_rect = moved;
    SetPoint(target.x, target.y, setX, setY);
}

CQvRecord* CCoorDrawObject::GetSourceRecord()
{
    CQvFigure* figure = GetFigure();
    CQvSpreadInfo* layout = figure ? figure->GetSpreadInfo() : nullptr;
    // The record is found by the part's index, so the answer is right only while parts and rows
    // are in step.
    return layout && m_pPart ? layout->RecordAt(0, m_pPart->GetIndexInFigure()) : nullptr;
}

CQvDrawObject* CCoorDrawObject::Clone(CQvFigureObject* part)
{
    auto* copy = static_cast<CCoorDrawObject*>(CQvDrawObject::Clone(part));
    if (copy) {
        // The constructor derives these from the screen; the copy takes the values of this mark
        // instead.
        copy->m_halfWidth = m_halfWidth;
        copy->m_halfHeight = m_halfHeight;
    }
    return copy;
}

CQvDrawObject* CCoorDrawObject::CreateInstance()
{
    return new CCoorDrawObject(m_point.x, m_point.y);
}

// The part.

CCoorFigureObject::CCoorFigureObject(float x, float y)
{
    // The mark is piece 0, where GetMark and GetDrawObjectFor look for it.
    AddPiece(new CCoorDrawObject(x, y));
}

CCoorDrawObject* CCoorFigureObject::GetMark() const
{
    return dynamic_cast<CCoorDrawObject*>(GetPiece(0));
}

// The figure.

CCoorFigure::CCoorFigure(int pointSlot, int lineSlot, int textSlot, int xColumn, int yColumn)
    : m_nPointSlot(pointSlot), m_nLineSlot(lineSlot), m_nTextSlot(textSlot), m_nXColumn(xColumn), m_nYColumn(yColumn)
{
    m_size = CQvSize(2000.0f, 2000.0f);
    m_modelExtent = CQvSize(2000.0f, 2000.0f);
    m_modelOrigin = CQvPoint(1000.0f, 1000.0f);
}

CCoorFigure::~CCoorFigure()
{
    if (!m_pLayout)
        return;
    // The layout can outlive the figure, so destinations pointing here are removed. A column whose
    // destination belongs to another figure is left alone.
    for (const int column : {m_nXColumn, m_nYColumn}) {
        const CQvSpreadInfoColData* data = m_pLayout->FindColumn(column);
        auto* destination = data ? dynamic_cast<CQvFigDestination*>(data->m_pDestination) : nullptr;
        if (destination && destination->GetFigure() == this)
            m_pLayout->SetColumnDestination(column, nullptr);
    }
}

COLORREF CCoorFigure::SlotColor(int slot)
{
    const auto* app = DynamicDowncast<CVrkWinApp>(AfxGetApp());
    // Black when the application object is not a CVrkWinApp.
    return app ? app->GetTableColor(slot) : RGB(0, 0, 0);
}

CQvRecordList* CCoorFigure::GetPointList() const
{
    // Null without a layout or when its source is not a record list. A result other than null
    // therefore also proves that m_pLayout is set, which CreateObjects and GetPointBounds rely on.
    return m_pLayout ? DynamicDowncast<CQvRecordList>(m_pLayout->GetSource()) : nullptr;
}

CCoorDrawObject* CCoorFigure::GetMark(int index) const
{
    const auto* part = dynamic_cast<CCoorFigureObject*>(GetPart(index));
    return part ? part->GetMark() : nullptr;
}

CQvDrawObject* CCoorFigure::GetDrawObjectFor(CQvRecord* record)
{
    CQvRecordList* list = GetPointList();
    if (!record || !list)
        return nullptr;
    CQvFigureObject* part = GetPart(list->IndexOf(record));
    CQvDrawObject* piece = part ? part->GetPiece(0) : nullptr;
    // The check back to the record rejects a part that merely has the same index while list and
    // parts are out of step.
    return piece && piece->GetSourceRecord() == record ? piece : nullptr;
}

void CCoorFigure::SetSpreadInfo(CQvSpreadInfo* layout)
{
    // A layout without a source is ignored and the present one stays.
    if (!layout || !layout->GetSource())
        return;
    CQvFigure::SetSpreadInfo(layout);
    // Each destination carries its column number, by which OnDataChanged tells x from y.
    layout->SetColumnDestination(m_nXColumn, new CQvFigDestination(this, m_nXColumn));
    layout->SetColumnDestination(m_nYColumn, new CQvFigDestination(this, m_nYColumn));
}

// Needs m_pLayout, which callers check first. The new part is not in m_parts yet; the caller must
// insert it.
CCoorFigureObject* CCoorFigure::MakePart(int row)
{
    float x = 0.0f;
    float y = 0.0f;
    m_pLayout->GetFloatCell(x, m_nXColumn, row);
    m_pLayout->GetFloatCell(y, m_nYColumn, row);
    auto* part = new CCoorFigureObject(x, y);
    part->SetFigure(this);
    return part;
}

void CCoorFigure::CreateObjects()
{
    CQvRecordList* list = GetPointList();
    if (!list)
        return;
    // Comes after the list check, so without a list the existing parts remain.
    DeleteParts();
    const int count = list->GetCount();
    for (int row = 0; row < count; ++row) {
        CCoorFigureObject* part = MakePart(row);
        m_parts.push_back(part);
        const CQvPoint& p = part->GetMark()->GetPoint();
        SetExtents(p.x, p.x, p.y, p.y, FALSE);
    }
}

void CCoorFigure::OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination)
{
    const int row = cell.GetRow();
    // With parts 0 to 2, a cell in row 3 belongs to a record that has no part so far.
    if (row == GetPartCount())
        return; // an appended record whose part comes with the insertion
    CQvRecordList* list = GetPointList();
    if (list && list->GetCount() > GetPartCount())
        return; // a rebuild is on its way
    CCoorDrawObject* mark = GetMark(row);
    if (!mark)
        return;
    BeginViewUpdate();
    // Anything but the x column, a missing destination included, counts as y. FALSE keeps the mark
    // from writing back the value that has just come from the cell.
    if (destination && destination->GetValue() == m_nXColumn)
        mark->SetX(cell.GetFloat(), FALSE);
    else
        mark->SetY(cell.GetFloat(), FALSE);
    EndViewUpdate();
}

void CCoorFigure::OnRecordInserted(CQvRecordRow& row)
{
    if (!m_pLayout)
        return;
    BeginViewUpdate();
    // Reads the cells of the new row, so the record must already be in the list.
    CCoorFigureObject* part = MakePart(row.m_nIndex);
    const int count = GetPartCount();
    // With four parts, an appended record goes to position 4, while one inserted at index 2 pushes
    // the old part 2 to 3. Other kinds go to the front.
    int position = 0;
    switch (row.m_nKind) {
    case CQvRecordRow::kAppended: position = count; break;
    case CQvRecordRow::kBefore:
    case CQvRecordRow::kAfter: position = row.m_nIndex; break;
    default: position = 0; break;
    }
    // Inserting outside the vector's range is undefined, so such a position becomes the end.
    if (position < 0 || position > count)
        position = count;
    m_parts.insert(m_parts.begin() + position, part);
    EndViewUpdate();
}

void CCoorFigure::OnRecordsRemoved(CQvRecordRange& range)
{
    BeginViewUpdate();
    for (int i = 0; i < range.m_nCount; ++i) {
        // The same index each time, because the later parts move down: first 2 and count 3 remove
        // the old parts 2, 3 and 4. The loop ends early when the parts run out.
        CQvFigureObject* part = GetPart(range.m_nFirst);
        if (!part)
            break;
        RemovePart(part);
    }
    EndViewUpdate();
}

void CCoorFigure::DeletePiece(CQvDrawObject* piece)
{
    CQvRecordList* list = GetPointList();
    if (!list || !piece || !piece->GetPart())
        return;
    // Deletes the record behind the piece; the part itself is not touched here.
    list->DeleteAtIndex(piece->GetPart()->GetIndexInFigure(), QV_FIGURE_ROW_CHANGE, this);
}

// Drawing.

void CCoorFigure::DrawAll(CQvDrawing* surface)
{
    if (surface->IsDeviceDrawing())
        DrawOnDevice(surface);
    else
        DrawOnPrintFile(surface);
    // The surface belongs to the caller, so no pointer to it is kept after drawing.
    m_pSurface = nullptr;
}

void CCoorFigure::DrawOnDevice(CQvDrawing* surface)
{
    CDC* dc = surface->GetDC();
    if (m_parts.empty() || !dc)
        return;
    // A single point has no line, only its mark.
    if (m_parts.size() > 1) {
        CPen pen;
        if (pen.CreatePen(PS_SOLID, 1, SlotColor(m_nLineSlot))) {
            const int mode = dc->SetMapMode(MM_TEXT);
            const CPoint origin = dc->SetViewportOrg(0, 0);
            CPen* oldPen = dc->SelectObject(&pen);
            const CPoint first = ModelToClient(GetMark(0)->GetPoint());
            dc->MoveTo(first);
            for (int i = 1; i < GetPartCount(); ++i)
                dc->LineTo(ModelToClient(GetMark(i)->GetPoint()));
            // Closes the outline back to the first point.
            dc->LineTo(first);
            dc->SelectObject(oldPen);
            dc->SetViewportOrg(origin);
            dc->SetMapMode(mode);
        }
    }
    // Marks come after the line and so lie on top of it. Looping over a copy keeps the iteration
    // valid if m_parts changes meanwhile.
    for (CQvFigureObject* part : std::vector<CQvFigureObject*>(m_parts))
        part->Draw(surface);
}

void CCoorFigure::DrawOnPrintFile(CQvDrawing* surface)
{
    if (m_parts.empty())
        return;
    // The surface gets model coordinates here, where the device path converts them with
    // ModelToClient first. What is pushed must be popped again before returning.
    surface->PushMapMode(MM_TEXT, TRUE);
    surface->PushViewportOrg(0, 0, TRUE);
    if (m_parts.size() > 1) {
        surface->PushPenStyle(PS_SOLID, 1, SlotColor(m_nLineSlot), TRUE);
        const CQvPoint& first = GetMark(0)->GetPoint();
        surface->MoveTo(first.x, first.y);
        for (int i = 1; i < GetPartCount(); ++i) {
            const CQvPoint& p = GetMark(i)->GetPoint();
            surface->LineTo(p.x, p.y);
        }
        surface->LineTo(first.x, first.y);
        // The line's pen goes before the marks are drawn, since DrawNodeMark gets its own colours.
        surface->PopPen();
    }
    for (CQvFigureObject* part : m_parts)
        part->Draw(surface);
    surface->PopMapMode();
    surface->PopViewportOrg();
}

// Scrolling.

void CCoorFigure::OnZoomed(const CQvRect& oldVisibleArea)
{
    // The middle of the area seen before zooming stays in the middle afterwards.
    const CQvPoint centre((oldVisibleArea.m_p1.x + oldVisibleArea.m_p2.x) / 2,
                          (oldVisibleArea.m_p1.y + oldVisibleArea.m_p2.y) / 2);
    EnsureVisible(WorldToModel(centre), QV_ANCHOR_CENTRE);
}

// Reads the cells instead of the marks, so it does not depend on the parts having been created.
BOOL CCoorFigure::GetPointBounds(CQvRect& bounds)
{
    CQvRecordList* list = GetPointList();
    const int count = list ? list->GetCount() : 0;
    if (count == 0)
        return FALSE;
    // Starts inside out, so the first point sets all limits: (1, 5) and (3, 2) give low (1, 2) and
    // high (3, 5). FLT_MIN would not do for the upper limit, being the smallest positive normal
    // value.
    CQvPoint low(FLT_MAX, FLT_MAX);
    CQvPoint high(-FLT_MAX, -FLT_MAX);
    for (int row = 0; row < count; ++row) {
        float x = 0.0f;
        float y = 0.0f;
        m_pLayout->GetFloatCell(x, m_nXColumn, row);
        m_pLayout->GetFloatCell(y, m_nYColumn, row);
        low = CQvPoint(std::min(low.x, x), std::min(low.y, y));
        high = CQvPoint(std::max(high.x, x), std::max(high.y, y));
    }
    bounds = CQvRect(low, high);
    return TRUE;
}

void CCoorFigure::CenterOnPoints()
{
    CQvRect bounds;
    // Takes the middle of the bounds, not the mean of the points: x values 0, 0 and 10 give 5. An
    // empty list leaves the view where it is.
    if (GetPointBounds(bounds))
        EnsureVisible(CQvPoint((bounds.m_p1.x + bounds.m_p2.x) / 2, (bounds.m_p1.y + bounds.m_p2.y) / 2),
                      QV_ANCHOR_CENTRE);
}

// Properties.

BOOL CCoorFigure::CanShowProperties()
{
    return m_pCurrent != nullptr;
}

void CCoorFigure::ShowProperties()
{
    // Uses the piece at the cursor, whereas CanShowProperties tests m_pCurrent, so a missing piece
    // has to be handled here again.
    CQvDrawObject* piece = FindPieceAtCursor();
    if (!piece || !piece->GetPart())
        return;
    // Creating the dialog by class name spares this code its declaration; an unknown name or a
    // class without the interface ends in the null test below.
    std::unique_ptr<CObject> object(CRuntimeClass::CreateObject("CCoorPropDlg"));
    auto* dialog = dynamic_cast<IQvPointDialog*>(object.get());
    if (!dialog)
        return;
    // The update stays open while the modal dialog runs and must be closed after it.
    BeginViewUpdate();
    dialog->SetPoint(m_pLayout, m_nXColumn, m_nYColumn, piece->GetPart()->GetIndexInFigure(), nullptr);
    dialog->RunModal();
    EndViewUpdate();
}
