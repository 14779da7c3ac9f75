// The framework's main frame and status bar: status texts up to their last
// line feed, texts from the string table and given directly, the frames
// the application finds by kind, and the window placement.
#include "framework/model/CAppUserFile.h"
#include "framework/app/CVrkWinApp.h"
#include "framework/ui/CQvMDIChildWnd.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "platform/window/CView.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT IDR_MAINFRAME = 2;
constexpr UINT ID_CUT = 57635;

const StringTableEntry kTexts[] = {
    {IDR_MAINFRAME, "Rammeprogram"},
    {ID_CUT, "Klipp ut utvalget og legg det på utklippstavlen\nKlipp ut"},
    {40001, "Første del\nandre del\nverktøytips"},
};

const MenuTemplateItem kMenu[] = {
    {0, MF_POPUP, 0, "&Fil"},
    {1, 0, ID_APP_EXIT, "&Avslutt"},
};

const UINT kIndicators[] = {ID_SEPARATOR};

class MainFrame : public testing::Test {
protected:
    MainFrame()
    {
        CStringTableRegistry::Register(kTexts);
        RegisterMenuResource(IDR_MAINFRAME, kMenu);
        m_main = new CQvMDIFrameWnd;
        EXPECT_TRUE(m_main->LoadFrame(IDR_MAINFRAME));
        EXPECT_TRUE(m_main->CreateStatusBar(kIndicators, 1));
        m_app.m_pMainWnd = m_main;
    }
    ~MainFrame() override
    {
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->DestroyWindow();
        CStringTableRegistry::Unregister(kTexts);
    }

    CString Pane() { return m_main->GetStatusBar().GetPaneText(0); }

    CVrkWinApp m_app{3, 1, 4};
    CQvMDIFrameWnd* m_main = nullptr;
};

} // namespace

TEST_F(MainFrame, StatusTextsShowUpToTheirLastLineFeed)
{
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
    m_main->SetMessageText(40001, 0, TRUE);
    EXPECT_EQ(Pane(), "Første del");
    // A text of its own, with string id 0.
    m_main->SetMessageText(0, reinterpret_cast<LPARAM>("Lager utskrift..."), TRUE);
    EXPECT_EQ(Pane(), "Lager utskrift...");
    // lParam 1 is no text.
    m_main->SetMessageText(ID_CUT, 1, TRUE);
    EXPECT_EQ(Pane(), "Klipp ut utvalget og legg det på utklippstavlen");
}

TEST_F(MainFrame, TheMainWindowsTitleHoldsNoDocumentName)
{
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
    ASSERT_TRUE(pane->Create(nullptr, "Rute", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), child, AFX_IDW_PANE_FIRST));

    EXPECT_EQ(CQvWinApp::FindFrameOfKind(pane, QV_FRAME_SELF), pane);
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(pane, QV_FRAME_CHILD), child);
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(pane, QV_FRAME_MAIN), m_main);
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(child, QV_FRAME_CHILD), child);
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(pane, QV_FRAME_OUTERMOST), m_main);
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(m_main, QV_FRAME_OUTERMOST), m_main);
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(pane, QV_FRAME_GRAPHIC), nullptr);
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(pane, 9), nullptr);
    EXPECT_EQ(CQvWinApp::FindFrameOfKind(nullptr, QV_FRAME_MAIN), nullptr);
    child->DestroyWindow();
}

TEST_F(MainFrame, PlacementIsKeptInTheUserSettings)
{
    m_main->MoveWindow(30, 40, 600, 400);
    m_main->SaveWindowPlacement();
    WINDOWPLACEMENT saved{};
    ASSERT_TRUE(CAppUserFile().ReadMainWindowPlacement(saved));
    EXPECT_EQ(saved.rcNormalPosition.right - saved.rcNormalPosition.left, 600);

    // Saved minimised after being maximised: it comes back maximised.
    saved.showCmd = SW_SHOWMINIMIZED;
    saved.flags = WPF_RESTORETOMAXIMIZED;
    CAppUserFile().WriteMainWindowPlacement(saved);
    m_app.m_nCmdShow = SW_SHOWNORMAL;
    m_main->RestoreWindowPlacement();
    EXPECT_EQ(m_app.m_nCmdShow, SW_SHOWMAXIMIZED);
    // An entry of fewer than eleven numbers changes nothing.
    CAppUserFile().WriteString("Oppsett", "Vindu", "1,2,3");
    m_app.m_nCmdShow = SW_SHOWNORMAL;
    m_main->RestoreWindowPlacement();
    EXPECT_EQ(m_app.m_nCmdShow, SW_SHOWNORMAL);
}
