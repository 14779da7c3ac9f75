// The main-bar figure of the reinforcement window: the bars of both faces
// in their layers, moved along the beam and between layers, stretched at
// their ends, drawn new with the bar tool, and several edited together in
// "Hovedarmering egenskaper".
#include "ReinforcementWindowProgram.h"

#include "framework/model/CQvRecordList.h"
#include "platform/dialog/CDialog.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "programs/qvbeam/ui/CArmGrafFrame.h"
#include "programs/qvbeam/ui/CLArmDrawObject.h"
#include "programs/qvbeam/ui/CLArmFigure.h"

#include <cmath>

namespace {

// The figure takes the face as a number in GetBar and GetBarCount. Bar() below tests for the
// bottom number alone, so any other value reaches the top bars.
constexpr int kBottom = 1;
constexpr int kTop = 0;

// Where the bar of the face and layer lies (its centre line), for the
// highest layer of its face.
float BarLevel(int face, int layer, int highest)
{
    // LayerStep divides 2500 by the highest layer plus 2, and layer 0 already lies one step out.
    // With a highest layer of 1 the step is 833.33, so the bottom bars lie at -833.33 and
    // -1666.67. Pass the highest layer of the bar's own face, since one more layer moves the
    // others too.
    const float d = CLArmDrawObject::LayerStep(highest) * static_cast<float>(layer + 1);
    // The faces are not mirror images, as the top one starts 72 further out. With a single layer
    // on each, the bars lie at -1250 and at 1322.
    return face == kBottom ? -d : 72.0f + d;
}

// Fetches the record from the model's list, not from the figure, so a test sees what an edit
// really wrote. The row counts within one face, in the order in which the bars were added.
CQvRecord* Bar(CBetBjelkeQvRec& run, int face, int row)
{
    CQvRecordList* list = face == kBottom ? static_cast<CQvRecordList*>(run.GetBottomBars())
                                          : static_cast<CQvRecordList*>(run.GetTopBars());
    return list->GetAt(row);
}

} // namespace

// The ties decide the rounding rule: -0.5 must give -1 and -1.5 must give -2, where adding a half
// and rounding down would give 0 and -1.
TEST(BarLayers, AVerticalDragMovesWholeLayersRoundedHalfAwayFromZero)
{
    struct Case {
        float steps;
        int layers;
    };
    const Case cases[] = {{0.0f, 0}, {0.4f, 0},  {0.49f, 0}, {0.5f, 1},   {1.0f, 1},  {1.49f, 1},
                          {1.5f, 2}, {-0.4f, 0}, {-0.5f, -1}, {-1.5f, -2}, {-2.2f, -2}};
    // Two step lengths show that only the ratio of distance to step counts: half of 1250 is 625
    // and half of 625 is 312.5, and both make one layer. These halves are exact in float, so the
    // ties are not blurred by rounding errors.
    for (const float step : {1250.0f, 625.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.steps);
            EXPECT_EQ(CLArmDrawObject::LayerSteps(c.steps * step, step), c.layers);
        }
    }
    // The step: 2500 shared by the layers and one more.
    EXPECT_FLOAT_EQ(CLArmDrawObject::LayerStep(0), 1250.0f);
    // Highest layer 0 gives 2500 / 2 = 1250, and highest layer 2 gives 2500 / 4 = 625.
    EXPECT_FLOAT_EQ(CLArmDrawObject::LayerStep(2), 625.0f);
}

TEST_F(ReinforcementWindow, TheBarsOfEachFaceLieFurtherOutTheHigherTheirLayer)
{
    Open([](CBetBjelkeQvRec& run) {
        BuildSpans(run, {6000.0f, 6000.0f});
        AddBars(run, true, 0.0f, 12000.0f, 0, 20.0f);
        AddBars(run, true, 2000.0f, 4000.0f, 1, 16.0f);
        AddBars(run, false, 5000.0f, 7000.0f, 0, 12.0f);
    });
    ASSERT_EQ(Bars()->GetBarCount(kBottom), 2);
    ASSERT_EQ(Bars()->GetBarCount(kTop), 1);
    const CRecordingDrawing surface = Record(Bars());
    const std::vector<CRecordedCall> bars = surface.CallsOf("Polygon");
    ASSERT_EQ(bars.size(), 3u);
    // The bottom face (highest layer 1: step 2500 / 3) below the axis, the
    // second layer further down; the top face above it. Point 2 of each is
    // the straight bar's lower edge at its end.
    const auto level = [&](size_t i) { return bars[i].values[5] + 30.0; };
    // The values hold x and y in turn, so values[5] is the y of point 2. Adding 30 goes from the
    // lower edge to the centre line. The expected levels are -833.33 and -1666.67 for the bottom
    // bars and 1322 for the top bar, whose face has its own step of 1250.
    EXPECT_NEAR(level(0), BarLevel(kBottom, 0, 1), 1e-3);
    EXPECT_NEAR(level(1), BarLevel(kBottom, 1, 1), 1e-3);
    EXPECT_NEAR(level(2), BarLevel(kTop, 0, 0), 1e-3);
    // The hooks bend towards the axis: the first point 72 nearer to it.
    EXPECT_NEAR(bars[0].values[1] + 30.0, 72.0 + BarLevel(kBottom, 0, 1), 1e-3);
    // Labels: count and diameter, centred on the bar.
    std::vector<std::string> labels;
    for (const CRecordedCall& text : surface.CallsOf("TextOut"))
        labels.push_back(text.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Hovedarmering", "2 ø20", "2 ø16", "2 ø12"}));
    // The figure's heading is the first text, so index 3 is the label of the top bar. That bar
    // runs from 5000 to 7000, which puts its centre at 6000.
    EXPECT_EQ(surface.CallsOf("TextOut")[3].values[0], 6000.0);
}

TEST_F(ReinforcementWindow, ASlabsBarIsLabelledWithDiameterAndSpacing)
{
    Open(
        [](CBetBjelkeQvRec& run) {
            BuildSpans(run, {5000.0f});
            AddBars(run, true, 0.0f, 5000.0f, 0, 12.0f);
        },
        QB_MODEL_SLAB);
    ASSERT_EQ(Bars()->GetBarCount(kBottom), 1);
    // The label follows the model kind passed in, not the kind of the open document. This slab bar
    // has a spacing but a count of 0, which is why the beam form of its label starts with 0.
    EXPECT_EQ(Bars()->GetBar(kBottom, 0)->GetLabel(QB_MODEL_SLAB), "ø12 c200");
    EXPECT_EQ(Bars()->GetBar(kBottom, 0)->GetLabel(QB_MODEL_BEAM), "0 ø12");
}

TEST_F(ReinforcementWindow, AVerticalDragMovesABarBetweenLayersButNeverBelowTheFirst)
{
    Open([](CBetBjelkeQvRec& run) {
        BuildSpans(run, {6000.0f, 6000.0f});
        AddBars(run, false, 2000.0f, 5000.0f, 2);
    });
    CQvRecord* record = Bar(*Run(), kTop, 0);
    float y = BarLevel(kTop, 2, 2);
    // With highest layer 2 the step is 625 and the bar starts at 72 + 3 * 625 = 1947.
    const float step = CLArmDrawObject::LayerStep(2);
    struct Case {
        const char* name;
        float steps;
        int layer;
    };
    const Case cases[] = {
        {"less than half a step stays", 0.4f, 2},
        {"one and a half steps towards the axis: two layers in", -1.6f, 0},
    };
    // The order of the cases matters. The first drag, 0.4 * 625 = 250, leaves the bar in layer 2,
    // so y and step still hold for the second. That one goes 1000 inwards, which is 1.6 steps and
    // rounds to two layers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragFromTo(Bars(), 3500.0f, y, 3500.0f, y + c.steps * step);
        EXPECT_EQ(record->GetInt(LA_LAYER), c.layer);
        EXPECT_EQ(Bars()->GetBar(kTop, 0)->GetValues().layer, c.layer);
        // Along the beam it stays.
        EXPECT_EQ(record->GetFloat(LA_START), 2000.0f);
        EXPECT_EQ(record->GetFloat(LA_END), 5000.0f);
    }
    // From the first layer further in: it stays there, nothing is written.
    y = BarLevel(kTop, 0, 0);
    // With the bar now in layer 0 the step has grown to 1250, so the level is worked out anew. The
    // drag of 2000 inwards rounds to two layers, which would be layer -2 and is held at 0. The
    // unchanged undo count shows that no edit was recorded.
    const int before = UndoCount();
    DragFromTo(Bars(), 3500.0f, y, 3500.0f, y - 1.6f * CLArmDrawObject::LayerStep(0));
    EXPECT_EQ(record->GetInt(LA_LAYER), 0);
    EXPECT_EQ(UndoCount(), before);
}

TEST_F(ReinforcementWindow, ABarDraggedBackToTheFirstLayerIsWritten)
{
    Open([](CBetBjelkeQvRec& run) {
        BuildSpans(run, {6000.0f});
        AddBars(run, true, 1000.0f, 4000.0f, 1);
    });
    CQvRecord* record = Bar(*Run(), kBottom, 0);
    // The bar starts at -1666.67 and is dragged up by one step of 833.33, to where layer 0 lies.
    // Upwards lowers the layer number on the bottom face but raises it on the top face.
    const float y = BarLevel(kBottom, 1, 1);
    const int before = UndoCount();
    // The bottom face's first layer lies nearer the axis: up.
    DragFromTo(Bars(), 2500.0f, y, 2500.0f, y + CLArmDrawObject::LayerStep(1));
    EXPECT_EQ(record->GetInt(LA_LAYER), 0);
    EXPECT_EQ(record->GetFloat(LA_START), 1000.0f);
    // The drag makes exactly one undo step, and undoing it brings layer 1 back.
    EXPECT_EQ(UndoCount(), before + 1);
    Undo();
    EXPECT_EQ(record->GetInt(LA_LAYER), 1);
}

TEST_F(ReinforcementWindow, ABarDraggedAlongTheBeamMovesOnTheGrid)
{
    Open([](CBetBjelkeQvRec& run) {
        BuildSpans(run, {6000.0f, 6000.0f});
        AddBars(run, true, 1000.0f, 4000.0f, 0);
    });
    CQvRecord* record = Bar(*Run(), kBottom, 0);
    const float y = BarLevel(kBottom, 0, 0);
    // The pointer travels 3010, but the bar moves by 3000: both ends land on the grid and the
    // length of 3000 is kept. The constant y keeps the layer.
    DragFromTo(Bars(), 2500.0f, y, 5510.0f, y);
    EXPECT_EQ(record->GetFloat(LA_START), 4000.0f);
    EXPECT_EQ(record->GetFloat(LA_END), 7000.0f);
    EXPECT_EQ(record->GetInt(LA_LAYER), 0);
}

TEST_F(ReinforcementWindow, StretchingAnEndPastTheOtherCollapsesTheBar)
{
    struct Case {
        const char* name;
        int handle;
        float toX;
        float start, end;
    };
    // Handle 3 pulls the right end and handle 7 the left end, while the other end stays fixed. An
    // end pulled past the fixed one stops there, so 1000..3000 becomes 1000..1000 or 3000..3000
    // and is not turned round.
    const Case cases[] = {
        {"the right end past the left: at the start", 3, 500.0f, 1000.0f, 1000.0f},
        {"the left end past the right: at the end", 7, 3500.0f, 3000.0f, 3000.0f},
        {"the right end further: longer", 3, 4000.0f, 1000.0f, 4000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens its own document, as the drag before it has changed the bar. The
        // document is closed at the end of the loop.
        Open([](CBetBjelkeQvRec& run) {
            BuildSpans(run, {6000.0f});
            AddBars(run, true, 1000.0f, 3000.0f, 0);
        });
        CQvRecord* record = Bar(*Run(), kBottom, 0);
        // The click selects the bar, and the figure is painted before the rectangle of the handle
        // is asked for.
        ClickAt(Bars(), 2000.0f, BarLevel(kBottom, 0, 0));
        ASSERT_EQ(Bars()->GetSelection().size(), 1u);
        Paint();
        const CPoint handle = Bars()->GetBar(kBottom, 0)->GetHandleRect(c.handle).CenterPoint();
        // Only the x of the target is converted from the model. The y is that of the handle, so
        // the drag is purely horizontal.
        const CPoint to(Bars()->ModelToClient(CQvPoint(c.toX, 0.0f)).x, handle.y);
        SendTestMouse(View()->m_hWnd, TestMouse::Press, handle);
        ProcessTestEvents();
        SendTestMouse(View()->m_hWnd, TestMouse::Move, to);
        ProcessTestEvents();
        SendTestMouse(View()->m_hWnd, TestMouse::Release, to);
        ProcessTestEvents();
        // On the grid: the handle's pixel may lie a grid step off.
        EXPECT_EQ(record->GetFloat(LA_START), c.start);
        EXPECT_NEAR(record->GetFloat(LA_END), c.end, 50.0f);
        // The tolerance of 50 above would also let a very short bar pass, so a collapsed bar must
        // have a length of exactly 0.
        if (c.start == c.end) {
            EXPECT_EQ(record->GetFloat(LA_LENGTH), 0.0f);
        }
        m_program.m_app.CloseAllDocuments(FALSE);
        ProcessTestEvents();
    }
}

TEST_F(ReinforcementWindow, AClickOfTheBarToolMakesTheShortestBarInTheFaceClicked)
{
    Open([](CBetBjelkeQvRec& run) { BuildSpans(run, {6000.0f, 6000.0f}); });
    // A new bar takes its diameter and cover from the general reinforcement data, so the expected
    // values are read from there and not written out as numbers.
    const CQvRecord* data = Run()->GetGeneralReinforcement();
    ASSERT_NE(data, nullptr);
    UseTool(ID_QB_TOOL_BARS);
    ASSERT_EQ(Frame()->GetToolId(), QB_TOOL_BARS);
    const int before = UndoCount();
    ClickAt(Bars(), 2000.0f, -800.0f);
    ASSERT_EQ(Run()->GetBottomBars()->GetCount(), 1);
    EXPECT_EQ(Run()->GetTopBars()->GetCount(), 0);
    CQvRecord* bottom = Bar(*Run(), kBottom, 0);
    EXPECT_EQ(bottom->GetFloat(LA_START), 2000.0f);
    EXPECT_EQ(bottom->GetFloat(LA_LENGTH), 50.0f);
    // A bar below the axis is a bottom bar, with the bottom diameter and a
    // level inside the bottom cover.
    EXPECT_EQ(bottom->GetFloat(LA_DIAMETER), data->GetFloat(GA_BOTTOM_DIAMETER));
    // The depth counts from the top of a section 600 high to the centre of the bar. A cover of 30
    // and a diameter of 20, for instance, would give 600 - 30 - 10 = 560.
    EXPECT_FLOAT_EQ(bottom->GetFloat(LA_DEPTH),
                    600.0f - data->GetFloat(GA_BOTTOM_COVER) - data->GetFloat(GA_BOTTOM_DIAMETER) / 2.0f);
    EXPECT_EQ(bottom->GetInt(LA_BARS), 2);
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(Bars()->GetBarCount(kBottom), 1);
    // Above it: a top bar; without snapping the shortest bar is 50 too.
    View()->SetSnap(FALSE);
    ClickAt(Bars(), 8000.0f, 800.0f);
    ASSERT_EQ(Run()->GetTopBars()->GetCount(), 1);
    CQvRecord* top = Bar(*Run(), kTop, 0);
    // Without snapping the start follows the pixel clicked, hence the tolerance of 30. The length
    // stays exact, because the shortest bar does not depend on the snap setting.
    EXPECT_NEAR(top->GetFloat(LA_START), 8000.0f, 30.0f);
    EXPECT_EQ(top->GetFloat(LA_LENGTH), 50.0f);
    EXPECT_EQ(top->GetFloat(LA_DIAMETER), data->GetFloat(GA_TOP_DIAMETER));
}

TEST_F(ReinforcementWindow, TheBarToolDrawsABarOverTheRangeDragged)
{
    Open([](CBetBjelkeQvRec& run) { BuildSpans(run, {6000.0f, 6000.0f}); });
    // The tool is chosen once and serves both drags below.
    UseTool(ID_QB_TOOL_BARS);
    // To the right: from the press point.
    DragFromTo(Bars(), 1000.0f, -800.0f, 4000.0f, -800.0f);
    ASSERT_EQ(Run()->GetBottomBars()->GetCount(), 1);
    EXPECT_EQ(Bar(*Run(), kBottom, 0)->GetFloat(LA_START), 1000.0f);
    EXPECT_EQ(Bar(*Run(), kBottom, 0)->GetFloat(LA_LENGTH), 3000.0f);
    // To the left: the bar ends at the press point.
    DragFromTo(Bars(), 9000.0f, 800.0f, 7000.0f, 800.0f);
    ASSERT_EQ(Run()->GetTopBars()->GetCount(), 1);
    CQvRecord* top = Bar(*Run(), kTop, 0);
    EXPECT_EQ(top->GetFloat(LA_START), 7000.0f);
    EXPECT_EQ(top->GetFloat(LA_LENGTH), 2000.0f);
    // The start is the smaller x whichever way the pointer went: a drag from 9000 to 7000 gives a
    // start of 7000 and a length of 2000.
    EXPECT_EQ(top->GetFloat(LA_START) + top->GetFloat(LA_LENGTH), 9000.0f);
}

TEST_F(ReinforcementWindow, ThreeSlabBarsEditedTogetherTakeSpacingAndDiameterInOneUndoStep)
{
    Open(
        [](CBetBjelkeQvRec& run) {
            BuildSpans(run, {5000.0f, 5000.0f});
            AddBars(run, true, 0.0f, 10000.0f, 0, 12.0f);
            AddBars(run, true, 3000.0f, 7000.0f, 1, 10.0f);
            AddBars(run, false, 4000.0f, 6000.0f, 0, 10.0f);
        },
        QB_MODEL_SLAB);
    // The first call replaces the selection, and the two with TRUE add to it, across both faces.
    Bars()->SelectPiece(Bars()->GetBar(kBottom, 0), FALSE, FALSE);
    Bars()->SelectPiece(Bars()->GetBar(kBottom, 1), TRUE, FALSE);
    Bars()->SelectPiece(Bars()->GetBar(kTop, 0), TRUE, FALSE);
    ASSERT_EQ(Bars()->GetSelection().size(), 3u);
    MoveMouseTo(Bars(), 1000.0f, BarLevel(kBottom, 0, 1));
    std::string caption, label;
    std::vector<bool> enabled;
    // The callback is set up before ShowProperties, which opens the dialog. What it reads is
    // stored outside and compared after the dialog has closed.
    WhenDialogRuns([&](CDialog& dialog) {
        CString text;
        dialog.GetWindowText(text);
        caption = text.c_str();
        dialog.GetDlgItem(IDC_QB_BAR_COUNT_LABEL)->GetWindowText(text);
        label = text.c_str();
        for (const int id : {IDC_QB_BAR_DIAMETER, IDC_QB_BAR_COUNT, IDC_QB_BAR_DEPTH, IDC_QB_BAR_START,
                             IDC_QB_BAR_LENGTH, IDC_QB_BAR_FACTOR_1, IDC_QB_BAR_FACTOR_2})
            enabled.push_back(dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE);
        dialog.GetDlgItem(IDC_QB_BAR_DIAMETER)->SetWindowText("16");
        // In a slab the count field holds the spacing, as its label says, so 150 ends up in
        // LA_SPACING.
        dialog.GetDlgItem(IDC_QB_BAR_COUNT)->SetWindowText("150");
        SaveViewPicture(dialog, "Hovedarmering egenskaper.png");
    });
    const int before = UndoCount();
    Bars()->ShowProperties();
    ProcessTestEvents();
    EXPECT_EQ(caption, "Hovedarmering egenskaper");
    EXPECT_EQ(label, "Senteravstand");
    // With several bars selected only the diameter and the spacing can be edited. Depth, start,
    // length and the two factors are disabled.
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, false, false, false, false}));
    for (const auto& [face, row] : {std::pair{kBottom, 0}, std::pair{kBottom, 1}, std::pair{kTop, 0}}) {
        SCOPED_TRACE(row);
        CQvRecord* record = Bar(*Run(), face, row);
        EXPECT_EQ(record->GetFloat(LA_SPACING), 150.0f);
        EXPECT_EQ(record->GetFloat(LA_DIAMETER), 16.0f);
        EXPECT_EQ(Bars()->GetBar(face, row)->GetValues().diameter, 16.0f);
    }
    // Two values changed in each of three records still make a single undo step, and one Undo
    // brings back the old diameter of 10 and spacing of 200.
    EXPECT_EQ(UndoCount(), before + 1);
    Undo();
    EXPECT_EQ(Bar(*Run(), kBottom, 1)->GetFloat(LA_DIAMETER), 10.0f);
    EXPECT_EQ(Bar(*Run(), kTop, 0)->GetFloat(LA_SPACING), 200.0f);
}

TEST_F(ReinforcementWindow, ABeamBarsDialogEditsTheCountAndARefusedValueLeavesUndoAsBefore)
{
    Open([](CBetBjelkeQvRec& run) {
        BuildSpans(run, {6000.0f});
        AddBars(run, true, 0.0f, 6000.0f, 0, 12.0f);
    });
    Bars()->SelectPiece(Bars()->GetBar(kBottom, 0), FALSE, FALSE);
    MoveMouseTo(Bars(), 3000.0f, BarLevel(kBottom, 0, 0));
    std::string label;
    WhenDialogRuns([&](CDialog& dialog) {
        CString text;
        dialog.GetDlgItem(IDC_QB_BAR_COUNT_LABEL)->GetWindowText(text);
        label = text.c_str();
        dialog.GetDlgItem(IDC_QB_BAR_COUNT)->SetWindowText("4");
    });
    const int before = UndoCount();
    Bars()->ShowProperties();
    ProcessTestEvents();
    EXPECT_EQ(label, "Antall jern");
    EXPECT_EQ(Bar(*Run(), kBottom, 0)->GetInt(LA_BARS), 4);
    EXPECT_EQ(UndoCount(), before + 1);
    // Cancel: nothing changes, no action stays open.
    WhenDialogRuns([&](CDialog& dialog) { dialog.GetDlgItem(IDC_QB_BAR_COUNT)->SetWindowText("7"); }, IDCANCEL);
    Bars()->ShowProperties();
    ProcessTestEvents();
    EXPECT_EQ(Bar(*Run(), kBottom, 0)->GetInt(LA_BARS), 4);
    // After the cancelled dialog the count is still 4 and no undo step was added. The Undo below
    // therefore reverts the first dialog, from 4 bars to 2.
    EXPECT_EQ(UndoCount(), before + 1);
    Undo();
    EXPECT_EQ(Bar(*Run(), kBottom, 0)->GetInt(LA_BARS), 2);
}
