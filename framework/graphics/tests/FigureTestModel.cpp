/*
 * Test doubles for the figure tests, which replace a window with plain fields that a test sets and
 * reads back. The fake view maps between client pixels and a world with y upwards, snaps to its
 * grid and logs each notice. The point model builds a small document tree with a layout over its
 * list, and the figure double logs deletions instead of carrying them out.
 */
#include "FigureTestModel.h"

#include "framework/model/CQvUndoList.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CPointRecord, CQvRecord)
IMPLEMENT_FIELD_MAP(CPointRecord)
IMPLEMENT_DYNAMIC(CPointRoot, CQvRecord)
IMPLEMENT_DYNAMIC(CKeptPiece, CQvDrawObject)
IMPLEMENT_DYNAMIC(COtherPiece, CKeptPiece)

CQvPoint CFakeView::ClientToWorld(POINT point)
{
    // With the default 2000 by 2000 world on 1000 by 1000 pixels, pixel (250, 250) gives x = 500
    // and y = 2000 - 500 = 1500.
    return CQvPoint(visible.m_p1.x + std::fabs(visible.m_p2.x - visible.m_p1.x) * point.x / client.cx,
                    visible.m_p1.y - std::fabs(visible.m_p2.y - visible.m_p1.y) * point.y / client.cy);
}

CPoint CFakeView::WorldToClient(const CQvPoint& point)
{
    const double w = std::fabs(visible.m_p2.x - visible.m_p1.x);
    const double h = std::fabs(visible.m_p2.y - visible.m_p1.y);
    // Floor after adding 0.5 sends halves upwards on both sides of zero: 2.5 gives 3, -2.5 gives
    // -2. A bare cast would cut towards zero.
    return CPoint(static_cast<int>(std::floor((point.x - visible.m_p1.x) / w * client.cx + 0.5)),
                  static_cast<int>(std::floor((visible.m_p1.y - point.y) / h * client.cy + 0.5)));
}

float CFakeView::SnapValue(float value) const
{
    const double low = std::floor(value / grid) * grid;
    const double high = std::ceil(value / grid) * grid;
    // A tie goes to the higher line: on a grid of 100, 150 gives 200 and -150 gives -100.
    return static_cast<float>(std::fabs(value - high) <= std::fabs(value - low) ? high : low);
}

CQvPoint CFakeView::SnapPoint(const CQvPoint& point) const
{
    CQvPoint snapped = point;
    if (snap && (flags & QV_VIEW_VERT_GRID))
        snapped.x = SnapValue(point.x);
    if (snap && (flags & QV_VIEW_HORZ_GRID))
        snapped.y = SnapValue(point.y);
    return snapped;
}

void CFakeView::NotifyDocument(UINT message, WPARAM wParam, LPARAM lParam, BOOL)
{
    // Read now, because the action may be closed by the time a test looks at the notice.
    const bool open = document && document->GetUndoList() && document->GetUndoList()->IsActionOpen();
    notices.push_back(Notice{message, wParam, lParam, open});
}

void CPointRecord::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_x, 0, {.format = "%.1f"});
    DefineFloatField(dx, m_y, 1, {.format = "%.1f"});
}

void CPointRoot::Initialize()
{
    CQvRecord::Initialize();
    m_points = new CQvRecordList;
    m_points->SetOwned(true);
    AddChildList(m_points);
}

PointModel::PointModel() : root(new CPointRoot), layout(new CQvSpreadInfo)
{
    root->SetDocument(&doc);
    root->Initialize();
    doc.SetRootRecord(root);
    layout->SetMainSource(root);
    layout->SetSource(root->m_points);
    layout->SetColumn(0, 0);
    layout->SetColumn(1, 1);
}

PointModel::~PointModel()
{
    delete layout;
}

CPointRecord* PointModel::Add(float x, float y)
{
    CQvUndoSuspend quiet(doc.GetUndoList());
    // The cast relies on CPointRoot::CreateChild making nothing but CPointRecord.
    auto* point = static_cast<CPointRecord*>(root->m_points->GetRecordAt(root->m_points->AddTail(nullptr)));
    point->m_x = x;
    point->m_y = y;
    return point;
}

void CKeptFigure::DeletePiece(CQvDrawObject* piece)
{
    deleted.push_back(piece);
    CQvRecordDocument* document = GetRecordDocument();
    // Without a document this adds false, so both lists stay equally long.
    actionOpenAtDelete.push_back(document && document->GetUndoList()->IsActionOpen());
}

CQvFigureObject* AddPart(CQvFigure& figure, std::initializer_list<CQvDrawObject*> pieces)
{
    auto* part = new CQvFigureObject;
    for (CQvDrawObject* piece : pieces)
        part->AddPiece(piece);
    figure.AddPart(part);
    return part;
}
