/*
 * Builds a small drawing program on the framework for the tests to run against. A document holds
 * records of four numbers in two lists, and each view ties one list to a figure through a column
 * layout: points to a coordinate figure, boxes to pieces that can be moved and resized. Opening a
 * document runs the template first, then adds the records without undo, and finally settles the
 * window, which makes the figure take them up. Edits of boxes go back through the same layout.
 * Resources have to be registered before the application starts, and documents closed before the
 * texts are withdrawn.
 */
#include "DrawProgram.h"

#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/model/CAppUserFile.h"
#include "framework/graphics/CQvFigureObject.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvStatusBar.h"
#include "framework/ui/CSelectDrawTool.h"
#include "framework/ui/GraphicsColors.h"
#include "framework/ui/DrawResources.h"
#include "framework/ui/UiResources.h"
#include "platform/app/AppMessageLoop.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/WindowsTestSupport.h"

// The document, the frame and the views are IMPLEMENT_DYNCREATE because the templates create them
// from their RUNTIME_CLASS alone, which takes a default constructor.
IMPLEMENT_DYNAMIC(CDrawRecord, CQvRecord)
IMPLEMENT_FIELD_MAP(CDrawRecord)
IMPLEMENT_DYNAMIC(CDrawRoot, CQvRecord)
IMPLEMENT_DYNCREATE(CDrawDoc, CVrkDocument)
IMPLEMENT_DYNCREATE(CTestDrawFrame, CDrawMDIChildWnd)
IMPLEMENT_DYNCREATE(CPointsView, CQvDrawView)
IMPLEMENT_DYNAMIC(CBoxPiece, CQvDrawObject)
IMPLEMENT_DYNCREATE(CBoxesView, CQvDrawView)

BEGIN_MESSAGE_MAP(CTestDrawFrame, CDrawMDIChildWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int CBoxPiece::s_propertiesShown = 0;

namespace {

// The two type ids also name the menus and the document templates. The destructor passes this same
// table to Unregister.
const StringTableEntry kTexts[] = {
    {AFX_IDS_APP_TITLE, "Tegneprogram"},
    {IDR_POINTSTYPE, "Tverrsnitt\nqvdok\nQvdok"},
    {IDR_BOXESTYPE, "Bokser\nqvdok\nQvdok"},
};

const MenuTemplateItem kMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_FILE_NEW, "&Ny"},
};

// A single separator makes one pane, number 0, which is there for free text.
const UINT kIndicators[] = {ID_SEPARATOR};

// The frame's size in the tests.
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

} // namespace

// The records.

void CDrawRecord::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    // The numbers 0 to 3 are the field numbers that the views' layouts name in SetColumn, so
    // changing one here means changing it there too.
    DefineFloatField(dx, m_x, 0, {.format = "%.1f"});
    DefineFloatField(dx, m_y, 1, {.format = "%.1f"});
    DefineFloatField(dx, m_width, 2, {.format = "%.1f"});
    DefineFloatField(dx, m_height, 3, {.format = "%.1f"});
}

// Both lists are made for every document, though opening points or boxes fills only one of them.
// They do not exist until this has run.
void CDrawRoot::Initialize()
{
    CQvRecord::Initialize();
    m_points = new CQvRecordList;
    m_points->SetOwned(true);
    AddChildList(m_points);
    m_boxes = new CQvRecordList;
    m_boxes->SetOwned(true);
    AddChildList(m_boxes);
}

// The root gets its document and its lists before it is handed over, so GetRootRecord does not
// give out a root without lists.
CDrawDoc::CDrawDoc()
{
    auto* root = new CDrawRoot;
    root->SetDocument(this);
    root->Initialize();
    SetRootRecord(root);
}

// The list makes the record and returns its index. Undo is off until the function returns, so a
// test's starting data is not an action that can be undone. The values are put straight into the
// fields, so the view must be sent WM_QV_DATAREPLACED afterwards.
CDrawRecord* CDrawDoc::AddPoint(float x, float y)
{
    CQvUndoSuspend quiet(GetUndoList());
    CQvRecordList* list = Root()->m_points;
    auto* record = static_cast<CDrawRecord*>(list->GetRecordAt(list->AddTail(nullptr)));
    record->m_x = x;
    record->m_y = y;
    return record;
}

// x and y are the lower left corner, as y grows upwards in the model. Undo and telling the view
// work as in AddPoint.
CDrawRecord* CDrawDoc::AddBox(float x, float y, float width, float height)
{
    CQvUndoSuspend quiet(GetUndoList());
    CQvRecordList* list = Root()->m_boxes;
    auto* record = static_cast<CDrawRecord*>(list->GetRecordAt(list->AddTail(nullptr)));
    record->m_x = x;
    record->m_y = y;
    record->m_width = width;
    record->m_height = height;
    return record;
}

// The frame.

int CTestDrawFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // -1 makes the creation of the window fail, so it is passed on before any bar is made.
    if (CDrawMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (CreateStatusBar())
        GetStatusBar()->SetIndicators(kIndicators, 1);
    CreateHorzRuler();
    CreateVertRuler();
    return 0;
}

// The points.

CPointsView::CPointsView()
{
    // The crosshair flags are what sets this view apart from the boxes' view, and the options
    // dialog enables its crosshair box for it.
    SetViewFlags(QV_VIEW_HORZ_GRID | QV_VIEW_VERT_GRID | QV_VIEW_HORZ_CROSS | QV_VIEW_VERT_CROSS);
}

// Members are destroyed before the base class's destructor runs, so figures left for the base to
// delete would outlive the layout they point to.
CPointsView::~CPointsView()
{
    DeleteFigures(); // while their layout still exists
}

void CPointsView::OnInitialUpdate()
{
    // The sources and columns come first, because CreateObjects reads the records through the
    // layout. The base class is called last, with figure and tool in place. A new document has no
    // records yet, so the marks of the tests come with the later rebuild.
    m_layout.SetMainSource(Doc()->GetRootRecord());
    m_layout.SetSource(Doc()->Root()->m_points);
    m_layout.SetColumn(0, 0);
    m_layout.SetColumn(1, 1);
    auto* figure = new CCoorFigure(QV_COLOR_COORDINATE_POINTS, QV_COLOR_SECTION_OUTLINE, QV_COLOR_COORDINATE_TEXT, 0, 1);
    AddFigure(figure);
    figure->SetSpreadInfo(&m_layout);
    figure->CreateObjects();
    SetTool(new CSelectDrawTool, TRUE);
    CQvDrawView::OnInitialUpdate();
}

// The boxes.

CBoxPiece::CBoxPiece() : CQvDrawObject(QV_PIECE_SELECTABLE | QV_PIECE_MOVABLE | QV_PIECE_HANDLES, 0)
{
}

// A piece keeps no pointer to its record: its part's index in the figure is the row. Parts must
// therefore stand in the list's order. Outside a figure there is no record.
CQvRecord* CBoxPiece::GetSourceRecord()
{
    CQvFigure* figure = GetFigure();
    return figure ? figure->GetSpreadInfo()->RecordAt(0, GetPart()->GetIndexInFigure()) : nullptr;
}

CDrawRecord* CBoxPiece::Record()
{
    return static_cast<CDrawRecord*>(GetSourceRecord());
}

void CBoxPiece::OnDraw(CQvDrawing* surface)
{
    CDrawRecord* r = Record();
    if (!r)
        return;
    // The return for a missing record stands before the pushes, so each push here has its pop.
    surface->PushPenStyle(PS_SOLID, 2, RGB(0, 0, 0), TRUE);
    surface->PushBrush(RGB(255, 230, 160), TRUE);
    surface->Rectangle(r->m_x, r->m_y + r->m_height, r->m_x + r->m_width, r->m_y);
    surface->PopBrush();
    surface->PopPen();
}

void CBoxPiece::OnMoved(const CQvSize& offset)
{
    CDrawRecord* r = Record();
    CQvFigure* figure = GetFigure();
    if (!r || !figure)
        return;
    const int row = GetPart()->GetIndexInFigure();
    // The values are written through the figure and the layout, not into the record, so that the
    // change is made known. Width and height stay as they are.
    figure->SetFloatValue(figure->GetSpreadInfo(), r->m_x + offset.cx, 0, row, 0);
    figure->SetFloatValue(figure->GetSpreadInfo(), r->m_y + offset.cy, 1, row, 0);
}

void CBoxPiece::OnResized(const CQvSize& topLeft, const CQvSize& bottomRight)
{
    CDrawRecord* r = Record();
    CQvFigure* figure = GetFigure();
    if (!r || !figure)
        return;
    const int row = GetPart()->GetIndexInFigure();
    // All four edges are worked out before the first write, because the writes change the record
    // they are read from. With x = 100 and width 200, moving the left edge by -50 gives left 50,
    // right 300 and width 250. Were x written first, right would come out as 250 and the width
    // would stay 200.
    const float left = r->m_x + topLeft.cx;
    const float right = r->m_x + r->m_width + bottomRight.cx;
    const float bottom = r->m_y + bottomRight.cy;
    const float top = r->m_y + r->m_height + topLeft.cy;
    figure->SetFloatValue(figure->GetSpreadInfo(), left, 0, row, 0);
    figure->SetFloatValue(figure->GetSpreadInfo(), bottom, 1, row, 0);
    figure->SetFloatValue(figure->GetSpreadInfo(), right - left, 2, row, 0);
    figure->SetFloatValue(figure->GetSpreadInfo(), top - bottom, 3, row, 0);
}

CBoxFigure::CBoxFigure()
{
    // Model -500 .. 500 in both directions.
    SetModelOrigin(CQvPoint(500, 500));
}

void CBoxFigure::CreateObjects()
{
    // Each record gets one part with one piece, in the list's order, which is what makes the
    // part's index the row. Without a layout or a record list the figure is left empty.
    DeleteParts();
    CQvRecordList* list = GetSpreadInfo() ? DynamicDowncast<CQvRecordList>(GetSpreadInfo()->GetSource()) : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i) {
        auto* part = new CQvFigureObject;
        part->AddPiece(new CBoxPiece);
        AddPart(part);
    }
}

// Changed values need no new parts, since a piece reads its record each time it is drawn. The
// empty update pair leaves the parts alone.
void CBoxFigure::OnDataChanged(CQvDataCell&, CQvDataDestination*)
{
    BeginViewUpdate();
    EndViewUpdate();
}

void CBoxFigure::DeletePiece(CQvDrawObject* piece)
{
    // The row is read before the parts are rebuilt, as the rebuild replaces them. The caller must
    // not use the piece after this.
    if (auto* list = DynamicDowncast<CQvRecordList>(GetSpreadInfo()->GetSource()))
        list->DeleteAtIndex(piece->GetPart()->GetIndexInFigure(), QV_FIGURE_ROW_CHANGE, this);
    CreateObjects();
}

CBoxesView::CBoxesView()
{
    SetViewFlags(QV_VIEW_HORZ_GRID | QV_VIEW_VERT_GRID);
}

CBoxesView::~CBoxesView()
{
    DeleteFigures();
}

void CBoxesView::OnInitialUpdate()
{
    m_layout.SetMainSource(Doc()->GetRootRecord());
    m_layout.SetSource(Doc()->Root()->m_boxes);
    // Columns and fields have the same numbers here, so the 0 to 3 that a moved or resized piece
    // writes to are x, y, width and height.
    for (int column = 0; column < 4; ++column)
        m_layout.SetColumn(column, column);
    auto* figure = new CBoxFigure;
    AddFigure(figure);
    figure->SetSpreadInfo(&m_layout);
    figure->CreateObjects();
    SetTool(new CSelectDrawTool, TRUE);
    CQvDrawView::OnInitialUpdate();
}

// The program.

CDrawTestApp::CDrawTestApp() : CVrkWinApp(3, 1, QV_APP_STATUS_TEXTS)
{
    SetUserInitials("KLN");
    m_nColorCount = QV_GRAPHICS_COLOR_COUNT;
    m_nColorNameId = IDS_QV_FIRST_COLOR_NAME;
    // The two templates differ only in resource id and view class. They are kept in members so
    // that a document can be opened as points or as boxes without asking the user.
    m_pPoints = new CQvMultiDocTemplate(IDR_POINTSTYPE, RUNTIME_CLASS(CDrawDoc), RUNTIME_CLASS(CTestDrawFrame),
                                        RUNTIME_CLASS(CPointsView));
    AddDocTemplate(m_pPoints);
    m_pBoxes = new CQvMultiDocTemplate(IDR_BOXESTYPE, RUNTIME_CLASS(CDrawDoc), RUNTIME_CLASS(CTestDrawFrame),
                                       RUNTIME_CLASS(CBoxesView));
    AddDocTemplate(m_pBoxes);
}

COLORREF CDrawTestApp::GetDefaultColor(int index) const
{
    return GraphicsColorDefault(index);
}

DrawProgram::DrawProgram()
{
    // Texts, menus and colour names have to be there before InitApplication.
    RegisterFrameworkUiResources();
    RegisterGraphicsColourNames();
    CStringTableRegistry::Register(kTexts);
    RegisterMenuResource(IDR_POINTSTYPE, kMenu);
    RegisterMenuResource(IDR_BOXESTYPE, kMenu);
    m_app.InitApplication();
    // Every test starts from the default colours.
    CAppUserFile settings;
    // The settings outlast a single DrawProgram, so a colour stored by one test, such as RGB(10,
    // 20, 30) in slot 6, would show up in the next.
    for (int slot = 0; slot < QV_GRAPHICS_COLOR_COUNT; ++slot)
        settings.WriteColor(slot, GraphicsColorDefault(slot));
    // The loop changed only the settings, so the application's table has to be loaded from them.
    m_app.LoadColors();
}

DrawProgram::~DrawProgram()
{
    // What closing leaves in the message queue is handled while the application still exists. The
    // texts go last, since windows may need them until then.
    m_app.CloseAllDocuments(FALSE);
    for (int i = 0; i < 5; ++i)
        PumpOneRoundOfMessages();
    CStringTableRegistry::Unregister(kTexts);
}

CTestDrawFrame* DrawProgram::FrameOf(CDocument* doc)
{
    CQvDrawView* view = ViewOf(doc);
    return view ? DynamicDowncast<CTestDrawFrame>(view->GetParentFrame()) : nullptr;
}

// Gives the first view only, and null for a null document, one without views or a view of another
// kind.
CQvDrawView* DrawProgram::ViewOf(CDocument* doc)
{
    POSITION pos = doc ? doc->GetFirstViewPosition() : nullptr;
    return pos ? DynamicDowncast<CQvDrawView>(doc->GetNextView(pos)) : nullptr;
}

namespace {

// Shows the document's window at the tests' size with its records drawn.
void Settle(CDocument* doc)
{
    // The fixed size keeps pixel positions the same from test to test. The figure is rebuilt from
    // the records first, then the waiting messages are handled so that the new size has taken
    // effect, and only then are the visible area and the centre set.
    CTestDrawFrame* frame = DrawProgram::FrameOf(doc);
    CQvDrawView* view = DrawProgram::ViewOf(doc);
    if (!frame || !view)
        return;
    frame->SetWindowPos(nullptr, 20, 20, kFrameWidth, kFrameHeight, SWP_NOZORDER);
    view->SendMessage(WM_QV_DATAREPLACED, 1, 0);
    ProcessTestEvents();
    view->UpdateVisibleArea();
    // The model's origin in the middle of the window.
    if (CQvFigure* figure = view->GetFirstFigure())
        figure->EnsureVisible(CQvPoint(0, 0), QV_ANCHOR_CENTRE);
    view->Invalidate(FALSE);
    view->UpdateWindow();
    ProcessTestEvents();
}

} // namespace

CDrawDoc* DrawProgram::OpenPoints(std::initializer_list<std::pair<float, float>> points)
{
    // The view starts on an empty list, as the points are added after the document is open. Settle
    // then brings them into the figure.
    auto* doc = static_cast<CDrawDoc*>(m_app.m_pPoints->OpenDocumentFile(nullptr));
    for (const auto& [x, y] : points)
        doc->AddPoint(x, y);
    Settle(doc);
    return doc;
}

CDrawDoc* DrawProgram::OpenBoxes(std::initializer_list<RECT> boxes)
{
    // The RECT is read with y upwards, so its top is the lower edge: {-450, -300, -150, 100}
    // becomes x = -450, y = -300, width 300 and height 400.
    auto* doc = static_cast<CDrawDoc*>(m_app.m_pBoxes->OpenDocumentFile(nullptr));
    for (const RECT& box : boxes)
        doc->AddBox(static_cast<float>(box.left), static_cast<float>(box.top),
                    static_cast<float>(box.right - box.left), static_cast<float>(box.bottom - box.top));
    Settle(doc);
    return doc;
}
