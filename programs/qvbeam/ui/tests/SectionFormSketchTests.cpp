// The T-beam and arbitrary section forms with the help pane: the sketch of
// the section kind lights the dimensions of the focused field or corner
// column; the corner grid shows the section's corners, takes what is typed
// and selects the corner the other panes ask for. The sketches on a device,
// their lit element in the highlight colour, saved to be looked at.
#include "BeamViewProgram.h"

#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "framework/graphics/CClientDCDrawing.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StringTable.h"
#include "platform/gdi/CImageDC.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/ui/BeamBarSketches.h"
#include "programs/qvbeam/ui/BeamSectionSketches.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/CBTBjeAlfaView.h"
#include "programs/qvbeam/ui/CBVilkAlfaView.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// Appends a geometry of the given kind and names it. The return type is the common record, so one
// helper serves both the T-beam and the arbitrary section; a caller that needs the corners casts
// the result.
CQvRecord* AddSection(CBetBjelkeQvRec& run, int kind, const char* name)
{
    CTverrGeomKBList* geometries = run.GetSectionGeometries();
    CQvRecord* section = geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(kind, TG_KIND)));
    // The name is set with the flags for typed input, so it goes through validation like a name
    // entered in the form.
    section->SetString(name, kTyped, nullptr, TG_NAME);
    return section;
}

// A section of arbitrary shape: a trapezium of four corners.
void BuildArbitrary(CBetBjelkeQvRec& run)
{
    auto* section = dynamic_cast<CBVBjeTGQvRec*>(AddSection(run, QB_KIND_ARBITRARY, "Trapes"));
    ASSERT_NE(section, nullptr);
    CQvRecordList* points = section->GetPoints();
    // 300 wide at y 0 and 500 wide at y 600, from -100 to 400. The negative z makes sure that the
    // grid can show a corner left of the origin.
    const float corners[][2] = {{0, 0}, {300, 0}, {400, 600}, {-100, 600}};
    for (const auto& corner : corners) {
        CQvRecord* point = points->GetRecordAt(points->AddTail(nullptr));
        point->PutFloat(corner[0], PT_Z);
        point->PutFloat(corner[1], PT_Y);
    }
}

// The dimensions (label and ends) the sketch draws lit, and the other lit
// elements by name.
std::vector<std::string> LitElements(CTegneInfo& info)
{
    // Draws the sketch into a recorder of 400 by 300 and reads the calls back in drawing order. An
    // info of another type gives an empty list, the same answer as a sketch where nothing is lit.
    auto* sketch = dynamic_cast<CTrelkTegneInfo*>(&info);
    if (!sketch)
        return {};
    CRecordingDrawing surface;
    sketch->DrawInPane(&surface, 400, 300);
    std::vector<std::string> lit;
    // Mirrors the surface's pen stack, each entry telling whether that pen is the lit one. The
    // false at the bottom stands for the pen in use before any push. It is not popped, so back()
    // has an element even if the sketch pops once too often.
    std::vector<bool> pens = {false};
    for (const CRecordedCall& call : surface.calls) {
        if (call.name == "PushPenStyle") {
            // The style's second value decides: 2 is the lit pen. A pen pushed inside a lit one
            // counts by its own value, and the pop brings back the outer one.
            pens.push_back(call.values[1] == 2);
        } else if (call.name == "PopPen" && pens.size() > 1) {
            pens.pop_back();
        } else if (pens.back() && (call.name == "DrawDimension" || call.name == "Ellipse")) {
            // Builds the text the tests compare with, for example "DrawDimension t -440 150 -440
            // 200": the call, its label if it has one, and the first four values cut to whole
            // numbers towards zero.
            std::string text = call.name + (call.text.empty() ? "" : " " + call.text);
            for (size_t i = 0; i < 4; ++i)
                text += " " + std::to_string(static_cast<long>(call.values[i]));
            lit.push_back(text);
        }
    }
    return lit;
}

class SectionFormSketch : public testing::Test {
protected:
    // The main window must let go of the pane while both still exist; this runs before the
    // fixture's members are destroyed.
    void TearDown() override { m_program.m_main->SetHelpPane(nullptr); }

    // Declared before the program and therefore destroyed after it, so the pane outlives the
    // window that was told to use it.
    TestHelpPane m_pane;
    BeamViewProgram m_program;
};

} // namespace

TEST_F(SectionFormSketch, TheFieldsOfTheTBeamFormLightTheirDimensions)
{
    CVrkAlfaFormView* view = m_program.Open(BeamView::TSection, QB_MODEL_BEAM, [](CBetBjelkeQvRec& run) {
        AddSection(run, QB_KIND_TBEAM, "T-bjelke");
    });
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetHelpContextId(), HID_QB_TSECTION);
    EXPECT_EQ(view->GetDrawingTitleId(), static_cast<int>(IDS_QB_HELP_SECTION));
    ASSERT_NE(dynamic_cast<CTrelkTegneInfoTBGeom*>(view->GetDrawingInfo()), nullptr);
    // From here on the main window has a pane to hand the sketch to when the focus moves; the
    // pane's m_info is what the loop reads.
    m_program.m_main->SetHelpPane(&m_pane);
    // The section panel's corner at (-400, 0) in a wide pane.
    const struct {
        int control;
        // In drawing order, and complete: one lit element too many also fails. The dimensions t
        // and h appear twice, 400 apart, as they are drawn in two panels. In the first panel b,
        // bfv and bfh share the line y -40: -400 to -300, -300 to -200 and -200 to -100. An empty
        // list means that the field has no dimension to light.
        std::vector<std::string> lit;
    } cases[] = {
        {IDC_QB_FLANGE_THICKNESS, {"DrawDimension t -440 150 -440 200", "DrawDimension t -40 150 -40 200"}},
        {IDC_QB_BEAM_HEIGHT, {"DrawDimension h -480 0 -480 200", "DrawDimension h -80 0 -80 200"}},
        {IDC_QB_BEAM_WIDTH, {"DrawDimension b -300 -40 -200 -40"}},
        {IDC_QB_FLANGE_LEFT, {"DrawDimension bfv -400 -40 -300 -40"}},
        {IDC_QB_FLANGE_RIGHT, {"DrawDimension bfh -200 -40 -100 -40"}},
        {IDC_QB_NOTIONAL_SIZE, {}},
        {IDC_QB_SECTION_NAME, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        CWnd* field = view->GetDlgItem(c.control);
        ASSERT_NE(field, nullptr);
        // Moving the focus is what drives the sketch. The events must be processed before the pane
        // is read, as the notice of the new focus may come through the queue.
        field->SetFocus();
        ProcessTestEvents();
        // The pane gets the view's own info object and not a copy. A failure stops the test here,
        // since the lines below go through this pointer.
        ASSERT_EQ(m_pane.m_info, view->GetDrawingInfo());
        EXPECT_EQ(m_pane.m_info->GetFocusId(), c.control);
        EXPECT_EQ(LitElements(*m_pane.m_info), c.lit);
        if (c.control == IDC_QB_FLANGE_THICKNESS) {
            SaveViewPicture(*view, "T-bjelke, t.png");
            SaveSketchPicture(*m_pane.m_info, "T-bjelke, t, hjelpefigur.png");
        }
    }
}

TEST_F(SectionFormSketch, TheCornerGridShowsTheCornersAndItsColumnsLightTheCornerAndItsDimension)
{
    auto* view = dynamic_cast<CBVilkAlfaView*>(m_program.Open(BeamView::ArbitrarySection, QB_MODEL_BEAM, BuildArbitrary));
    ASSERT_NE(view, nullptr);
    CSpreadControl* grid = view->GetCornerGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(view->GetHelpContextId(), HID_QB_ARBITRARY_SECTION);
    // Headers and corners, row by row.
    EXPECT_EQ(grid->GetMaxCols(), 2);
    // The calls take the column first and the row second. Row 0 holds the headings and column 0
    // the corner heading, so the coordinates start at cell (1, 1).
    EXPECT_STREQ(grid->GetCellText(0, 0).c_str(), "Hjørne");
    EXPECT_STREQ(grid->GetCellText(1, 0).c_str(), "z (mm)");
    EXPECT_STREQ(grid->GetCellText(2, 0).c_str(), "y (mm)");
    ASSERT_EQ(grid->GetRecordCount(), 4);
    const char* const corners[][2] = {{"0", "0"}, {"300", "0"}, {"400", "600"}, {"-100", "600"}};
    for (int row = 1; row <= 4; ++row) {
        // Row 1 is the corner with index 0. Coordinates are shown as whole numbers without
        // decimals, and the minus sign of -100 is kept.
        EXPECT_STREQ(grid->GetCellText(1, row).c_str(), corners[row - 1][0]) << row;
        EXPECT_STREQ(grid->GetCellText(2, row).c_str(), corners[row - 1][1]) << row;
    }
    // The columns' help texts.
    const CSpreadControlColData* z = grid->GetColData(0);
    const CSpreadControlColData* y = grid->GetColData(1);
    ASSERT_NE(z, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_STREQ(LoadStringText(static_cast<UINT>(z->m_nHelpId)).c_str(), "Z-koordinat for hjørne ");
    EXPECT_STREQ(LoadStringText(static_cast<UINT>(y->m_nHelpId)).c_str(), "Y-koordinat for hjørne");

    m_program.m_main->SetHelpPane(&m_pane);
    // Column 2, row 3: the y coordinate of the third corner, (400, 600).
    ClickCell(*grid, 2, 3);
    ASSERT_EQ(m_pane.m_info, view->GetDrawingInfo());
    // The focus is on the grid as a whole; the control number is the same for both columns, so the
    // dimension that lights has to come from the grid's column.
    EXPECT_EQ(m_pane.m_info->GetFocusId(), IDC_QB_CORNER_GRID);
    // The circle is 10 across with its centre at (-250, 200), and the dimension takes the column's
    // heading as its label.
    EXPECT_EQ(LitElements(*m_pane.m_info),
              std::vector<std::string>({"Ellipse -255 205 -245 195", "DrawDimension y (mm) -440 40 -440 200"}));
    SaveViewPicture(*view, "Vilkårlig tverrsnitt, y.png");
    SaveSketchPicture(*m_pane.m_info, "Vilkårlig tverrsnitt, y, hjelpefigur.png");
    // Another row as well as another column. The circle stays where it was, so the sketch marks
    // one example corner whatever the row, and just the dimension changes with the column.
    ClickCell(*grid, 1, 2);
    EXPECT_EQ(LitElements(*m_pane.m_info),
              std::vector<std::string>({"Ellipse -255 205 -245 195", "DrawDimension z (mm) -360 -80 -250 -80"}));
    // The web's width lights its own dimension alone.
    view->GetDlgItem(IDC_QB_BEAM_WIDTH)->SetFocus();
    ProcessTestEvents();
    // The list has no circle any more: leaving the grid also puts out the corner it had lit.
    EXPECT_EQ(LitElements(*m_pane.m_info), std::vector<std::string>({"DrawDimension bw -400 -40 -275 -40"}));
}

TEST_F(SectionFormSketch, TheCornerGridTakesTypedCoordinatesAndSelectsTheCornerItIsAskedToShow)
{
    auto* view = dynamic_cast<CBVilkAlfaView*>(m_program.Open(BeamView::ArbitrarySection, QB_MODEL_BEAM, BuildArbitrary));
    ASSERT_NE(view, nullptr);
    CSpreadControl* grid = view->GetCornerGrid();
    ASSERT_NE(grid, nullptr);
    auto* section = dynamic_cast<CBVBjeTGQvRec*>(m_program.Run()->GetSectionGeometries()->GetAt(0));
    ASSERT_NE(section, nullptr);
    CQvRecordList* points = section->GetPoints();
    // Column 1, row 4 is the z coordinate of the last corner, -100 until now. It has index 3 in
    // the list.
    ClickCell(*grid, 1, 4);
    TypeTestText(grid->m_hWnd, "-150");
    // Tab leaves the cell, and that is what stores the typed text in the record. The value is read
    // after this and not while the cell is still being edited.
    PressTestKey(grid->m_hWnd, VK_TAB);
    ProcessTestEvents();
    EXPECT_FLOAT_EQ(points->GetAt(3)->GetFloat(PT_Z), -150.0f);

    // Sends the message that other panes use to point out a record and returns the form's answer,
    // once the events it caused have been handled.
    const auto show = [&](CObject* record) {
        const LRESULT answer = view->SendMessage(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(record), 0);
        ProcessTestEvents();
        return answer;
    };
    // The answer 1 means that the request was taken. List index 2 is grid row 3, because the
    // heading takes row 0.
    EXPECT_EQ(show(points->GetAt(2)), 1);
    EXPECT_EQ(grid->GetActiveRow(), 3);
    EXPECT_EQ(show(points->GetAt(0)), 1);
    EXPECT_EQ(grid->GetActiveRow(), 1);
    EXPECT_EQ(show(nullptr), 1);
    // A tension bar is no corner.
    CQvRecordList* bars = m_program.Run()->GetBottomBars();
    CQvRecord* bar = bars->GetRecordAt(bars->AddTail(nullptr));
    // A record from another list is answered with 0 and leaves the active row alone. The row is
    // still 1 from the first corner, so the null request before this did not move it either.
    EXPECT_EQ(show(bar), 0);
    EXPECT_EQ(grid->GetActiveRow(), 1);
}

TEST(SectionForms, ANewSectionsFormPutsTheFocusOnItsNameWithTheTextSelected)
{
    const struct {
        BeamView view;
        int model;
        int kind;
    } cases[] = {
        {BeamView::SlabSection, QB_MODEL_SLAB, QB_KIND_SLAB},
        {BeamView::RectangleSection, QB_MODEL_BEAM, QB_KIND_RECTANGLE},
        {BeamView::TSection, QB_MODEL_BEAM, QB_KIND_TBEAM},
        {BeamView::ArbitrarySection, QB_MODEL_BEAM, QB_KIND_ARBITRARY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new program for each case, so that the form opens on a run with just the section added
        // here, and no focus or selection is left from the case before.
        BeamViewProgram program;
        CVrkAlfaFormView* view = program.Open(c.view, c.model, [&](CBetBjelkeQvRec& run) {
            CTverrGeomKBList* geometries = run.GetSectionGeometries();
            geometries->AddTail(geometries->CreateRecord(c.kind, TG_KIND));
        });
        ASSERT_NE(view, nullptr);
        CWnd* name = view->GetDlgItem(IDC_QB_SECTION_NAME);
        ASSERT_NE(name, nullptr);
        // With an empty name a selection from 0 to 0 would satisfy the checks below without
        // anything being selected.
        ASSERT_FALSE(ControlText(*view, IDC_QB_SECTION_NAME).empty());
        view->SendMessage(WM_QV_FOCUSFIRSTFIELD, 0, 0);
        ProcessTestEvents();
        EXPECT_EQ(CWnd::GetFocus(), name);
        // EM_GETSEL packs the start in the low word and the end in the high word. A whole name
        // selected is therefore 0 and the length of the text: a name of five letters gives 0 and
        // 5.
        const auto selection = static_cast<DWORD>(name->SendMessage(EM_GETSEL));
        EXPECT_EQ(LOWORD(selection), 0);
        EXPECT_EQ(HIWORD(selection), ControlText(*view, IDC_QB_SECTION_NAME).size());
    }
}

TEST(BeamSketchPictures, TheLitElementShowsInTheHighlightColourOnTheDevice)
{
    CBeamViewApp app;
    RegisterBeamUiResources();
    // Draws a sketch on an image of the given size and counts the pixels that are exactly pure
    // red, the highlight colour.
    const auto redPixels = [](CTegneInfo& info, int width, int height) {
        CImageDC dc(width, height);
        CRect client(0, 0, width, height);
        // The background is a light yellow with full red and full green, so it is not mistaken for
        // the highlight.
        dc.FillSolidRect(&client, RGB(255, 255, 160));
        {
            // The surface lives in a block of its own: its drawing is finished and it has let go
            // of the device context before the pixels are read.
            CClientDCDrawing surface(&dc, FALSE, width, height);
            // The sketches come from two base classes whose DrawInPane differ, one taking the size
            // of the pane and the other not, so the type decides the call.
            if (auto* beam = dynamic_cast<CHovedTegneInfo*>(&info))
                beam->DrawInPane(&surface);
            else if (auto* member = dynamic_cast<CTrelkTegneInfo*>(&info))
                member->DrawInPane(&surface, width, height);
        }
        int count = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                count += dc.GetDevicePixel(x, y) == RGB(255, 0, 0) ? 1 : 0;
        return count;
    };
    CStrekkArmTegneInfo bars;
    CBoyleArmTegneInfo stirrups;
    CGenArmerTegneInfo rules;
    CForskyBetTegneInfo displacements;
    CBetKrefterTegneInfo forces;
    CTrelkTegneInfoTBGeom tbeam;
    const struct {
        // Points to the sketches declared above, which must live as long as the table is used.
        CTegneInfo* info;
        int control;
        // -1 where the control alone decides what is lit; the other cases are columns of a grid.
        int column;
        const char* picture;
    } cases[] = {
        {&bars, 2066, 3288, "Hjelpefigur strekkarmering, X2.png"},
        {&stirrups, 3928, -1, "Hjelpefigur bøyler, Øb.png"},
        {&rules, 3964, -1, "Hjelpefigur generell armering, forskjøvet.png"},
        {&displacements, 2079, 3740, "Hjelpefigur forskyvninger, fmin.png"},
        {&forces, 2076, 3588, "Hjelpefigur krefter, M.png"},
        {&tbeam, 3172, -1, "Hjelpefigur T-bjelke, bfh.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        // With nothing in focus the sketch must have no red at all. This makes sure that the red
        // counted next comes from the lit element and not from the sketch itself.
        c.info->SetFocusState(0, -1, -1);
        EXPECT_EQ(redPixels(*c.info, 400, 300), 0);
        c.info->SetFocusState(0, c.control, c.column);
        // More than 20 of the 120000 pixels: enough for a thin line or a label, but not for a few
        // stray points.
        EXPECT_GT(redPixels(*c.info, 400, 300), 20);
        SaveSketchPicture(*c.info, c.picture);
    }
}
