// The spans of the concrete beam and their sections: the companions and
// records a new span gets, the stepping of the reinforcement figure's
// section index across the spans, and the span and section tables of the
// report.
#include "BeamModel.h"

#include "concrete/members/CKFlensQvRec.h"
#include "framework/model/CQvChangeView.h"
#include "concrete/members/ConcreteListTypes.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvbeam/model/CBetStavKBList.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The run hands out its span list as a base type. The cast gives the tests the concrete list's own
// methods, such as StepSectionAt and PrintRequiredTables.
CBetStavKBList* Spans(const BeamModel& model)
{
    return dynamic_cast<CBetStavKBList*>(model.run->GetSpans());
}

// Three spans of 5000 mm with their sections.
struct ThreeSpans : BeamModel {
    ThreeSpans()
    {
        AddGeometry(QB_KIND_RECTANGLE);
        for (int i = 0; i < 3; ++i)
            AppendSpan(5000.0f);
        // Runs last so that all three spans are there when the sections are made.
        GenerateSections(1000.0f);
    }
    int Sections(int span) const { return Span(span)->GetStations()->GetCount(); }
};

// Where a step ended: span counts from 0, while last and first are the limits that StepSectionAt
// reports for the span arrived at.
struct Step {
    int span;
    int index;
    int last;
    int first;
};

// Tests count spans from 0 and the list counts them from 1, so the number is raised by one on the
// way in and lowered on the way out. StepSectionAt changes the span number and the index in place,
// and has to return 1 even where the beam ends and the step leads nowhere.
Step StepFrom(const ThreeSpans& model, int span, int index)
{
    int spanNumber = span + 1;
    int last = 0;
    int first = 0;
    float position = 0.0f;
    EXPECT_EQ(Spans(model)->StepSectionAt(spanNumber, index, last, first, position), 1);
    return {spanNumber - 1, index, last, first};
}

} // namespace

TEST(BeamSpans, ANewSpanHasItsConcreteCompanionsAndItsFlangeWidth)
{
    ThreeSpans model;
    CStavQvElem* span = model.Span(1);
    EXPECT_EQ(ClassOf(span->GetStaticsBar()), "CStatikkBetStavKB");
    // An assertion rather than an expectation, because the next check reads element 0 of this
    // list.
    ASSERT_EQ(span->GetList(CM_LIST_FLANGES)->GetCount(), 1);
    EXPECT_EQ(ClassOf(span->GetList(CM_LIST_FLANGES)->GetAt(0)), "CKFlensKBRec");
    EXPECT_EQ(ClassOf(span->GetList(ST_LIST_SPAN_DISPLACEMENTS)->GetAt(0)), "CForskyFeltKBetRec");
    EXPECT_EQ(ClassOf(span->GetStations()), "CBetTverrKBList");
    EXPECT_NE(static_cast<CStatikkBetStavKB*>(span->GetStaticsBar())->GetSummary(), nullptr);
    CQvTverrElem* section = model.Station(1, 0);
    auto* companion = dynamic_cast<CStatikkBetTverrKB*>(section->GetList(ST_LIST_COMPANION)->GetAt(0));
    ASSERT_NE(companion, nullptr);
    for (const int type : {1341, 1343, 1344, 1345, 1346})
        EXPECT_NE(companion->GetResult(type), nullptr) << type;
    EXPECT_EQ(ClassOf(section->GetList(CM_LIST_SECTION_MINIMUM)->GetAt(0)), "CBTMinArmBjelkeKBRec");
}

TEST(BeamSpans, TheCompanionOfASpanByNumber)
{
    ThreeSpans model;
    CBetStavKBList* spans = Spans(model);
    // Span numbers run from 1 to 3, so 0 and 4 give null. With true the call gives the companion
    // of the span before: number 2 leads to the first span, and number 1 has none before it.
    EXPECT_EQ(spans->GetStatikkObjectAt(0, false), nullptr);
    EXPECT_EQ(spans->GetStatikkObjectAt(4, false), nullptr);
    EXPECT_EQ(spans->GetStatikkObjectAt(1, true), nullptr);
    EXPECT_EQ(spans->GetStatikkObjectAt(2, false), model.Span(1)->GetStaticsBar());
    EXPECT_EQ(spans->GetStatikkObjectAt(2, true), model.Span(0)->GetStaticsBar());
    // Three spans have supports 1 to 4. True asks for the member on the near side, false for the
    // one beyond: support 2 lies between the first and second spans, while support 1 has nothing
    // before it and support 4 nothing after it.
    EXPECT_EQ(spans->GetMemberAtSupport(1, true), nullptr);
    EXPECT_EQ(spans->GetMemberAtSupport(4, false), nullptr);
    EXPECT_EQ(spans->GetMemberAtSupport(2, true), model.Span(0)->GetStaticsBar());
    EXPECT_EQ(spans->GetMemberAtSupport(2, false), model.Span(1)->GetStaticsBar());
}

TEST(BeamSpans, TheSectionIndexStepsAcrossTheSpans)
{
    ThreeSpans model;
    // Taken from the first span but used for all three, which holds because they are equally long
    // and are divided alike. More than two sections are needed so that index 2, used in the last
    // case, lies within a span.
    const int n = model.Sections(0);
    ASSERT_GT(n, 2);
    struct Case {
        const char* name;
        int span;
        int index;
        Step expected;
    };
    // The expected last is n where another span follows, since index n is the step into it, and n
    // - 1 in the third span. The expected first is -1 where a span comes before, and 0 in the
    // first span. Stepping to index n in the second span thus gives the third span, index 0, last
    // n - 1 and first -1.
    const Case cases[] = {
        // Past the last section of a span: section 0 of the next, whose
        // step back is possible at once.
        {"past the first span", 0, n, {1, 0, n, -1}},
        {"past the middle span", 1, n, {2, 0, n - 1, -1}},
        // Before section 0: the last section of the previous span.
        {"before the middle span", 1, -1, {0, n - 1, n, 0}},
        // Ends of the beam: it stays.
        {"before the first span", 0, -1, {0, 0, n, 0}},
        {"past the last span", 2, n, {2, n - 1, n - 1, -1}},
        {"within a span", 1, 2, {1, 2, n, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Step step = StepFrom(model, c.span, c.index);
        EXPECT_EQ(step.span, c.expected.span);
        EXPECT_EQ(step.index, c.expected.index);
        EXPECT_EQ(step.last, c.expected.last);
        EXPECT_EQ(step.first, c.expected.first);
    }
    int index = 0, last = 0, first = 0;
    float position = 0.0f;
    EXPECT_EQ(Spans(model)->GetSectionRangeAt(0, index, last, first, position), 0);
    EXPECT_EQ(Spans(model)->GetSectionRangeAt(4, index, last, first, position), 0);
    // An index far past the end is no failure: it is brought back to the last section, n - 1, and
    // the call still returns 1. The position is measured from the start of its own span, so the
    // third span gives 4850 and not 14850.
    index = 99;
    EXPECT_EQ(Spans(model)->GetSectionRangeAt(3, index, last, first, position), 1);
    EXPECT_EQ(index, n - 1);
    // The last section of a span sits on the support face: half the 300 mm
    // support width before the node.
    EXPECT_FLOAT_EQ(position, 4850.0f);
}

TEST(BeamSpans, TheFlangeWidthsPrintOnceWhenASpanIsATBeam)
{
    ThreeSpans model;
    // Prints a fresh report at each call and counts the texts equal to the table's title, so the
    // same check serves before and after the spans change kind.
    const auto flangeTables = [&] {
        const PrintedReport report =
            PrintReport(model, [&](CVrkPrintFile& file) { Spans(model)->PrintFlangeWidths(file); });
        int tables = 0;
        for (const std::string& text : report.texts)
            tables += text == "Effektive flensbredder" ? 1 : 0;
        return tables;
    };
    EXPECT_EQ(flangeTables(), 0);
    // Two spans become T-beams, so a table printed per span would be counted as 2 and not as the 1
    // expected below.
    for (const int i : {0, 2})
        ASSERT_TRUE(BeamModel::TypeInt(model.Span(i), SB_KIND, QB_KIND_TBEAM));
    EXPECT_EQ(model.Span(2)->GetInt(SB_KIND), QB_KIND_TBEAM);
    EXPECT_EQ(flangeTables(), 1);
}

TEST(BeamSpans, TheSectionTablesOfTheChosenSpans)
{
    ThreeSpans model;
    // The choices: spans 1 and 3 for the required reinforcement.
    CQvRecordList choices;
    // A choice belongs to a span by its place in the list: 1, 0, 1 picks the first and third spans
    // and leaves the second out.
    for (const int chosen : {1, 0, 1}) {
        auto* choice = new CTestItem;
        choices.AddTail(choice);
        choice->PutInt(chosen, kValue);
    }
    const PrintedReport report =
        PrintReport(model, [&](CVrkPrintFile& file) { Spans(model)->PrintRequiredTables(file, &choices); });
    EXPECT_GE(report.Find("Nødvendig armeringsareal"), 0);
    EXPECT_GE(report.Find("Feltnummer: 1"), 0);
    EXPECT_LT(report.Find("Feltnummer: 2"), 0);
    EXPECT_GE(report.Find("Feltnummer: 3"), 0);
    EXPECT_GE(report.Find("ASUn (mm2)"), 0);
    // Nothing chosen, nothing printed.
    for (int i = 0; i < 3; ++i)
        choices.GetAt(i)->PutInt(0, kValue);
    // The three choices are still in the list with the value 0, so this covers a full list with
    // nothing picked, where even the heading has to stay away.
    const PrintedReport none =
        PrintReport(model, [&](CVrkPrintFile& file) { Spans(model)->PrintRequiredTables(file, &choices); });
    EXPECT_LT(none.Find("Nødvendig armeringsareal"), 0);
}

TEST(BeamSpans, HasThePlacesOfTheDesignResultsBesideThoseOfTheStatics)
{
    BeamModel model(QB_MODEL_BEAM);
    CBetStavKBList* spans = Spans(model);
    // The summary, required, moment, shear, crack, minimum and flange-width
    // places; each made once and found again.
    for (int index = 3; index <= 10; ++index) {
        SCOPED_TRACE(index);
        // With true the call only looks, with false it makes a missing place. The look has to come
        // first, while there is nothing to find; afterwards both forms must give the same pointer.
        EXPECT_EQ(spans->GetChangeView(index, true), nullptr);
        CQvChangeView* place = spans->GetChangeView(index, false);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(spans->GetChangeView(index, true), place);
        EXPECT_EQ(spans->GetChangeView(index, false), place);
    }
    EXPECT_NE(spans->GetChangeView(0, false), nullptr);
    EXPECT_EQ(spans->GetChangeView(11, false), nullptr);
}
