// The beam figure of the main-geometry window and its tools, driven with the
// mouse: spans drawn with the support tools, split, stretched, supports
// dragged, given a type and deleted; every edit one undo step that the
// tables show at once, and the refusals with their messages.
#include "EditorProgram.h"

#include "framework/graphics/CQvDrawObject.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "framework/model/testmodel/TestModel.h"
#include "framework/ui/CQvCommandState.h"
#include "framework/ui/CQvDrawTool.h"
#include "framework/ui/CQvRuler.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CBeamFigureParts.h"
#include "statics/ui/CKnuteOpplKBAlfaView.h"
#include "statics/ui/CLoadFigure.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsGraphicWindows.h"

namespace {

using Lengths = std::vector<float>;
using Types = std::vector<int>;
using Texts = std::vector<CString>;

class BeamEditor : public EditorProgram {
protected:
    // Below the beam's band, where no piece lies.
    static constexpr float kEmptyY = -700.0f;
};

} // namespace

TEST_F(BeamEditor, TheSupportToolDrawsTheFirstSpanOfAnEmptyBeamAndRefusesWhatIsNoSpan)
{
    ASSERT_NE(ShowMainGeometry(), nullptr);
    ASSERT_NE(Beam(), nullptr);
    EXPECT_EQ(Beam()->GetSupportPartCount(), 1); // the first support of a new document
    UseTool(ID_BJ_TOOL_SIMPLE);
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    undo.Clear();
    ClickAt(Beam(), 6000.0f, kEmptyY);
    EXPECT_EQ(SpanLengths(), (Lengths{6000.0f}));
    EXPECT_EQ(SupportTypes(), (Types{ST_FREE, ST_FREE}));
    EXPECT_EQ(Run()->GetNodes()->GetAt(0)->GetFloat(KN_X), 0.0f);
    EXPECT_EQ(Run()->GetNodes()->GetAt(1)->GetFloat(KN_X), 6000.0f);
    EXPECT_EQ(undo.GetUndoCount(), 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Beam()->GetSpanPartCount(), 1);
    EXPECT_FLOAT_EQ(SpanPart(0)->GetRight(), 6000.0f);
}

TEST_F(BeamEditor, AClickLeftOfTheStartOrTooNearItDrawsNoSpan)
{
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_SIMPLE);
    ClickAt(Beam(), -1000.0f, kEmptyY);
    EXPECT_EQ(Messages(), (Texts{"Feltet må være på positiv akse"}));
    EXPECT_TRUE(SpanLengths().empty());
    // A span of 0.005 mm is none.
    Beam()->AddSpan(0.005f, ST_FREE);
    EXPECT_EQ(Messages(), (Texts{"Ugyldig feltlengde."}));
    EXPECT_TRUE(SpanLengths().empty());
    EXPECT_EQ(Beam()->GetSupportPartCount(), 1);
}

TEST_F(BeamEditor, NoSpanGoesBeyondACantileverEndOrAFixedEndNorEndsOnOneInsideTheBeam)
{
    BuildSpans({5000.0f});
    Run()->GetNodes()->GetAt(1)->SetInt(ST_CANTILEVER_END, kTyped, nullptr, KO_TYPE);
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_SIMPLE);
    ClickAt(Beam(), 8000.0f, kEmptyY);
    EXPECT_EQ(Messages(), (Texts{"Kan ikke legge til nytt felt bak utkraget eller fast innspent opplegg."}));
    EXPECT_EQ(SpanLengths(), (Lengths{5000.0f}));
    // Inside the span the fixed-support tool would make a fixed support
    // inside the beam.
    Run()->GetNodes()->GetAt(1)->SetInt(ST_FREE, kTyped, nullptr, KO_TYPE);
    UseTool(ID_BJ_TOOL_FIXED);
    ClickAt(Beam(), 2500.0f, kEmptyY);
    EXPECT_EQ(Messages(), (Texts{"Kan ikke legge til nytt felt bak utkraget eller fast innspent opplegg."}));
    EXPECT_EQ(SpanLengths(), (Lengths{5000.0f}));
    // Beyond a free end it draws the next span, ending fixed.
    ClickAt(Beam(), 8000.0f, kEmptyY);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(SpanLengths(), (Lengths{5000.0f, 3000.0f}));
    EXPECT_EQ(SupportTypes(), (Types{ST_FREE, ST_FREE, ST_FIXED}));
}

TEST_F(BeamEditor, TheFixedSupportToolMakesOnlyAnEndOfTheBeamFixed)
{
    BuildSpans({4000.0f, 5000.0f});
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_FIXED);
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    undo.Clear();
    // The interior support: refused, nothing changes.
    ClickAt(Beam(), 4000.0f, CSupportFigObj::kY - 100.0f);
    EXPECT_EQ(Messages(), (Texts{"Kan ikke ha utkrager eller fast innspent her."}));
    EXPECT_EQ(SupportTypes(), (Types{ST_FREE, ST_FREE, ST_FREE}));
    EXPECT_EQ(SupportPart(1)->GetType(), ST_FREE);
    EXPECT_EQ(undo.GetUndoCount(), 0);
    // The last support becomes fixed, and the table shows it at once.
    ClickAt(Beam(), 9000.0f, CSupportFigObj::kY - 100.0f);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(SupportTypes(), (Types{ST_FREE, ST_FREE, ST_FIXED}));
    EXPECT_EQ(SupportPart(2)->GetType(), ST_FIXED);
    EXPECT_EQ(undo.GetUndoCount(), 1);
    CSpreadControl* supports = GridOf(Upper<CQvFormView>(), IDC_BJ_SUPPORT_GRID);
    ASSERT_NE(supports, nullptr);
    EXPECT_EQ(supports->GetCellText(2, 3), "Innspent");
    // A type stored elsewhere is shown as stored, without the rule.
    Run()->GetNodes()->GetAt(1)->PutInt(ST_FIXED, KO_TYPE);
    Run()->GetNodes()->GetAt(1)->SetInt(ST_FIXED, 0, nullptr, KO_TYPE);
    Process();
    EXPECT_EQ(SupportPart(1)->GetType(), ST_FIXED);
    Undo();
    EXPECT_EQ(SupportTypes()[2], ST_FREE);
}

TEST_F(BeamEditor, AClickInsideASpanSplitsItAndTheLeftPartTakesTheStandardSection)
{
    BuildSpans({6000.0f});
    CTGeomKBRec* other = AddSection();
    other->SetString("Annet", kTyped, nullptr, TG_NAME);
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_COLUMN_BELOW);
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    undo.Clear();
    ClickAt(Beam(), 2500.0f, kEmptyY);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(SpanLengths(), (Lengths{2500.0f, 3500.0f}));
    EXPECT_EQ(SupportTypes(), (Types{ST_FREE, ST_COLUMN_BELOW, ST_FREE}));
    auto* left = static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(0));
    EXPECT_EQ(left->FindSectionAt(0.0f, false), Run()->FindStandardSection());
    EXPECT_EQ(undo.GetUndoCount(), 1);
    EXPECT_FLOAT_EQ(SpanPart(1)->GetRight(), 6000.0f);
    EXPECT_FLOAT_EQ(SupportPart(1)->GetX(), 2500.0f);
    // One undo gives the one span back.
    Undo();
    EXPECT_EQ(SpanLengths(), (Lengths{6000.0f}));
    // A split at a span's end would leave a span of no length.
    Beam()->AddSpan(6000.0f, ST_FREE);
    EXPECT_EQ(Messages(), (Texts{"Ugyldig feltlengde."}));
    EXPECT_EQ(SpanLengths(), (Lengths{6000.0f}));
}

TEST_F(BeamEditor, ASplitKeepsTheSupportsBesideItAsTheyWere)
{
    BuildSpans({6000.0f, 4000.0f});
    Run()->GetNodes()->GetAt(1)->SetInt(ST_COLUMN_ABOVE, kTyped, nullptr, KO_TYPE);
    Run()->GetNodes()->GetAt(2)->SetInt(ST_FIXED, kTyped, nullptr, KO_TYPE);
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_SIMPLE);
    // The first span: the column above stays where it was.
    ClickAt(Beam(), 2000.0f, kEmptyY);
    EXPECT_EQ(SpanLengths(), (Lengths{2000.0f, 4000.0f, 4000.0f}));
    EXPECT_EQ(SupportTypes(), (Types{ST_FREE, ST_FREE, ST_COLUMN_ABOVE, ST_FIXED}));
    EXPECT_EQ(SupportPart(2)->GetType(), ST_COLUMN_ABOVE);
    // The last span: the fixed end stays fixed.
    ClickAt(Beam(), 8000.0f, kEmptyY);
    EXPECT_EQ(SpanLengths(), (Lengths{2000.0f, 4000.0f, 2000.0f, 2000.0f}));
    EXPECT_EQ(SupportTypes(), (Types{ST_FREE, ST_FREE, ST_COLUMN_ABOVE, ST_FREE, ST_FIXED}));
    // The figure shows what the model holds.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(SupportPart(i)->GetType(), SupportTypes()[static_cast<std::size_t>(i)]) << i;
}

TEST_F(BeamEditor, ADraggedSupportChangesItsTwoSpansAndNeverPassesANeighbour)
{
    BuildSpans({3000.0f, 4000.0f, 5000.0f});
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_SELECT);
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    undo.Clear();
    const float y = CSupportFigObj::kY - 100.0f;
    ClickAt(Beam(), 7000.0f, y);
    ASSERT_EQ(Beam()->GetSelection().size(), 1u);
    DragFromTo(Beam(), 7000.0f, y, 7500.0f, y);
    EXPECT_EQ(SpanLengths(), (Lengths{3000.0f, 4500.0f, 4500.0f}));
    EXPECT_EQ(Run()->GetNodes()->GetAt(3)->GetFloat(KN_X), 12000.0f);
    EXPECT_EQ(undo.GetUndoCount(), 1);
    // Dragged beyond the next support, it stops before it.
    DragFromTo(Beam(), 7500.0f, y, 13000.0f, y);
    const Lengths lengths = SpanLengths();
    EXPECT_EQ(lengths[0], 3000.0f);
    EXPECT_GT(lengths[2], 0.0f);
    EXPECT_EQ(lengths[1] + lengths[2], 9000.0f);
    EXPECT_EQ(Run()->GetNodes()->GetAt(3)->GetFloat(KN_X), 12000.0f);
    Undo();
    EXPECT_EQ(SpanLengths(), (Lengths{3000.0f, 4500.0f, 4500.0f}));
    // The first support stays where it is; no length is written.
    ClickAt(Beam(), 0.0f, y);
    undo.Clear();
    DragFromTo(Beam(), 0.0f, y, 1000.0f, y);
    EXPECT_EQ(SpanLengths(), (Lengths{3000.0f, 4500.0f, 4500.0f}));
    EXPECT_FLOAT_EQ(SupportPart(0)->GetX(), 0.0f);
    EXPECT_EQ(undo.GetUndoCount(), 0);
}

TEST_F(BeamEditor, ASupportNotYetSelectedIsDraggedByTheSamePressThatSelectsIt)
{
    BuildSpans({3000.0f, 4000.0f, 5000.0f});
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_SELECT);
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    const float y = CSupportFigObj::kY - 100.0f;
    // Nothing selected, and then another support selected: either way the
    // press on the support drags it at once, one undo step at the release.
    for (const float selectFirst : {-1.0f, 3000.0f}) {
        SCOPED_TRACE(selectFirst);
        ClickAt(Beam(), selectFirst < 0.0f ? 1500.0f : selectFirst, selectFirst < 0.0f ? kEmptyY : y);
        undo.Clear();
        DragFromTo(Beam(), 7000.0f, y, 8000.0f, y);
        EXPECT_EQ(SpanLengths(), (Lengths{3000.0f, 5000.0f, 4000.0f}));
        EXPECT_FLOAT_EQ(SupportPart(2)->GetX(), 8000.0f);
        EXPECT_EQ(undo.GetUndoCount(), 1);
        Undo();
        EXPECT_EQ(SpanLengths(), (Lengths{3000.0f, 4000.0f, 5000.0f}));
        EXPECT_FLOAT_EQ(SupportPart(2)->GetX(), 7000.0f);
    }
}

TEST_F(BeamEditor, APressOnTheBeamAtASupportDragsTheSupport)
{
    BuildSpans({3000.0f, 4000.0f, 5000.0f});
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_SELECT);
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    ClickAt(Beam(), 1500.0f, kEmptyY);
    undo.Clear();
    // On the beam's band right over the support, where its symbol is small
    // beside a deep band: the support goes with the mouse.
    const float band = (CBeamFigObj::kTop + CBeamFigObj::kBottom) / 2.0f;
    DragFromTo(Beam(), 7000.0f, band, 8000.0f, band);
    EXPECT_EQ(SpanLengths(), (Lengths{3000.0f, 5000.0f, 4000.0f}));
    EXPECT_EQ(undo.GetUndoCount(), 1);
    // Away from the supports a press on the band is the span's, which stays.
    Undo();
    undo.Clear();
    DragFromTo(Beam(), 5000.0f, band, 6000.0f, band);
    EXPECT_EQ(SpanLengths(), (Lengths{3000.0f, 4000.0f, 5000.0f}));
    EXPECT_EQ(undo.GetUndoCount(), 0);
}

TEST_F(BeamEditor, ADraggedSpanEndMovesEveryLaterSupportAndIsWrittenOnceAtTheRelease)
{
    BuildSpans({4000.0f, 5000.0f, 3000.0f});
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_SELECT);
    ClickAt(Beam(), 2000.0f, -75.0f);
    ASSERT_EQ(Beam()->GetSelection().size(), 1u);
    Paint();
    const CRect handle = Beam()->GetSelection().front()->GetHandleRect(3);
    const CPoint from = handle.CenterPoint();
    // The span's end follows the mouse.
    const CPoint to(Beam()->ModelToClient(CQvPoint(5000.0f, 0.0f)).x, from.y);
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    undo.Clear();
    // While the button is down the figure moves, the model waits.
    SendTestMouse(GraphView()->m_hWnd, TestMouse::Press, from);
    Process();
    SendTestMouse(GraphView()->m_hWnd, TestMouse::Move, from + CSize(3, 0));
    SendTestMouse(GraphView()->m_hWnd, TestMouse::Move, to);
    EXPECT_EQ(SpanLengths(), (Lengths{4000.0f, 5000.0f, 3000.0f}));
    EXPECT_FLOAT_EQ(SupportPart(1)->GetX(), 5000.0f);
    EXPECT_FLOAT_EQ(SupportPart(2)->GetX(), 10000.0f);
    EXPECT_FLOAT_EQ(SupportPart(3)->GetX(), 13000.0f);
    SendTestMouse(GraphView()->m_hWnd, TestMouse::Release, to);
    Process();
    EXPECT_EQ(SpanLengths(), (Lengths{5000.0f, 5000.0f, 3000.0f}));
    EXPECT_EQ(Run()->GetNodes()->GetAt(3)->GetFloat(KN_X), 13000.0f);
    ASSERT_EQ(undo.GetUndoCount(), 1);
    // The length was written once: one undo step gives the old one back.
    Undo();
    EXPECT_EQ(SpanLengths(), (Lengths{4000.0f, 5000.0f, 3000.0f}));
}

TEST_F(BeamEditor, DeletingASupportJoinsItsSpansAndTheFirstSupportNeverGoes)
{
    BuildSpans({4000.0f, 5000.0f});
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_SELECT);
    const float y = CSupportFigObj::kY - 100.0f;
    ClickAt(Beam(), 0.0f, y);
    EXPECT_FALSE(CQvCommandState(GraphView(), ID_QV_DRAW_DELETE).IsEnabled());
    PressTestKey(GraphView()->m_hWnd, VK_DELETE);
    Process();
    EXPECT_EQ(Run()->GetNodes()->GetCount(), 3);
    ClickAt(Beam(), 4000.0f, y);
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    undo.Clear();
    PressTestKey(GraphView()->m_hWnd, VK_DELETE);
    Process();
    EXPECT_EQ(SpanLengths(), (Lengths{9000.0f}));
    EXPECT_EQ(Beam()->GetSpanPartCount(), 1);
    EXPECT_FLOAT_EQ(SupportPart(1)->GetX(), 9000.0f);
    EXPECT_EQ(undo.GetUndoCount(), 1);
    // A span deleted goes with its end support.
    ClickAt(Beam(), 4500.0f, -75.0f);
    PressTestKey(GraphView()->m_hWnd, VK_DELETE);
    Process();
    EXPECT_TRUE(SpanLengths().empty());
    EXPECT_EQ(Beam()->GetSupportPartCount(), 1);
    Undo();
    EXPECT_EQ(SpanLengths(), (Lengths{9000.0f}));
}

namespace {

// A run record whose spans have sections of an arbitrary beam (kind 7).
class CArbitrarySectionRun : public CStatBjelkQvRec {
public:
    int GetSpanSectionKind(int) override { return 7; }
};

} // namespace

TEST(BeamFigure, TheSymbolOfAnArbitrarySectionGrowsWholeWithTheBeamInTheReport)
{
    CTestDocument doc;
    auto* run = new CArbitrarySectionRun;
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    run->Initialize();
    run->ResetForKind(0);
    for (const float length : {8000.0f, 12000.0f}) {
        CStavKBList* spans = run->GetSpans();
        spans->GetRecordAt(spans->AddTail(nullptr))->SetFloat(length, kTyped, nullptr, SB_LENGTH);
    }
    // The report's figure: the symbols scale by the beam's length (f = 2).
    CBeamFigure figure(5000.0f, 50000.0f, 500.0f, 1);
    figure.SetDocument(&doc);
    figure.AttachToRunRecord();
    figure.CreateObjects();
    ASSERT_FLOAT_EQ(figure.GetSymbolFactor(), 2.0f);
    CRecordingDrawing surface;
    figure.DrawAll(&surface);
    // The supports are triangles; the sections' symbols are quadrilaterals.
    std::vector<CRecordedCall> symbols;
    for (const CRecordedCall& call : surface.CallsOf("Polygon"))
        if (call.values.size() == 8)
            symbols.push_back(call);
    ASSERT_EQ(symbols.size(), 2u);
    // The first span's symbol: c = 4000 - 250 f; every offset times f.
    const double c = 4000.0 - 500.0;
    EXPECT_EQ(symbols[0].values, (std::vector<double>{c + 250.0, -350.0, c + 250.0, -475.0, c - 250.0, -850.0,
                                                      c - 250.0, -475.0}));
}

TEST_F(BeamEditor, AZoomKeepsWhatLayInTheMiddleOfTheViewInItsMiddle)
{
    BuildSpans({6000.0f, 6000.0f});
    ShowMainGeometry();
    // Zoomed in, a place far along the beam can take the middle of the view.
    GraphView()->SetZoom(2.0f);
    const CQvPoint place(25000.0f, -75.0f);
    Beam()->EnsureVisible(place, QV_ANCHOR_CENTRE);
    Process();
    CRect client;
    GraphView()->GetClientRect(&client);
    ASSERT_NEAR(Beam()->ModelToClient(place).x, client.CenterPoint().x, 3);
    for (const float zoom : {4.0f, 1.5f}) {
        GraphView()->SetZoom(zoom);
        // A scroll bar that comes or goes moves the middle of the view.
        GraphView()->GetClientRect(&client);
        Process();
        EXPECT_NEAR(Beam()->ModelToClient(place).x, client.CenterPoint().x, 3) << "zoom " << zoom;
        EXPECT_NEAR(Loads()->ModelToClient(place).x, client.CenterPoint().x, 3) << "zoom " << zoom;
    }
}

TEST_F(BeamEditor, TheRulerLabelsTheBeamInMetresThatCanBeRead)
{
    BuildSpans({6000.0f, 6000.0f});
    ShowMainGeometry();
    CHorzRuler* ruler = GraphFrame()->GetHorzRuler();
    ASSERT_NE(ruler, nullptr);
    for (const float zoom : {1.0f, 4.0f}) {
        GraphView()->SetZoom(zoom);
        Process();
        const std::vector<std::pair<int, double>> ticks = ruler->MajorTicks();
        ASSERT_GE(ticks.size(), 2u) << "zoom " << zoom;
        EXPECT_EQ(ticks[1].second - ticks[0].second, 2000.0) << "zoom " << zoom;
        // Room for a label such as "24000" between two ticks.
        EXPECT_GE(ticks[1].first - ticks[0].first, 40) << "zoom " << zoom;
    }
}

TEST_F(BeamEditor, AStandardSectionGivenToASpanIsDrawnAtOnce)
{
    BuildSpans({6000.0f});
    ShowMainGeometry();
    Paint();
    CRect dirty;
    ASSERT_FALSE(GraphView()->GetUpdateRect(&dirty) && !dirty.IsRectEmpty());
    // What the standard-section tool does to the span it meets: the beam
    // is drawn again, with the section's name under the span.
    Beam()->ApplyStandardSection(0);
    EXPECT_TRUE(GraphView()->GetUpdateRect(&dirty) && !dirty.IsRectEmpty());
}
