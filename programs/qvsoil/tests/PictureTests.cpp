// Pictures of the program's windows for a reader's eye: for each model the
// main window showing each load, geometry and combination form with its
// sketch in the help pane and the model's figure below, and the print
// contents dialog. Saved under the test output folder.
#include "SoilProgram.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/dialog/CEdit.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsoil/CGeot3WaySplitter.h"
#include "programs/qvsoil/CGeotTreeControlView.h"
#include "programs/qvsoil/CGeotekUtsDlg.h"
#include "programs/qvsoil/SoilShellIds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Appends the item, its later siblings and all their descendants, a parent before its children.
// The loop goes along the siblings and the recursion goes down, and a null item ends both, so an
// empty tree adds nothing.
void Collect(CTreeItemRef item, std::vector<CTreeItemRef>& items)
{
    for (; !item.IsNull(); item = item.GetNextSibling()) {
        items.push_back(item);
        Collect(item.GetChild(), items);
    }
}

} // namespace

TEST_F(SoilProgram, PicturesOfTheInputFormsWithTheirSketchesAndFigures)
{
    ASSERT_TRUE(Start());
    // The class names of the forms to picture; a tree item that leads to another view is passed
    // over below.
    const std::set<std::string> forms = {"CLastStotteView",  "CLastFundView",      "CLastStripeView",
                                         "CGStotteProblemView", "CGFundamentProblemView", "CKombGeoAlfaView",
                                         "CKombGeoResultView", "CBerLastGeoAlfaView"};
    const struct {
        UINT command;
        const char* name;
    } models[] = {{ID_QVSOIL_MODEL_WALL, "mur"}, {ID_QVSOIL_MODEL_FOOTING, "fundament"}, {ID_QVSOIL_MODEL_STRIP, "stripe"}};
    for (const auto& model : models) {
        Command(model.command);
        CGeot3WaySplitter* workspace = ActiveWorkspace();
        ASSERT_NE(workspace, nullptr);
        MainFrame()->MoveWindow(0, 0, 1200, 800);
        MainFrame()->MDIMaximize(workspace);
        // Widens the tree's column to 260; RecalcLayout then lays the panes out by the new width.
        workspace->GetOuterSplitter().SetColumnInfo(0, 260, 10);
        workspace->GetOuterSplitter().RecalcLayout();
        CTreeCtrlEx& tree = ActiveTree()->GetTreeCtrlEx();
        // A new load case and combination, their names taken as offered.
        for (const UINT command : {ID_GT_NEW_LOAD_CASE, ID_GT_NEW_COMBINATION}) {
            Command(command);
            Process();
            // If the command opened a label for editing, Return accepts the offered name and ends
            // the edit before the next command is sent.
            if (CEdit* edit = tree.GetEditControl())
                PressTestKey(edit->m_hWnd, VK_RETURN);
            Process();
        }
        // With this style the tree would collapse one branch as another is selected, and the
        // clicks below would undo the expansion.
        tree.ModifyStyle(TVS_SINGLEEXPAND, 0);
        std::vector<CTreeItemRef> items;
        Collect(tree.GetRootItem(), items);
        for (const CTreeItemRef& item : items)
            tree.Expand(item.GetHandle(), TVE_EXPAND);
        // Collected afresh, so that any children that came with the expansion are in the list too.
        items.clear();
        Collect(tree.GetRootItem(), items);
        int shown = 0;
        for (const CTreeItemRef& item : items) {
            const CQvChangeView* place = item.GetDescriptor();
            const CRuntimeClass* form = place ? place->GetViewClass() : nullptr;
            if (!form || !forms.count(form->m_lpszClassName))
                continue;
            CRect rect;
            tree.EnsureVisible(item.GetHandle());
            Process();
            // The item's rectangle is to be had only while the item is visible, hence
            // EnsureVisible first. TRUE asks for the rectangle of the text alone, so its centre
            // lies on the label and not on the expand button.
            if (!item.GetItemRect(&rect, TRUE))
                continue;
            ClickTestMouse(tree.m_hWnd, rect.CenterPoint());
            Process();
            // The click must have brought up exactly the class the item names; a class derived
            // from it would fail.
            EXPECT_EQ(workspace->GetFirstRightView()->GetRuntimeClass(), form);
            // The number starts at 0 for each model and keeps pictures of the same form apart: the
            // first could be "Skjema mur CLastStotteView 0", the next ends in 1.
            const std::string name = std::string("Skjema ") + model.name + " " + form->m_lpszClassName + " " +
                                     std::to_string(shown++);
            WindowPicture(MainFrame(), name.c_str());
        }
        // Without this a tree in which no item matched would pass with no picture taken.
        EXPECT_GE(shown, 2);
        // Set up before the command, because Command does not return while the modal dialog is
        // open. The picture is taken from inside the modal loop, and IDCANCEL then ends the dialog
        // so that the test can go on.
        WhenModalLoopRuns([&] {
            if (auto* dialog = OpenDialog<CGeotekUtsDlg>()) {
                WindowPicture(dialog, (std::string("Utskrift ") + model.name).c_str());
                dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
            }
        });
        Command(ID_QV_PRINT_CONTENTS);
    }
}
