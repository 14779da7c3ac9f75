// The table views and property dialogs of the punching program: what each
// control and grid column shows and the choices they offer, the material's
// controls of each edition (with "LB:" for light-weight concrete, also when
// the material is pasted), the load area's sizes of each shape, the dialogs
// of an edge and of an opening, the punching reinforcement of each kind,
// the print dialog's tree, the help of the punching bar's diameter, and
// the ten items of the project tree.
#include "PunchProgram.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/plates/CBStatikkPlate.h"
#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "framework/graphics/CQvPrinter.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/testsupport/ScreenTestChecks.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "framework/model/CQvUndoList.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/window/CPrintInfo.h"
#include "platform/window/WinMessages.h"
#include "programs/qvpunch/ui/CBMat2GjenView.h"
#include "concrete/ui/CConcreteMaterialView.h"
#include "concrete/ui/tests/ConcreteMaterialViewTests.h"
#include "programs/qvpunch/ui/CGGeomAlfaView.h"
#include "programs/qvpunch/ui/CGjenKrefterView.h"
#include "programs/qvpunch/ui/CGjenLastflateProp.h"
#include "programs/qvpunch/ui/CGjenMinArmView.h"
#include "programs/qvpunch/ui/CGjenPlatekantProp.h"
#include "programs/qvpunch/ui/CGjenSkjaerArmView.h"
#include "programs/qvpunch/ui/CGjenStrekkArmView.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/CGjenTreeControlView.h"
#include "programs/qvpunch/ui/CGjenUtsDlg.h"
#include "programs/qvpunch/ui/CGjenUtsparProp.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CGjenUtsRec.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/PunchTypes.h"

#include <cctype>
#include <functional>
#include <set>

namespace {

// Starts the program with one new document in SetUp. The framework builds a fresh fixture object
// for each test, so a test may change the document freely. The ASSERT calls in SetUp also keep the
// test body from running when the program or the document fails to start.
class Views : public PunchProgram {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(), nullptr);
        Enlarge();
    }

    // Selects the tree item whose texts, from the root down, are given in path, and casts the view
    // then in the upper pane to View. Callers compare the result with null before using it, which
    // catches a view of another class.
    template <class View>
    View* Show(std::initializer_list<const char*> path)
    {
        EXPECT_TRUE(SelectItem(path));
        return DynamicDowncast<View>(UpperView());
    }

    // Runs the dialog modally; the work is done inside it, then it closes
    // with the button given.
    static INT_PTR RunDialog(CDialog& dialog, const std::function<void(CDialog&)>& work, UINT button)
    {
        // The work has to be registered before DoModal, because DoModal does not return until the
        // dialog is closed. Capturing by reference is sound since the lambda runs while this call
        // is still on the stack.
        WhenModalLoopRuns([&] {
            work(dialog);
            // The button's id in the low word with a zero high word is what a click on the button
            // sends. An ASSERT that fails inside work leaves work alone, so this line still runs
            // and the modal loop still ends.
            dialog.SendMessage(WM_COMMAND, button, 0);
        });
        return dialog.DoModal();
    }
};

// The program with a new document, its material view open.
class PunchMaterial : public PunchProgram {
protected:
    // Gives null when the program or the document cannot be started. An ASSERT is no choice here,
    // since the framework's fatal checks return without a value and so need a void function.
    CConcreteMaterialView* OpenView()
    {
        if (!Start() || !NewDocument())
            return nullptr;
        Enlarge();
        EXPECT_TRUE(SelectItem({"Gjennomlokking", "Materialdata"}));
        return DynamicDowncast<CBMat2GjenView>(UpperView());
    }
    CBMatQvRec* Material() { return Run()->GetMaterial(); }
};

} // namespace

// Runs the shared typed suite with PunchMaterial as its type argument. The prefix QvPunch becomes
// part of the test names, so another instantiation of the suite in the same test program needs a
// prefix of its own.
INSTANTIATE_TYPED_TEST_SUITE_P(QvPunch, ConcreteMaterialView, PunchMaterial);

namespace {

// A new document's windows, as the program starts them.
using Application = PunchProgram;

} // namespace

// The fixture here is PunchProgram itself, which lacks the SetUp of Views, so the body has to
// start the program and create the document.
TEST_F(Application, TheProjectTreeHasTenItems)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(), nullptr);
    const CTreeItemRef root = Items().GetRootItem();
    ASSERT_FALSE(root.IsNull());
    EXPECT_EQ(root.GetText(), "Gjennomlokking");
    std::vector<CString> children;
    // Walks the siblings until a null reference ends the row. Comparing whole vectors checks the
    // order of the items as well as their texts.
    for (CTreeItemRef item = root.GetChild(); !item.IsNull(); item = item.GetNextSibling())
        children.push_back(item.GetText());
    const std::vector<CString> expected = {"Materialdata", "Geometri", "Armering", "Krefter", "Resultater"};
    EXPECT_EQ(children, expected);
    std::vector<CString> results;
    for (CTreeItemRef item = Find({"Gjennomlokking", "Resultater"}).GetChild(); !item.IsNull();
         item = item.GetNextSibling())
        results.push_back(item.GetText());
    const std::vector<CString> expectedResults = {"Minimumsarmering", "Skjærarmering i X-retningen",
                                                  "Skjærarmering i Z-retningen", "Skjærarmering for skrå bruddlinje"};
    EXPECT_EQ(results, expectedResults);
    // The count takes in all levels: 1 root, 5 children and 4 items under "Resultater" make 10. An
    // extra item under another child, which the two lists would not show, changes this sum.
    EXPECT_EQ(Items().GetCount(), 10u);
}

TEST_F(Views, ALightWeightMaterialPastedOverANormalWeightOneShowsTheLabelLB)
{
    auto* view = Show<CBMat2GjenView>({"Gjennomlokking", "Materialdata"});
    ASSERT_NE(view, nullptr);
    CBMatQvRec* material = Run()->GetMaterial();
    // The light-weight material pasted over a normal-weight one.
    material->SetFloat(2199.0f, kTyped, nullptr, BM_DENSITY);
    // The copy has to be taken while the density is 2199. The lines after it set the same record
    // back to 2400, so that the clipboard and the document differ when the paste comes.
    Run()->GetMaterial()->CopyToClipboard()->SetClipboard();
    material->SetFloat(2400.0f, kTyped, nullptr, BM_DENSITY);
    material->SetInt(0, kTyped, nullptr, BM_SIXTH_EDITION);
    Process();
    // Confirms that the ordinary label is showing before the paste. Without this the checks at the
    // end could not tell a label changed by the paste from one that was there already.
    ASSERT_TRUE(ShowsControl(*view, IDC_QP_C_LABEL));
    COleDataObject data;
    data.AttachClipboard();
    Run()->GetMaterial()->Paste(data);
    // Lets the pending messages run so that the view has taken in the pasted values before its
    // labels are read.
    Process();
    EXPECT_FLOAT_EQ(material->GetFloat(BM_DENSITY), 2199.0f);
    EXPECT_TRUE(ShowsControl(*view, IDC_QP_LB_LABEL));
    EXPECT_FALSE(ShowsControl(*view, IDC_QP_C_LABEL));
}

TEST_F(Views, TheMaterialIsTheSharedFormWithThePunchingProgramsFields)
{
    auto* view = Show<CBMat2GjenView>({"Gjennomlokking", "Materialdata"});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CConcreteMaterialView)));
    // IsKindOf also accepts classes derived from the one named, so the exact class is checked by
    // its name.
    EXPECT_STREQ(view->GetRuntimeClass()->m_lpszClassName, "CBMat2GjenView");
    const ConcreteMaterialForm& form = view->GetForm();
    // No humidity, age, steel type, long-term share or crack data; the
    // units of the strength classes follow their edition; the spin buttons
    // step by 10 MPa; the long-term modulus is the punching program's own.
    for (const int field : {form.controls.humidity, form.controls.age, form.controls.steel, form.controls.longTerm,
                            form.controls.crackLoad, form.controls.crackWidth})
        EXPECT_EQ(field, kNoField);
    EXPECT_EQ(form.steelTexts, 0u);
    EXPECT_EQ(form.labels.cUnit, IDC_QP_C_UNIT);
    EXPECT_EQ(form.labels.bUnit, IDC_QP_B_UNIT);
    EXPECT_EQ(form.spinStep, 10.0);
    // Each pair ties a control's id to the material column it shows. Comparing the whole list also
    // fails if the form gains another field of its own.
    EXPECT_EQ((std::vector<std::pair<int, int>>(form.otherFields.begin(), form.otherFields.end())),
              (std::vector<std::pair<int, int>>{{IDC_QP_ECL, MG_COL_ECL}}));
}

TEST_F(Views, TheGeometryShowsTheSizesOfTheShapeAndTheEdgesEnableTheirDistances)
{
    auto* view = Show<CGGeomAlfaView>({"Gjennomlokking", "Geometri"});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetFormData().HasFlag(QV_FORM_STRETCH_WIDTH | QV_FORM_STRETCH_HEIGHT));
    const std::vector<std::string> shapes = {"Rekt", "Sirk"};
    EXPECT_EQ(ComboItems(*view, IDC_QP_SHAPE), shapes);
    const std::vector<int> rectangle = {IDC_QP_H, IDC_QP_H_LABEL, IDC_QP_H_UNIT, IDC_QP_B, IDC_QP_B_LABEL2,
                                        IDC_QP_B_UNIT2};
    const std::vector<int> circle = {IDC_QP_D, IDC_QP_D_LABEL, IDC_QP_D_UNIT};
    // Checks that a group of controls is wholly shown or wholly hidden. The id is added to the
    // message because the line number alone would not tell which control of the group failed.
    const auto shows = [&](const std::vector<int>& ids, bool shown) {
        for (const int id : ids)
            EXPECT_EQ(ShowsControl(*view, id), shown) << id;
    };
    shows(rectangle, true);
    shows(circle, false);
    // The user chooses "Sirk".
    ChooseTestComboItem(view->GetDlgItem(IDC_QP_SHAPE)->m_hWnd, 1);
    Process();
    // The shape is fetched after the choice and fetched again after the undo, so the test does not
    // rely on an earlier pointer still being the shape in use.
    CQvGeoFlate* shape = Run()->GetPlateModel()->GetLoadArea()->GetShape();
    ASSERT_EQ(shape->GetInt(GF_KIND), GF_CIRCLE);
    shows(rectangle, false);
    shows(circle, true);
    // An undo brings the rectangle back.
    ActiveDocument()->OnEditUndo();
    Process();
    EXPECT_EQ(Run()->GetPlateModel()->GetLoadArea()->GetShape()->GetInt(GF_KIND), GF_RECTANGLE);
    shows(rectangle, true);
    shows(circle, false);
    // Each edge's check box enables its distance.
    const std::pair<int, int> edges[] = {
        {IDC_QP_HAS_X1, IDC_QP_X1}, {IDC_QP_HAS_X2, IDC_QP_X2}, {IDC_QP_HAS_Z1, IDC_QP_Z1}, {IDC_QP_HAS_Z2, IDC_QP_Z2}};
    // The new document is expected to have no edges, so each distance starts disabled. One click
    // on its check box must enable it, and the events are processed in between so that the view
    // can react.
    for (const auto& [check, distance] : edges) {
        SCOPED_TRACE(check);
        EXPECT_FALSE(ControlEnabled(*view, distance));
        ClickTestWindow(view->GetDlgItem(check)->m_hWnd);
        Process();
        EXPECT_TRUE(ControlEnabled(*view, distance));
    }
    // The openings table: its headers and its shape's choices.
    CSpreadControl* grid = view->GetOpeningsGrid();
    ASSERT_NE(grid, nullptr);
    // A heading is the symbol, a line break and the unit. A column without a unit has a single
    // space on its second line, as "Uf\n " does.
    const char* const headers[] = {"Uf\n ", "hu\nmm", "bu\nmm", "du\nmm", "Xu\nmm", "Zu\nmm"};
    // Row 0 of the grid is the heading and the data columns count from 1, while the array counts
    // from 0; hence column - 1.
    for (int column = 1; column <= 6; ++column)
        EXPECT_EQ(CellText(*grid, column, 0), headers[column - 1]) << column;
}

TEST_F(Views, TheOpeningsTableKeepsRoomForItsRowsInALowPaneAndFillsATallOne)
{
    auto* view = Show<CGGeomAlfaView>({"Gjennomlokking", "Geometri"});
    ASSERT_NE(view, nullptr);
    CSpreadControl* grid = view->GetOpeningsGrid();
    ASSERT_NE(grid, nullptr);
    // Sets the height wanted for the splitter's upper row, with 10 as the least. SetRowInfo merely
    // stores the numbers; RecalcLayout moves the panes, and the events are then processed so that
    // the view is laid out before it is measured.
    const auto withUpperPane = [&](int height) {
        Workspace()->GetInnerSplitter().SetRowInfo(0, height, 10);
        Workspace()->GetInnerSplitter().RecalcLayout();
        Process();
    };
    // Gives a window's rectangle in the view's client coordinates. GetWindowRect answers in screen
    // coordinates, which could not be compared with the view's client rectangle.
    const auto placeOf = [&](CWnd& window) {
        CRect place;
        window.GetWindowRect(&place);
        view->ScreenToClient(&place);
        return place;
    };
    // A pane lower than the form: the table keeps its headings and four
    // rows, and the form scrolls to reach it all.
    withUpperPane(220);
    CRect client;
    view->GetClientRect(&client);
    CRect table = placeOf(*grid);
    // Two lower bounds are checked: the grid's own least height, and the heading plus four rows
    // measured from the cells, so that a least height that is itself too small would be noticed.
    EXPECT_GE(table.Height(), grid->GetLeastHeight());
    CRect heading;
    CRect row;
    // The arguments are column, then row: row 0 is the heading and row 1 the first row of data.
    // Both rectangles are used again for the tall pane below.
    grid->GetCellRect(0, 0, heading);
    grid->GetCellRect(0, 1, row);
    EXPECT_GE(table.Height(), heading.Height() + 4 * row.Height());
    int mapMode = 0;
    SIZE total{};
    SIZE page{};
    SIZE line{};
    view->GetDeviceScrollSizes(mapMode, total, page, line);
    // A scroll range taller than the client area is what makes the form scroll. It must also reach
    // the table's bottom edge, or the last rows could not be brought into view.
    EXPECT_GT(total.cy, client.Height());
    EXPECT_GE(total.cy, table.bottom);
    // A tall pane: the table reaches down to the pane's bottom.
    withUpperPane(600);
    // The client rectangle and the table's place are both read again, because the values from the
    // low pane no longer hold.
    view->GetClientRect(&client);
    table = placeOf(*grid);
    EXPECT_EQ(table.bottom, client.bottom);
    // Filling the pane must give more than the four rows kept in the low pane. The bottom edges
    // alone could agree even if the table had merely been moved down.
    EXPECT_GT(table.Height(), heading.Height() + 4 * row.Height());
}

TEST_F(Views, TheOpeningsTableLocksTheSizesAShapeDoesNotUse)
{
    auto* view = Show<CGGeomAlfaView>({"Gjennomlokking", "Geometri"});
    ASSERT_NE(view, nullptr);
    CbGjenUtsparList* openings = Run()->GetOpenings();
    // Two openings are added. The one at index 0 stays the rectangle it is created as, and the one
    // at index 1 is made a circle below.
    openings->AddTail(nullptr);
    openings->AddTail(nullptr);
    auto* circle = static_cast<CQvFlateRec*>(openings->GetAt(1));
    // The arguments after the kind are two sizes and then the position: a circle of diameter 150
    // at x = 300 and z = 400. The second size has no use for a circle and is 0.
    circle->SetShape(GF_CIRCLE, 150.0, 0.0, 300.0, 400.0);
    CbGjenUtsparInfo& layout = view->GetOpeningsLayout();
    // Columns 1 h, 2 b, 3 d of a rectangle, a circle, and the row to come.
    const int expected[3][3] = {{0, 0, 1}, {1, 1, 0}, {1, 1, 0}};
    // Row 2 lies one past the two openings in the list, so the layout must answer for a row that
    // has no record yet. It is expected to have the same locks as the circle in row 1.
    for (int row = 0; row < 3; ++row)
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(layout.IsCellLocked(column, row), expected[row][column - 1]) << row << ", " << column;
    // Column 4 is the position Xu, which an opening of either shape needs, so it stays open even
    // for the circle.
    EXPECT_EQ(layout.IsCellLocked(4, 1), 0);
}

TEST_F(Views, TheLoadAreaDialogEnablesTheSizesOfTheShapeChosen)
{
    CGjenLastflateProp dialog(MainFrame());
    dialog.SetDocument(ActiveDocument());
    const std::vector<int> rectangle = {IDC_QP_H, IDC_QP_B};
    // Set at the end of the work. If the work never ran, none of its checks could fail, and this
    // flag is what would reveal it.
    bool checked = false;
    RunDialog(
        dialog,
        [&](CDialog& d) {
            EXPECT_TRUE(ControlEnabled(d, IDC_QP_H));
            EXPECT_TRUE(ControlEnabled(d, IDC_QP_B));
            EXPECT_FALSE(ControlEnabled(d, IDC_QP_D));
            EXPECT_TRUE(ShowsControl(d, IDC_QP_H)); // disabled, never hidden
            // Index 1 is the circle. It has to be chosen before the diameter is typed, since the
            // diameter's field is disabled while the shape is a rectangle.
            ChooseTestComboItem(d.GetDlgItem(IDC_QP_SHAPE)->m_hWnd, 1);
            ProcessTestEvents();
            EXPECT_FALSE(ControlEnabled(d, IDC_QP_H));
            EXPECT_FALSE(ControlEnabled(d, IDC_QP_B));
            EXPECT_TRUE(ControlEnabled(d, IDC_QP_D));
            EXPECT_TRUE(ShowsControl(d, IDC_QP_H));
            TypeInto(d, IDC_QP_D, "450");
            // Nothing is stored before OK.
            EXPECT_EQ(Run()->GetPlateModel()->GetLoadArea()->GetShape()->GetInt(GF_KIND), GF_RECTANGLE);
            checked = true;
        },
        IDOK);
    EXPECT_TRUE(checked);
    CQvGeoFlate* shape = Run()->GetPlateModel()->GetLoadArea()->GetShape();
    EXPECT_EQ(shape->GetInt(GF_KIND), GF_CIRCLE);
    EXPECT_FLOAT_EQ(shape->GetFloat(GF_DIAMETER), 450.0f);
    // One undo action "Egenskaper...".
    EXPECT_EQ(ActiveDocument()->GetUndoList()->GetUndoNameId(), 27443);
    ActiveDocument()->OnEditUndo();
    EXPECT_EQ(Run()->GetPlateModel()->GetLoadArea()->GetShape()->GetInt(GF_KIND), GF_RECTANGLE);
}

TEST_F(Views, TheEdgeDialogEditsTheDistanceOfItsEdge)
{
    CStatGjenPlate* model = Run()->GetPlateModel();
    const struct {
        int edge;
        int field;
    } cases[] = {{0, SP_LEFT}, {1, SP_RIGHT}, {2, SP_BOTTOM}, {3, SP_TOP}};
    // The four dialogs work on the same document, one after the other. Each pass checks the field
    // of its own edge, so the distances stored by earlier passes do not disturb it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        // The left and top distances are typed and stored as negative numbers, the right and
        // bottom ones as positive. The same flag picks the typed text and the expected value, so
        // -750 must come back as -750 with its sign kept.
        const bool negative = c.field == SP_LEFT || c.field == SP_TOP;
        CGjenPlatekantProp dialog(c.edge, MainFrame());
        dialog.SetDocument(ActiveDocument());
        RunDialog(dialog, [&](CDialog& d) { TypeInto(d, IDC_QP_EDGE_DISTANCE, negative ? "-750" : "750"); }, IDOK);
        EXPECT_FLOAT_EQ(model->GetFloat(c.field), negative ? -750.0f : 750.0f);
    }
    // The edge numbers do not run in the order of the distance columns: edge 2, the bottom, has
    // the fourth of them, counted from PG_COL_X1.
    EXPECT_EQ(CGjenPlatekantProp::DistanceColumn(2), PG_COL_X1 + 3); // Z2
}

TEST_F(Views, ThePlacedOpeningsDialogLocksItsPosition)
{
    CbGjenUtsparList* openings = Run()->GetOpenings();
    openings->AddTail(nullptr);
    // A rectangle of 200 by 100 at x = 500 and z = -300. The last two numbers are those expected
    // in the position fields of the dialog below.
    static_cast<CQvFlateRec*>(openings->GetAt(0))->SetShape(GF_RECTANGLE, 200.0, 100.0, 500.0, -300.0);
    for (const BOOL locked : {FALSE, TRUE}) {
        SCOPED_TRACE(locked);
        CGjenUtsparProp dialog(0, locked, MainFrame());
        dialog.SetDocument(ActiveDocument());
        RunDialog(
            dialog,
            [&](CDialog& d) {
                // The lock touches the position alone. The height stays open and the diameter
                // disabled in both passes, because that follows from the opening being a
                // rectangle.
                EXPECT_EQ(ControlEnabled(d, IDC_QP_XU), !locked);
                EXPECT_EQ(ControlEnabled(d, IDC_QP_ZU), !locked);
                EXPECT_TRUE(ControlEnabled(d, IDC_QP_HU));
                EXPECT_FALSE(ControlEnabled(d, IDC_QP_DU));
                EXPECT_EQ(ControlText(d, IDC_QP_XU), "500");
                EXPECT_EQ(ControlText(d, IDC_QP_ZU), "-300");
                TypeInto(d, IDC_QP_HU, "250");
            },
            IDOK);
        // The opening is fetched from the list again after OK. The height typed in the dialog is
        // kept in the shape's length.
        EXPECT_FLOAT_EQ(static_cast<CQvFlateRec*>(openings->GetAt(0))->GetShape()->GetFloat(GF_LENGTH), 250.0f);
    }
}

TEST_F(Views, TheShearViewShowsOneKindAtATime)
{
    // The column's data must be typed and calculated first, since the view is opened under the
    // results. The calculation state of 1 is asserted before any view is looked at.
    TypeWorkedColumn();
    Calculate();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), 1);
    const struct {
        const char* item;
        int kind;
        const char* caption;
    } cases[] = {
        {"Skjærarmering i Z-retningen", QP_KIND_Z, "Skjærarmering i Z-retningen"},
        {"Skjærarmering i X-retningen", QP_KIND_X, "Skjærarmering i X-retningen"},
    };
    // The order of the cases matters: X comes last, so the view left open after the loop is the
    // one for X, which the checks on the oblique caption start from.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto* view = Show<CGjenSkjaerArmView>({"Gjennomlokking", "Resultater", c.item});
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetKind(), c.kind);
        EXPECT_EQ(ControlText(*view, IDC_QP_SHEAR_CAPTION), c.caption);
        // Pointers are compared here, so the grids must read the run's own lists for this kind and
        // not copies or the lists of the other direction.
        EXPECT_EQ(view->GetSectionsLayout().GetSource(), Run()->GetShearReinforcement(c.kind));
        EXPECT_EQ(view->GetSidesLayout().GetSource(), Run()->GetShearCapacities(c.kind));
        auto* sketch = dynamic_cast<CGjenTegneInfoSkjarm*>(view->GetDrawingInfo());
        ASSERT_NE(sketch, nullptr);
        EXPECT_EQ(sketch->GetModeFlag(), c.kind == QP_KIND_X);
        EXPECT_TRUE(view->GetFormData().HasFlag(QV_FORM_STRETCH_WIDTH));
    }
    // The oblique caption, told the oblique list.
    auto* view = DynamicDowncast<CGjenSkjaerArmView>(UpperView());
    // Handing the view the oblique list must switch the caption with no change of the tree's
    // selection. Handing it the plate model afterwards must bring the kind back to X.
    view->SetChangeView(Run()->GetShearReinforcement(QP_KIND_OBLIQUE));
    EXPECT_EQ(ControlText(*view, IDC_QP_SHEAR_CAPTION), "Skjærarmering for skrå bruddlinje");
    view->SetChangeView(Run()->GetPlateModel());
    EXPECT_EQ(view->GetKind(), QP_KIND_X);
}

TEST_F(Views, TheCountIsOfStirrupsOnlyWhenStirrupsAreUsed)
{
    TypeWorkedColumn();
    Calculate();
    auto* view = Show<CGjenSkjaerArmView>({"Gjennomlokking", "Resultater", "Skjærarmering i X-retningen"});
    ASSERT_NE(view, nullptr);
    CKGenArmSkjRec* data = Run()->GetPunchingData();
    for (const int type : {0, 1}) {
        SCOPED_TRACE(type);
        data->SetInt(type, kTyped, nullptr, GS_SINGLE_LEG);
        // Shows the kind again after the type has been changed, so that the description read below
        // belongs to the new type and not to the one before it.
        view->ShowKind(QP_KIND_X);
        const char* description = type == 0 ? "Antall bøyler per side." : "Antall jern per side";
        EXPECT_EQ(LoadStringText(view->GetCountDescription()), description);
        // Column 2 is the count, headed "n". Its help id must be the same string id as the
        // description, so that the help and the text on the form change together.
        EXPECT_EQ(view->GetSectionsGrid()->GetColData(2)->m_nHelpId, static_cast<int>(view->GetCountDescription()));
    }
}

TEST_F(Views, TheTablesOfTheResultsAndTheInputShowTheirColumns)
{
    TypeWorkedColumn();
    Calculate();
    auto* shear = Show<CGjenSkjaerArmView>({"Gjennomlokking", "Resultater", "Skjærarmering i X-retningen"});
    ASSERT_NE(shear, nullptr);
    CSpreadControl* sections = shear->GetSectionsGrid();
    const char* const sectionHeads[] = {"Snitt\n ", "Avst\n(mm)", "n\n(stk)", "Asv\n(mm2)",
                                        "Vf\n(kN/m)", "Uss\n ", "Leff\n(mm)", "Asv1\n(mm2/m)"};
    for (int column = 1; column <= 8; ++column)
        EXPECT_EQ(CellText(*sections, column, 0), sectionHeads[column - 1]) << column;
    // The function lists the headings that do not fit their cells, so an empty list means that all
    // are fully visible. Comparing with a list rather than a count puts the cut texts in the
    // failure message.
    EXPECT_EQ(TestGridHeadingsCut(sections->m_hWnd), std::vector<std::string>{});
    EXPECT_TRUE(sections->IsReadOnly());
    CSpreadControl* sides = shear->GetSidesGrid();
    const char* const sideHeads[] = {"Snitt\n ", "Ø \n(mm)", "alfa\n(grader)", "Fvcd1\n(kN/m)", "Fvcd0\n(kN/m)",
                                     "Fvccd\n(kN/m)", "Vf\n(kN/m)", "Ust\n ", "AslMax\n(mm2/m)", "FvcdMax\n(kN/m)"};
    for (int column = 1; column <= 10; ++column)
        EXPECT_EQ(CellText(*sides, column, 0), sideHeads[column - 1]) << column;
    EXPECT_EQ(TestGridHeadingsCut(sides->m_hWnd), std::vector<std::string>{});

    // The checks on the shear view are finished before another item is selected, since that puts a
    // different view in the upper pane. Its grids are not used after this point.
    auto* minimum = Show<CGjenMinArmView>({"Gjennomlokking", "Resultater", "Minimumsarmering"});
    ASSERT_NE(minimum, nullptr);
    EXPECT_TRUE(minimum->GetFormData().HasFlag(QV_FORM_STRETCH_WIDTH));

    auto* forces = Show<CGjenKrefterView>({"Gjennomlokking", "Krefter"});
    ASSERT_NE(forces, nullptr);
    // The grid is looked up by its control id among the form's event targets and then cast. The
    // cast gives null if nothing is found or if the id belongs to another kind of control.
    auto* grid = dynamic_cast<CSpreadControl*>(forces->GetFormData().FindEventTarget(IDC_QP_FORCES_GRID));
    ASSERT_NE(grid, nullptr);
    const char* const forceHeads[] = {"N\n(kN)", "Mx\n(kNm)", "Mz\n(kNm)", "p\n(kN/m2)"};
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(CellText(*grid, column, 0), forceHeads[column - 1]) << column;
    EXPECT_EQ(TestGridHeadingsCut(grid->m_hWnd), std::vector<std::string>{});
    EXPECT_EQ(CellText(*grid, 1, 1), "600");

    auto* tension = Show<CGjenStrekkArmView>({"Gjennomlokking", "Armering"});
    ASSERT_NE(tension, nullptr);
    auto* bars = dynamic_cast<CSpreadControl*>(tension->GetFormData().FindEventTarget(IDC_QP_TENSION_Z_GRID));
    ASSERT_NE(bars, nullptr);
    const char* const barHeads[] = {"Ø \n(mm)", "cc\n(mm)", "c\n(mm)", "ccmin\n(mm)"};
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(CellText(*bars, column, 0), barHeads[column - 1]) << column;
    EXPECT_EQ(TestGridHeadingsCut(bars->m_hWnd), std::vector<std::string>{});
    EXPECT_EQ(CellText(*bars, 3, 1), "41");
    const std::vector<std::string> diameters = {"6", "8", "10", "12", "14", "16", "20", "25", "32", "40"};
    EXPECT_EQ(ComboItems(*tension, IDC_QP_SHEAR_DIAMETER), diameters);
    const std::vector<std::string> types = {"Bøyler", "Oppbøyde jern"};
    EXPECT_EQ(ComboItems(*tension, IDC_QP_SHEAR_TYPE), types);
}

TEST_F(Views, TheHelpOfThePunchingBarsDiameterNamesThePunchingBar)
{
    auto* view = Show<CGjenStrekkArmView>({"Gjennomlokking", "Armering"});
    ASSERT_NE(view, nullptr);
    CWnd* diameter = view->GetDlgItem(IDC_QP_SHEAR_DIAMETER);
    ASSERT_NE(diameter, nullptr);
    // The focus is moved to the field and processed before the message is sent, so that the
    // drawing's help is asked for while the field really has the focus.
    diameter->SetFocus();
    Process();
    view->SendMessage(0x8013, IDC_QP_SHEAR_DIAMETER, 1);
    Process();
    CTegneInfo* sketch = view->GetDrawingInfo();
    ASSERT_NE(sketch, nullptr);
    EXPECT_EQ(sketch->GetFocusId(), IDC_QP_SHEAR_DIAMETER);
    // The help id is turned into its text and compared as words, because the point is which bar
    // the user reads about.
    EXPECT_EQ(LoadStringText(static_cast<UINT>(sketch->GetHelpId())), "Diameter for skjærarmering");
    // String 1308 itself names the tension bar.
    EXPECT_EQ(LoadStringText(1308), "Diameter for jern");
}

TEST_F(Views, TheHelpOfTheBarsViewNamesTheSmallestSpacingAsItsColumnIsHeaded)
{
    auto* view = Show<CGjenStrekkArmView>({"Gjennomlokking", "Armering"});
    ASSERT_NE(view, nullptr);
    auto* bars = dynamic_cast<CSpreadControl*>(view->GetFormData().FindEventTarget(IDC_QP_TENSION_X_GRID));
    ASSERT_NE(bars, nullptr);
    const std::string head = CellText(*bars, 4, 0);
    // Cuts the unit off the heading: in "ccmin\n(mm)" the break is at index 5, which leaves
    // "ccmin". A heading without a break would be kept whole, as substr then runs to the end.
    const std::string symbol = head.substr(0, head.find('\n'));
    EXPECT_EQ(symbol, "ccmin");
    const std::string help = static_cast<const char*>(LoadStringText(IDS_QP_HELP_TENSION));
    // The phrase is built from the symbol in the heading, so the help text and the table cannot
    // drift apart unnoticed. The comma after the symbol keeps a longer symbol with the same
    // beginning from matching.
    EXPECT_NE(help.find("en verdi i " + symbol + ","), std::string::npos) << help;
}

namespace {

// A page of a report replayed on paper: the chapter its header names (none:
// empty) and the texts of its body in the order they are written.
struct ReportPage {
    std::string runningHeading;
    std::vector<std::string> body;
};

// Replays the print file page by page on a recording device and splits each page's texts into
// header and body by their height on the paper. The file is closed for writing first if it is
// still open, so the caller need not do it.
std::vector<ReportPage> PagesOnPaper(CVrkPrintFile& file)
{
    if (!file.IsClosed())
        file.WriteEnd();
    CRecordingDC paper(2100, 2970, 254);
    CPrintInfo info;
    CQvPrinter printer;
    EXPECT_TRUE(printer.AttachPrintFile(&file));
    printer.BeginPrinting(&paper, &info);
    std::vector<ReportPage> pages;
    // The limit of 39 pages keeps a printer that never reports an end from looping for ever.
    // Normally the loop ends at the printer's last page or when a page cannot be printed.
    for (int page = 1; page < 40; ++page) {
        // Forgets the calls of the previous page, so that the texts read below come from this page
        // alone.
        paper.ClearCalls();
        info.m_nCurPage = static_cast<UINT>(page);
        if (!printer.PrintPage(&paper, &info))
            break;
        // The header: the document's title, then the program's line, then
        // (on the next line) the chapter; the body below the header.
        const std::vector<CDCCall> texts = paper.GetCalls("TextOut");
        ReportPage shown;
        long programLine = -1;
        long lineHeight = 0;
        // An index equal to the number of texts means that no body has been found yet. If that
        // stays so, the copying loop below runs zero times and the page has an empty body.
        size_t body = texts.size();
        for (size_t i = 0; i < texts.size(); ++i) {
            const long y = texts[i].args.at(1);
            if (programLine < 0) {
                if (texts[i].text == "Programmodul:") {
                    // The distance from the first text, the title, down to this line gives the
                    // height of a header line. Everything up to and including this text is
                    // skipped, so a page without it ends with neither heading nor body.
                    programLine = y;
                    lineHeight = y - texts[0].args.at(1);
                }
                continue;
            }
            if (y == programLine)
                continue;
            // Accepts one text within a line and a half below the program's line. With the title
            // at 100 and the program's line at 150, a line is 50 and the limit 225: a text at 200
            // is the chapter, one at 260 starts the body. A second text inside the limit also
            // starts the body.
            if (y <= programLine + lineHeight + lineHeight / 2 && shown.runningHeading.empty() && body == texts.size()) {
                shown.runningHeading = static_cast<const char*>(texts[i].text);
                continue;
            }
            if (body == texts.size())
                body = i;
        }
        for (size_t i = body; i < texts.size(); ++i)
            shown.body.emplace_back(static_cast<const char*>(texts[i].text));
        pages.push_back(shown);
        if (page >= printer.GetLastPage())
            break;
    }
    printer.EndPrinting(&paper, &info);
    return pages;
}

} // namespace

TEST_F(Views, EachReportPageNamesInItsHeaderTheChapterItsFirstLineBelongsTo)
{
    // The input parts under their chapters; the forces and the results
    // belong to none, so that the pages that begin with them name none (and
    // not the last chapter before them).
    TypeWorkedColumn();
    CStatGjenPlate* model = Run()->GetPlateModel();
    model->SetInt(1, kTyped, nullptr, SP_HAS_RIGHT);
    model->SetFloat(500.0f, kTyped, nullptr, SP_RIGHT);
    Calculate();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), 1);
    // The caller owns the printout that is returned, hence the unique_ptr.
    std::unique_ptr<CVrkPrintFile> file(Run()->GetPrintContents()->WritePrintout(*ActiveDocument()));
    ASSERT_NE(file, nullptr);
    const std::vector<ReportPage> pages = PagesOnPaper(*file);
    ASSERT_GE(pages.size(), 4u);
    // A chapter heading starts with a digit and has two spaces in a row, so "2  Text" is one and
    // "2 Text" is not. The cast is needed because isdigit is undefined for negative values, which
    // letters such as Ø can have as plain char.
    const auto isHeading = [](const std::string& text) {
        return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) && text.find("  ") != std::string::npos;
    };
    const std::set<std::string> withoutChapter = {"Materialdata", "Krefter", "Minimumsarmering",
                                                  "Skjærarmering i X-retningen", "Skjærarmering i Z-retningen",
                                                  "Skjærarmering for skrå bruddlinje"};
    // Carries the chapter in force from page to page: a heading sets it and a part without a
    // chapter clears it.
    std::string chapter;
    int pagesOfNoChapter = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        // Pages of the table of contents are skipped whole, before the chapter is updated, since
        // the headings listed there do not open any chapter.
        if (pages[p].body.empty() || pages[p].body.front() == "Innholdsfortegnelse")
            continue;
        // The first line's chapter.
        std::string first = chapter;
        if (withoutChapter.count(pages[p].body.front()))
            first.clear();
        // The chapter variable is not updated until the loop below, so a page that begins with a
        // heading is expected to name the chapter still open from the page before it.
        EXPECT_EQ(pages[p].runningHeading, isHeading(pages[p].body.front()) ? chapter : first);
        // The first page is left out of the count, because no chapter can be open before it and an
        // empty heading there would prove nothing.
        pagesOfNoChapter += first.empty() && p > 0 ? 1 : 0;
        // Goes through the whole body, so that the last heading or chapterless part on this page
        // decides what the next page starts with.
        for (const std::string& text : pages[p].body) {
            if (isHeading(text))
                chapter = text;
            else if (withoutChapter.count(text))
                chapter.clear();
        }
    }
    EXPECT_GE(pagesOfNoChapter, 2); // the results' pages
}

TEST_F(Views, ThePrintDialogChecksItsTreeAndStoresTheChecksOnOK)
{
    CGjenUtsRec* contents = Run()->GetPrintContents();
    CGjenUtsDlg dialog(MainFrame());
    dialog.SetDocument(ActiveDocument());
    RunDialog(
        dialog,
        [&](CDialog&) {
            // The work uses the outer dialog and not its CDialog argument, because the tree, the
            // items and the checks are members of CGjenUtsDlg.
            CTreeCtrl& tree = dialog.GetTree();
            const HTREEITEM root = tree.GetRootItem();
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(tree.GetItemText(root), "Gjennomlokking");
            std::vector<CString> top;
            for (HTREEITEM item = tree.GetChildItem(root); item; item = tree.GetNextSiblingItem(item))
                top.push_back(tree.GetItemText(item));
            const std::vector<CString> expected = {"Materialdata inndata", "Geometri tekst", "Armering", "Krefter",
                                                   "Resultater"};
            EXPECT_EQ(top, expected);
            EXPECT_EQ(tree.GetItemText(tree.GetChildItem(dialog.ItemOf(GU_MATERIAL_INPUT))), "Ber. materialdata");
            EXPECT_EQ(tree.GetItemText(dialog.ItemOf(GU_SHEAR_OBLIQUE)), "Skjærarmering for skrå bruddlinje");
            EXPECT_EQ(tree.GetItemText(tree.GetParentItem(dialog.ItemOf(GU_MINIMUM))), "Resultater");
            EXPECT_EQ(tree.GetItemText(tree.GetParentItem(dialog.ItemOf(GU_GEOMETRY_DRAWING))), "Geometri tekst");
            // A new document is expected to have everything checked for printing. The same field
            // number indexes the dialog's checks here and the stored record after OK.
            for (int field = 0; field < CGjenUtsRec::kFieldCount; ++field)
                EXPECT_TRUE(dialog.GetChecks()[static_cast<std::size_t>(field)]) << field;
            // "Inge&n utskrift", then one item ticked again.
            dialog.SendMessage(WM_COMMAND, IDC_QP_PRINT_NONE, 0);
            // With everything cleared first, one toggle must turn this item on. The record can
            // then show both a kept check and the cleared ones.
            dialog.ToggleItem(dialog.ItemOf(GU_FORCES));
            int image = 0, selected = 0;
            // The tree shows a check as the item's image: 2 for the item just ticked, 1 for one
            // that is cleared.
            tree.GetItemImage(dialog.ItemOf(GU_FORCES), image, selected);
            EXPECT_EQ(image, 2);
            tree.GetItemImage(dialog.ItemOf(GU_GEOMETRY_TEXT), image, selected);
            EXPECT_EQ(image, 1);
        },
        IDOK);
    // Reads the record after the dialog has closed: the forces must be the one field that is not
    // zero.
    for (int field = 0; field < CGjenUtsRec::kFieldCount; ++field)
        EXPECT_EQ(contents->GetInt(field) != 0, field == GU_FORCES) << field;
    // "&Full utskrift" checks every item.
    CGjenUtsDlg again(MainFrame());
    again.SetDocument(ActiveDocument());
    RunDialog(again, [&](CDialog&) { again.SendMessage(WM_COMMAND, IDC_QP_PRINT_ALL, 0); }, IDOK);
    for (int field = 0; field < CGjenUtsRec::kFieldCount; ++field)
        EXPECT_NE(contents->GetInt(field), 0) << field;
    // The menu command opens it.
    EXPECT_TRUE(Enabled(26001));
}

TEST_F(Views, AClickIntoAFieldOfAFormWhileTheTreeHasTheFocusGoesToThatField)
{
    auto* geometry = Show<CGGeomAlfaView>({"Gjennomlokking", "Geometri"});
    ASSERT_NE(geometry, nullptr);
    // The focus is placed in the tree on purpose, so that finding it in the field later can be due
    // to the click alone.
    Tree()->SetFocus();
    Process();
    CWnd* thickness = geometry->GetDlgItem(IDC_QP_T);
    ASSERT_NE(thickness, nullptr);
    CRect field;
    thickness->GetClientRect(&field);
    // The click goes to the middle of the field in the field's own client coordinates, which is
    // why the client rectangle is read and not the window rectangle.
    ClickTestMouse(thickness->m_hWnd, field.CenterPoint());
    Process();
    EXPECT_EQ(CWnd::GetFocus(), thickness);
    // What the user types goes into it.
    thickness->SendMessage(EM_SETSEL, 0, -1);
    // The whole text was selected just before, so the typed digits replace the old thickness
    // instead of being added to it.
    TypeTestText(thickness->m_hWnd, "250");
    // The Tab key takes the focus out of the field, which ends the typing; the model is read after
    // that has been processed.
    PressTestKey(thickness->m_hWnd, VK_TAB);
    Process();
    EXPECT_FLOAT_EQ(Run()->GetSectionGeometry()->GetFloat(DT_THICKNESS), 250.0f);
}
