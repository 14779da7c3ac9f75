// Pictures of the program's windows for a reader's eye: the print contents
// dialog of each model, and the figures and sketches with an element lit.
// Saved under the test output folder.
#include "SoilViewProgram.h"

#include "framework/model/QvCommandIds.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsoil/ui/CBerLastGeoAlfaView.h"
#include "programs/qvsoil/ui/CGFundamentProblemView.h"
#include "programs/qvsoil/ui/CGeoBasGrafView.h"
#include "programs/qvsoil/ui/CGeoTegneInfo.h"
#include "programs/qvsoil/ui/CGeot3WaySplitter.h"
#include "programs/qvsoil/ui/CGeotekUtsDlg.h"
#include "programs/qvsoil/ui/CKombGeoAlfaView.h"
#include "programs/qvsoil/ui/CLastGeoAlfaView.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Each model is chosen by its menu command before the dialog is asked for, so the dialog opens on
// a document of that model. The dialog is modal: the command that opens it does not return until
// it closes. The picture and the closing are therefore handed to WhenModalLoopRuns before that
// command is sent.
TEST_F(SoilProgram, PicturesOfThePrintContentsOfEachModel)
{
    ASSERT_TRUE(Start());
    const struct {
        UINT command;
        const char* name;
    } models[] = {{ID_QVSOIL_MODEL_WALL, "mur"}, {ID_QVSOIL_MODEL_FOOTING, "fundament"}, {ID_QVSOIL_MODEL_STRIP, "stripe"}};
    for (const auto& model : models) {
        Command(model.command);
        // Set only inside the callback. Without it, a dialog that never opened would go unnoticed,
        // since the callback just does nothing when OpenDialog finds none.
        bool shown = false;
        WhenModalLoopRuns([&] {
            if (auto* dialog = OpenDialog<CGeotekUtsDlg>()) {
                shown = true;
                WindowPicture(dialog, (std::string("Utskrift ") + model.name).c_str());
                // Cancel ends the modal loop, which lets the print contents command below return,
                // and it leaves the document's stored checks alone.
                dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
            }
        });
        Command(ID_QV_PRINT_CONTENTS);
        EXPECT_TRUE(shown);
    }
}

TEST_F(SoilProgram, PicturesOfTheFiguresAndOfTheSketchesWithAnElementLit)
{
    ASSERT_TRUE(Start());
    // One focus serves all six sketches of a model. The footing needs a pair, grid 2182 with
    // column 1812, which lights the shear arrows of its capacity sketch. The wall's 1180 is a
    // field alone, the one that lights "tg beta" in its geometry sketch, so its column is -1.
    const struct {
        UINT command;
        const char* name;
        std::vector<const char*> sketches;
        int focus;
        int column;
    } models[] = {
        {ID_QVSOIL_MODEL_WALL, "mur", {"CGStotteTegneInfoGeom", "CGStotteTegneInfoLast", "CGStotteTegneInfoStar",
                                       "CGStotteTegneInfoBerLast", "CGStotteTegneInfoGrunn", "CGStotteTegneInfoKapas"},
         1180, -1},
        {ID_QVSOIL_MODEL_FOOTING, "fundament", {"CGFundamTegneInfoGeom", "CGFundamTegneInfoLast",
                                                "CGFundamTegneInfoStar", "CGFundamTegneInfoBerLast",
                                                "CGFundamTegneInfoGrunn", "CGFundamTegneInfoKapas"},
         2182, 1812},
        {ID_QVSOIL_MODEL_STRIP, "stripe", {"CGStripeTegneInfoGeom", "CGStripeTegneInfoLast", "CGStripeTegneInfoStar",
                                           "CGStripeTegneInfoBerLast", "CGStripeTegneInfoGrunn",
                                           "CGStripeTegneInfoKapas"},
         1200, -1},
    };
    for (const auto& model : models) {
        Command(model.command);
        CGeot3WaySplitter* workspace = ActiveWorkspace();
        ASSERT_NE(workspace, nullptr);
        // A fixed frame size, with the workspace maximized in it, keeps the pictures from
        // depending on the size the window opened with.
        MainFrame()->MoveWindow(0, 0, 1200, 800);
        MainFrame()->MDIMaximize(workspace);
        for (CRuntimeClass* figure : {RUNTIME_CLASS(CGeotekGrafView), RUNTIME_CLASS(CGeotekStabilResultGrafView)}) {
            ASSERT_TRUE(workspace->ReplaceLowerPane(figure, 0, TRUE));
            // Fetched after each replacement, because the pane is then another window than in the
            // round before.
            CWnd* pane = workspace->GetSecondRightView();
            ASSERT_NE(pane, nullptr);
            pane->Invalidate(TRUE);
            // Invalidate only marks the pane for painting. The events must run before the picture
            // is taken, or it could show the pane unpainted.
            ProcessTestEvents();
            EXPECT_TRUE(SaveWindowPicture(pane->m_hWnd, TestOutputFolder() + "/Figur " + model.name + " " +
                                                            figure->m_lpszClassName + ".png"));
        }
        // Each sketch drawn into the lower pane with one element lit.
        CWnd* pane = workspace->GetSecondRightView();
        for (const char* name : model.sketches) {
            // The class is found by its name at run time, so the name must match a registered
            // class exactly. The unique_ptr owns the object, and the cast pointer only borrows it.
            std::unique_ptr<CObject> object(CRuntimeClass::FromName(name)->CreateObject());
            auto* sketch = dynamic_cast<CGeoTegneInfo*>(object.get());
            ASSERT_NE(sketch, nullptr) << name;
            sketch->SetFocusState(0, model.focus, model.column);
            // Paints what is still pending first. A paint of the figure carried out after Draw
            // would cover the sketch, which is drawn straight onto the pane and not by the pane's
            // own painting.
            pane->UpdateWindow();
            sketch->Draw(pane);
            EXPECT_TRUE(SaveWindowPicture(pane->m_hWnd, TestOutputFolder() + "/Skisse " + name + ".png"));
        }
    }
}
