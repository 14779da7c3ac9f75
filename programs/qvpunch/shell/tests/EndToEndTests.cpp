// The punching program as an engineer uses it: a new document, the worked
// column entered in the forms and its load area sized in the graphic
// editor, the calculation, the tables of the punching reinforcement and the
// result graph, a plate corner near the column, the report printed, the
// document saved and opened again; and values outside their limits, which
// the forms refuse.
#include "PunchProgram.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBStatikkPlate.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPLastRec.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/QvProgram.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/CFile.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/CPrintDialog.h"
#include "programs/qvpunch/ui/CGGeomAlfaView.h"
#include "programs/qvpunch/ui/CGjen3WaySplitter.h"
#include "programs/qvpunch/ui/CGjenFigure.h"
#include "programs/qvpunch/ui/CGjenGrafiskView.h"
#include "programs/qvpunch/ui/CGjenKrefterView.h"
#include "programs/qvpunch/ui/CGjenSkjaerArmView.h"
#include "programs/qvpunch/ui/CGjenStrekkArmView.h"
#include "programs/qvpunch/ui/CGjennomDekkGrafView.h"
#include "programs/qvpunch/ui/CLastflateDrawObject.h"
#include "programs/qvpunch/shell/CMainFrame.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/PunchTypes.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

// The fixture starts the program with one new, enlarged document for each test. The tests then
// work through the windows and compare what the views show with what the run record holds, so a
// value that reaches only one of the two is noticed.
class EndToEnd : public PunchProgram {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // document and the main window without checking for them again.
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(), nullptr);
        Enlarge();
    }

    // Selects the item at the path in the project tree and returns the upper view as the class
    // asked for. A failed selection is recorded without stopping the test, and a view of another
    // class gives null, so callers check the pointer before using it.
    template <class View>
    View* Show(std::initializer_list<const char*> path)
    {
        EXPECT_TRUE(SelectItem(path));
        return DynamicDowncast<View>(UpperView());
    }

    // Finds a grid by its control id through the form's data. The result is null for a view that
    // is not a form and for a control that is not a spread control.
    static CSpreadControl* Grid(CView& view, int id)
    {
        auto* form = dynamic_cast<CQvFormView*>(&view);
        return form ? dynamic_cast<CSpreadControl*>(form->GetFormData().FindEventTarget(id)) : nullptr;
    }

    // Joins the two parts with the separator of the country settings, so the expected texts hold
    // under either convention: "0" and "74" give "0,74" with a comma and "0.74" with a point.
    static std::string Decimal(const char* whole, const char* decimals)
    {
        return std::string(whole) + CQvCountrySettings::Instance().GetDecimalSeparator() + decimals;
    }

    // Counts the page objects by searching the raw bytes of the file, which needs their
    // dictionaries to be uncompressed and written with exactly one space between the two names.
    static int PdfPages(const CString& path)
    {
        const std::vector<unsigned char> bytes = ReadFileBytes(path);
        const std::string text(bytes.begin(), bytes.end());
        int pages = 0;
        for (size_t at = text.find("/Type /Page"); at != std::string::npos; at = text.find("/Type /Page", at + 1)) {
            // The search text is also the beginning of "/Type /Pages", the node of the page tree,
            // so twelve characters are compared to leave that node out of the count.
            if (text.compare(at, 12, "/Type /Pages") != 0)
                ++pages;
        }
        return pages;
    }

    // The load area sized by dragging its handles in the editor.
    void SizeLoadAreaInTheEditor(float width, float length);
    // The X and Z tables of the worked column: Asv 214 and n 2 at 1 d, Uss
    // 0.74, 0.86 and 0.64 at 1, 2 and 3 d, the sides' Ust 0.26.
    void ExpectTheWorkedColumnsTables();
    // The x of the points of the failure line the result graph draws.
    std::vector<double> FailureLineXs(int line) const;
};

// The distances are measured from the centre of the column: half the width of 400 plus one, two or
// three times d = 209, so 200 + 209 = 409, then 618 and 827. That d equals the mean depth of the
// two bar layers typed in, 250 - 25 - 8 = 217 and 250 - 41 - 8 = 201.
void EndToEnd::ExpectTheWorkedColumnsTables()
{
    const std::string uss[] = {Decimal("0", "74"), Decimal("0", "86"), Decimal("0", "64")};
    for (const char* item : {"Skjærarmering i X-retningen", "Skjærarmering i Z-retningen"}) {
        SCOPED_TRACE(item);
        auto* shear = Show<CGjenSkjaerArmView>({"Gjennomlokking", "Resultater", item});
        ASSERT_NE(shear, nullptr);
        CSpreadControl& sections = *shear->GetSectionsGrid();
        // Both sides at 1, 2 and 3 d.
        std::vector<std::string> distances;
        // The rows may come in any order: each row's distance picks its expected figures, and the
        // sorted list checked after the loop proves that all six distances are there once.
        for (int row = 1; row <= 6; ++row) {
            SCOPED_TRACE(row);
            const std::string distance = CellText(sections, 2, row);
            distances.push_back(distance);
            // The sign only tells the side of the column. Both sides must show the same figures,
            // so it is dropped before the look-up.
            const std::string size = distance.front() == '-' ? distance.substr(1) : distance;
            // Any unexpected distance falls to index 2 here; the comparison of the whole list
            // after the loop is what reports it.
            const int at = size == "409" ? 0 : size == "618" ? 1 : 2;
            EXPECT_EQ(CellText(sections, 3, row), at == 0 ? "2" : "0");   // n
            EXPECT_EQ(CellText(sections, 4, row), at == 0 ? "214" : "0"); // Asv
            EXPECT_EQ(CellText(sections, 6, row), uss[at]);                // Uss
        }
        // The distances are sorted as text, where the minus sign comes before the digits; the
        // expected list is written in that order, not in numerical order.
        std::sort(distances.begin(), distances.end());
        EXPECT_EQ(distances, (std::vector<std::string>{"-409", "-618", "-827", "409", "618", "827"}));
        CSpreadControl& sides = *shear->GetSidesGrid();
        for (int row = 1; row <= 2; ++row)
            EXPECT_EQ(CellText(sides, 8, row), Decimal("0", "26")) << row; // Ust
    }
}

// Draws the geometry with its results on a recording surface and collects the x values drawn with
// the failure line's pen. An empty result means that the requested line was not drawn: the test
// uses 0 for the straight line and 1 for the oblique one.
std::vector<double> EndToEnd::FailureLineXs(int line) const
{
    CRecordingDrawing drawing;
    Run()->GetPlateModel()->DrawGeometry(drawing, true, line);
    const double colour = QvDrawingColor(QP_COLOR_FAILURE_LINE);
    std::vector<double> xs;
    bool inLine = false;
    for (const CRecordedCall& call : drawing.calls) {
        // The line is recognised by its dotted style together with its colour. Pushing a different
        // pen also ends the collecting, because the flag is set anew at every push.
        if (call.name == "PushPenStyle")
            inLine = call.values[0] == PS_DOT && call.values[2] == colour;
        else if (call.name == "PopPen")
            inLine = false;
        else if (inLine && (call.name == "MoveTo" || call.name == "LineTo" || call.name == "Polyline")) {
            // The recorded values are x and y in turn, so steps of two pick out the x values, also
            // for a polyline of many points.
            for (size_t i = 0; i < call.values.size(); i += 2)
                xs.push_back(call.values[i]);
        }
    }
    return xs;
}

void EndToEnd::SizeLoadAreaInTheEditor(float width, float length)
{
    // A fatal failure in this helper leaves only the helper; the calling test goes on and then
    // fails at its own check of the sizes.
    CGjenFigure* figure = Figure();
    ASSERT_NE(figure, nullptr);
    // Painting and pending messages are finished first, so that the positions read from the figure
    // below belong to the view as it is shown.
    GraphicView()->UpdateWindow();
    Process();
    const HWND view = GraphicView()->m_hWnd;
    // Subtracting the position of the model's origin leaves a pure length in pixels. The vertical
    // drag uses the same conversion, so it relies on one scale for both axes.
    const auto pixels = [&](float mm) {
        return figure->ModelToClient(CQvPoint(mm, 0)).x - figure->ModelToClient(CQvPoint(0, 0)).x;
    };
    CQvGeoFlate* shape = Run()->GetPlateModel()->GetLoadArea()->GetShape();
    // The right side out by half the growth (the other side follows), then
    // the lower side.
    const float growB = (width - shape->GetFloat(GF_WIDTH)) / 2;
    const float growH = (length - shape->GetFloat(GF_LENGTH)) / 2;
    ClickTestMouse(view, figure->GetLoadArea()->GetClientRect().CenterPoint(), {.inSteps = true});
    Process();
    CPoint from = figure->GetLoadArea()->GetHandleRect(3).CenterPoint();
    DragTestMouseInSteps(view, from, CPoint(from.x + pixels(growB), from.y));
    Process();
    // The area is picked again and the second handle's place is read only now, because the first
    // drag has changed the figure's outline.
    ClickTestMouse(view, figure->GetLoadArea()->GetClientRect().CenterPoint(), {.inSteps = true});
    Process();
    from = figure->GetLoadArea()->GetHandleRect(5).CenterPoint();
    DragTestMouseInSteps(view, from, CPoint(from.x, from.y + pixels(growH)));
    Process();
}

} // namespace

TEST_F(EndToEnd, TheWorkedColumnFromTheFormsToTheReport)
{
    // The geometry: the slab's thickness typed in, the load area sized in
    // the editor.
    auto* geometry = Show<CGGeomAlfaView>({"Gjennomlokking", "Geometri"});
    ASSERT_NE(geometry, nullptr);
    TypeInto(*geometry, IDC_QP_T, "250");
    EXPECT_FLOAT_EQ(Run()->GetSectionGeometry()->GetFloat(DT_THICKNESS), 250.0f);
    SizeLoadAreaInTheEditor(400.0f, 400.0f);
    CQvGeoFlate* shape = Run()->GetPlateModel()->GetLoadArea()->GetShape();
    EXPECT_FLOAT_EQ(shape->GetFloat(GF_WIDTH), 400.0f);
    EXPECT_FLOAT_EQ(shape->GetFloat(GF_LENGTH), 400.0f);
    // The geometry form has stayed open during the dragging, so its fields must have followed the
    // change made in the editor.
    EXPECT_EQ(ControlText(*geometry, IDC_QP_B), "400");
    EXPECT_EQ(ControlText(*geometry, IDC_QP_H), "400");

    // The top bars of both directions.
    auto* tension = Show<CGjenStrekkArmView>({"Gjennomlokking", "Armering"});
    ASSERT_NE(tension, nullptr);
    // The Z bars lie directly inside the X bars, so their cover is the X cover plus one bar
    // diameter: 25 + 16 = 41.
    for (const auto& [id, cover] : {std::pair{IDC_QP_TENSION_X_GRID, "25"}, std::pair{IDC_QP_TENSION_Z_GRID, "41"}}) {
        CSpreadControl* bars = Grid(*tension, id);
        ASSERT_NE(bars, nullptr);
        TypeIntoCell(*bars, 1, 1, "16", VK_RETURN);
        TypeIntoCell(*bars, 2, 1, "150", VK_RETURN);
        TypeIntoCell(*bars, 3, 1, cover, VK_RETURN);
    }
    CBTArmSGjenList* z = Run()->GetTensionReinforcement(QP_KIND_Z);
    ASSERT_EQ(z->GetCount(), 1);
    EXPECT_FLOAT_EQ(z->GetAt(0)->GetFloat(BA_COVER), 41.0f);
    // The load.
    auto* forces = Show<CGjenKrefterView>({"Gjennomlokking", "Krefter"});
    ASSERT_NE(forces, nullptr);
    CSpreadControl* loads = Grid(*forces, IDC_QP_FORCES_GRID);
    ASSERT_NE(loads, nullptr);
    TypeIntoCell(*loads, 1, 1, "600", VK_RETURN);
    ASSERT_EQ(Run()->GetLoads()->GetCount(), 1);

    // "Beregning".
    EXPECT_TRUE(Enabled(ID_QV_CALCULATE));
    Calculate();
    EXPECT_TRUE(TestResponder().Texts().empty());
    // Comparing the whole state with 1 also rules out any further bit being set beside it.
    ASSERT_EQ(ActiveDocument()->GetCalcState(), 1);
    ExpectTheWorkedColumnsTables();
    // The result graph: the failure line at 1 d from the load area.
    SelectItem({"Gjennomlokking", "Resultater", "Skjærarmering i X-retningen"});
    auto* graph = DynamicDowncast<CGjennomDekkGrafView>(LowerView());
    ASSERT_NE(graph, nullptr);
    graph->UpdateWindow();
    SaveViewPicture(*graph, "qvpunch-ende-til-ende-resultatgraf.png");
    const std::vector<double> xs = FailureLineXs(0);
    // The smallest and largest elements are dereferenced below, which an empty list would not
    // allow, so this check has to stop the test.
    ASSERT_FALSE(xs.empty());
    EXPECT_DOUBLE_EQ(*std::min_element(xs.begin(), xs.end()), -409.0);
    EXPECT_DOUBLE_EQ(*std::max_element(xs.begin(), xs.end()), 409.0);
    EXPECT_TRUE(FailureLineXs(1).empty()); // no oblique line

    // A plate corner near the column: edges X2 = 500 and Z1 = -500 typed
    // into the geometry form; the oblique table comes.
    geometry = Show<CGGeomAlfaView>({"Gjennomlokking", "Geometri"});
    ASSERT_NE(geometry, nullptr);
    // A distance field can be typed into only after its check box is ticked, hence the click and
    // the check before each value. The edge at 500 lies between the earlier sections at 409 and
    // 618.
    for (const auto& [check, distance, value] :
         {std::tuple{IDC_QP_HAS_X2, IDC_QP_X2, "500"}, std::tuple{IDC_QP_HAS_Z1, IDC_QP_Z1, "-500"}}) {
        ClickTestWindow(geometry->GetDlgItem(check)->m_hWnd);
        Process();
        ASSERT_TRUE(ControlEnabled(*geometry, distance));
        TypeInto(*geometry, distance, value);
    }
    CStatGjenPlate* model = Run()->GetPlateModel();
    EXPECT_FLOAT_EQ(model->GetFloat(SP_RIGHT), 500.0f);
    EXPECT_FLOAT_EQ(model->GetFloat(SP_TOP), -500.0f);
    // Typing the edges alone must not offer the oblique table; the command becomes available only
    // with the results of the next calculation.
    EXPECT_FALSE(Enabled(ID_QP_SHEAR_OBLIQUE));
    Calculate();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), 1);
    EXPECT_TRUE(Enabled(ID_QP_SHEAR_OBLIQUE));
    Command(ID_QP_SHEAR_OBLIQUE);
    auto* oblique = DynamicDowncast<CGjenSkjaerArmView>(UpperView());
    ASSERT_NE(oblique, nullptr);
    EXPECT_EQ(oblique->GetKind(), QP_KIND_OBLIQUE);
    EXPECT_EQ(ControlText(*oblique, IDC_QP_SHEAR_CAPTION), "Skjærarmering for skrå bruddlinje");
    EXPECT_FALSE(CellText(*oblique->GetSectionsGrid(), 1, 1).empty());
    EXPECT_FALSE(FailureLineXs(1).empty());
    SaveViewPicture(*MainFrame(), "qvpunch-ende-til-ende-skraa.png");

    // The report, printed to a PDF file.
    const CString pdf = TestOutputFolder() + "/qvpunch-rapport.pdf";
    // The answer is laid ready before the command, since the print dialog comes up while the
    // command is running.
    TestPrintDialogs().AnswerPdf(pdf);
    Command(ID_FILE_PRINT);
    EXPECT_GE(PdfPages(pdf), 2);

    // Saved, closed and opened again: the same tables, not modified.
    const CString file = m_folder + "/Hjørnesøyle.qv4";
    ASSERT_TRUE(ActiveDocument()->DoSave(file));
    EXPECT_FALSE(ActiveDocument()->IsModified());
    // The reply is there in case closing asks a question; the check of the texts at the end of the
    // test expects that none was asked.
    TestResponder().Answer(IDNO);
    Command(ID_FILE_CLOSE);
    ASSERT_EQ(ActiveDocument(), nullptr);
    ASSERT_NE(m_app->OpenDocumentFile(file), nullptr);
    Process();
    Enlarge();
    ASSERT_NE(ActiveDocument(), nullptr);
    // Nothing is calculated after opening, so the state, the oblique line and the tables below
    // must all come from the file.
    EXPECT_EQ(ActiveDocument()->GetCalcState(), 1);
    EXPECT_FLOAT_EQ(Run()->GetPlateModel()->GetFloat(SP_RIGHT), 500.0f);
    EXPECT_TRUE(Run()->HasObliqueFailureLine());
    for (const char* item : {"Skjærarmering i X-retningen", "Skjærarmering for skrå bruddlinje"}) {
        SCOPED_TRACE(item);
        auto* shear = Show<CGjenSkjaerArmView>({"Gjennomlokking", "Resultater", item});
        ASSERT_NE(shear, nullptr);
        EXPECT_FALSE(CellText(*shear->GetSectionsGrid(), 2, 1).empty());
    }
    // Looking through the result tables must not mark the reopened document as changed.
    EXPECT_FALSE(ActiveDocument()->IsModified());
    EXPECT_TRUE(TestResponder().Texts().empty());
}

TEST_F(EndToEnd, ValuesOutsideTheirLimitsAreRefusedAndNothingIsStored)
{
    auto* geometry = Show<CGGeomAlfaView>({"Gjennomlokking", "Geometri"});
    ASSERT_NE(geometry, nullptr);
    // Ticking the box makes the X1 field available for the first case.
    ClickTestWindow(geometry->GetDlgItem(IDC_QP_HAS_X1)->m_hWnd);
    Process();
    CStatGjenPlate* model = Run()->GetPlateModel();
    CQvGeoFlate* shape = model->GetLoadArea()->GetShape();
    CKGenArmSkjRec* punching = Run()->GetPunchingData();
    struct Case {
        const char* what;
        CView* form;
        int control;
        const char* text;
        std::function<float()> value;
        std::string limits;
    };
    // The null marks a form still to be opened. Selecting it replaces the geometry form in the
    // upper view, so the loop opens it when its case is reached, and that case must stay after
    // those of the geometry form.
    auto* bars = DynamicDowncast<CGjenStrekkArmView>(nullptr);
    // The limits are written as the message shows them: whole numbers for the lengths, one decimal
    // for the angle.
    const Case cases[] = {
        {"a positive X1", geometry, IDC_QP_X1, "100", [&] { return model->GetFloat(SP_LEFT); }, "-100000 og 0"},
        {"a width above 10000", geometry, IDC_QP_B, "10001", [&] { return shape->GetFloat(GF_WIDTH); },
         "0 og 10000"},
        {"alfa 5", bars, IDC_QP_SHEAR_ANGLE, "5", [&] { return punching->GetFloat(GS_PUNCHING_ANGLE); },
         Decimal("10", "0") + " og " + Decimal("90", "0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CView* form = c.form;
        if (!form) {
            form = Show<CGjenStrekkArmView>({"Gjennomlokking", "Armering"});
            ASSERT_NE(form, nullptr);
        }
        const std::string shown = ControlText(*form, c.control);
        const float before = c.value();
        const int undo = ActiveDocument()->GetUndoList()->GetUndoCount();
        // Earlier texts are cleared so that exactly one message can be counted for this case. The
        // answer No declines the offer to change the limits, which keeps the refusal in force.
        TestResponder().Reset();
        TestResponder().Answer(IDNO);
        TypeInto(*form, c.control, c.text);
        const std::vector<CString> texts = TestResponder().Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(std::string(texts[0].c_str()),
                  "Grensene for gyldige verdier er " + c.limits + ".\nØnsker du å endre grensene?");
        EXPECT_EQ(c.value(), before);
        // A refused value must leave no undo step either, or the user could undo a change that
        // never took place.
        EXPECT_EQ(ActiveDocument()->GetUndoList()->GetUndoCount(), undo);
        // The text stays for the user to mend; the value shown before
        // typed again.
        TestResponder().Reset();
        // Putting the accepted text back keeps the refused one from lingering in the field when
        // the next case moves to another field or form. It must pass without a message and leave
        // the stored value as it was.
        TypeInto(*form, c.control, shown.c_str());
        EXPECT_TRUE(TestResponder().Texts().empty());
        EXPECT_EQ(c.value(), before);
    }
}
