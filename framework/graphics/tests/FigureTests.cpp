// Figures and their pieces without a window: the mapping of the figure
// surface, the handles of a piece, hit tests among overlapping pieces, the
// selection of one kind, dragging by the move flags, deleting inside the
// change bracket, Tab navigation and what the destinations pass on.
#include "FigureTestModel.h"

#include "framework/graphics/CFigureDCDrawing.h"
#include "framework/graphics/CQvFigDestination.h"
#include "framework/graphics/FigureRowDrawings.h"
#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvPrintFile.h"
#include "framework/model/CQvUndoAction.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvHelpers.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/window/CWnd.h"

#include <gtest/gtest.h>

namespace {

// A figure in the fake view, mapped as the worked example of the figure
// surface: model origin (1000, 1000), size and extent 2000 by 2000, offset
// (0, 0), the visible world from (0, 2000), 2 world units per pixel.
struct MappedFigure {
    MappedFigure()
    {
        figure.SetView(&view);
        figure.SetSize(CQvSize(2000, 2000));
        figure.SetModelExtent(CQvSize(2000, 2000));
        figure.SetModelOrigin(CQvPoint(1000, 1000));
        surface.SetFigure(&figure);
        surface.AttachDC(&dc, FALSE);
        figure.PrepareDraw(&surface);
    }

    CFakeView view;
    CKeptFigure figure;
    CRecordingDC dc{1000, 1000};
    CFigureDCDrawing surface;
};

} // namespace

TEST(FigureSurface, MapsTheModelThroughTheFigureOntoTheViewsPixels)
{
    MappedFigure m;
    EXPECT_FLOAT_EQ(m.figure.GetUnitsPerPixelX(), 2.0f);
    EXPECT_FLOAT_EQ(m.figure.GetUnitsPerPixelY(), 2.0f);
    EXPECT_EQ(m.surface.ToDeviceX(0), 500);
    EXPECT_EQ(m.surface.ToDeviceY(0), 500);
    EXPECT_FLOAT_EQ(m.surface.ToWorldX(0), -1000.0f);
    EXPECT_FLOAT_EQ(m.surface.ToWorldY(0), 1000.0f);
    // y grows downwards on the device.
    EXPECT_EQ(m.surface.ToDeviceY(100), 450);

    // A conversion that lands on a half rounds up: 2.5 to 3, -2.5 to -2.
    EXPECT_EQ(RoundNearest(2.5), 3);
    EXPECT_EQ(RoundNearest(-2.5), -2);
    EXPECT_EQ(m.surface.ToDeviceX(-995), 3);  // world 5 / 2 = 2.5
    EXPECT_EQ(m.surface.ToDeviceX(-1005), -2); // world -5 / 2 = -2.5
}

TEST(DrawObject, HandlesLieOutsideTheRectangleAtTheSizeOfTheSystemSetting)
{
    ASSERT_EQ(CQvDrawObject::GetHandleSize(), 5);
    CKeptPiece piece(QV_PIECE_SELECTABLE | 0xFF, RECT{100, 100, 200, 150});
    EXPECT_EQ(piece.GetHandleRect(4), CRect(200, 150, 205, 155));
    EXPECT_EQ(piece.GetHandleRect(1), CRect(147, 95, 152, 100));
    EXPECT_EQ(piece.GetHandleRect(0), CRect(95, 95, 100, 100));
    EXPECT_EQ(piece.GetHandleRect(7), CRect(95, 122, 100, 127));
    EXPECT_EQ(piece.GetHandleRect(QV_HANDLE_BODY), CRect(100, 100, 200, 150));
    EXPECT_EQ(piece.GetHandlePoint(12), piece.GetHandlePoint(0));

    EXPECT_EQ(piece.HitTestHandle(CPoint(202, 152), TRUE), 4);
    EXPECT_EQ(piece.HitTestHandle(CPoint(150, 120), FALSE), QV_HANDLE_BODY);
    // The body is no handle of a piece that may not move.
    EXPECT_EQ(piece.HitTestHandle(CPoint(150, 120), TRUE), -1);
    CKeptPiece movable(QV_PIECE_SELECTABLE | QV_PIECE_MOVE_LEFT, RECT{100, 100, 200, 150});
    EXPECT_EQ(movable.HitTestHandle(CPoint(150, 120), TRUE), QV_HANDLE_BODY);
    EXPECT_EQ(movable.HitTestHandle(CPoint(202, 152), TRUE), -1); // handle 4 is not enabled

    // A piece that never drew is never hit and meets no rectangle.
    CKeptPiece undrawn;
    EXPECT_FALSE(undrawn.HitTest(CPoint(0, 0)));
    EXPECT_FALSE(undrawn.IntersectsRect(RECT{-10, -10, 10, 10}));
    // A rectangle dragged either way, even of no width, meets the piece.
    EXPECT_TRUE(piece.IntersectsRect(RECT{300, 300, 150, 120}));
    EXPECT_TRUE(piece.IntersectsRect(RECT{150, 0, 150, 400}));
}

TEST(DrawObject, DraggingARightHandleMovesOnlyTheRightEdge)
{
    MappedFigure m;
    auto* piece = new CKeptPiece(QV_PIECE_SELECTABLE | 0xFF, RECT{100, 100, 200, 150});
    AddPart(m.figure, {piece});
    const CPoint corner = piece->GetHandlePoint(3);
    piece->DragHandle(3, CPoint(corner.x + 20, corner.y + 7));
    EXPECT_EQ(piece->GetClientRect(), CRect(100, 100, 220, 150));
    ASSERT_EQ(piece->resizes.size(), 1u);
    EXPECT_FLOAT_EQ(piece->resizes[0].first.cx, 0.0f);
    EXPECT_FLOAT_EQ(piece->resizes[0].first.cy, 0.0f);
    EXPECT_FLOAT_EQ(piece->resizes[0].second.cx, 40.0f); // 20 pixels of 2 model units
    EXPECT_FLOAT_EQ(piece->resizes[0].second.cy, 0.0f);
}

TEST(DrawObject, APieceTakesWhatItDrewOnTheScreenButNotOnPaper)
{
    class CBoxPiece : public CQvDrawObject {
    public:
        void OnDraw(CQvDrawing* surface) override { surface->Rectangle(-100, 100, 100, -100); }
    };
    MappedFigure m;
    auto* piece = new CBoxPiece;
    AddPart(m.figure, {piece});
    m.figure.DrawAll(&m.surface);
    // Model -100..100 is world 900..1100, pixels 450..550 (the rectangle's
    // far edges are included).
    EXPECT_EQ(piece->GetClientRect(), CRect(450, 450, 551, 551));

    CQvPrintFile printFile;
    piece->SetClientRect(RECT{1, 2, 3, 4});
    m.figure.DrawAll(&printFile);
    EXPECT_EQ(piece->GetClientRect(), CRect(1, 2, 3, 4));
}

TEST(Figure, OverlappingPiecesResolveToTheNearerCentreAndTiesToTheEarlier)
{
    CFakeView view;
    CQvFigure figure;
    figure.SetView(&view);
    auto* wide = new CKeptPiece(QV_PIECE_SELECTABLE, RECT{0, 0, 200, 100});  // centre (100, 50)
    auto* small = new CKeptPiece(QV_PIECE_SELECTABLE, RECT{40, 20, 80, 60}); // centre (60, 40)
    auto* twin = new CKeptPiece(QV_PIECE_SELECTABLE, RECT{40, 20, 80, 60});
    AddPart(figure, {wide});
    AddPart(figure, {small, twin});
    EXPECT_EQ(figure.FindPiecesAt(CPoint(65, 45)), small);
    EXPECT_EQ(figure.FindPiecesAt(CPoint(150, 60)), wide);
    EXPECT_EQ(figure.FindPiecesAt(CPoint(300, 300)), nullptr);
    // The current piece answers for every point.
    figure.SelectPiece(wide, FALSE, FALSE);
    EXPECT_EQ(figure.PieceAt(CPoint(65, 45)), wide);
}

TEST(Figure, AMixedKindSelectionIsRefusedAndTheSelectionStays)
{
    CFakeView view;
    CQvFigure figure;
    figure.SetView(&view);
    // The view's window notes the mouse releases it is sent.
    class CReleaseLog : public CWnd {
    public:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_LBUTTONUP)
                releases.push_back(lParam);
            return CWnd::WindowProc(message, wParam, lParam);
        }
        std::vector<LPARAM> releases;
    } window;
    ASSERT_TRUE(window.CreateEx(0, "AfxWnd", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    view.window = &window;
    auto* first = new CKeptPiece;
    auto* second = new CKeptPiece;
    auto* other = new COtherPiece(QV_PIECE_SELECTABLE | QV_PIECE_MOVABLE, RECT{40, 20, 80, 60});
    AddPart(figure, {first, second, other});
    figure.SelectPiece(first, FALSE, FALSE);
    figure.SelectPiece(second, TRUE, FALSE);
    TestResponder().Reset();
    figure.SelectPiece(other, TRUE, FALSE);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Kan ikke markere objekter av ulik type.");
    // A drag in progress ends: the button goes up at the piece's centre.
    EXPECT_EQ(window.releases, std::vector<LPARAM>{MAKELPARAM(60, 40)});
    EXPECT_EQ(figure.GetSelection(), (std::vector<CQvDrawObject*>{first, second}));
    EXPECT_EQ(figure.GetCurrentPiece(), second);
    // Without adding the other kind is taken alone.
    figure.SelectPiece(other, FALSE, FALSE);
    EXPECT_EQ(figure.GetSelection(), (std::vector<CQvDrawObject*>{other}));
    // A piece deleted leaves the selection.
    figure.GetPart(0)->DeletePiece(2);
    EXPECT_TRUE(figure.GetSelection().empty());
    EXPECT_EQ(figure.GetCurrentPiece(), nullptr);
    view.window = nullptr;
    window.DestroyWindow();
}

TEST(Figure, ADragOffsetIsFilteredByEachPiecesMoveFlagsAndStaysFiltered)
{
    CFakeView view;
    CQvFigure figure;
    figure.SetView(&view);
    auto* free = new CKeptPiece(QV_PIECE_SELECTABLE | QV_PIECE_MOVABLE, RECT{0, 0, 10, 10});
    auto* rightOnly = new CKeptPiece(QV_PIECE_SELECTABLE | QV_PIECE_MOVE_RIGHT | QV_PIECE_MOVE_UP | QV_PIECE_MOVE_DOWN,
                                     RECT{20, 0, 30, 10});
    auto* after = new CKeptPiece(QV_PIECE_SELECTABLE | QV_PIECE_MOVABLE, RECT{40, 0, 50, 10});
    AddPart(figure, {free, rightOnly, after});
    figure.SelectPiece(free, FALSE, FALSE);
    figure.SelectPiece(rightOnly, TRUE, FALSE);
    figure.SelectPiece(after, TRUE, FALSE);

    figure.BeginDrag(free, FALSE);
    figure.DragBy(free, CSize(-5, 3));
    EXPECT_EQ(free->GetFeedbackRect(), CRect(-5, 3, 5, 13));
    EXPECT_EQ(rightOnly->GetFeedbackRect(), CRect(20, 3, 30, 13)); // may not go left
    EXPECT_EQ(after->GetFeedbackRect(), CRect(40, 3, 50, 13));     // nor, in this call, the ones after it
    figure.DragBy(free, CSize(4, -1));
    EXPECT_EQ(rightOnly->GetFeedbackRect(), CRect(24, 2, 34, 12));
    figure.EndDrag(free, CSize(-1, 2));
    EXPECT_EQ(free->GetClientRect(), CRect(-1, 2, 9, 12));
    EXPECT_EQ(rightOnly->GetClientRect(), CRect(24, 2, 34, 12));
    EXPECT_EQ(after->GetClientRect(), CRect(44, 2, 54, 12));
    ASSERT_EQ(free->moves.size(), 1u);
    EXPECT_FLOAT_EQ(free->moves[0].cx, -2.0f); // -1 pixel of 2 units
    EXPECT_FLOAT_EQ(free->moves[0].cy, -4.0f); // 2 pixels down: y goes down
}

TEST(Figure, DeleteSelectionRunsInsideOneActionAndTheChangeBracket)
{
    PointModel model;
    CFakeView view;
    view.document = &model.doc;
    CKeptFigure figure;
    figure.SetView(&view);
    auto* a = new CKeptPiece;
    auto* b = new CKeptPiece;
    AddPart(figure, {a, b});

    // Nothing selected: nothing happens, no action opens.
    figure.DeleteSelection();
    EXPECT_TRUE(view.notices.empty());
    EXPECT_EQ(model.doc.GetUndoList()->GetUndoCount(), 0);

    figure.SelectPiece(a, FALSE, FALSE);
    figure.SelectPiece(b, TRUE, FALSE);
    model.doc.GetUndoList()->Clear();
    figure.DeleteSelection();
    ASSERT_EQ(view.notices.size(), 2u);
    EXPECT_EQ(view.notices[0].message, WM_QV_BEGINCHANGE);
    EXPECT_EQ(view.notices[0].wParam, 0u);
    EXPECT_EQ(view.notices[0].lParam, 8);
    EXPECT_TRUE(view.notices[0].actionOpen);
    EXPECT_EQ(view.notices[1].message, WM_QV_ENDCHANGE);
    EXPECT_EQ(view.notices[1].lParam, 8);
    EXPECT_TRUE(view.notices[1].actionOpen);
    EXPECT_EQ(figure.deleted, (std::vector<CQvDrawObject*>{a, b}));
    EXPECT_EQ(figure.actionOpenAtDelete, (std::vector<bool>{true, true}));
    EXPECT_FALSE(model.doc.GetUndoList()->IsActionOpen());
    EXPECT_TRUE(figure.GetSelection().empty());
}

TEST(Figure, DeleteSelectionOpensTheActionNamedSlettMarkerteObjekter)
{
    // The figure's deletion removes a record inside the action; the action
    // on the undo stack carries the name 27442.
    class CRecordDeleting : public CQvFigure {
    public:
        explicit CRecordDeleting(CQvRecordList* list) : m_list(list) {}
        void DeletePiece(CQvDrawObject* piece) override { m_list->DeleteAtIndex(piece->GetIndex(), 0, this); }
        CQvRecordList* m_list;
    };
    PointModel model;
    model.Add(1, 1);
    model.Add(2, 2);
    CFakeView view;
    view.document = &model.doc;
    CRecordDeleting figure(model.root->m_points);
    figure.SetView(&view);
    auto* first = new CKeptPiece;
    AddPart(figure, {first, new CKeptPiece});
    figure.SelectPiece(first, FALSE, FALSE);
    figure.DeleteSelection();
    EXPECT_EQ(model.root->m_points->GetCount(), 1);
    EXPECT_EQ(model.doc.GetUndoList()->GetUndoNameId(), 27442);
    model.doc.GetUndoList()->Undo();
    EXPECT_EQ(model.root->m_points->GetCount(), 2);
}

TEST(Figure, TabWalksTheSelectablePiecesAndWrapsOnlyWhenAsked)
{
    CFakeView view;
    CQvFigure figure;
    figure.SetView(&view);
    auto* a = new CKeptPiece;
    auto* hidden = new CKeptPiece(QV_PIECE_MOVABLE); // not selectable
    auto* b = new CKeptPiece;
    auto* c = new CKeptPiece;
    AddPart(figure, {a, hidden});
    AddPart(figure, {b, c});
    EXPECT_EQ(figure.SelectNextPiece(nullptr, nullptr, FALSE), a);
    EXPECT_EQ(figure.SelectNextPiece(a, nullptr, FALSE), b);
    EXPECT_EQ(figure.SelectNextPiece(b, nullptr, FALSE), c);
    EXPECT_EQ(figure.SelectNextPiece(c, nullptr, FALSE), nullptr);
    EXPECT_EQ(figure.SelectNextPiece(c, nullptr, TRUE), a);
    EXPECT_EQ(figure.GetSelection(), (std::vector<CQvDrawObject*>{a}));
    EXPECT_EQ(figure.SelectPreviousPiece(a, nullptr, FALSE), nullptr);
    EXPECT_EQ(figure.SelectPreviousPiece(a, nullptr, TRUE), c);
    EXPECT_EQ(figure.SelectPreviousPiece(c, nullptr, FALSE), b);
}

TEST(FigureObject, PiecesGoInAtTheirPlacesAndAPartCopiesItsPieces)
{
    CQvFigure figure;
    auto* first = new CKeptPiece;
    auto* second = new CKeptPiece;
    CQvFigureObject* part = AddPart(figure, {first, second});
    auto* front = new CKeptPiece;
    part->InsertPiece(7, front); // past the end: first
    EXPECT_EQ(part->GetPiece(0), front);
    auto* middle = new CKeptPiece;
    part->InsertPiece(2, middle);
    EXPECT_EQ(part->IndexOfPiece(middle), 2);
    EXPECT_EQ(part->GetPieceCount(), 4);
    auto* replacement = new COtherPiece;
    part->ReplacePiece(1, replacement);
    EXPECT_EQ(part->GetPiece(1), replacement);
    EXPECT_EQ(part->GetPiece(9), nullptr);

    first = nullptr; // replaced and deleted
    middle->SetClientRect(RECT{5, 6, 7, 8});
    CQvFigureObject* copy = part->Duplicate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(figure.GetPartCount(), 2);
    EXPECT_EQ(copy->GetPieceCount(), 4);
    EXPECT_TRUE(copy->GetPiece(1)->IsKindOf(RUNTIME_CLASS(CQvDrawObject)));
    EXPECT_EQ(copy->GetPiece(2)->GetClientRect(), CRect(5, 6, 7, 8));
    EXPECT_EQ(copy->GetBounds(), CRect(5, 6, 7, 8));

    // Removing a part deletes it, and its selected piece leaves the
    // selection even without a view; a part of no figure is refused.
    figure.SelectPiece(copy->GetPiece(2), FALSE, FALSE);
    EXPECT_TRUE(figure.RemovePart(copy));
    EXPECT_EQ(figure.GetPartCount(), 1);
    EXPECT_EQ(figure.IndexOfPart(part), 0);
    EXPECT_TRUE(figure.GetSelection().empty());
    EXPECT_EQ(figure.GetCurrentPiece(), nullptr);
    CQvFigureObject stranger;
    EXPECT_FALSE(figure.RemovePart(&stranger));
}

TEST(FigureObject, ADrawingGoesWhereItsRowWentAndGoesWithItsRow)
{
    CQvFigure figure;
    CQvFigureObject* part = AddPart(figure, {new CKeptPiece, new CKeptPiece});
    // Each insertion into the part as it is after the one before.
    struct Case {
        int kind;
        int row;
        int place;
    };
    const Case cases[] = {
        {CQvRecordRow::kAppended, 0, 2},
        {CQvRecordRow::kBefore, 1, 1},
        {CQvRecordRow::kAfter, 1, 2},
        {CQvRecordRow::kHead, 1, 0},
    };
    for (const Case& c : cases) {
        auto* drawing = new CKeptPiece;
        InsertDrawingOfRow(*part, CQvRecordRow(nullptr, nullptr, c.row, c.kind), drawing);
        EXPECT_EQ(part->IndexOfPiece(drawing), c.place) << "kind " << c.kind;
    }
    ASSERT_EQ(part->GetPieceCount(), 6);

    // Five rows from the fifth on: the part has drawings for two of them.
    CQvDrawObject* fourth = part->GetPiece(3);
    DeleteDrawingsOfRange(*part, CQvRecordRange(nullptr, 4, 5));
    EXPECT_EQ(part->GetPieceCount(), 4);
    EXPECT_EQ(part->GetPiece(3), fourth);
}

TEST(Figure, TheGridIsDrawnOnTheScreenButNeverIntoThePrintFile)
{
    MappedFigure m;
    m.view.gridShown = TRUE;
    m.view.grid = 500; // model -1000 .. 1000: lines at -1000, -500, 0, 500, 1000
    m.dc.ClearCalls();
    m.figure.PrepareDraw(&m.surface);
    const auto lines = m.dc.GetCalls("LineTo");
    EXPECT_EQ(lines.size(), 10u);
    EXPECT_EQ(m.dc.GetCalls("MoveTo")[0].args, (std::vector<long>{0, 0}));

    CQvPrintFile printFile;
    m.dc.ClearCalls();
    m.figure.PrepareDraw(&printFile);
    EXPECT_TRUE(m.dc.GetCalls().empty());
}

TEST(Figure, AFigureWithoutAViewIgnoresExtentsScrollingAndSelectionRequests)
{
    CQvFigure figure;
    figure.SetExtents(-5000, 5000, -5000, 5000, FALSE);
    EXPECT_FLOAT_EQ(figure.GetExtents().m_p1.x, 0.0f);
    figure.EnsureVisible(CQvPoint(0, 0), QV_ANCHOR_CENTRE);
    auto* piece = new CKeptPiece;
    AddPart(figure, {piece});
    figure.SelectPiece(piece, FALSE, FALSE);
    figure.DeselectPiece(piece); // ignored without a view
    EXPECT_TRUE(figure.IsSelected(piece));
    // Deleting still ends: the selection empties.
    figure.DeleteSelection();
    EXPECT_TRUE(figure.GetSelection().empty());
}

TEST(Figure, ExtentsGrowTheModelAreaWithRoomAroundThem)
{
    MappedFigure m;
    m.figure.SetExtents(-1200, 0, 0, 1500, FALSE);
    // x from -1320, y up to 1650: model width 2320 (the right side keeps
    // 1000), height 2650 (the bottom keeps -1000).
    EXPECT_FLOAT_EQ(m.figure.GetModelExtent().cx, 2320.0f);
    EXPECT_FLOAT_EQ(m.figure.GetModelOrigin().x, 1320.0f);
    EXPECT_FLOAT_EQ(m.figure.GetModelExtent().cy, 2650.0f);
    EXPECT_FLOAT_EQ(m.figure.GetModelOrigin().y, 1000.0f);
    EXPECT_FLOAT_EQ(m.figure.GetSize().cx, 2320.0f);
    // The view was scrolled back to the point that was at its top left.
    EXPECT_FALSE(m.view.scrolledTo.empty());
}

TEST(FigDestination, RemovalsWhileTheDocumentClosesDoNotReachTheFigure)
{
    class CCounting : public CQvFigure {
    public:
        void OnRecordsRemoved(CQvRecordRange&) override { ++removed; }
        int removed = 0;
    };
    CCounting figure;
    CQvFigDestination destination(&figure, -1);
    CQvRecordRange range(nullptr, 0, 1);
    destination.OnRecordsRemoved(range);
    EXPECT_EQ(figure.removed, 1);
    {
        CQvDocumentOperationScope closing(QV_DOCOP_CLOSING);
        destination.OnRecordsRemoved(range);
    }
    EXPECT_EQ(figure.removed, 1);
    EXPECT_EQ(destination.GetTarget(), &figure);
}
