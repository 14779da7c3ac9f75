// Pictures of the statics program for the eye: the main window without a
// document (menu 2) and with a calculated beam in its workspace (menu 3,
// the tool bars, the tree and the help pane), the tree's context menu open,
// and the print-contents dialog with its pictures.
#include "QvStatProgram.h"

#include "framework/model/QvCommandIds.h"
#include "platform/base/StandardIds.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/window/WinMessages.h"
#include "programs/qvstat/shell/CMainFrame.h"
#include "programs/qvstat/ui/CQvStatBjelkeTreeCView.h"
#include "programs/qvstat/ui/CQvStatDoc.h"
#include "programs/qvstat/ui/CStatBjUtsDial.h"
#include "statics/model/CKombKBRec.h"

#include <string>

namespace {

using QvStatPictures = QvStatProgram;

bool Save(CWnd& window, const std::string& name)
{
    window.UpdateWindow();
    ProcessTestEvents();
    return SaveWindowPicture(window.m_hWnd, TestOutputFolder() + "/" + name.c_str());
}

} // namespace

TEST_F(QvStatPictures, TheMainWindowInBothMenuStatesTheTreesMenuAndThePrintContents)
{
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(0, 0, 1200, 820);
    Process();
    EXPECT_TRUE(Save(*MainFrame(), "qvstat-uten-dokument.png"));

    ASSERT_NE(NewDocument(), nullptr);
    BuildBeam({KB_KIND_ULS, KB_KIND_SLS});
    Calculate();
    Enlarge();
    EXPECT_TRUE(Save(*MainFrame(), "qvstat-hovedvindu.png"));

    // The tree's context menu, open over the window.
    bool shown = false;
    WhenModalLoopRuns([&] {
        shown = !OpenTestMenuItems().empty();
        EXPECT_TRUE(Save(*MainFrame(), "qvstat-tremeny.png"));
        CloseTestMenu(0);
    });
    CRect client;
    Tree()->GetClientRect(&client);
    ClickTestMouse(Tree()->m_hWnd, client.CenterPoint(), {.right = true});
    Process();
    EXPECT_TRUE(shown);

    // "Innhold utskrift".
    bool dialogShown = false;
    WhenModalLoopRuns([&] {
        for (CWnd* window = CWnd::GetFocus(); window; window = window->GetParent()) {
            if (auto* dialog = dynamic_cast<CStatBjUtsDial*>(window)) {
                dialogShown = true;
                EXPECT_TRUE(Save(*dialog, "qvstat-innhold-utskrift.png"));
                dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
                return;
            }
        }
    });
    Command(ID_QV_PRINT_CONTENTS);
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(SaveIconPicture(2, 128, TestOutputFolder() + "/qvstat-ikon.png"));
    EXPECT_TRUE(SaveIconPicture(3, 128, TestOutputFolder() + "/qvstat-dokumentikon.png"));
}
