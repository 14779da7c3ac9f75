// The result curves of the section-force window: what a curve draws (its
// band, its tracked extremes with their labels, its caption) for beams
// without spans, without results, with results all 0, with a negative
// moment, in utilisation mode and under a uniform load; and the diagram
// tool, whose click shows the section forces of the nearest station.
#include "EditorProgram.h"

#include "framework/model/CQvRecordList.h"
#include "platform/dialog/CDialog.h"
#include "platform/window/CWnd.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/ui/CMinMaxFigure.h"
#include "statics/ui/CMinMaxTool.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsGraphicWindows.h"

#include <cmath>
#include <cstring>

namespace {

constexpr const char* kModel = "Statikk for kontinuerlig bjelke";

class ResultCurves : public EditorProgram {
protected:
    // The section-force window of the extremes.
    CTKombKBSnittGrafView* ShowSectionForces()
    {
        const CTreeItemRef item = Find({kModel, "Statikkresultater", "Ekstremverdier", "Snittkrefter"});
        if (item.IsNull())
            return nullptr;
        CTreeItemRef(item).Select();
        Process();
        return dynamic_cast<CTKombKBSnittGrafView*>(Workspace()->GetSecondRightView());
    }
    // A curve of the view's document (list 141, the row given) in place of
    // the view's figures.
    CMinMaxFigure* Curve(CTKombKBSnittGrafView* view, int listType, int row, int firstField, int secondField,
                         int caption, int reversed, int utilisation)
    {
        view->DeleteFigures();
        auto* figure = new CMinMaxFigure(5000.0f, 50000.0f, 500.0f, listType, row, firstField, secondField, caption,
                                         reversed, utilisation);
        view->AddFigure(figure);
        figure->AttachToRunRecord();
        return figure;
    }
    CQvRecord* Station(int span, int index) const
    {
        return static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(span))->GetStations()->GetAt(index);
    }
    CQvRecord* Envelope(int span, int index, int row) const
    {
        return static_cast<CQvTverrElem*>(Station(span, index))->GetEnvelopes()->GetAt(row);
    }
    static std::vector<std::string> Texts(const CRecordingDrawing& surface)
    {
        std::vector<std::string> texts;
        for (const CRecordedCall& call : surface.CallsOf("TextOut"))
            texts.push_back(call.text);
        return texts;
    }
    // A beam of one 6000 span under q kN/m in one ultimate combination,
    // calculated.
    void BuildOneSpan(float load = 10.0f)
    {
        AddSpan(6000.0f);
        CLastKBRec* q = AddLoadCase("Nyttelast", load);
        AddCombination(KB_KIND_ULS, q);
        Process();
        Calculate();
        TestResponder().Reset();
    }
};

} // namespace

TEST_F(ResultCurves, ABeamWithoutSpansDrawsOnlyTheCaptionAndOneWithoutResultsNothing)
{
    BuildOneSpan();
    CTKombKBSnittGrafView* view = ShowSectionForces();
    ASSERT_NE(view, nullptr);
    // The ultimate moment and shear curves of the calculated beam.
    ASSERT_EQ(view->GetFigureCount(), 2);
    EXPECT_TRUE(view->GetFigure(0)->IsKindOf(RUNTIME_CLASS(CMinMaxMomentFigure)));
    EXPECT_TRUE(view->GetFigure(1)->IsKindOf(RUNTIME_CLASS(CMinMaxSkjaerFigure)));
    // No list of the type at the stations: not even the band.
    CMinMaxFigure* missing = Curve(view, 999, 0, 4, 1, IDS_BJ_ULS_MOMENT_CURVES, 1, 0);
    EXPECT_TRUE(Record(missing).calls.empty());
    // A beam without spans: the caption alone, at the model's top left.
    Run()->GetSpans()->RemoveAll();
    Process();
    CMinMaxFigure* empty = Curve(view, 141, 0, 4, 1, IDS_BJ_ULS_MOMENT_CURVES, 1, 0);
    const CRecordingDrawing surface = Record(empty);
    EXPECT_EQ(Texts(surface), (std::vector<std::string>{"Moment fra bruddgrensekombinasjoner"}));
    ASSERT_EQ(surface.CallsOf("TextOut").size(), 1u);
    EXPECT_EQ(surface.CallsOf("TextOut")[0].values, (std::vector<double>{-500.0, 1500.0}));
    EXPECT_TRUE(surface.CallsOf("Rectangle").empty());
}

TEST_F(ResultCurves, AllZeroValuesDrawTheBandAndZeroLabelsButNoCurve)
{
    // No load: every result is 0.
    BuildOneSpan(0.0f);
    CTKombKBSnittGrafView* view = ShowSectionForces();
    ASSERT_NE(view, nullptr);
    CMinMaxFigure* curve = Curve(view, 141, 0, 4, 1, 0, 1, 0);
    const CRecordingDrawing surface = Record(curve);
    EXPECT_LT(curve->GetLargestMagnitude(), 1e-20f);
    EXPECT_EQ(surface.CallsOf("Rectangle").size(), 1u);
    EXPECT_EQ(surface.CallsOf("LineTo").size(), 2u); // the dotted help lines at the supports only
    // (0, 0), nothing in between, the last station: twice, one per curve,
    // the second curve's a line above the first's, not on top of it.
    EXPECT_EQ(Texts(surface), (std::vector<std::string>(4, Number("0.0"))));
    std::vector<double> heights;
    for (const CRecordedCall& label : surface.CallsOf("TextOut"))
        heights.push_back(label.values[1]);
    EXPECT_EQ(heights, (std::vector<double>{0.0, 0.0, 300.0, 300.0}));
}

TEST_F(ResultCurves, ANegativeMomentIsLabelledWithoutItsSignBelowTheAxis)
{
    BuildOneSpan(0.0f);
    CTKombKBSnittGrafView* view = ShowSectionForces();
    ASSERT_NE(view, nullptr);
    const CQvRecordList* stations = static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(0))->GetStations();
    const int middle = stations->GetCount() / 2;
    Envelope(0, middle, 0)->PutFloat(-35.2f, 1);
    // A greatest moment that shows as 0 shows without a minus sign.
    Envelope(0, middle, 0)->PutFloat(0.01f, 4);
    CMinMaxFigure* moments = Curve(view, 141, 0, 4, 1, 0, 1, 0);
    const CRecordingDrawing surface = Record(moments);
    ASSERT_EQ(moments->GetFirstExtremes().size(), 3u);
    EXPECT_EQ(Texts(surface)[1], Number("0.0"));
    // The smallest moment's curve: (0, 0), the minimum, the last station.
    const std::vector<CMinMaxPoint>& points = moments->GetSecondExtremes();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1].m_value, -35.2f);
    // The label's text and the alignment it was drawn with.
    bool found = false;
    double align = -1.0;
    for (const CRecordedCall& call : surface.calls) {
        if (call.name == "PushTextAlign")
            align = call.values[0];
        if (call.name != "TextOut" || call.text != Number("35.2"))
            continue;
        found = true;
        EXPECT_FLOAT_EQ(static_cast<float>(call.values[1]), -1000.0f); // the greatest magnitude reaches 1000
        EXPECT_EQ(align, TA_CENTER | TA_TOP);                           // the text hangs below the point
    }
    EXPECT_TRUE(found);
}

TEST_F(ResultCurves, InUtilisationModeWhatLiesBeyondTheLimitIsFilled)
{
    BuildOneSpan(0.0f);
    CTKombKBSnittGrafView* view = ShowSectionForces();
    ASSERT_NE(view, nullptr);
    const float d1 = Station(0, 1)->GetFloat(TV_POSITION);
    const float d2 = Station(0, 2)->GetFloat(TV_POSITION);
    const float d3 = Station(0, 3)->GetFloat(TV_POSITION);
    Envelope(0, 1, 0)->PutFloat(0.8f, 4);
    Envelope(0, 2, 0)->PutFloat(1.2f, 4);
    Envelope(0, 3, 0)->PutFloat(1.5f, 4);
    CMinMaxFigure* utilisation = Curve(view, 141, 0, 4, -1, 0, 0, 1);
    const CRecordingDrawing surface = Record(utilisation);
    const float s = 1000.0f / 1.5f;
    const std::vector<CRecordedCall> fills = surface.CallsOf("Polygon");
    ASSERT_EQ(fills.size(), 3u);
    // 0.8 to 1.2: from the crossing with 1.0, halfway, to the right end.
    const double xc = d1 + 0.5 * (d2 - d1);
    const std::vector<double> triangle{xc, s, d2, s * 1.2f, d2, s};
    ASSERT_EQ(fills[0].values.size(), triangle.size());
    for (std::size_t i = 0; i < triangle.size(); ++i)
        EXPECT_NEAR(fills[0].values[i], triangle[i], 1e-2) << i;
    // 1.2 to 1.5: all of it, down to the limit line.
    EXPECT_NEAR(fills[1].values[0], d2, 1e-2);
    EXPECT_NEAR(fills[1].values[1], s, 1e-2);
    EXPECT_NEAR(fills[1].values[4], d3, 1e-2);
    EXPECT_NEAR(fills[1].values[5], s * 1.5, 1e-2);
    // Two decimals.
    EXPECT_EQ(Texts(surface)[1], Number("1.50"));
}

TEST_F(ResultCurves, OneSpanUnderUniformLoadTracksTheStartItsExtremeAndTheLastStation)
{
    BuildOneSpan();
    CTKombKBSnittGrafView* view = ShowSectionForces();
    ASSERT_NE(view, nullptr);
    auto* moments = dynamic_cast<CMinMaxFigure*>(view->GetFigure(0));
    ASSERT_NE(moments, nullptr);
    (void)Record(moments);
    const std::vector<CMinMaxPoint>& points = moments->GetFirstExtremes();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].m_x, 0.0f);
    EXPECT_EQ(points[0].m_value, 0.0f);
    EXPECT_EQ(points[1].m_x, 3000.0f);
    // 1.5 x 10 x 6^2 / 8.
    EXPECT_NEAR(std::fabs(points[1].m_value), 67.5f, 0.05f);
    EXPECT_EQ(points[2].m_x, 6000.0f);
    EXPECT_NEAR(points[2].m_value, 0.0f, 0.05f);
}

TEST_F(ResultCurves, TheLabelsOfTheTwoCurvesStandClearOfEachOther)
{
    // Two spans: at the ends and over the middle support both curves have
    // their extremes at the same places.
    AddSpan(6000.0f);
    AddSpan(6000.0f);
    CLastKBRec* q = AddLoadCase("Nyttelast", 10.0f);
    AddCombination(KB_KIND_ULS, q);
    Process();
    Calculate();
    CTKombKBSnittGrafView* view = ShowSectionForces();
    ASSERT_NE(view, nullptr);
    // A surface that measures texts as a printer's does: so many model
    // units a character.
    class CMeasuringDrawing : public CRecordingDrawing {
    public:
        float TextModelLength(const char* text) override { return text ? 60.0f * std::strlen(text) : 0.0f; }
    };
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        auto* curve = dynamic_cast<CMinMaxFigure*>(view->GetFigure(index));
        ASSERT_NE(curve, nullptr);
        CMeasuringDrawing surface;
        curve->DrawAll(&surface);
        const std::vector<CRecordedCall> labels = surface.CallsOf("TextOut");
        ASSERT_GE(labels.size(), 6u);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const double reach = 60.0 * static_cast<double>(std::max(labels[i].text.size(), labels[j].text.size()));
                const bool sideBySide = std::fabs(labels[i].values[0] - labels[j].values[0]) < reach;
                EXPECT_FALSE(sideBySide && std::fabs(labels[i].values[1] - labels[j].values[1]) < 1.0)
                    << labels[i].text << " and " << labels[j].text << " at " << labels[i].values[0];
            }
        }
        // A surface that measures no text (a report's figure, whose width
        // the page gives later) stacks them all the same: no two labels at
        // one place.
        CRecordingDrawing unmeasured;
        curve->DrawAll(&unmeasured);
        const std::vector<CRecordedCall> printed = unmeasured.CallsOf("TextOut");
        for (std::size_t i = 0; i < printed.size(); ++i) {
            for (std::size_t j = i + 1; j < printed.size(); ++j)
                EXPECT_FALSE(std::fabs(printed[i].values[0] - printed[j].values[0]) < 1.0 &&
                             std::fabs(printed[i].values[1] - printed[j].values[1]) < 1.0)
                    << printed[i].text << " and " << printed[j].text << " at " << printed[i].values[0];
        }
    }
}

TEST_F(ResultCurves, ASpanDrawnOnItsOwnAfterTheWholeCurveShowsTheResultsAsTheyAreNow)
{
    BuildOneSpan(0.0f);
    CTKombKBSnittGrafView* view = ShowSectionForces();
    ASSERT_NE(view, nullptr);
    const float d2 = Station(0, 2)->GetFloat(TV_POSITION);
    Envelope(0, 2, 0)->PutFloat(12.0f, 4);
    CMinMaxFigure* curve = Curve(view, 141, 0, 4, -1, 0, 0, 0);
    (void)Record(curve);
    ASSERT_FLOAT_EQ(curve->GetScale(), 1000.0f / 12.0f);
    // The result changes; the span alone is drawn again on the last
    // drawing's scale: its stroke reaches the new value.
    Envelope(0, 2, 0)->PutFloat(6.0f, 4);
    CQvRecord* span = Run()->GetSpans()->GetAt(0);
    CRecordingDrawing surface;
    curve->DrawSpan(&surface, span, 0, CQvRect(0.0f, 100.0f, span->GetFloat(SB_LENGTH), -100.0f));
    std::vector<std::vector<double>> strokes;
    for (const CRecordedCall& call : surface.CallsOf("LineTo")) {
        if (call.values[0] == d2 && call.values[1] != 0.0)
            strokes.push_back(call.values);
    }
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_NEAR(strokes[0][1], 500.0, 1e-3);
}

TEST_F(ResultCurves, ANewSectionForceWindowStartsWithTheDiagramTool)
{
    BuildOneSpan();
    CTKombKBSnittGrafView* view = ShowSectionForces();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(dynamic_cast<CMinMaxTool*>(view->GetTool()), nullptr);
    // A click on the curves opens the station's dialog without choosing
    // the tool first.
    auto* moments = dynamic_cast<CMinMaxFigure*>(view->GetFigure(0));
    ASSERT_NE(moments, nullptr);
    view->Invalidate(FALSE);
    view->UpdateWindow();
    Process();
    CString title;
    WhenDialogRuns([&](CDialog& dialog) { dialog.GetWindowText(title); });
    ClickTestMouse(view->m_hWnd, moments->ModelToClient(CQvPoint(2900.0f, 500.0f)), {.inSteps = true});
    Process();
    EXPECT_EQ(title, "Snittkrefter");
}

TEST_F(ResultCurves, AClickShowsTheNearestStationUnlessItIsNearerTheSpansStartThanItsFirstStation)
{
    BuildOneSpan();
    CTKombKBSnittGrafView* view = ShowSectionForces();
    ASSERT_NE(view, nullptr);
    view->GetParentFrame()->SendMessage(WM_COMMAND, ID_BJ_TOOL_SELECT, 0);
    Process();
    auto* moments = dynamic_cast<CMinMaxFigure*>(view->GetFigure(0));
    ASSERT_NE(moments, nullptr);
    view->Invalidate(FALSE);
    view->UpdateWindow();
    Process();
    // The station nearest to 2900 is the one at 3000.
    CString title;
    CString span;
    CString distance;
    CString moment;
    WhenDialogRuns([&](CDialog& dialog) {
        dialog.GetWindowText(title);
        dialog.GetDlgItemText(IDC_BJ_STATION_SPAN, span);
        dialog.GetDlgItemText(IDC_BJ_STATION_DISTANCE, distance);
        dialog.GetDlgItemText(IDC_BJ_STATION_MAX_MOMENT, moment);
    });
    ClickTestMouse(view->m_hWnd, moments->ModelToClient(CQvPoint(2900.0f, 500.0f)), {.inSteps = true});
    Process();
    EXPECT_EQ(title, "Snittkrefter");
    EXPECT_EQ(span, "1");
    EXPECT_EQ(distance, "3000");
    EXPECT_FALSE(moment.IsEmpty());
    // Without its first station the span starts nearer to a click at 100
    // than to its next station: no dialog.
    CQvRecordList* stations = static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(0))->GetStations();
    ASSERT_GE(stations->GetAt(1)->GetFloat(TV_POSITION), 250.0f);
    EXPECT_EQ(CMinMaxFigure::FindNearestStation(Run()->GetSpans()->GetAt(0), 100.0f), stations->GetAt(0));
    stations->RemoveAtIndex(0);
    EXPECT_EQ(CMinMaxFigure::FindNearestStation(Run()->GetSpans()->GetAt(0), 100.0f), nullptr);
    title.Empty();
    bool opened = false;
    WhenDialogRuns([&](CDialog&) { opened = true; });
    moments->ShowSectionAt(100.0f);
    Process();
    EXPECT_FALSE(opened);
    // Elsewhere the dialog opens.
    moments->ShowSectionAt(2900.0f);
    EXPECT_TRUE(opened);
}

TEST_F(ResultCurves, ALabelThatWouldLeaveTheFigureGoesBesideTheLabelItWouldCover)
{
    BuildOneSpan(0.0f);
    CTKombKBSnittGrafView* view = ShowSectionForces();
    ASSERT_NE(view, nullptr);
    const CQvRecordList* stations = static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(0))->GetStations();
    const int middle = stations->GetCount() / 2;
    // Both curves reach their greatest magnitude at the same station, each
    // above it or each below it: one label stands over the other there,
    // where a second line would leave the figure's window.
    for (const float value : {50.0f, -50.0f}) {
        SCOPED_TRACE(value);
        Envelope(0, middle, 0)->PutFloat(value, 4);
        Envelope(0, middle, 0)->PutFloat(value, 1);
        CMinMaxFigure* moments = Curve(view, 141, 0, 4, 1, 0, 1, 0);
        const CRecordingDrawing surface = Record(moments);
        const float top = moments->GetModelExtent().cy - moments->GetModelOrigin().y;
        const float bottom = -moments->GetModelOrigin().y;
        std::vector<CRecordedCall> labels;
        for (const CRecordedCall& call : surface.CallsOf("TextOut")) {
            if (call.text == Number(value > 0.0f ? "-50.0" : "50.0")) // moments are shown reversed
                labels.push_back(call);
        }
        ASSERT_EQ(labels.size(), 2u);
        // A line of text where the surface measures none: 300 (a third of
        // the greatest magnitude's 1000).
        const float line = 300.0f;
        for (const CRecordedCall& label : labels) {
            const auto y = static_cast<float>(label.values[1]);
            EXPECT_LE(value > 0.0f ? y + line : y, top);
            EXPECT_GE(value > 0.0f ? y : y - line, bottom);
        }
        // Side by side, not one over the other.
        EXPECT_GT(std::fabs(labels[1].values[0] - labels[0].values[0]), 0.0);
    }
}
