// Scroll views in map modes, form views on templates, static splitters
// with nested panes, and property sheets with pages made on demand.
#include "platform/app/CCreateContext.h"
#include "platform/dialog/CDataExchange.h"
#include "platform/window/CFormView.h"
#include "platform/window/CFrameWnd.h"
#include "platform/dialog/CPropertyPage.h"
#include "platform/dialog/CPropertySheet.h"
#include "platform/window/CScrollView.h"
#include "platform/window/CSplitterWnd.h"
#include "platform/dialog/CommonControls.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/qt/QtWindow.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

using namespace vkalo::qt;

namespace {

// Handling one event may post others, such as a layout that asks for a paint, so a single round is
// not enough. The fixed number keeps the wait bounded.
void Process()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

class CDrawingView : public CScrollView {
    // The frame makes its view from the runtime class in the create context, which needs this
    // macro pair and a constructor without arguments.
    DECLARE_DYNCREATE(CDrawingView)
public:
    // 2540 by 1270 tenths of a millimetre are ten by five inches. No page or line size is given,
    // so the view works out its own from the total.
    void OnInitialUpdate() override { SetScrollSizes(MM_LOMETRIC, CSize(2540, 1270)); }
};
IMPLEMENT_DYNCREATE(CDrawingView, CScrollView)

// A frame with its view, made as a template makes it.
CFrameWnd* MakeFrame(CRuntimeClass* viewClass, int width = 300, int height = 200)
{
    // Made with new and not deleted by the tests: the frame deletes itself when its window is
    // destroyed. For the same reason the failing branch below returns without a delete.
    auto* frame = new CFrameWnd;
    CCreateContext context;
    context.m_pNewViewClass = viewClass;
    if (!frame->Create(nullptr, "Vindu", WS_OVERLAPPEDWINDOW, CRect(20, 20, 20 + width, 20 + height), nullptr, nullptr,
                       0, &context))
        return nullptr;
    // Sends the views their initial update, in which CDrawingView sets its scroll sizes and
    // CSpanForm fills its controls, and shows the frame. The tests rely on both having happened.
    frame->InitialUpdateFrame(nullptr, TRUE);
    Process();
    return frame;
}

} // namespace

TEST(ScrollViews, TotalSizeInTenthsOfMillimetresScrollsInPixels)
{
    CFrameWnd* frame = MakeFrame(RUNTIME_CLASS(CDrawingView));
    ASSERT_NE(frame, nullptr);
    auto* view = static_cast<CDrawingView*>(frame->GetActiveView());
    // The expected pixels are worked out from the screen's own resolution, so the test does not
    // depend on 96 pixels to the inch.
    const CSize dpi = ScreenPixelsPerInch();
    int mapMode = 0;
    SIZE total{};
    SIZE page{};
    SIZE line{};
    view->GetDeviceScrollSizes(mapMode, total, page, line);
    EXPECT_EQ(mapMode, MM_LOMETRIC);
    EXPECT_EQ(total.cx, dpi.cx * 10); // 254 mm is ten inches
    EXPECT_EQ(total.cy, dpi.cy * 5);
    // A page is a tenth of the total when none is given: at 96 pixels to the inch the total height
    // is 480 and a page 48.
    EXPECT_EQ(page.cy, total.cy / 10);
    EXPECT_TRUE(view->GetStyle() & WS_VSCROLL);
    EXPECT_TRUE(view->GetStyle() & WS_HSCROLL);

    // From the top, one page down moves the device position by exactly one page and leaves x
    // alone.
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0));
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(0, page.cy));
    const CPoint logical = view->GetScrollPosition();
    EXPECT_EQ(logical.x, 0);
    EXPECT_LT(logical.y, 0); // the y axis points up in tenths of millimetres
    // One inch across and half an inch down, with y negative because the axis points up. At 96
    // pixels to the inch the device position is (96, 48), both positive.
    view->ScrollToPosition(CPoint(254, -127));
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(dpi.cx, dpi.cy / 2));
    // SB_BOTTOM has the same value as SB_RIGHT, so in WM_HSCROLL it means the right end. The
    // furthest position is the total less what the client area already shows.
    view->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_BOTTOM, 0));
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(view->GetDeviceScrollPosition().x, total.cx - client.Width());
    frame->DestroyWindow();
}

namespace {

constexpr UINT IDD_SPAN_FORM = 204;
constexpr int IDC_SPAN_LENGTH = 1120;

// Positions and sizes are in dialog units, not pixels. The order of the items is also the tab
// order: from the edit field the next stop is the check box, as the label has no WS_TABSTOP.
const DialogItemTemplate kFormItems[] = {
    {"Static", "Feltlengde (mm):", IDC_STATIC, WS_VISIBLE, 7, 9, 60, 8},
    {"Edit", nullptr, IDC_SPAN_LENGTH, WS_VISIBLE | WS_BORDER | WS_TABSTOP, 70, 7, 50, 12},
    {"Button", "Kontinuerlig", 1121, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 7, 25, 80, 10},
};
// A child without a caption, as a form view fills a pane of its frame and is no window of its own.
const DialogTemplate kSpanForm{WS_CHILD, 0, 0, 180, 60, nullptr, "MS Sans Serif", 8, kFormItems, std::size(kFormItems)};

class CSpanForm : public CFormView {
    DECLARE_DYNCREATE(CSpanForm)
public:
    // The template is looked up by this id when the window is made, not here, so it has to be
    // registered before the frame creates the view.
    CSpanForm() : CFormView(IDD_SPAN_FORM) {}
    int m_length = 4500;

protected:
    // One function for both directions: pDX tells whether m_length goes to the control or is read
    // from it.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_SPAN_LENGTH, m_length); }
};
IMPLEMENT_DYNCREATE(CSpanForm, CFormView)

} // namespace

TEST(FormViews, TheFormsControlsShowTheMembersAndTakeTheDialogKeys)
{
    // Must come before MakeFrame, which already creates the form from this template.
    RegisterDialogResource(IDD_SPAN_FORM, kSpanForm);
    CFrameWnd* frame = MakeFrame(RUNTIME_CLASS(CSpanForm), 400, 300);
    ASSERT_NE(frame, nullptr);
    auto* form = static_cast<CSpanForm*>(frame->GetActiveView());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    CString text;
    form->GetDlgItemText(IDC_SPAN_LENGTH, text);
    // Nobody has called UpdateData yet; the text comes from m_length through the form's initial
    // update.
    EXPECT_EQ(text, "4500");
    form->GetDlgItem(IDC_SPAN_LENGTH)->SetFocus();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // Sent straight to the edit field's widget, as if typed there. The form has to take the key
    // for itself and move the focus, as a dialog does.
    QCoreApplication::sendEvent(QtWidgetOf(form->GetDlgItem(IDC_SPAN_LENGTH)), &tab);
    EXPECT_EQ(CWnd::GetFocus(), form->GetDlgItem(1121));
    form->SetDlgItemText(IDC_SPAN_LENGTH, "5100");
    // SetDlgItemText changes only the control. m_length stays 4500 until the exchange reads the
    // field back.
    EXPECT_TRUE(form->UpdateData(TRUE));
    EXPECT_EQ(form->m_length, 5100);
    frame->DestroyWindow();
}

namespace {

class CPlainView : public CView {
    // CreateView makes each pane from its runtime class, so the view has to be creatable that way.
    DECLARE_DYNCREATE(CPlainView)
};
IMPLEMENT_DYNCREATE(CPlainView, CView)

// The workspace frame: a tree-like pane on the left, two panes on the right.
class CWorkspaceFrame : public CFrameWnd {
public:
    CSplitterWnd m_outer;
    // Its window is a child of m_outer and carries the id of the outer pane at row 0, column 1;
    // that id is what makes the whole inner splitter a pane of the outer one.
    CSplitterWnd m_inner;

    // Runs while the frame's window is being created. FALSE from here makes the frame's Create
    // fail, and the frame then deletes itself.
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        if (!m_outer.CreateStatic(this, 1, 2))
            return FALSE;
        // The right pane first: the order of making must not matter.
        if (!m_inner.CreateStatic(&m_outer, 2, 1, WS_CHILD | WS_VISIBLE, m_outer.IdFromRowCol(0, 1)))
            return FALSE;
        // The lower pane is made before the upper one, and the left one last. Where a pane sits
        // follows from the row and column given, not from when it was made.
        if (!m_inner.CreateView(1, 0, RUNTIME_CLASS(CPlainView), CSize(400, 100), pContext) ||
            !m_inner.CreateView(0, 0, RUNTIME_CLASS(CPlainView), CSize(400, 300), pContext) ||
            !m_outer.CreateView(0, 0, RUNTIME_CLASS(CPlainView), CSize(200, 400), pContext))
            return FALSE;
        // The wanted width and the least width. They are only noted here and take effect with
        // RecalcLayout below.
        m_outer.SetColumnInfo(0, 200, 10);
        m_outer.SetColumnInfo(1, 400, 50);
        m_outer.RecalcLayout();
        return TRUE;
    }
};

} // namespace

TEST(Splitters, NestedStaticSplittersHoldTheirPanesInOrder)
{
    auto* frame = new CWorkspaceFrame;
    CCreateContext context;
    ASSERT_TRUE(frame->Create(nullptr, "Arbeidsområde", WS_OVERLAPPEDWINDOW, CRect(10, 10, 640, 480), nullptr, nullptr, 0,
                              &context));
    frame->ShowWindow(SW_SHOW);
    Process();
    CSplitterWnd& outer = frame->m_outer;
    CSplitterWnd& inner = frame->m_inner;
    EXPECT_EQ(outer.GetColumnCount(), 2);
    EXPECT_EQ(inner.GetRowCount(), 2);
    // The outer splitter's right pane is the inner splitter itself, not one of the views within
    // it.
    EXPECT_EQ(outer.GetPane(0, 1), &inner);
    CWnd* left = outer.GetPane(0, 0);
    CWnd* top = inner.GetPane(0, 0);
    CWnd* bottom = inner.GetPane(1, 0);
    // Checked before the rectangles are asked for, since a missing pane would be a null pointer
    // there.
    ASSERT_TRUE(left && top && bottom);
    CRect leftRect;
    CRect topRect;
    CRect bottomRect;
    left->GetWindowRect(&leftRect);
    top->GetWindowRect(&topRect);
    bottom->GetWindowRect(&bottomRect);
    // Strictly less: the splitter bar lies between two panes, so their edges do not even touch.
    EXPECT_LT(leftRect.right, topRect.left);
    EXPECT_LT(topRect.bottom, bottomRect.top);
    int current = 0;
    int minimum = 0;
    // The least width comes back as it was set. The current one follows from the layout, so it is
    // only known to be above zero.
    outer.GetColumnInfo(0, current, minimum);
    EXPECT_EQ(minimum, 10);
    EXPECT_GT(current, 0);

    // Making a pane active makes its view the frame's active view. The splitter answers
    // GetActivePane from the same state, which is why both are checked.
    outer.SetActivePane(0, 0);
    EXPECT_EQ(frame->GetActiveView(), left);
    // Start at -1, which is no row or column, so the zeros expected below must have been written
    // by GetActivePane.
    int row = -1;
    int col = -1;
    EXPECT_EQ(outer.GetActivePane(&row, &col), left);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 0);
    inner.SetActivePane(1, 0);
    EXPECT_EQ(frame->GetActiveView(), bottom);
    EXPECT_EQ(outer.GetActivePane(), nullptr); // not a pane of the outer splitter
    frame->DestroyWindow();
}

TEST(Splitters, APaneSwappedForAnotherKeepsTheRowsSizes)
{
    // As a workspace swaps the view of a pane: the new view made under a
    // spare id, the old one hidden and moved out of the panes' order, the
    // new one given the pane's id, the old one destroyed, the layout done
    // again. The rows keep their sizes, also once the old view is gone.
    auto* frame = new CWorkspaceFrame;
    CCreateContext context;
    ASSERT_TRUE(frame->Create(nullptr, "Arbeidsområde", WS_OVERLAPPEDWINDOW, CRect(10, 10, 640, 480), nullptr, nullptr, 0,
                              &context));
    frame->ShowWindow(SW_SHOW);
    Process();
    CSplitterWnd& inner = frame->m_inner;
    // The wanted heights. The first row gets its 120 exactly; the last takes what is left of the
    // splitter, so it comes out higher than the 100 asked for.
    inner.SetRowInfo(0, 120, 10);
    inner.SetRowInfo(1, 100, 10);
    inner.RecalcLayout();
    Process();
    // Looks the panes up anew at each call, so after a swap it measures whichever window holds the
    // pane's id then.
    const auto heights = [&inner] {
        CRect top;
        CRect bottom;
        inner.GetPane(0, 0)->GetWindowRect(&top);
        inner.GetPane(1, 0)->GetWindowRect(&bottom);
        return std::pair{top.Height(), bottom.Height()};
    };
    const auto before = heights();
    ASSERT_EQ(before.first, 120);
    ASSERT_GT(before.second, 100);
    // Row 1 comes twice, so that the last round swaps out a view which was itself swapped in.
    for (const int row : {1, 0, 1}) {
        SCOPED_TRACE(row);
        const UINT paneId = static_cast<UINT>(inner.IdFromRowCol(row, 0));
        CWnd* old = inner.GetPane(row, 0);
        auto* view = new CPlainView;
        // Made without any size: the view must get the pane's room from the layout, not from its
        // own rectangle.
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &inner, paneId + 100,
                                 &context));
        // The old view gives up the pane's id before the new one takes it. Otherwise two children
        // of the splitter would share it, and a lookup by id could find the wrong one.
        old->SetDlgCtrlID(static_cast<int>(paneId + 200));
        old->ShowWindow(SW_HIDE);
        inner.PlacePane(old);
        view->SetDlgCtrlID(static_cast<int>(paneId));
        view->ShowWindow(SW_SHOW);
        inner.PlacePane(view);
        inner.RecalcLayout();
        // Compared both before and after the old view is destroyed, since each step could set off
        // a layout of its own.
        EXPECT_EQ(heights(), before);
        old->DestroyWindow();
        Process();
        EXPECT_EQ(inner.GetPane(row, 0), view);
        EXPECT_EQ(heights(), before);
    }
    frame->DestroyWindow();
}

TEST(Splitters, AFrameDestroyedInAPaneLeavesTheOtherPanesAsTheyAre)
{
    auto* frame = new CWorkspaceFrame;
    CCreateContext context;
    ASSERT_TRUE(frame->Create(nullptr, "Arbeidsområde", WS_OVERLAPPEDWINDOW, CRect(10, 10, 640, 480), nullptr, nullptr, 0,
                              &context));
    frame->ShowWindow(SW_SHOW);
    Process();
    CWnd* top = frame->m_inner.GetPane(0, 0);
    ASSERT_NE(top, nullptr);
    CRect before;
    top->GetWindowRect(&before);
    // The frame made below is only 10 high. With a pane well above that, a size taken over from it
    // by mistake would show.
    ASSERT_GT(before.Height(), 20);
    // A frame made in the right splitter, then destroyed: its widgets go
    // only when the event loop comes round again, and may hear of a size
    // meanwhile (a picture of the window sends what hidden widgets missed).
    auto* embedded = new CFrameWnd;
    ASSERT_TRUE(embedded->Create(nullptr, "Grafikk", WS_CHILD, CRect(0, 0, 400, 10), &frame->m_inner));
    // The frame object deletes itself with its window, so it must not be used after DestroyWindow.
    // The QPointer reaches the widget alone and turns null once that is deleted.
    QPointer<QWidget> client = QtWidgetOf(embedded);
    ASSERT_TRUE(client);
    embedded->DestroyWindow();
    // The widget is still there because no events have been processed since. This is the state the
    // test is about.
    ASSERT_TRUE(client);
    QResizeEvent resized(QSize(400, 10), client->size());
    // sendEvent delivers at once without running the event loop, so the widget hears of the size
    // while its window is already gone.
    QCoreApplication::sendEvent(client, &resized);
    CRect after;
    top->GetWindowRect(&after);
    EXPECT_EQ(after, before);
    frame->DestroyWindow();
}

TEST(Splitters, APaneReplacedByAnotherHandsItsRoomOverAtOnce)
{
    auto* frame = new CWorkspaceFrame;
    CCreateContext context;
    ASSERT_TRUE(frame->Create(nullptr, "Arbeidsområde", WS_OVERLAPPEDWINDOW, CRect(10, 10, 640, 480), nullptr, nullptr, 0,
                              &context));
    frame->ShowWindow(SW_SHOW);
    Process();
    CSplitterWnd& inner = frame->m_inner;
    CWnd* old = inner.GetPane(1, 0);
    ASSERT_NE(old, nullptr);
    CRect before;
    old->GetWindowRect(&before);
    // The replacement is made 10 by 10, so a pane well above 20 tells the room handed over from a
    // size the replacement kept.
    ASSERT_GT(before.Height(), 20);
    // The new pane comes in under a spare id, takes the pane's id, and the
    // old pane goes, all before the event loop comes round again.
    const UINT paneId = static_cast<UINT>(inner.IdFromRowCol(1, 0));
    auto* replacement = new CFrameWnd;
    ASSERT_TRUE(replacement->Create(nullptr, "Grafikk", WS_CHILD, CRect(0, 0, 10, 10), &inner));
    replacement->SetDlgCtrlID(static_cast<int>(paneId + 100));
    old->SetDlgCtrlID(static_cast<int>(paneId + 100));
    old->ShowWindow(SW_HIDE);
    inner.PlacePane(old);
    replacement->SetDlgCtrlID(static_cast<int>(paneId));
    replacement->ShowWindow(SW_SHOW);
    // Here the old pane goes before the new one is placed and laid out, unlike in the swap above,
    // where it goes after the layout.
    old->DestroyWindow();
    inner.PlacePane(replacement);
    inner.RecalcLayout();
    CRect after;
    replacement->GetWindowRect(&after);
    // Read without letting the event loop run, so the layout must have been done within
    // RecalcLayout.
    EXPECT_EQ(after.Height(), before.Height());
    EXPECT_EQ(after.top, before.top);
    frame->DestroyWindow();
}

namespace {

constexpr UINT IDD_PAGE_GENERAL = 901;
constexpr UINT IDD_PAGE_MARGINS = 902;
constexpr int IDC_HEADER = 1200;
constexpr int IDC_MARGIN = 1201;

const DialogItemTemplate kGeneralItems[] = {
    {"Static", "&Topptekst:", IDC_STATIC, WS_VISIBLE, 7, 9, 60, 8},
    {"Edit", nullptr, IDC_HEADER, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 70, 7, 130, 12},
};
const DialogItemTemplate kMarginItems[] = {
    {"Static", "&Venstre marg (mm):", IDC_STATIC, WS_VISIBLE, 7, 9, 70, 8},
    {"Edit", nullptr, IDC_MARGIN, WS_VISIBLE | WS_BORDER | WS_TABSTOP, 80, 7, 40, 12},
};
// The caption in the template is the title on the page's tab.
const DialogTemplate kGeneralPage{WS_CHILD | WS_CAPTION, 0, 0, 210, 80, "Generelt", "MS Sans Serif", 8, kGeneralItems,
                                  std::size(kGeneralItems)};
const DialogTemplate kMarginPage{WS_CHILD | WS_CAPTION, 0, 0, 210, 80, "Marger", "MS Sans Serif", 8, kMarginItems,
                                 std::size(kMarginItems)};

// One log for all pages, so the order of calls between them can be checked. It lives as long as
// the process, so each part that reads it clears it first.
std::vector<std::string>& PageLog()
{
    static std::vector<std::string> log;
    return log;
}

class CGeneralPage : public CPropertyPage {
public:
    CGeneralPage() : CPropertyPage(IDD_PAGE_GENERAL) {}
    CString m_header = "Prosjekt: Brygge på Tjuvholmen";
    BOOL OnApply() override
    {
        PageLog().push_back("apply general");
        return CPropertyPage::OnApply();
    }
    // Only notes the call. m_header is not put back, and the test of Escape looks at the log
    // alone.
    void OnReset() override { PageLog().push_back("reset general"); }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_HEADER, m_header); }
};

class CMarginPage : public CPropertyPage {
public:
    CMarginPage() : CPropertyPage(IDD_PAGE_MARGINS) {}
    int m_margin = 25;
    BOOL OnSetActive() override
    {
        PageLog().push_back("margins active");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnApply() override
    {
        PageLog().push_back("apply margins");
        return CPropertyPage::OnApply();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The field is read into m_margin first, and the check then tests the member. It has to
        // follow its own DDX_Text directly, so that a refusal points at this field. 0 and 100 are
        // both allowed.
        DDX_Text(pDX, IDC_MARGIN, m_margin);
        DDV_MinMaxInt(pDX, m_margin, 0, 100);
    }
};

} // namespace

TEST(PropertySheets, PagesAreMadeOnDemandCheckedWhenLeftAndAppliedOnOK)
{
    RegisterDialogResource(IDD_PAGE_GENERAL, kGeneralPage);
    RegisterDialogResource(IDD_PAGE_MARGINS, kMarginPage);
    PageLog().clear();
    CGeneralPage general;
    CMarginPage margins;
    CPropertySheet sheet("Utskriftsformat");
    sheet.AddPage(&general);
    sheet.AddPage(&margins);
    bool secondMadeLate = false;
    bool stayedOnBadValue = false;
    // DoModal does not return until the sheet closes, so the steps are queued beforehand and run
    // once its event loop starts. The locals caught by reference outlive them, as they belong to
    // the function that waits in DoModal.
    QTimer::singleShot(0, [&]() {
        // Has to be read before the second page is first shown, because showing it makes its
        // window.
        secondMadeLate = margins.m_hWnd == nullptr;
        CWnd* tabs = sheet.GetTabControl();
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(reinterpret_cast<HWND>(sheet.SendMessage(PSM_GETTABCONTROL)), tabs->m_hWnd);
        general.SetDlgItemText(IDC_HEADER, "Prosjekt: Kai 3 – Bjørvika");
        // Changing the text from code does not by itself mark the page; SetModified is what
        // enables the Apply button.
        general.SetModified();
        EXPECT_TRUE(sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
        EXPECT_TRUE(sheet.SetActivePage(1));
        EXPECT_NE(margins.m_hWnd, nullptr);
        margins.SetDlgItemText(IDC_MARGIN, "250");
        // Leaving a page runs its exchange. 250 is above 100, so the switch is refused and the
        // sheet stays on page 1.
        stayedOnBadValue = !sheet.SetActivePage(0) && sheet.GetActiveIndex() == 1;
        // The bad value has to be replaced before OK, which would otherwise be refused as well and
        // leave the sheet open.
        margins.SetDlgItemText(IDC_MARGIN, "30");
        // The picture is taken while the sheet is still open; OK closes it in the next step.
        QtOuterWidgetOf(sheet.m_hWnd)->grab().save(QString::fromStdString((TestOutputFolder() + "/property-sheet.png").str()));
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(secondMadeLate);
    EXPECT_TRUE(stayedOnBadValue);
    EXPECT_EQ(general.m_header, "Prosjekt: Kai 3 – Bjørvika");
    EXPECT_EQ(margins.m_margin, 30);
    // The margins page was made active once: the refused switch did not activate it again. OK then
    // applies the pages in the order they were added.
    EXPECT_EQ(PageLog(), (std::vector<std::string>{"margins active", "apply general", "apply margins"}));
    // One message in all, for 250; neither 30 nor the header text gave any. The count is checked
    // before the first entry is read.
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Skriv inn et heltall mellom 0 og 100.");

    // Escape is the sheet's Cancel, which resets the pages made.
    PageLog().clear();
    CGeneralPage again;
    CPropertySheet second("Utskriftsformat");
    second.AddPage(&again);
    QTimer::singleShot(0, [&]() {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The key goes to the edit field inside the page, so it has to find its way up from there
        // to the sheet.
        QCoreApplication::sendEvent(QtWidgetOf(again.GetDlgItem(IDC_HEADER)), &escape);
    });
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    // Nothing is applied on the way out, and the page is reset once.
    EXPECT_EQ(PageLog(), (std::vector<std::string>{"reset general"}));
}

TEST(PropertySheets, AChildSheetKeepsItsPageToItsSize)
{
    RegisterDialogResource(IDD_PAGE_GENERAL, kGeneralPage);
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Visning", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400), nullptr, 0));
    CGeneralPage page;
    CPropertySheet sheet("");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE | DS_CONTEXTHELP | DS_SETFONT));
    EXPECT_EQ(sheet.GetDlgItem(IDOK), nullptr); // no buttons in a child sheet
    // Larger than the page's template asks for, so the page matches only if the sheet resizes it
    // as it is moved.
    sheet.MoveWindow(0, 0, 480, 360);
    CRect pageRect;
    page.GetWindowRect(&pageRect);
    CRect sheetRect;
    sheet.GetWindowRect(&sheetRect);
    // Width and bottom edge are compared, but not the top, where the sheet has its tabs.
    EXPECT_EQ(pageRect.Width(), sheetRect.Width());
    EXPECT_EQ(pageRect.bottom, sheetRect.bottom);
    host.DestroyWindow();
}

namespace {

// A frame whose client area cannot be made, which tells when it is deleted.
class CFailingFrame : public CFrameWnd {
public:
    // The flag belongs to the test, not to the frame, so it can still be read when the frame is
    // gone.
    explicit CFailingFrame(bool* deleted) : m_deleted(deleted) {}
    ~CFailingFrame() override { *m_deleted = true; }
    // Fails late, when the frame's window is already being created, and not on the arguments given
    // to Create.
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override { return FALSE; }

private:
    bool* m_deleted;
};

// Made directly with new and never through a runtime class, so its constructor can take the flag.
class CCountedView : public CView {
public:
    explicit CCountedView(bool* deleted) : m_deleted(deleted) {}
    ~CCountedView() override { *m_deleted = true; }
    void OnDraw(CDC*) override {}

private:
    bool* m_deleted;
};

} // namespace

// Frames and views delete themselves with their windows. One whose creation
// fails is gone too, whatever step failed, so its maker must not touch it.
TEST(WindowCreation, AFrameOrViewWhoseCreationFailsHasDeletedItself)
{
    bool frameDeleted = false;
    auto* frame = new CFailingFrame(&frameDeleted);
    EXPECT_FALSE(frame->Create(nullptr, "Ramme"));
    // Only the flag is read. The pointer is no longer valid after a failed Create and must be
    // neither used nor deleted.
    EXPECT_TRUE(frameDeleted);

    bool orphanDeleted = false;
    auto* orphan = new CCountedView(&orphanDeleted);
    // A child window needs a parent, and there is none here.
    EXPECT_FALSE(orphan->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), nullptr, 1));
    EXPECT_TRUE(orphanDeleted);

    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "Eier", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
    bool unknownDeleted = false;
    auto* unknown = new CCountedView(&unknownDeleted);
    // With a real parent the class name is the only thing left to fail on. The view must delete
    // itself in this case too.
    EXPECT_FALSE(unknown->Create("IngenSlikKlasse", nullptr, WS_CHILD, CRect(0, 0, 10, 10), &parent, 1));
    EXPECT_TRUE(unknownDeleted);
    parent.DestroyWindow();
}
