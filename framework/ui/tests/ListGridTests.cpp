// The list and item views in the three-pane frame: the navigation bar in
// the place of its group box, its commands and tool tips; the node list
// grid that follows its list and opens a row's record; a grid whose click
// shows its record in the other panes; the view that handles the changes
// of a list its grid hears of; the grid's context menu enabled through the
// view; and a grid's prototype record that belongs to the document.
#include "PaneProgram.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CNodeListControlStatic.h"
#include "framework/ui/CObjectListView.h"
#include "framework/ui/NavigationBarImages.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/CommonControls.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinStyles.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

constexpr UINT IDD_SPAN_LIST = 4230;
constexpr UINT IDD_SPAN_GRID = 4231;
constexpr int kNameColumn = 0;

const DialogItemTemplate kListItems[] = {
    {"Button", "", IDC_QV_NAVIGATION_PLACE, BS_GROUPBOX, 4, 2, 120, 16},
    {"SPR32X30_SpreadSheet", "MaxCols=1 MaxRows=1", IDC_QV_LIST_GRID, WS_VISIBLE | WS_BORDER | WS_TABSTOP, 4, 22, 200,
     100},
};
const DialogTemplate kListForm{WS_CHILD, 0, 0, 210, 126, "", "MS Sans Serif", 8, kListItems, std::size(kListItems)};
// The same without the bar's place.
const DialogItemTemplate kGridItems[] = {
    {"SPR32X30_SpreadSheet", "MaxCols=1 MaxRows=1", IDC_QV_LIST_GRID, WS_VISIBLE | WS_BORDER | WS_TABSTOP, 4, 4, 200,
     100},
};
const DialogTemplate kGridForm{WS_CHILD, 0, 0, 210, 108, "", "MS Sans Serif", 8, kGridItems, std::size(kGridItems)};

// The spans by name in the list grid; the view may handle the changes of a
// list itself.
class CSpanGridView : public CObjectListView {
    DECLARE_DYNCREATE(CSpanGridView)
public:
    CSpanGridView() : CObjectListView(IDD_SPAN_LIST) {}
    explicit CSpanGridView(UINT nIDTemplate) : CObjectListView(nIDTemplate) {}

    CSpreadControl* CreateGridObject(int id) override
    {
        if (id != IDC_QV_LIST_GRID || !s_nodeList)
            return nullptr;
        return new CNodeListControlStatic;
    }
    void UpdateForm() override
    {
        auto* document = dynamic_cast<CFormDoc*>(GetDocument());
        auto* grid = DynamicDowncast<CSpreadControl>(GetGrid());
        if (!document || !grid || m_layout.GetSource())
            return;
        m_layout.SetMainSource(document->Form());
        m_layout.SetSource(document->Form()->m_spansList);
        m_layout.SetColumn(kNameColumn, 0);
        grid->SetSpreadInfo(&m_layout);
        grid->SetColBinding(1, 0, kNameColumn);
        grid->SetLongProperty(QV_GRID_RECORD_COUNT, m_layout.GetSource()->GetCount());
    }
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    int OnBoundListChanged(CQvRecordList* list, CSpreadControl* grid) override
    {
        m_changes.push_back(list);
        m_grid = grid;
        return list && list == m_handled ? 1 : 0;
    }
    CSpreadControl& Grid() { return *DynamicDowncast<CSpreadControl>(GetGrid()); }

    // Whether the next view's grid is a node list grid.
    static bool s_nodeList;
    CQvSpreadInfo m_layout;
    std::vector<CQvRecordList*> m_changes;
    CQvRecordList* m_handled = nullptr;
    CSpreadControl* m_grid = nullptr;
};
IMPLEMENT_DYNCREATE(CSpanGridView, CObjectListView)
bool CSpanGridView::s_nodeList = false;

class CSpanPlainGridView : public CSpanGridView {
    DECLARE_DYNCREATE(CSpanPlainGridView)
public:
    CSpanPlainGridView() : CSpanGridView(IDD_SPAN_GRID) {}
};
IMPLEMENT_DYNCREATE(CSpanPlainGridView, CSpanGridView)

// A main window that keeps the notices it is sent and answers them.
class CNoticeMainFrame : public CQvMDIFrameWnd {
public:
    static constexpr LRESULT kAnswer = 42;
    std::vector<UINT> m_codes;

protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        m_codes.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
        *pResult = kAnswer;
        return TRUE;
    }
};

class ListGrids : public testing::Test {
protected:
    ListGrids() : m_panes(m_main = new CNoticeMainFrame)
    {
        RegisterDialogResource(IDD_SPAN_LIST, kListForm);
        RegisterDialogResource(IDD_SPAN_GRID, kGridForm);
        TestResponder().Reset();
        CProbePaneView::Received().clear();
    }
    ~ListGrids() override { CSpanGridView::s_nodeList = false; }

    // A view of the class in the upper pane.
    template <class T>
    T& Show(bool nodeList)
    {
        CSpanGridView::s_nodeList = nodeList;
        m_panes.m_frame->ReplaceUpperPane(T::GetThisClass(), TRUE);
        ProcessTestEvents();
        return *dynamic_cast<T*>(m_panes.m_frame->GetFirstRightView());
    }
    POINT CellPoint(CSpreadControl& grid, long column, long row)
    {
        CRect cell;
        grid.GetCellRect(column, row, cell);
        return cell.CenterPoint();
    }
    CSpanRecord* Span(int index) { return static_cast<CSpanRecord*>(m_panes.Spans().GetAt(index)); }

    CNoticeMainFrame* m_main = nullptr;
    PaneProgram m_panes;
};

} // namespace

TEST_F(ListGrids, TheNavigationBarTakesThePlaceOfItsGroupBox)
{
    CSpanGridView& view = Show<CSpanGridView>(false);
    CToolBar& bar = view.GetNavigationBar();
    ASSERT_NE(bar.GetSafeHwnd(), nullptr);
    EXPECT_EQ(bar.GetDlgCtrlID(), static_cast<int>(IDW_QV_NAVIGATION_BAR));
    EXPECT_EQ(bar.GetStyle() & (WS_CHILD | WS_VISIBLE), static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(bar.GetBarStyle() & (CBRS_TOOLTIPS | CBRS_FLYBY), static_cast<DWORD>(CBRS_TOOLTIPS | CBRS_FLYBY));
    EXPECT_NE(FindBitmapResource(IDB_QV_NAVIGATION_BAR, nullptr), nullptr);
    const UINT expected[] = {ID_QV_NAV_PREVIOUS, ID_QV_NAV_OVERVIEW, ID_QV_NAV_NEW,
                             ID_QV_NAV_EDIT,     ID_QV_NAV_DELETE,   ID_QV_NAV_NEXT};
    ASSERT_EQ(bar.GetCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < bar.GetCount(); ++i)
        EXPECT_EQ(bar.GetItemID(i), expected[i]);
    // Its left edge and its bottom are the box's; the box is not shown.
    CWnd* place = view.GetDlgItem(IDC_QV_NAVIGATION_PLACE);
    ASSERT_NE(place, nullptr);
    EXPECT_FALSE(place->IsWindowVisible());
    CRect box;
    CRect shown;
    place->GetWindowRect(&box);
    bar.GetWindowRect(&shown);
    EXPECT_EQ(shown.left, box.left);
    EXPECT_EQ(shown.bottom, box.bottom);
    EXPECT_GT(shown.Height(), 6);

    // A form without the box has no bar.
    CSpanPlainGridView& plain = Show<CSpanPlainGridView>(false);
    EXPECT_EQ(plain.GetNavigationBar().GetSafeHwnd(), nullptr);
}

TEST_F(ListGrids, TheBarsCommandsReachThePaneWhileTheTreeIsActive)
{
    CSpanGridView& view = Show<CSpanGridView>(false);
    m_panes.m_frame->SetActiveView(m_panes.Tree());
    ASSERT_EQ(view.Grid().GetActiveRowIndex(), 0);
    // As the bar sends it: to its frame.
    m_panes.m_frame->SendMessage(WM_COMMAND, ID_QV_NAV_NEXT, 0);
    ProcessTestEvents();
    EXPECT_EQ(view.Grid().GetActiveRowIndex(), 1);
    m_panes.m_frame->SendMessage(WM_COMMAND, ID_QV_NAV_PREVIOUS, 0);
    ProcessTestEvents();
    EXPECT_EQ(view.Grid().GetActiveRowIndex(), 0);
}

TEST_F(ListGrids, TheBarsToolTipNoticesAreTheMainWindows)
{
    CSpanGridView& view = Show<CSpanGridView>(false);
    for (const UINT code : {TTN_NEEDTEXTA, TTN_NEEDTEXTW, TTN_SHOW, TTN_POP}) {
        TOOLTIPTEXT tip{};
        tip.hdr.hwndFrom = view.GetNavigationBar().m_hWnd;
        tip.hdr.idFrom = ID_QV_NAV_NEXT;
        tip.hdr.code = code;
        EXPECT_EQ(view.SendMessage(WM_NOTIFY, ID_QV_NAV_NEXT, reinterpret_cast<LPARAM>(&tip)),
                  CNoticeMainFrame::kAnswer);
    }
    EXPECT_EQ(m_main->m_codes, (std::vector<UINT>{TTN_NEEDTEXTA, TTN_NEEDTEXTW, TTN_SHOW, TTN_POP}));
    // A notice of another control stays with the view.
    TOOLTIPTEXT other{};
    other.hdr.hwndFrom = view.Grid().m_hWnd;
    other.hdr.idFrom = 1;
    other.hdr.code = TTN_NEEDTEXTA;
    view.SendMessage(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&other));
    EXPECT_EQ(m_main->m_codes.size(), 4u);
}

TEST_F(ListGrids, TheNodeListGridIsStaticAndFollowsItsList)
{
    CSpanGridView& view = Show<CSpanGridView>(true);
    auto* grid = DynamicDowncast<CNodeListControlStatic>(view.GetGrid());
    ASSERT_NE(grid, nullptr);
    grid->SetCol(1);
    grid->SetRow(-1);
    EXPECT_EQ(grid->GetCellType(), SS_CELL_STATICTEXT);
    EXPECT_EQ(grid->GetLongProperty(76), 3);
    EXPECT_TRUE(grid->IsReadOnly());
    EXPECT_EQ(grid->GetMaxRows(), 4);
    EXPECT_EQ(grid->GetCellText(1, 2), "Felt 2");

    m_panes.Spans().AddTail(nullptr, 0, nullptr);
    Span(4)->SetString("Felt 5", 0x800, nullptr, 0);
    ProcessTestEvents();
    EXPECT_EQ(grid->GetLongProperty(QV_GRID_RECORD_COUNT), 5);
    EXPECT_EQ(grid->GetMaxRows(), 5);
    EXPECT_EQ(grid->GetCellText(1, 5), "Felt 5");
    m_panes.Spans().RemoveAtIndex(0, 0, nullptr);
    ProcessTestEvents();
    EXPECT_EQ(grid->GetLongProperty(QV_GRID_RECORD_COUNT), 4);
    EXPECT_EQ(grid->GetCellText(1, 1), "Felt 2");
}

TEST_F(ListGrids, ADoubleClickShowsTheRowsRecordThroughTheTree)
{
    CSpanGridView& view = Show<CSpanGridView>(true);
    DoubleClickTestMouse(view.Grid().m_hWnd, CellPoint(view.Grid(), 1, 3));
    ProcessTestEvents();
    EXPECT_EQ(m_panes.SelectedText(), "Felt 3");
    EXPECT_NE(DynamicDowncast<CSpanView>(m_panes.m_frame->GetFirstRightView()), nullptr);
}

TEST_F(ListGrids, AClickShowsTheRecordInTheOtherPanesWithTheOption)
{
    CSpanGridView& view = Show<CSpanGridView>(false);
    ClickTestMouse(view.Grid().m_hWnd, CellPoint(view.Grid(), 1, 2));
    ProcessTestEvents();
    EXPECT_TRUE(CProbePaneView::Received().empty());

    view.Grid().SetOptionBit32(TRUE);
    ClickTestMouse(view.Grid().m_hWnd, CellPoint(view.Grid(), 1, 3));
    ProcessTestEvents();
    // The lower pane and the tree hear of it (of the cell entered and of
    // the click), the grid's own view does not.
    int lower = 0;
    int tree = 0;
    for (const auto& [window, message] : CProbePaneView::Received()) {
        EXPECT_EQ(message, WM_QV_SHOWRECORD);
        lower += window == m_panes.m_frame->GetSecondRightView() ? 1 : 0;
        tree += window == m_panes.Tree() ? 1 : 0;
    }
    EXPECT_GE(lower, 1);
    EXPECT_EQ(tree, lower);
    EXPECT_EQ(lower + tree, static_cast<int>(CProbePaneView::Received().size()));
}

TEST_F(ListGrids, TheViewHandlesTheChangesOfAListItsGridHearsOf)
{
    CSpanGridView& view = Show<CSpanGridView>(false);
    CQvRecordList* spans = &m_panes.Spans();
    // Four spans and the blank line.
    ASSERT_EQ(view.Grid().GetMaxRows(), 5);
    // Handled by the view: the grid leaves its rows.
    view.m_handled = spans;
    Span(1)->SetString("Andre felt", 0x800, nullptr, 0);
    m_panes.Spans().AddTail(nullptr, 0, nullptr);
    ProcessTestEvents();
    EXPECT_EQ(view.m_changes, (std::vector<CQvRecordList*>{spans, spans}));
    EXPECT_EQ(view.m_grid, &view.Grid());
    EXPECT_EQ(view.Grid().GetCellText(1, 2), "Felt 2");
    EXPECT_EQ(view.Grid().GetMaxRows(), 5);
    // Left to the grid: it shows the change.
    view.m_handled = nullptr;
    Span(1)->SetString("Felt B", 0x800, nullptr, 0);
    m_panes.Spans().AddTail(nullptr, 0, nullptr);
    ProcessTestEvents();
    EXPECT_EQ(view.m_changes.size(), 4u);
    EXPECT_EQ(view.Grid().GetCellText(1, 2), "Felt B");
    EXPECT_EQ(view.Grid().GetMaxRows(), 7);
}

TEST_F(ListGrids, TheContextMenuIsEnabledByTheGridThroughItsView)
{
    CSpanGridView& view = Show<CSpanGridView>(false);
    SetDesktopClipboardText("Felt 9");
    const auto menu = [&](CSpreadControl& grid) {
        std::vector<TestMenuItem> items;
        WhenModalLoopRuns([&]() {
            items = OpenTestMenuItems();
            CloseTestMenu();
        });
        ClickTestMouse(grid.m_hWnd, CellPoint(grid, 1, 2));
        ClickTestMouse(grid.m_hWnd, CellPoint(grid, 1, 2), {.right = true});
        std::vector<bool> enabled;
        for (const TestMenuItem& item : items)
            enabled.push_back(item.enabled);
        return enabled;
    };
    // Klipp ut, Kopier, Lim inn, Slett, Sett inn.
    EXPECT_EQ(menu(view.Grid()), (std::vector<bool>{true, true, true, true, true}));
    view.Grid().SetReadOnly(TRUE);
    EXPECT_EQ(menu(view.Grid()), (std::vector<bool>{false, true, false, false, false}));
}

namespace {

// A record whose class learns a default only in a document.
class CDocumentDefaultLine : public CQvRecord {
    DECLARE_DYNCREATE(CDocumentDefaultLine)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CQvRecord::DefineFields(dx);
        DefineFloatField(dx, m_value, 0, {.flags = QV_FIELD_HAS_DEFAULT, .initial = GetDocument() ? 7.5f : 0.0f});
    }
    float m_value = 0.0f;
};
IMPLEMENT_DYNCREATE(CDocumentDefaultLine, CQvRecord)
IMPLEMENT_FIELD_MAP(CDocumentDefaultLine)

class CPrototypeLayout : public CQvSpreadInfo {
public:
    CQvRecord* CreateRowRecord(int) override { return new CDocumentDefaultLine; }
};

} // namespace

TEST_F(ListGrids, AGridsPrototypeRecordLearnsItsFieldsInTheDocument)
{
    CSpanGridView& view = Show<CSpanGridView>(false);
    CQvRecordList lines;
    lines.SetDocument(m_panes.m_program.m_doc);
    lines.SetOwned(true);
    CPrototypeLayout layout;
    layout.SetMainSource(&lines);
    layout.SetSource(&lines);
    layout.SetColumn(0, 0);
    auto* grid = new CSpreadControl;
    ASSERT_TRUE(grid->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &view, 4999));
    grid->SetMaxCols(1);
    grid->InitColumns(TRUE);
    grid->SetSpreadInfo(&layout);
    grid->SetColBinding(1, 0, 0);
    // The grid learns the column's field from a prototype before any line
    // of the class is in the document.
    grid->FullReload();
    auto* line = new CDocumentDefaultLine;
    lines.AddTail(line, 0, nullptr);
    EXPECT_FLOAT_EQ(line->m_value, 7.5f);
    grid->DestroyWindow();
}

TEST_F(ListGrids, AColumnWithoutHelpTextLeavesTheStatusLineAsItIs)
{
    CSpanGridView& view = Show<CSpanGridView>(false);
    ASSERT_EQ(view.Grid().GetColData(0)->m_nHelpId, 0);
    m_panes.Tree()->SetFocus();
    ProcessTestEvents();
    const CString before = m_panes.m_program.StatusText();
    ClickTestMouse(view.Grid().m_hWnd, CellPoint(view.Grid(), 1, 2));
    ProcessTestEvents();
    EXPECT_EQ(CWnd::GetFocus(), &view.Grid());
    EXPECT_EQ(m_panes.m_program.StatusText(), before);
}
