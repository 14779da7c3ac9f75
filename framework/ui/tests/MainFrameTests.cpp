// The framework's main frame and status bar: status texts up to their last
// line feed, texts from the string table and given directly, the frames
// the application finds by kind, and the window placement.
#include "framework/model/CAppUserFile.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvIntlSource.h"
#include "framework/model/QvCommandIds.h"
#include "platform/app/CCmdUI.h"
#include "platform/gdi/CBrush.h"
#include "platform/window/WinMessages.h"
#include "framework/app/CVrkWinApp.h"
#include "framework/ui/CQvMDIChildWnd.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "platform/window/CView.h"
#include "platform/window/WindowPeer.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Runs a real MDI main frame and checks the effects of its commands, messages and saved settings.
// The fixture registers the texts and the menu first, then loads the frame under the same id and
// hands it to the application object as its main window. The tests act on the frame or the
// application and read the result back from status pane 0, a command update probe, the
// application's show command or the user settings. At the end the window is destroyed before its
// texts are unregistered.
constexpr UINT IDR_MAINFRAME = 2;
constexpr UINT ID_CUT = 57635;

// The number of line feeds matters. The text of 40001 has two, so cutting at the first and cutting
// at the last give different results.
const StringTableEntry kTexts[] = {
    {IDR_MAINFRAME, "Rammeprogram"},
    {ID_CUT, "Klipp ut utvalget og legg det på utklippstavlen\nKlipp ut"},
    {40001, "Første del\nandre del\nverktøytips"},
};

const MenuTemplateItem kMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_APP_EXIT, "&Avslutt"},
};

// A single separator gives the status bar one pane, the one at index 0 that Pane() reads.
const UINT kIndicators[] = {ID_SEPARATOR};

class MainFrame : public testing::Test {
protected:
    MainFrame()
    {
        // The texts and the menu must be registered before LoadFrame, which is given the id they
        // are registered under.
        CStringTableRegistry::Register(kTexts);
        RegisterMenuResource(IDR_MAINFRAME, kMenu);
        m_main = new CQvMDIFrameWnd;
        EXPECT_TRUE(m_main->LoadFrame(IDR_MAINFRAME));
        EXPECT_TRUE(m_main->CreateStatusBar(kIndicators, 1));
        // The destructor reaches the window through this pointer, not through m_main, so a test
        // that clears it also leaves out the DestroyWindow call.
        m_app.m_pMainWnd = m_main;
    }
    ~MainFrame() override
    {
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        // Taken out so that the next test's fixture can register the same table afresh. The menu
        // has no such step and is simply registered again.
        CStringTableRegistry::Unregister(kTexts);
    }

    CString Pane() { return m_main->GetStatusBar().GetPaneText(0); }

    // The caller destroys the child. EXPECT_TRUE only records a failed Create, so the pointer is
    // returned in that case too.
    CQvMDIChildWnd* NewChild(const CRect& rect)
    {
        auto* child = new CQvMDIChildWnd;
        EXPECT_TRUE(child->Create(nullptr, "Barn", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, rect, m_main));
        return child;
    }

    // Whether the main frame's update handler enables the command.
    bool Enabled(UINT id)
    {
        // Catches the answer the frame's handler gives through Enable. The flag starts out true,
        // so it stays true if nothing calls Enable, and after several calls the last one counts.
        struct Probe : CCmdUI {
            void Enable(BOOL on) override
            {
                CCmdUI::Enable(on);
                m_enabled = on != FALSE;
            }
            bool m_enabled = true;
        } probe;
        probe.m_nID = id;
        probe.DoUpdate(m_main, TRUE);
        return probe.m_enabled;
    }

    // As a member, the application is still alive while the destructor's body uses it to find the
    // main window.
    CVrkWinApp m_app{3, 1, 4};
    CQvMDIFrameWnd* m_main = nullptr;
};

} // namespace

TEST_F(MainFrame, StatusTextsShowUpToTheirLastLineFeed)
{
    // Covers no line feed, one, two, and an empty text. Only the part after the last line feed
    // goes, so in the third case the pane still holds a line feed of its own.
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {
        {"Klipp ut utvalget og legg det på utklippstavlen", "Klipp ut utvalget og legg det på utklippstavlen"},
        {"Beregn\nBeregning", "Beregn"},
        {"Første del\nandre del\nverktøytips", "Første del\nandre del"},
        {"", ""},
    };
    for (const auto& c : cases) {
        m_main->GetStatusBar().SetWindowText(c.given);
        EXPECT_EQ(Pane(), c.shown) << c.given;
    }

    // Texts from the string table, through the application.
    m_app.ShowStatusMessage(ID_CUT, 0, true);
    EXPECT_EQ(Pane(), "Klipp ut utvalget og legg det på utklippstavlen");
    // Through the string table only the first line is left, while the same text set directly on
    // the status bar above kept two.
    m_main->SetMessageText(40001, 0, TRUE);
    EXPECT_EQ(Pane(), "Første del");
    // A text of its own, with string id 0.
    m_main->SetMessageText(0, reinterpret_cast<LPARAM>("Lager utskrift..."), TRUE);
    // With string id 0, lParam carries a pointer to the text itself.
    EXPECT_EQ(Pane(), "Lager utskrift...");
    // lParam 1 is no text.
    m_main->SetMessageText(ID_CUT, 1, TRUE);
    // The 1 must not be followed as a pointer. The text of the string id is shown, as if lParam
    // were 0.
    EXPECT_EQ(Pane(), "Klipp ut utvalget og legg det på utklippstavlen");
}

// The entries of the window menu's list of windows have no text of their
// own: the class library's tells what they do.
TEST_F(MainFrame, TheListedWindowsOfTheWindowMenuTellWhatTheyDo)
{
    // The first and the fourth entry are tried, so the shared text cannot hang on the first id
    // alone. Neither id is in kTexts.
    for (const UINT entry : {AFX_IDM_FIRST_MDICHILD, AFX_IDM_FIRST_MDICHILD + 3}) {
        m_main->SendMessage(WM_SETMESSAGESTRING, entry);
        EXPECT_EQ(Pane(), "Aktiver dette vinduet") << entry;
    }
}

TEST_F(MainFrame, TheMainWindowsTitleHoldsNoDocumentName)
{
    // With this style bit a frame adds the document's name to its title.
    EXPECT_FALSE(m_main->GetStyle() & FWS_ADDTOTITLE);
    EXPECT_EQ(CQvMDIFrameWnd::GetMainFrame(), m_main);
}

TEST_F(MainFrame, FramesAreFoundByKind)
{
    auto* child = new CQvMDIChildWnd;
    ASSERT_TRUE(child->Create(nullptr, "Barn", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                              m_main));
    CWnd paneWindow; // a plain window's object is its owner's to free
    CWnd* pane = &paneWindow;
    // Builds the parent chain that the searches below climb: pane, then child, then main frame.
    ASSERT_TRUE(pane->Create(nullptr, "Rute", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), child, AFX_IDW_PANE_FIRST));

    // The first kind gives back the window itself, even though the pane is no frame.
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(pane, QV_FRAME_SELF), pane);
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(pane, QV_FRAME_CHILD), child);
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(pane, QV_FRAME_MAIN), m_main);
    // The search starts at the given window, so a child frame finds itself rather than something
    // above it.
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(child, QV_FRAME_CHILD), child);
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(pane, QV_FRAME_OUTERMOST), m_main);
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(m_main, QV_FRAME_OUTERMOST), m_main);
    // No window in the chain is of this kind, and the next kind is not a known one. Both searches
    // end in null, not in the nearest frame.
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(pane, QV_FRAME_GRAPHIC), nullptr);
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(pane, 9), nullptr);
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(nullptr, QV_FRAME_MAIN), nullptr);
    // Destroying the child also destroys the pane's window, while paneWindow, the object for it,
    // is still in scope.
    child->DestroyWindow();
}

TEST_F(MainFrame, PlacementIsKeptInTheUserSettings)
{
    m_main->MoveWindow(30, 40, 600, 400);
    m_main->SaveWindowPlacement();
    WINDOWPLACEMENT saved{};
    ASSERT_TRUE(CAppUserFile().ReadMainWindowPlacement(saved));
    // Comparing the distance between the edges leaves out where the window was placed: 630 - 30
    // gives the 600 asked for.
    EXPECT_EQ(saved.rcNormalPosition.right - saved.rcNormalPosition.left, 600);

    // Saved minimised after being maximised: it comes back maximised.
    saved.showCmd = SW_SHOWMINIMIZED;
    saved.flags = WPF_RESTORETOMAXIMIZED;
    CAppUserFile().WriteMainWindowPlacement(saved);
    // Set back before the restore, so that the value checked afterwards must come from the saved
    // entry.
    m_app.m_nCmdShow = SW_SHOWNORMAL;
    m_main->RestoreWindowPlacement();
    EXPECT_EQ(m_app.m_nCmdShow, SW_SHOWMAXIMIZED);
    // An entry of fewer than eleven numbers changes nothing.
    CAppUserFile().WriteString("Oppsett", "Vindu", "1,2,3");
    m_app.m_nCmdShow = SW_SHOWNORMAL;
    m_main->RestoreWindowPlacement();
    EXPECT_EQ(m_app.m_nCmdShow, SW_SHOWNORMAL);
}

TEST_F(MainFrame, APlacementFromTheSettingsShowsTheWindowOnTheScreen)
{
    const CRect screen = vkalo::peer::PeerScreenRect();
    // The eleven numbers follow the fields of WINDOWPLACEMENT: length, flags, show command, the
    // minimised and maximised points, then left, top, right and bottom. The first rectangle is
    // 200000 wide and far off the screen. The second spans the whole int range, so its width,
    // 4294967295, does not fit in an int. The third has show command 100000, which is none of the
    // known ones, and lies wholly to the left.
    const struct {
        const char* saved;
        int cmdShow;
    } cases[] = {
        {"44,0,1,0,0,0,0,100000,100000,300000,300000", SW_SHOWNORMAL},
        {"44,0,0,0,0,0,0,-2147483648,-2147483648,2147483647,2147483647", SW_SHOWNORMAL}, // saved hidden
        {"44,0,100000,0,0,0,0,-100000,50,-99000,650", SW_SHOWNORMAL},
        {"44,0,3,0,0,0,0,100000,100000,300000,300000", SW_SHOWMAXIMIZED},
    };
    for (const auto& c : cases) {
        CAppUserFile().WriteString("Oppsett", "Vindu", c.saved);
        m_app.m_nCmdShow = SW_SHOWNORMAL;
        m_main->RestoreWindowPlacement();
        EXPECT_EQ(m_app.m_nCmdShow, c.cmdShow) << c.saved;
        WINDOWPLACEMENT placement{};
        // Asks the window itself, since the restore must move it and not only set the
        // application's show command.
        ASSERT_TRUE(m_main->GetWindowPlacement(&placement));
        const CRect normal(placement.rcNormalPosition);
        CRect shared;
        // IntersectRect gives FALSE for an empty overlap, so part of the window must be on the
        // screen. The two size checks below keep it from being larger than the screen.
        EXPECT_TRUE(shared.IntersectRect(normal, screen)) << c.saved;
        EXPECT_LE(normal.Width(), screen.Width()) << c.saved;
        EXPECT_LE(normal.Height(), screen.Height()) << c.saved;
    }
}

TEST_F(MainFrame, AWindowSavedMinimisedComesBackAsItWasBefore)
{
    WINDOWPLACEMENT saved{};
    saved.length = sizeof saved;
    saved.rcNormalPosition = {10, 20, 610, 420};
    const struct {
        // The flags alone decide here, as both cases are saved minimised: with the flag the window
        // comes back maximised, without it restored.
        UINT flags;
        UINT expected;
    } cases[] = {{WPF_RESTORETOMAXIMIZED, SW_SHOWMAXIMIZED}, {0, SW_RESTORE}};
    for (const auto& c : cases) {
        saved.showCmd = SW_SHOWMINIMIZED;
        saved.flags = c.flags;
        CAppUserFile().WriteMainWindowPlacement(saved);
        m_app.m_nCmdShow = SW_SHOWNORMAL;
        m_main->RestoreWindowPlacement();
        EXPECT_EQ(m_app.m_nCmdShow, static_cast<int>(c.expected)) << c.flags;
    }
    // A show command given at start-up stays.
    m_app.m_nCmdShow = SW_SHOWMINIMIZED;
    // The entry is still the loop's last one, which gave SW_RESTORE when the application started
    // from SW_SHOWNORMAL.
    m_main->RestoreWindowPlacement();
    EXPECT_EQ(m_app.m_nCmdShow, SW_SHOWMINIMIZED);
}

TEST_F(MainFrame, CascadingMovesTheChildrenAndKeepsTheirSizes)
{
    m_main->MoveWindow(0, 0, 1000, 700);
    m_main->ShowWindow(SW_SHOW);
    CQvMDIChildWnd* first = NewChild(CRect(300, 200, 600, 400));
    CQvMDIChildWnd* second = NewChild(CRect(100, 150, 350, 300));
    CRect before1;
    CRect before2;
    first->GetWindowRect(&before1);
    second->GetWindowRect(&before2);
    EXPECT_TRUE(Enabled(ID_WINDOW_CASCADE));
    m_main->SendMessage(WM_COMMAND, ID_WINDOW_CASCADE);
    // The arrange command is back at 0 once cascading is done, and the plain move further down
    // then does change the child's size.
    EXPECT_EQ(m_main->GetArrangeCommand(), 0u);
    CRect after1;
    CRect after2;
    first->GetWindowRect(&after1);
    second->GetWindowRect(&after2);
    // The children are 300 by 200 and 250 by 150, different on purpose, so a cascade that gave
    // them one common size would show.
    EXPECT_EQ(after1.Size(), before1.Size());
    EXPECT_EQ(after2.Size(), before2.Size());
    EXPECT_NE(after1.TopLeft(), before1.TopLeft());
    // Neighbours in the cascade lie 24 apart. The absolute value leaves open which child comes
    // first.
    EXPECT_EQ(std::abs(after1.left - after2.left), 24);

    // Other moves resize as asked.
    first->MoveWindow(0, 0, 200, 100);
    first->GetWindowRect(&after1);
    EXPECT_EQ(after1.Size(), CSize(200, 100));

    // "&Overlappet" waits while a child is maximised; the others do not.
    m_main->MDIActivate(second);
    m_main->MDIMaximize(second);
    ProcessTestEvents();
    EXPECT_FALSE(Enabled(ID_WINDOW_CASCADE));
    EXPECT_TRUE(Enabled(ID_WINDOW_TILE_HORZ));
    EXPECT_TRUE(Enabled(ID_WINDOW_ARRANGE));
    m_main->MDIRestore(second);
    EXPECT_TRUE(Enabled(ID_WINDOW_CASCADE));
    second->DestroyWindow();
    first->DestroyWindow();
}

TEST_F(MainFrame, ChangedRegionalSettingsReloadTheNumberFormat)
{
    CQvFixedIntlSource regional;
    regional.Set("sDecimal", ",");
    CQvCountrySettings& country = CQvCountrySettings::Instance();
    // The settings keep using this source after the call: later changes to regional are seen at
    // the next reload.
    country.SetSource(&regional);
    ASSERT_EQ(country.GetDecimalSeparator(), ',');

    regional.Set("sDecimal", ".");
    m_main->SendMessage(WM_WININICHANGE, 0, reinterpret_cast<LPARAM>("Windows"));
    // The new separator is not picked up until a reload, and a change notice for another section
    // does not cause one.
    EXPECT_EQ(country.GetDecimalSeparator(), ',');
    m_main->SendMessage(WM_WININICHANGE, 0, reinterpret_cast<LPARAM>("Intl"));
    EXPECT_EQ(country.GetDecimalSeparator(), '.');
    regional.Set("sDecimal", ",");
    // A notice that names no section counts as a change of everything and reloads too.
    m_main->SendMessage(WM_WININICHANGE, 0, 0);
    EXPECT_EQ(country.GetDecimalSeparator(), ',');
    // The settings object is shared and outlives this test, while regional is a local, so the
    // source must be detached before the function ends.
    country.SetSource(nullptr);
}

TEST_F(MainFrame, FieldBrushesTakeTheApplicationsColours)
{
    const struct {
        HBRUSH handle;
        COLORREF color;
    } cases[] = {
        {m_main->GetHelpTextBrush(), m_app.GetUiColor5()},
        {m_main->GetFieldBrush(), m_app.GetUiColor6()},
        {m_main->GetAltFieldBrush(), m_app.GetUiColor3()},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.handle, nullptr);
        LOGBRUSH logBrush{};
        // Reads the colour back from the brush handle, so the check covers the brush itself and
        // not just the value it was meant to get.
        CBrush::FromHandle(c.handle)->GetLogBrush(&logBrush);
        EXPECT_EQ(logBrush.lbColor, c.color);
        EXPECT_EQ(logBrush.lbStyle, static_cast<UINT>(BS_SOLID));
    }
    EXPECT_EQ(m_app.GetUiColor5(), RGB(255, 255, 147));
    EXPECT_EQ(m_app.GetUiColor3(), RGB(255, 127, 255));
    // Made again: new brushes, all three there.
    EXPECT_TRUE(m_main->CreateFieldBrushes());
    EXPECT_NE(m_main->GetFieldBrush(), nullptr);
    m_main->DeleteFieldBrushes();
    // Even after the delete the getter hands out a brush, so a caller need not create them first.
    EXPECT_NE(m_main->GetAltFieldBrush(), nullptr);
}

TEST_F(MainFrame, HelpCommandsWaitForTheirHelpFile)
{
    const CString path = TestOutputFolder() + "/hovedvindu-hjelp.hlp";
    // A file left by an earlier run would enable the commands too early.
    std::remove(path);
    m_app.m_pszHelpFilePath = path;
    for (UINT id : {ID_QV_HELP_SEARCH, ID_QV_HELP_USING, ID_HELP_INDEX})
        EXPECT_FALSE(Enabled(id)) << id;
    // Opening for writing creates an empty file. That it exists is enough to enable the commands;
    // its content is not looked at.
    std::FILE* file = std::fopen(path, "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    for (UINT id : {ID_QV_HELP_SEARCH, ID_QV_HELP_USING, ID_HELP_INDEX})
        EXPECT_TRUE(Enabled(id)) << id;
    // The application outlives path, so the pointer into it is cleared before the string goes.
    m_app.m_pszHelpFilePath = nullptr;
    std::remove(path);
}
