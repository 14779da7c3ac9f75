// A beam drawn in the graphic editor, spans and supports with the support
// tools and the loads with the uniform-load tool, calculates to what the
// same beam typed into the tables gives: the section forces of every
// station for every load case, the envelopes, the support forces and the
// displacements. Two spans of 6000 mm under "G" 10 kN/m and "P" 5 kN/m
// (45 kNm over the middle support for G, reactions 22.5 / 75 / 22.5 kN),
// and three spans on columns.
#include "BeamResults.h"
#include "StatUiProgram.h"

#include "framework/model/CQvRecordList.h"
#include "programs/qvstat/ui/CQvStatDoc.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CForskyFeltKBRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/COpplExtKreftKBRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTExtrKBSnittRec.h"
#include "statics/model/CTLastKBSnittRec.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CLoadFigure.h"
#include "statics/ui/CStatBjelk3WaySplitter.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsGraphicWindows.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Below the beam's band, where no piece lies.
constexpr float kEmptyY = -700.0f;
// Above the beam, where the loads are drawn.
constexpr float kLoadY = 1200.0f;

class DrawnBeam : public QvStatProgram {
protected:
    CKnuteOpplKBGrafView* GraphView() const
    {
        return Workspace() ? dynamic_cast<CKnuteOpplKBGrafView*>(Workspace()->GetSecondRightView()) : nullptr;
    }

    // The editor of the beam, or of the loads of the load case, in the
    // lower pane.
    void ShowInEditor(CQvDataSource* source)
    {
        ASSERT_TRUE(Workspace()->SelectSourceInTree(source, 0));
        Process();
        Workspace()->GetInnerSplitter().SetRowInfo(0, 220, 10);
        Workspace()->GetInnerSplitter().RecalcLayout();
        Process();
        ASSERT_NE(GraphView(), nullptr);
        Paint();
    }
    void Paint()
    {
        GraphView()->Invalidate(FALSE);
        GraphView()->UpdateWindow();
        Process();
    }
    void UseTool(UINT command)
    {
        CWnd* frame = GraphView()->GetParentFrame();
        ASSERT_NE(frame, nullptr);
        frame->SendMessage(WM_COMMAND, command, 0);
        Process();
    }
    void ClickAt(CQvFigure* figure, float x, float y)
    {
        Paint();
        ClickTestMouse(GraphView()->m_hWnd, figure->ModelToClient(CQvPoint(x, y)), {.inSteps = true});
        Process();
    }

    // Each click of a support tool beyond the beam's end draws the next
    // span ending on a support of the tool's kind.
    void DrawSpans(const std::vector<std::pair<float, UINT>>& endsAndTools)
    {
        ShowInEditor(Run()->GetNodes());
        for (const auto& [x, tool] : endsAndTools) {
            UseTool(tool);
            ClickAt(GraphView()->GetBeamFigure(), x, kEmptyY);
        }
        EXPECT_TRUE(TestResponder().Texts().empty());
    }

    // A load case of uniform loads drawn on every span; the first one's
    // intensity typed into its table, the others take it from the first.
    void DrawLoadCase(LPCTSTR name, float q)
    {
        CLastKBRec* loadCase = AddEmptyLoadCase(name);
        ShowInEditor(loadCase);
        UseTool(ID_BJ_TOOL_UNIFORM_LOAD);
        float start = 0.0f;
        for (int s = 0; s < Run()->GetSpans()->GetCount(); ++s) {
            const float length = Run()->GetSpans()->GetAt(s)->GetFloat(SB_LENGTH);
            ClickAt(GraphView()->GetLoadFigure(), start + length / 2, kLoadY);
            if (s == 0) {
                ASSERT_EQ(loadCase->GetLoads()->GetCount(), 1);
                ASSERT_TRUE(loadCase->GetLoads()->GetAt(0)->SetFloat(q, kTyped, nullptr, EL_Q1));
                Process();
            }
            start += length;
        }
        CQvRecordList* loads = loadCase->GetLoads();
        ASSERT_EQ(loads->GetCount(), Run()->GetSpans()->GetCount());
        for (int i = 0; i < loads->GetCount(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(loads->GetAt(i)->GetInt(EL_TYPE), LT_UNIFORM);
            EXPECT_EQ(loads->GetAt(i)->GetRecordPtr(EL_SPAN), Run()->GetSpans()->GetAt(i));
            EXPECT_FLOAT_EQ(loads->GetAt(i)->GetFloat(EL_Q1), q);
        }
    }

    std::vector<float> SpanLengths() const
    {
        std::vector<float> lengths;
        for (int i = 0; i < Run()->GetSpans()->GetCount(); ++i)
            lengths.push_back(Run()->GetSpans()->GetAt(i)->GetFloat(SB_LENGTH));
        return lengths;
    }
    std::vector<int> SupportTypes() const
    {
        std::vector<int> types;
        for (int i = 0; i < Run()->GetNodes()->GetCount(); ++i)
            types.push_back(Run()->GetNodes()->GetAt(i)->GetInt(KO_TYPE));
        return types;
    }

    // "S1", a column of 3000 mm with I = 6.75e8 mm4 and E = 30000 N/mm2,
    // fixed at its far end, typed into the column table, and given to
    // every support on a column in the support table.
    void TypeColumns()
    {
        auto* column = static_cast<CSoylOpplQvElem*>(
            Run()->GetColumns()->GetRecordAt(Run()->GetColumns()->AddTail(nullptr)));
        ASSERT_NE(column, nullptr);
        column->SetString("S1", kTyped, nullptr, SO_NAME);
        column->SetInt(SO_KIND_GENERAL, kTyped, nullptr, SO_KIND);
        column->SetFloat(3000.0f, kTyped, nullptr, SO_LENGTH);
        column->SetFloat(6.75e8f, kTyped, nullptr, SO_INERTIA);
        column->SetFloat(1.0f, kTyped, nullptr, SO_FIXITY);
        column->SetFloat(30000.0f, kTyped, nullptr, SO_E);
        for (int i = 0; i < Run()->GetNodes()->GetCount(); ++i) {
            CQvRecord* node = Run()->GetNodes()->GetAt(i);
            const int type = node->GetInt(KO_TYPE);
            if (type == ST_COLUMN_BELOW || type == ST_COLUMN_BOTH) {
                ASSERT_TRUE(node->SetRecordPtr(column, kTyped, nullptr, KO_COLUMN_BELOW));
            }
            if (type == ST_COLUMN_ABOVE || type == ST_COLUMN_BOTH) {
                ASSERT_TRUE(node->SetRecordPtr(column, kTyped, nullptr, KO_COLUMN_ABOVE));
            }
        }
        Process();
    }

    // The beam calculated; every result of it.
    std::vector<Value> CalculateAndRead()
    {
        GenerateCombinations();
        Calculate();
        EXPECT_EQ(ActiveDocument()->GetCalcState(), BJ_CALC_STATICS | BJ_CALC_DISPLACEMENTS);
        EXPECT_TRUE(TestResponder().Texts().empty());
        return AllResults(Run());
    }
};

float GSupportForce(CStatBjelkQvRec* run, int node)
{
    CQvRecord* forces = static_cast<CKnuteOpplKBElem*>(run->GetNodes()->GetAt(node))
                            ->GetLoadCaseSupportForces(static_cast<CLastKBRec*>(run->GetLoadCases()->GetAt(0)));
    return forces ? forces->GetFloat(2) / 1e3f : NAN;
}

float GMomentAt(CStatBjelkQvRec* run, int span, float x)
{
    CQvRecordList* stations = static_cast<CStavQvElem*>(run->GetSpans()->GetAt(span))->GetStations();
    for (POSITION pos = stations->GetHeadPosition(); pos;) {
        auto* station = static_cast<CQvTverrElem*>(stations->GetNextRecord(pos));
        float at = 0.0f;
        if (std::fabs(station->GetPosition() - x) <= 0.01f) {
            auto* r = dynamic_cast<CTLastKBSnittRec*>(
                station->FindLoadCaseResult(at, static_cast<CLastKBRec*>(run->GetLoadCases()->GetAt(0))));
            return r ? r->GetValue(1) / 1e6f : NAN;
        }
    }
    return NAN;
}

} // namespace

TEST_F(DrawnBeam, TwoSpansDrawnInTheEditorGiveWhatTheTablesGive)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(), nullptr);
    Enlarge();
    TypeAcceptanceBeam();
    const std::vector<Value> typed = CalculateAndRead();

    ASSERT_NE(NewDocument(), nullptr);
    Enlarge();
    TypeMaterialAndSection();
    DrawSpans({{6000.0f, ID_BJ_TOOL_SIMPLE}, {12000.0f, ID_BJ_TOOL_SIMPLE}});
    EXPECT_EQ(SpanLengths(), (std::vector<float>{6000.0f, 6000.0f}));
    EXPECT_EQ(SupportTypes(), (std::vector<int>{ST_FREE, ST_FREE, ST_FREE}));
    DrawLoadCase("G", 10.0f);
    DrawLoadCase("P", 5.0f);
    const std::vector<Value> drawn = CalculateAndRead();

    // G alone, by hand: q L^2 / 8 over the middle support, 3/8 and 10/8 q L.
    EXPECT_NEAR(std::fabs(GMomentAt(Run(), 0, 6000.0f)), 45.0, 0.45);
    const double reactions[] = {22.5, 75.0, 22.5};
    for (int node = 0; node < 3; ++node)
        EXPECT_NEAR(GSupportForce(Run(), node), reactions[node], 0.01 * reactions[node]) << node;
    ExpectSameResults(drawn, typed);
}

TEST_F(DrawnBeam, ThreeSpansOnColumnsDrawnInTheEditorGiveWhatTheTablesGive)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(), nullptr);
    Enlarge();
    TypeMaterialAndSection();
    AddSpan(5000.0f);
    AddSpan(6000.0f);
    AddSpan(4000.0f);
    const int types[] = {ST_FREE, ST_COLUMN_BELOW, ST_COLUMN_BOTH, ST_FREE};
    for (int node = 0; node < 4; ++node)
        Run()->GetNodes()->GetAt(node)->SetInt(types[node], kTyped, nullptr, KO_TYPE);
    TypeColumns();
    AddLoadCase("G", 10.0f);
    AddLoadCase("P", 5.0f);
    Process();
    const std::vector<Value> typed = CalculateAndRead();

    ASSERT_NE(NewDocument(), nullptr);
    Enlarge();
    TypeMaterialAndSection();
    DrawSpans({{5000.0f, ID_BJ_TOOL_COLUMN_BELOW}, {11000.0f, ID_BJ_TOOL_COLUMN_BOTH}, {15000.0f, ID_BJ_TOOL_SIMPLE}});
    EXPECT_EQ(SpanLengths(), (std::vector<float>{5000.0f, 6000.0f, 4000.0f}));
    EXPECT_EQ(SupportTypes(), (std::vector<int>{ST_FREE, ST_COLUMN_BELOW, ST_COLUMN_BOTH, ST_FREE}));
    TypeColumns();
    DrawLoadCase("G", 10.0f);
    DrawLoadCase("P", 5.0f);
    const std::vector<Value> drawn = CalculateAndRead();
    ExpectSameResults(drawn, typed);
    // All of G reaches the supports.
    float sum = 0.0f;
    for (int node = 0; node < 4; ++node)
        sum += GSupportForce(Run(), node);
    EXPECT_NEAR(sum, 10.0f * 15.0f, 0.15f);
}
