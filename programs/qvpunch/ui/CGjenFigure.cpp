// The punching figure: binding, building the objects from the layouts,
// following the changes of the fields and rows, and the moves and resizes
// of the pieces.
#include "programs/qvpunch/ui/CGjenFigure.h"

#include "framework/app/CVrkDocument.h"
#include "framework/graphics/CQvFigDestination.h"
#include "framework/graphics/FigureRowDrawings.h"
#include "framework/graphics/CQvFigureObject.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvDrawView.h"
#include "concrete/plates/CQvFlateRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "programs/qvpunch/ui/CLastflateDrawObject.h"
#include "programs/qvpunch/ui/CPlatekantDrawObject.h"
#include "programs/qvpunch/ui/CPlatekanterFigObj.h"
#include "programs/qvpunch/ui/CUtsparingDrawObject.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CGjenFigure, CQvFigure)

namespace {

// The plate layout's columns of the edges, and the openings' columns.
constexpr int kLoadAreaColumns = 4;
// Equal to QP_PIECE_OPENING_BASE, so destination ids 0 to 12 mean plate columns and 13 to 18
// opening columns without overlap.
constexpr int kPlateColumns = 13;
constexpr int kOpeningColumns = 6;

// The insertion kinds of a row notice: appended, at the row, after it.
constexpr int kAppended = 1;
constexpr int kAtRow = 2;
constexpr int kAfterRow = 3;

} // namespace

CGjenFigure::CGjenFigure()
{
    SetSize(CQvSize(QP_EDITOR_EXTENT, QP_EDITOR_EXTENT));
    SetModelExtent(CQvSize(QP_EDITOR_EXTENT, QP_EDITOR_EXTENT));
    SetModelOrigin(CQvPoint(QP_EDITOR_ORIGIN, QP_EDITOR_ORIGIN));
}

// The closing flag is set before anything is taken down, because OnDataChanged returns at once
// while it is set and so cannot reach pieces being deleted.
CGjenFigure::~CGjenFigure()
{
    // The parts go while the layouts, which their pieces read, still exist.
    m_bClosing = TRUE;
    DeleteParts();
    m_openings.ReleaseRowHandler();
    // The plate's layout is the figure's own member: it is gone before the
    // base class's destructor would let it go.
    if (m_pLayout == &m_plate) {
        m_plate.ReleaseRowHandler();
        m_pLayout = nullptr;
    }
    m_shapeWatch.ReleaseAll();
}

// Binding.

CQvGjennomKjor* CGjenFigure::GetRun() const
{
    CQvRecordDocument* document = GetRecordDocument();
    return document ? dynamic_cast<CQvGjennomKjor*>(document->GetRootRecord()) : nullptr;
}

void CGjenFigure::BindToDocument()
{
    CQvGjennomKjor* run = GetRun();
    m_plate.SetMainSource(run);
    m_openings.SetMainSource(run);
    SetSpreadInfo(&m_plate);
    // The id -1 marks the row handler as belonging to no column; ApplyChange has no branch for it.
    m_openings.SetRowHandler(new CQvFigDestination(this, -1));
    if (!m_openings.GetWindow() && GetView())
        m_openings.SetWindow(GetView()->GetLayoutWindow());
    WatchColumns();
}

// Registers neither column destinations nor a row handler for the openings, unlike BindToDocument,
// so the objects show the values that CreateObjects read.
void CGjenFigure::BindToModel(CStatGjenPlate& model)
{
    SetDocument(model.GetDocument());
    CQvGjennomKjor* run = CQvGjennomKjor::Of(&model);
    m_plate.SetMainSource(run);
    m_openings.SetMainSource(run);
    SetSpreadInfo(&m_plate);
}

void CGjenFigure::WatchColumns()
{
    CQvGjennomKjor* run = GetRun();
    CStatGjenPlate* model = run ? run->GetPlateModel() : nullptr;
    CQvLastflateRec* area = model ? model->GetLoadArea() : nullptr;
    // Old bindings go first, since the load area's shape may be another record than at the last
    // call, or none, in which case the source is set to null.
    m_shapeWatch.UnbindAllColumns();
    m_shapeWatch.SetMainSource(run);
    m_shapeWatch.SetSource(area ? area->GetShape() : nullptr);
    for (int column = 0; column < kLoadAreaColumns; ++column) {
        m_shapeWatch.SetColumn(column, GF_KIND + column);
        // These ids are the same as those of the plate layout's columns 0 to 3, so a change seen
        // by either layout ends in the same branch of ApplyChange.
        m_shapeWatch.SetColumnDestination(column, new CQvFigDestination(this, column));
    }
    for (int column = 0; column < kPlateColumns; ++column)
        m_plate.SetColumnDestination(column, new CQvFigDestination(this, column));
    // The offset tells the openings' columns from the plate's: column 4, the x of an opening, gets
    // id 17.
    for (int column = 0; column < kOpeningColumns; ++column)
        m_openings.SetColumnDestination(column, new CQvFigDestination(this, QP_PIECE_OPENING_BASE + column));
}

void CGjenFigure::SetPrintFrame(const GjenFigureFrame& frame)
{
    m_frame = frame;
}

CQvPoint CGjenFigure::GetAxisPoint() const
{
    // The vertical value changes sign because z is drawn downwards as -z: a frame top of -1000
    // gives y = 1000.
    return CQvPoint(static_cast<float>(m_frame.left), static_cast<float>(-m_frame.top));
}

float CGjenFigure::GetLargerExtent() const
{
    return static_cast<float>(std::max(m_frame.right - m_frame.left, m_frame.bottom - m_frame.top));
}

CQvDrawView* CGjenFigure::GetDrawView() const
{
    return dynamic_cast<CQvDrawView*>(GetView());
}

bool CGjenFigure::IsSnapping() const
{
    const CQvDrawView* view = GetDrawView();
    return view && view->IsSnapOn();
}

float CGjenFigure::Snap(float value) const
{
    const IQvFigureView* view = GetView();
    // Without a view there is no grid to snap to and the value comes back unchanged.
    return view ? view->SnapValue(value) : value;
}

// The objects.

CLastflateDrawObject* CGjenFigure::GetLoadArea() const
{
    return m_pLoadAreaPart && m_pLoadAreaPart->GetPieceCount() > 0
               ? dynamic_cast<CLastflateDrawObject*>(m_pLoadAreaPart->GetPiece(0))
               : nullptr;
}

CUtsparingDrawObject* CGjenFigure::GetOpening(int row) const
{
    // The piece index is used as the list row, so the pieces must stay in the order of the
    // records; OnRecordInserted and OnRecordsRemoved keep it so.
    return m_pOpeningsPart && row >= 0 && row < m_pOpeningsPart->GetPieceCount()
               ? dynamic_cast<CUtsparingDrawObject*>(m_pOpeningsPart->GetPiece(row))
               : nullptr;
}

CPlatekantDrawObject* CGjenFigure::GetEdge(int kind) const
{
    return kind >= 0 && kind < 4 ? m_pEdges[kind] : nullptr;
}

int CGjenFigure::SideOfKind(int kind)
{
    // X1, X2, Z2, Z1 as sides X1, X2, Z1, Z2.
    constexpr int kSides[] = {0, 1, 3, 2};
    // Kinds and sides differ only in the last two places: kind 2 (QP_EDGE_Z2) is side 3. A kind
    // out of range gives side 0, so callers must not take 0 as proof of a valid kind.
    return kind >= 0 && kind < 4 ? kSides[kind] : 0;
}

int CGjenFigure::KindOfSide(int side)
{
    constexpr int kKinds[] = {QP_EDGE_X1, QP_EDGE_X2, QP_EDGE_Z1, QP_EDGE_Z2};
    return side >= 0 && side < 4 ? kKinds[side] : QP_EDGE_X1;
}

// The layout's columns go by side but m_pEdges goes by kind, so both numbers are needed: side 2
// reads its distance from column 11 and is stored in slot 3. The distance stays 0 when the cell
// cannot be read.
CPlatekantDrawObject* CGjenFigure::MakeEdge(int side)
{
    float distance = 0.0f;
    m_plate.GetFloatCell(distance, PG_COL_X1 + side, 0);
    const int kind = KindOfSide(side);
    auto* edge = new CPlatekantDrawObject(kind, distance);
    m_pEdges[kind] = edge;
    if (m_pEdgesPart)
        m_pEdgesPart->AddPiece(edge);
    WidenByEdge(*edge);
    return edge;
}

// Reads columns 1 to 5 into values 0 to 4, which are h, b, d, x and z. The object is returned
// without being added to a part; the caller has to do that.
CUtsparingDrawObject* CGjenFigure::MakeOpening(int row)
{
    int shape = 0;
    float values[5] = {};
    m_openings.GetIntCell(shape, 0, row);
    for (int column = 1; column < kOpeningColumns; ++column)
        m_openings.GetFloatCell(values[column - 1], column, row);
    auto* opening = new CUtsparingDrawObject(row, shape, values[0], values[1], values[2], values[3], values[4]);
    WidenByOpening(*opening);
    return opening;
}

void CGjenFigure::WidenByEdge(const CPlatekantDrawObject& edge)
{
    if (!HasWindow())
        return;
    // An edge along Z lies at one x, so its distance widens only the x range, and the other way
    // round for an edge along X.
    if (edge.IsAlongZ())
        SetExtents(edge.GetDistance(), edge.GetDistance(), 0.0f, 0.0f, FALSE);
    else
        SetExtents(0.0f, 0.0f, edge.GetDistance(), edge.GetDistance(), FALSE);
}

void CGjenFigure::WidenByOpening(const CUtsparingDrawObject& opening)
{
    if (!HasWindow())
        return;
    // The reach is taken to both sides of the centre: x = 400 with a reach of 150 covers 250 to
    // 550.
    const float a = opening.Reach();
    SetExtents(opening.GetX() - a, opening.GetX() + a, opening.GetZ() - a, opening.GetZ() + a, FALSE);
}

void CGjenFigure::CreateObjects()
{
    // While the figure itself adds or deletes an opening, the row notices adjust single pieces,
    // and a full rebuild would delete the pieces being worked on. Without a plate source there is
    // nothing to read, and the present objects stay.
    if (m_nSelfEdit != QP_SELF_NONE || !m_plate.GetSource())
        return;
    DeleteParts();
    // These pointers do not own the edges, which went with their part; left as they were,
    // ApplyChange would take deleted edges for present ones.
    std::fill(std::begin(m_pEdges), std::end(m_pEdges), nullptr);
    m_pEdgesPart = new CPlatekanterFigObj;
    AddPart(m_pEdgesPart);
    for (int side = 0; side < 4; ++side) {
        int present = 0;
        if (m_plate.GetIntCell(present, PG_COL_HAS_X1 + side, 0) && present)
            MakeEdge(side);
    }
    m_pLoadAreaPart = new CQvFigureObject;
    AddPart(m_pLoadAreaPart);
    int shape = 0;
    float h = 0, b = 0, d = 0;
    // All four values must be readable; otherwise the part stays empty and GetLoadArea returns
    // null.
    if (m_plate.GetIntCell(shape, PG_COL_SHAPE, 0) && m_plate.GetFloatCell(h, PG_COL_H, 0) &&
        m_plate.GetFloatCell(b, PG_COL_B, 0) && m_plate.GetFloatCell(d, PG_COL_D, 0))
        m_pLoadAreaPart->AddPiece(new CLastflateDrawObject(shape, h, b, d));
    m_pOpeningsPart = new CQvFigureObject;
    AddPart(m_pOpeningsPart);
    const auto* openings = dynamic_cast<CQvRecordList*>(m_openings.GetSource());
    // One piece for each record, in list order, which gives the piece index its meaning as a row.
    for (int row = 0; openings && row < openings->GetCount(); ++row)
        m_pOpeningsPart->AddPiece(MakeOpening(row));
}

void CGjenFigure::RebuildAll()
{
    if (CQvDrawView* view = GetDrawView()) {
        // The loop covers all figures of the view, and each one still applies its own checks in
        // CreateObjects.
        for (int i = 0; i < view->GetFigureCount(); ++i)
            view->GetFigure(i)->CreateObjects();
        view->Invalidate(FALSE);
        return;
    }
    CreateObjects();
}

void CGjenFigure::RefreshPiece(int kind, int row)
{
    BeginViewUpdate();
    if (kind >= 0 && kind < kLoadAreaColumns) {
        if (CLastflateDrawObject* area = GetLoadArea()) {
            float value = 0.0f;
            int shape = 0;
            // The shape is an integer cell while SetValue takes a float, so it is read as an
            // integer and converted.
            if (kind == PG_COL_SHAPE && m_plate.GetIntCell(shape, kind, 0))
                area->SetValue(kind, static_cast<float>(shape));
            else if (m_plate.GetFloatCell(value, kind, 0))
                area->SetValue(kind, value);
        }
    } else if (kind >= QP_PIECE_OPENING_BASE && kind < QP_PIECE_OPENING_BASE + kOpeningColumns) {
        // Kind 16, for example, is column 3, the diameter d.
        const int column = kind - QP_PIECE_OPENING_BASE;
        if (CUtsparingDrawObject* opening = GetOpening(row)) {
            float value = 0.0f;
            int shape = 0;
            if (column == 0 && m_openings.GetIntCell(shape, 0, row))
                opening->SetValue(0, static_cast<float>(shape));
            else if (m_openings.GetFloatCell(value, column, row))
                opening->SetValue(column, value);
        }
    }
    EndViewUpdate();
}

// Changes of the fields and the rows.

int CGjenFigure::RowOfShape(const CQvDataSource* shape) const
{
    const auto* openings = dynamic_cast<CQvRecordList*>(m_openings.GetSource());
    for (int row = 0; openings && row < openings->GetCount(); ++row) {
        const auto* area = dynamic_cast<const CQvFlateRec*>(openings->GetAt(row));
        // Records are compared by identity, and both the opening's record and its shape count,
        // since a changed cell may belong to either of them.
        if (area && (area == shape || area->GetShape() == shape))
            return row;
    }
    return -1;
}

CQvRecord* CGjenFigure::OpeningRecord(int row) const
{
    const auto* openings = dynamic_cast<CQvRecordList*>(m_openings.GetSource());
    return openings && row >= 0 && row < openings->GetCount() ? openings->GetAt(row) : nullptr;
}

void CGjenFigure::OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination)
{
    // Notices that arrive while ApplyChange is already running are dropped, which keeps a change
    // from setting off itself again.
    if (m_bChanging || !destination || m_bClosing)
        return;
    const int id = destination->GetValue();
    // The plate has a single row, so only the openings need a search. A source that is no longer
    // in the list gives -1 and the change is ignored.
    const int row = id >= QP_PIECE_OPENING_BASE ? RowOfShape(cell.GetSource()) : 0;
    if (row >= 0)
        ApplyChange(id, row);
}

void CGjenFigure::ApplyChange(int id, int row)
{
    m_bChanging = true;
    BeginViewUpdate();
    if (id >= 0 && id < kLoadAreaColumns) {
        RefreshPiece(id, 0);
    } else if (id >= PG_COL_HAS_X1 && id < PG_COL_X1) {
        // Id 7, for example, is side 2, whose edge object is kept under kind QP_EDGE_Z1. Column 4
        // lies between the ranges and changes no object.
        const int side = id - PG_COL_HAS_X1;
        const int kind = KindOfSide(side);
        int present = 0;
        m_plate.GetIntCell(present, id, 0);
        if (present && !m_pEdges[kind] && m_pEdgesPart) {
            MakeEdge(side);
        } else if (!present && m_pEdges[kind] && m_pEdgesPart) {
            // The index is looked up while the pointer is still set, and the slot is cleared
            // before the deletion, so GetEdge cannot return an edge that is being deleted.
            const int index = m_pEdgesPart->IndexOfPiece(m_pEdges[kind]);
            m_pEdges[kind] = nullptr;
            m_pEdgesPart->DeletePiece(index);
        }
    } else if (id >= PG_COL_X1 && id < kPlateColumns) {
        const int side = id - PG_COL_X1;
        // A side without an edge object needs nothing here, because MakeEdge reads the distance
        // when the edge appears.
        if (CPlatekantDrawObject* edge = m_pEdges[KindOfSide(side)]) {
            float distance = 0.0f;
            if (m_plate.GetFloatCell(distance, id, 0))
                edge->SetDistance(distance);
        }
    } else if (id >= QP_PIECE_OPENING_BASE && id < QP_PIECE_OPENING_BASE + kOpeningColumns) {
        RefreshPiece(id, row);
    }
    EndViewUpdate();
    m_bChanging = false;
}

void CGjenFigure::OnRecordInserted(CQvRecordRow& row)
{
    // Only an addition by the figure itself is followed piece by piece; one from elsewhere, such
    // as the openings table or an undo, rebuilds everything.
    if (m_nSelfEdit != QP_SELF_ADDING) {
        RebuildAll();
        return;
    }
    if (!m_pOpeningsPart)
        return;
    const int index = row.m_nIndex;
    CUtsparingDrawObject* opening = MakeOpening(index);
    switch (row.m_nKind) {
    case kAppended:
        m_pOpeningsPart->AddPiece(opening);
        break;
    case kAtRow:
        m_pOpeningsPart->InsertPiece(index, opening);
        break;
    case kAfterRow:
        m_pOpeningsPart->InsertPiece(index + 1, opening);
        break;
    default:
        m_pOpeningsPart->InsertPiece(0, opening);
        break;
    }
    // Each piece remembers its own row, and an insertion shifts those behind it, so all are
    // numbered again from their place in the part.
    for (int i = 0; i < m_pOpeningsPart->GetPieceCount(); ++i) {
        if (auto* piece = dynamic_cast<CUtsparingDrawObject*>(m_pOpeningsPart->GetPiece(i)))
            piece->SetRow(i);
    }
}

void CGjenFigure::OnRecordsRemoved(CQvRecordRange& range)
{
    if (m_nSelfEdit != QP_SELF_DELETING) {
        RebuildAll();
        return;
    }
    if (!m_pOpeningsPart)
        return;
    // After the range is gone the rest close up: with row 1 of four removed, the former rows 2 and
    // 3 become 1 and 2 in the loop below.
    DeleteDrawingsOfRange(*m_pOpeningsPart, range);
    for (int i = 0; i < m_pOpeningsPart->GetPieceCount(); ++i) {
        if (auto* piece = dynamic_cast<CUtsparingDrawObject*>(m_pOpeningsPart->GetPiece(i)))
            piece->SetRow(i);
    }
}

CQvDrawObject* CGjenFigure::GetDrawObjectFor(CQvRecord* record)
{
    const int row = record ? RowOfShape(record) : -1;
    const CQvRecord* opening = OpeningRecord(row);
    const auto* area = dynamic_cast<const CQvFlateRec*>(opening);
    // RowOfShape also matches the opening's own record, but here only its shape counts. For a null
    // or unknown record the row is -1, the record null and the result null.
    if (!area || area->GetShape() != record)
        return nullptr;
    return GetOpening(row);
}

// Moves and resizes.

void CGjenFigure::EndDrag(CQvDrawObject* piece, SIZE totalOffset)
{
    // The part is read before the base class ends the drag, so the piece need not be touched
    // afterwards.
    CQvFigureObject* part = piece ? piece->GetPart() : nullptr;
    CQvFigure::EndDrag(piece, totalOffset);
    if (part)
        NotifyPartChanged(part);
}

void CGjenFigure::OnHandleDragBegin(CQvDrawObject* piece)
{
    // Puts up a first frame at the piece's present size, which the first DragHandle then removes.
    if (piece)
        piece->ShowFeedback(piece->GetClientRect());
}

void CGjenFigure::DragHandle(CQvDrawObject* piece, int handle, POINT point)
{
    if (!piece)
        return;
    const CPoint corner = piece->GetHandlePoint(handle);
    const int dx = point.x - corner.x;
    const int dy = point.y - corner.y;
    // Starts from the piece's own rectangle, which a drag leaves alone, and not from the last
    // frame, so the offsets do not add up over the mouse moves.
    CRect r = piece->GetClientRect();
    // Handles run clockwise from the top left corner. Even ones are corners and move two sides,
    // odd ones move one: handle 3 at (300, 200) dragged to (320, 250) moves the right side by 20
    // and ignores the 50 down.
    switch (handle) {
    case 0: r.left += dx; r.top += dy; break;
    case 1: r.top += dy; break;
    case 2: r.right += dx; r.top += dy; break;
    case 3: r.right += dx; break;
    case 4: r.right += dx; r.bottom += dy; break;
    case 5: r.bottom += dy; break;
    case 6: r.left += dx; r.bottom += dy; break;
    case 7: r.left += dx; break;
    default: break;
    }
    // The last frame goes (drawn again), the new one shows.
    piece->ShowFeedback(piece->GetFeedbackRect());
    piece->ShowFeedback(r);
}

void CGjenFigure::OnHandleDragEnd(CQvDrawObject* piece, int, POINT)
{
    if (!piece)
        return;
    CQvFigureObject* part = piece->GetPart();
    // The last frame shown already holds the result of the drag, so the handle and the point are
    // not needed.
    const CRect frame = piece->GetFeedbackRect();
    // Drawing the same frame a second time removes it, which must happen before the piece changes
    // its size.
    piece->ShowFeedback(frame);
    piece->ResizeTo(frame);
    if (part)
        NotifyPartChanged(part);
}

void CGjenFigure::NotifyPartChanged(CObject* part)
{
    if (CQvRecordDocument* document = GetRecordDocument())
        document->BroadcastHint(WM_QV_DATAREPLACED, part);
}

void CGjenFigure::NotifyPieceChanged(CObject* piece)
{
    if (CQvRecordDocument* document = GetRecordDocument())
        document->BroadcastHint(WM_QV_VIEWHINT, piece);
}
