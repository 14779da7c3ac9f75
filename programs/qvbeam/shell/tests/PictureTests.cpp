// Pictures of the beam design program for the eye: the main window with
// both tool bars and the help pane, "Beregningsmodell", and a designed
// beam with both concrete branches of its tree open.
#include "BeamProgram.h"

#include "framework/model/QvCommandIds.h"
#include "platform/base/StandardIds.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/window/WinMessages.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/shell/BeamShellResources.h"
#include "programs/qvbeam/shell/CMainFrame.h"
#include "programs/qvbeam/ui/CModelDlg.h"
#include "programs/qvbeam/ui/CQvBeamDoc.h"
#include "programs/qvbeam/ui/CQvBetBjelkeTreeCView.h"
#include "statics/ui/StaticsUiResources.h"

#include <string>

namespace {

using BeamPictures = BeamProgram;

// Pending painting and events are worked off before the picture is taken, so that the file holds
// what the window shows after the last step. The caller checks the result, which is that of
// SaveWindowPicture.
bool Save(CWnd& window, const std::string& name)
{
    window.UpdateWindow();
    ProcessTestEvents();
    return SaveWindowPicture(window.m_hWnd, TestOutputFolder() + "/" + name.c_str());
}

} // namespace

TEST_F(BeamPictures, TheMainWindowTheModelDialogAndTheTreeOfADesignedBeam)
{
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(0, 0, 1200, 820);
    Process();
    EXPECT_TRUE(Save(*MainFrame(), "qvbeam-uten-dokument.png"));

    // Stays false if the modal loop never runs. It also does if the dialog is not the expected
    // one, since a failed ASSERT inside the lambda leaves only the lambda and not the test.
    bool asked = false;
    // Set up before the command is sent: the dialog runs its own loop inside Command, so nothing
    // after that call happens until the dialog has closed.
    WhenModalLoopRuns([&] {
        auto* dialog = OpenDialog<CModelDlg>();
        ASSERT_NE(dialog, nullptr);
        asked = true;
        EXPECT_TRUE(TestTextFits(dialog->m_hWnd));
        EXPECT_TRUE(Save(*dialog, "qvbeam-beregningsmodell.png"));
        // Cancelling ends the modal loop and lets Command return with no model chosen here; the
        // document is made by NewDocument below.
        dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    Command(ID_FILE_NEW);
    EXPECT_TRUE(asked);

    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    // Options and design mode must be in place before Calculate, which works with them.
    ChooseOptions({1, 0, 1, 1, 1, 1, 1}, BB_MODE_DESIGN);
    Calculate();
    Enlarge();
    // Both concrete branches open.
    for (const char* branch : {"Armering", "Kapasitetskontroll"}) {
        CTreeItemRef item = Find({"Dimensjonering av rarizevideza", branch});
        ASSERT_FALSE(item.IsNull()) << branch;
        Items().Expand(item.GetHandle(), TVE_EXPAND);
    }
    Command(ID_BJ_MATERIAL);
    Process();
    EXPECT_TRUE(Save(*MainFrame(), "qvbeam-hovedvindu.png"));
    EXPECT_TRUE(Save(*Tree(), "qvbeam-tre.png"));
}
