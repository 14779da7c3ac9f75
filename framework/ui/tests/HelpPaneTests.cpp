// The help pane: the rows a focus change repaints, the proportions of the
// rows when the pane is resized, the saved row heights, and a description
// that goes while it is shown.
#include "FormProgram.h"

#include "framework/model/CAppUserFile.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CHelpAllView.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinStyles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A description that notes which rows asked it for their content.
class CCountingInfo : public CTegneInfo {
public:
    void ShowTitle(CWnd* window) override
    {
        m_calls += "T";
        CTegneInfo::ShowTitle(window);
    }
    void ShowHelpText(CWnd* window) override
    {
        m_calls += "H";
        CTegneInfo::ShowHelpText(window);
    }
    void Draw(CWnd* window) override
    {
        m_calls += "D";
        m_drawnOn = window;
    }
    std::string m_calls;
    CWnd* m_drawnOn = nullptr;
};

constexpr UINT IDW_HELP_PANE = 0xE820;

class HelpPane : public testing::Test {
protected:
    HelpPane()
    {
        m_pane = new CHelpDockingWnd;
        EXPECT_TRUE(m_pane->Create(m_program.m_main, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, IDW_HELP_PANE));
        m_pane->m_bAutoDelete = TRUE;
        m_program.m_main->SetHelpPane(m_pane);
        m_program.m_main->MoveWindow(0, 0, 900, 700);
        m_pane->MoveWindow(0, 0, 260, 600);
        ProcessTestEvents();
    }
    ~HelpPane() override { m_program.m_main->SetHelpPane(nullptr); }

    int RowHeight(int row)
    {
        int height = 0;
        int least = 0;
        m_pane->GetSplitter().GetRowInfo(row, height, least);
        return height;
    }

    FormProgram m_program;
    CHelpDockingWnd* m_pane = nullptr;
};

} // namespace

TEST_F(HelpPane, TheSameDescriptionRepaintsSketchAndTextAndANewOneEverything)
{
    CCountingInfo first;
    ShowDrawingInfo(&first, 400, 4015, 4001, -1);
    EXPECT_EQ(m_pane->GetDescription(), &first);
    EXPECT_EQ(m_pane->GetTemplateId(), 400u);
    EXPECT_EQ(first.GetOwner(), m_pane);
    EXPECT_EQ(first.m_calls, "DHT");
    // The sketch is drawn on the row's view, which has a surface to draw
    // on; its text window stays out of the way.
    EXPECT_EQ(first.m_drawnOn, m_pane->GetRowView(0));
    CWnd* sketchText = m_pane->GetRowView(0)->GetDlgItem(IDC_QV_HELP_TEXT);
    ASSERT_NE(sketchText, nullptr);
    EXPECT_FALSE(sketchText->GetStyle() & WS_VISIBLE);
    // Another field of the same form.
    first.m_calls.clear();
    ShowDrawingInfo(&first, 400, 4015, 4002, 17);
    EXPECT_EQ(first.m_calls, "DH");
    EXPECT_EQ(first.GetFocusId(), 4002);
    EXPECT_EQ(first.GetHelpId(), 17);
    // Another form's description.
    CCountingInfo second;
    ShowDrawingInfo(&second, 401, 4015, 4001, -1);
    EXPECT_EQ(second.m_calls, "DHT");
    EXPECT_EQ(m_pane->GetDescription(), &second);
    // The texts came from the description.
    CString title;
    m_pane->GetRowView(2)->GetDlgItemText(IDC_QV_HELP_TEXT, title);
    EXPECT_EQ(title, "Bjelke på to søyler: æ ø å og Æ Ø Å");
    ProcessTestEvents();
    SaveWindowPicture(m_program.m_main->m_hWnd, TestOutputFolder() + "/help-pane.png");
}

TEST_F(HelpPane, ADescriptionThatGoesIsForgotten)
{
    auto* info = new CCountingInfo;
    ShowDrawingInfo(info, 400, 4015, 4001, -1);
    ASSERT_EQ(m_pane->GetDescription(), info);
    delete info;
    EXPECT_EQ(m_pane->GetDescription(), nullptr);
    EXPECT_EQ(m_pane->GetTemplateId(), 0u);
    // Repainting afterwards touches nothing that went.
    m_pane->Refresh();
    // A description is not forgotten for another one that goes.
    CCountingInfo other;
    ShowDrawingInfo(&other, 402, 4015, 4001, -1);
    CCountingInfo stranger;
    m_pane->ForgetDescription(&stranger);
    EXPECT_EQ(m_pane->GetDescription(), &other);
    // A null description forgets without repainting.
    other.m_calls.clear();
    m_pane->ShowDrawingInfo(nullptr, 0, 0, 0, 0);
    EXPECT_EQ(m_pane->GetDescription(), nullptr);
    EXPECT_EQ(other.m_calls, "");
}

TEST_F(HelpPane, TheTextsOfADescriptionThatGoesLeaveThePane)
{
    auto* info = new CCountingInfo;
    ShowDrawingInfo(info, 400, 4015, 4001, 17);
    ProcessTestEvents();
    const auto rowText = [&](int row) {
        CString text;
        m_pane->GetRowView(row)->GetDlgItemText(IDC_QV_HELP_TEXT, text);
        return text;
    };
    ASSERT_FALSE(rowText(2).IsEmpty());
    // The last form closes: its title and help text go with it, at once
    // and after any later repaint.
    delete info;
    for (const bool repainted : {false, true}) {
        SCOPED_TRACE(repainted ? "repainted" : "at once");
        if (repainted) {
            m_pane->Refresh();
            ProcessTestEvents();
        }
        EXPECT_EQ(rowText(1), "");
        EXPECT_EQ(rowText(2), "");
    }
    // A new description fills the rows again.
    CCountingInfo next;
    ShowDrawingInfo(&next, 401, 4015, 4001, -1);
    EXPECT_EQ(rowText(2), "Bjelke på to søyler: æ ø å og Æ Ø Å");
}

TEST(HelpPaneRows, ResizedRowsKeepTheirProportions)
{
    const struct {
        int current[3];
        int total;
        int expected[3];
    } cases[] = {
        {{300, 20, 80}, 800, {600, 40, 160}},
        {{300, 20, 80}, 200, {150, 10, 40}},
        {{0, 0, 0}, 600, {400, 40, 160}},
        {{0, 0, 0}, 30, {20, 10, 10}},
    };
    for (const auto& c : cases) {
        int heights[3] = {};
        CHelpDockingWnd::ProportionalHeights(c.current, c.total, heights);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(heights[row], c.expected[row]) << c.total << " row " << row;
    }
}

TEST_F(HelpPane, SavedRowHeightsAreAppliedOnceAndKeptWhenThePaneGoes)
{
    CAppUserFile().WriteString("Oppsett1", "Deling", "150,30,120");
    m_pane->RestoreRowHeights();
    ProcessTestEvents();
    // The saved heights; the last row takes what the pane has beyond them.
    EXPECT_EQ(RowHeight(0), 150);
    EXPECT_EQ(RowHeight(1), 30);
    EXPECT_GE(RowHeight(2), 120 - 3);
    // Only once.
    CAppUserFile().WriteString("Oppsett1", "Deling", "10,10,280");
    m_pane->RestoreRowHeights();
    ProcessTestEvents();
    EXPECT_EQ(RowHeight(0), 150);
    EXPECT_EQ(RowHeight(1), 30);

    const int heights[3] = {RowHeight(0), RowHeight(1), RowHeight(2)};
    m_pane->DestroyWindow();
    CString saved;
    CAppUserFile().ReadString("Oppsett1", "Deling", "", saved);
    CString expected;
    expected.Format("%d,%d,%d", heights[0], heights[1], heights[2]);
    EXPECT_EQ(saved, expected);
    m_pane = nullptr;
    m_program.m_main->SetHelpPane(nullptr);
}

TEST_F(HelpPane, TheHelpPaneCommandShowsAndHidesThePane)
{
    EXPECT_TRUE(m_pane->IsWindowVisible());
    m_program.m_main->SendMessage(WM_COMMAND, ID_QV_HELP_PANE);
    EXPECT_FALSE(m_pane->IsWindowVisible());
    m_program.m_main->SendMessage(WM_COMMAND, ID_QV_HELP_PANE);
    EXPECT_TRUE(m_pane->IsWindowVisible());
}

namespace {

// A main frame that docks its help pane while it is created, as the
// programs' main frames do.
class CPaneMainFrame : public CQvMDIFrameWnd {
public:
    CHelpDockingWnd m_wndHelpPane;
    int m_paneWidth = 260;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CQvMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        m_wndHelpPane.SetBarWidth(m_paneWidth);
        if (m_wndHelpPane.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, IDW_HELP_PANE)) {
            m_wndHelpPane.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
            DockControlBar(&m_wndHelpPane, AFX_IDW_DOCKBAR_RIGHT);
            ShowBar(&m_wndHelpPane, TRUE);
            SetHelpPane(&m_wndHelpPane);
            m_wndHelpPane.RestoreRowHeights();
        }
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaneMainFrame, CQvMDIFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

} // namespace

TEST(HelpPaneDocked, APaneDockedAsTheMainWindowIsCreatedTakesItsWidth)
{
    auto* frame = new CPaneMainFrame;
    FormProgram program(frame);
    for (const CSize size : {CSize(1000, 700), CSize(1400, 900), CSize(700, 500)}) {
        frame->MoveWindow(0, 0, size.cx, size.cy);
        ProcessTestEvents();
        CRect rect;
        frame->m_wndHelpPane.GetWindowRect(&rect);
        EXPECT_EQ(rect.Width(), 260) << size.cx;
        EXPECT_GT(rect.Height(), size.cy / 2) << size.cx;
    }
    SaveWindowPicture(frame->m_hWnd, TestOutputFolder() + "/help-pane-docked.png");
    frame->SetHelpPane(nullptr);
}

// Docked at a side of a shown main window, the pane takes the width it
// asks for, whether it docks before or after the window is shown.
TEST(HelpPaneDocked, TakesItsWidthAtTheSideOfTheMainWindow)
{
    for (const bool shownFirst : {false, true}) {
        SCOPED_TRACE(shownFirst ? "docked into a shown window" : "docked before the window shows");
        FormProgram program;
        CQvMDIFrameWnd* main = program.m_main;
        main->MoveWindow(0, 0, 1000, 700);
        if (shownFirst) {
            main->ShowWindow(SW_SHOW);
            ProcessTestEvents();
        }
        auto* pane = new CHelpDockingWnd;
        ASSERT_TRUE(pane->Create(main, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, IDW_HELP_PANE));
        pane->m_bAutoDelete = TRUE;
        main->EnableDocking(CBRS_ALIGN_ANY);
        pane->EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
        main->DockControlBar(pane, AFX_IDW_DOCKBAR_RIGHT);
        main->ShowBar(pane, TRUE);
        main->ShowWindow(SW_SHOW);
        ProcessTestEvents();

        CRect rect;
        pane->GetWindowRect(&rect);
        EXPECT_EQ(rect.Width(), 260);
        EXPECT_GT(rect.Height(), 400);
        CRect frame;
        main->GetWindowRect(&frame);
        EXPECT_LE(rect.right, frame.right);
        EXPECT_GE(rect.left, frame.left + frame.Width() / 2);
    }
}

namespace {

// A description with a help text wider than a narrow pane, that takes two
// or three lines there.
class CLongTextInfo : public CTegneInfo {
public:
    void ShowHelpText(CWnd* window) override
    {
        window->SetWindowText("Avstand fra fundamentets kant til søylens senter; æ ø å.");
    }
};

} // namespace

// The rows are as wide as the pane: none scrolls sideways, empty or with a
// sketch and texts, in a narrow pane or a wide one, and the help text
// wraps to the width of its row.
TEST(HelpPaneDocked, NoRowScrollsSidewaysAndTheTextWrapsToTheRow)
{
    for (const int width : {160, 260}) {
        auto* frame = new CPaneMainFrame;
        frame->m_paneWidth = width;
        FormProgram program(frame);
        // Rows too low for their form first, then high enough.
        frame->MoveWindow(0, 0, 1000, 150);
        ProcessTestEvents();
        frame->MoveWindow(0, 0, 1000, 700);
        ProcessTestEvents();
        CHelpDockingWnd& pane = frame->m_wndHelpPane;
        CRect paneRect;
        pane.GetWindowRect(&paneRect);
        ASSERT_EQ(paneRect.Width(), width);
        CLongTextInfo info;
        for (const bool shown : {false, true}) {
            SCOPED_TRACE(testing::Message() << (shown ? "texts, " : "empty, ") << width);
            if (shown) {
                ShowDrawingInfo(&info, 400, 4015, 4001, -1);
                ProcessTestEvents();
            }
            for (int row = 0; row < 3; ++row) {
                CWnd* view = pane.GetRowView(row);
                ASSERT_NE(view, nullptr);
                EXPECT_FALSE(view->GetStyle() & WS_HSCROLL) << row;
                EXPECT_FALSE(view->GetStyle() & WS_VSCROLL) << row;
                CRect client;
                view->GetClientRect(&client);
                EXPECT_LE(client.Width(), width) << row;
                EXPECT_GT(client.Width(), width / 2) << row;
                if (row == 0)
                    continue;
                CWnd* text = view->GetDlgItem(IDC_QV_HELP_TEXT);
                ASSERT_NE(text, nullptr);
                CRect rect;
                text->GetWindowRect(&rect);
                EXPECT_EQ(rect.Width(), client.Width()) << row;
            }
            if (shown) {
                EXPECT_TRUE(TestTextFits(pane.GetRowView(1)->GetDlgItem(IDC_QV_HELP_TEXT)->m_hWnd));
            }
        }
        if (width == 160)
            SaveWindowPicture(frame->m_hWnd, TestOutputFolder() + "/help-pane-160.png");
        frame->SetHelpPane(nullptr);
    }
}
