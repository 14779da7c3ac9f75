// Pictures of the punching program's windows for the eye: every dialog
// (whose texts must all fit), the graphic window in each edit mode, and the
// sketches of the help pane with an element highlighted.
#include "PunchProgram.h"

#include "concrete/plates/CQvFlateRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/dialog/CTreeCtrl.h"
#include "programs/qvpunch/ui/CGGeomAlfaView.h"
#include "programs/qvpunch/ui/CGjen3WaySplitter.h"
#include "programs/qvpunch/ui/CGjenFigure.h"
#include "programs/qvpunch/ui/CGjenGrafiskFrame.h"
#include "programs/qvpunch/ui/CGjenGrafiskView.h"
#include "programs/qvpunch/ui/CGjenLastflateProp.h"
#include "programs/qvpunch/ui/CGjenPlatekantProp.h"
#include "programs/qvpunch/ui/CGjenUtsDlg.h"
#include "programs/qvpunch/ui/CGjenUtsparProp.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/PunchTypes.h"
#include "programs/qvpunch/ui/tests/PunchPictureTest.h"

#include <functional>
#include <string>

namespace {

// The tests use Run() and MainFrame() at once, without starting the program or opening a document,
// so the fixture's base must have done both before a test body runs.
class Pictures : public PunchPictureTest<PunchProgram> {};

} // namespace

TEST_F(Pictures, EveryDialog)
{
    CbGjenUtsparList* openings = Run()->GetOpenings();
    // The null asks the list to make the element itself: GetAt(0) on the next line already finds
    // one to shape. Without it the opening's dialog further down would have no opening to show.
    openings->AddTail(nullptr);
    static_cast<CQvFlateRec*>(openings->GetAt(0))->SetShape(GF_RECTANGLE, 200.0, 100.0, 500.0, -300.0);
    // Runs one dialog and works on it from the callback, while it is on the screen. The
    // expectation does not stop the callback, so a dialog with clipped text still gets its
    // picture; the name labels the failure and names the file. Each dialog must have its document
    // set before it is handed over.
    const auto look = [&](CDialog& dialog, const char* name) {
        RunDialog(dialog, [&](CDialog& d) {
            RepaintAll(d);
            EXPECT_EQ(Clipped(d), std::vector<std::string>{}) << name;
            SaveViewPicture(d, name);
        });
    };
    CGjenLastflateProp area(MainFrame());
    area.SetDocument(ActiveDocument());
    look(area, "qvpunch-dialog-lastflate.png");
    CGjenPlatekantProp edge(2, MainFrame());
    edge.SetDocument(ActiveDocument());
    look(edge, "qvpunch-dialog-platekant.png");
    CGjenUtsparProp opening(0, TRUE, MainFrame());
    opening.SetDocument(ActiveDocument());
    look(opening, "qvpunch-dialog-utsparing.png");
    CGjenUtsDlg contents(MainFrame());
    contents.SetDocument(ActiveDocument());
    look(contents, "qvpunch-dialog-utskrift.png");
    // Every node of the print tree shows its whole text.
    RunDialog(contents, [&](CDialog& d) {
        auto* tree = dynamic_cast<CTreeCtrl*>(d.GetDlgItem(IDC_QP_PRINT_TREE));
        // A failed ASSERT in a lambda leaves only the lambda, not the test; here nothing but the
        // tree check follows.
        ASSERT_NE(tree, nullptr);
        CRect client;
        tree->GetClientRect(&client);
        int nodes = 0;
        // The walk goes from the root through the nodes that expanded parents show, so a collapsed
        // branch would be passed over unchecked. The node count after the loop catches that.
        for (HTREEITEM item = tree->GetRootItem(); item; item = tree->GetNextVisibleItem(item), ++nodes) {
            CRect text;
            // TRUE asks for the rectangle of the text alone, not of the whole row, which would
            // make the comparison with the client's right side meaningless.
            ASSERT_TRUE(tree->GetItemRect(item, &text, TRUE));
            EXPECT_LE(text.right, client.right) << tree->GetItemText(item).c_str();
        }
        EXPECT_EQ(nodes, 12);
    });
}

TEST_F(Pictures, TheGraphicWindowInEachMode)
{
    CStatGjenPlate* model = Run()->GetPlateModel();
    // Flag and distance are separate fields: without the flag the figure has no edge, whatever the
    // distance says.
    model->SetInt(1, kTyped, nullptr, SP_HAS_LEFT);
    model->SetFloat(-600.0f, kTyped, nullptr, SP_LEFT);
    model->SetInt(1, kTyped, nullptr, SP_HAS_TOP);
    model->SetFloat(-500.0f, kTyped, nullptr, SP_TOP);
    ASSERT_TRUE(SelectItem({"Gjennomlokking", "Geometri"}));
    ASSERT_NE(GraphicFrame(), nullptr);
    // A circular opening placed by its tool, the load area selected.
    Command(ID_QP_MODE_CIRCLE_OPENING);
    GraphicView()->UpdateWindow();
    // The plan's y grows upwards and z downwards, so (450, -300) is x 450, z 300: right of the
    // load area and below it, away from the left and top edges. Both are multiples of the 50 mm
    // grid step, so snapping leaves them alone.
    ClickTestMouse(GraphicView()->m_hWnd, Figure()->ModelToClient(CQvPoint(450, -300)), {.inSteps = true});
    Process();
    ASSERT_EQ(Run()->GetOpenings()->GetCount(), 1);
    // The opening tool must be put away first, or the next click would be the tool's and select
    // nothing.
    Command(ID_QP_MODE_SELECT);
    ClickTestMouse(GraphicView()->m_hWnd, Figure()->ModelToClient(CQvPoint(0, 0)), {.inSteps = true});
    Process();
    const struct {
        UINT command;
        const char* name;
    } modes[] = {
        {ID_QP_MODE_SELECT, "qvpunch-grafisk-velg.png"},
        {ID_QP_MODE_RECT_COLUMN, "qvpunch-grafisk-rektangulaer-soyle.png"},
        {ID_QP_MODE_CIRCLE_COLUMN, "qvpunch-grafisk-sirkulaer-soyle.png"},
        {ID_QP_MODE_EDGE_X, "qvpunch-grafisk-platekant-x.png"},
        {ID_QP_MODE_EDGE_Z, "qvpunch-grafisk-platekant-z.png"},
        {ID_QP_MODE_RECT_OPENING, "qvpunch-grafisk-rektangulaer-utsparing.png"},
        {ID_QP_MODE_CIRCLE_OPENING, "qvpunch-grafisk-sirkulaer-utsparing.png"},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.name);
        Command(mode.command);
        EXPECT_EQ(Checked(mode.command), 1);
        // The cursor over the load area's centre.
        CGjenGrafiskFrame* frame = GraphicFrame();
        const CPoint centre = Figure()->ModelToClient(CQvPoint(0, 0));
        // Fills the coordinate panes without moving a mouse, so each picture shows 0 and 0. The
        // frame is saved instead of the view to get the status bar and rulers too.
        frame->UpdateRulers(0, centre.x, centre.y);
        Repaint();
        SaveViewPicture(*frame, mode.name);
    }
}

TEST_F(Pictures, TheSketchesWithTheirFocusedElement)
{
    CHelpDockingWnd& pane = MainFrame()->GetHelpPaneWindow();
    // The help pane's sketch follows the keyboard focus, so the messages are processed before the
    // pane is repainted and saved. A missing control ends only this call, and the remaining
    // sketches are still made.
    const auto focus = [&](CWnd& form, int id, const char* name) {
        CWnd* control = form.GetDlgItem(id);
        ASSERT_NE(control, nullptr) << name;
        control->SetFocus();
        Process();
        ASSERT_NE(pane.GetRowView(0), nullptr);
        RepaintAll(pane);
        SaveViewPicture(pane, name);
    };
    ASSERT_TRUE(SelectItem({"Gjennomlokking", "Geometri"}));
    CView* geometry = UpperView();
    // A click toggles the box, so this counts on the plate starting without a left edge.
    ClickTestWindow(geometry->GetDlgItem(IDC_QP_HAS_X1)->m_hWnd);
    Process();
    focus(*geometry, IDC_QP_X1, "qvpunch-skisse-geometri-x1.png");
    focus(*geometry, IDC_QP_H, "qvpunch-skisse-geometri-h.png");
    // Another item brings another form, so the upper view is fetched anew from here on and the
    // geometry pointer is not used again.
    ASSERT_TRUE(SelectItem({"Gjennomlokking", "Krefter"}));
    focus(*UpperView(), IDC_QP_FORCES_GRID, "qvpunch-skisse-krefter.png");
    ASSERT_TRUE(SelectItem({"Gjennomlokking", "Armering"}));
    focus(*UpperView(), IDC_QP_TENSION_Z_GRID, "qvpunch-skisse-strekkarmering-z.png");
}
