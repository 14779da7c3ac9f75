// The reinforcement sections of the reinforcement drawing: the station a
// section names, its distance, its neighbours across the span ends, its
// name and its state.

#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CArmSnittListInfo.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/tests/BeamModel.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CVrkPrintFile.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavKBList.h"

#include <gtest/gtest.h>

namespace {

// Two spans of 6000 mm with stations every 1000 mm, designed.
struct DesignedBeam {
    DesignedBeam()
    {
        model.AppendSpan(6000.0f);
        model.AppendSpan(6000.0f);
        model.GenerateSections(1000.0f);
        // The calculation state is set directly, without running a calculation. The sections read
        // their readiness from these bits, so the tests can switch "designed" on and off by
        // setting another state.
        model.doc.SetCalcState(QB_CALC_STATICS | QB_CALC_SECTION_REINFORCEMENT);
    }
    CArmSnittList* Sections() const { return model.run->GetDrawnSections(); }
    // Passing null makes the list create the record itself, and the name is given on the way in.
    // The result is null when the list gives no position or the record is of another class.
    CArmSnittRec* Add()
    {
        const POSITION pos = Sections()->AddTail(nullptr);
        return pos ? dynamic_cast<CArmSnittRec*>(Sections()->GetRecordAt(pos)) : nullptr;
    }
    // A section placed on the span's station as the user picks them.
    CArmSnittRec* AddAt(int span, int station)
    {
        CArmSnittRec* section = Add();
        // The span goes first because a typed station number is judged against the span the
        // section stands in.
        section->SetRecordPtr(model.Span(span), kTyped, nullptr, AS_SPAN);
        // SetInt with kTyped takes the checked path that a user's entry takes: it can refuse the
        // number or move the section to a neighbouring span. PutInt, used further down, stores the
        // bare value.
        section->SetInt(station, kTyped, nullptr, AS_STATION);
        return section;
    }
    // This is a count, so the last valid station index is one lower. The tests derive their
    // expectations from it instead of assuming how many stations a 6000 mm span gets.
    int Stations(int span) const { return model.Span(span)->GetStations()->GetCount(); }
    float PositionOf(int span, int station) const { return model.Station(span, station)->GetPosition(); }
    int SpanIndex(const CArmSnittRec* section) const { return model.run->GetSpans()->IndexOf(section->GetSpan()); }

    BeamModel model;
};

} // namespace

TEST(ReinforcementSections, NewSectionsAreNamedByTheirPlaceAndNamesStayUnique)
{
    DesignedBeam beam;
    EXPECT_EQ(beam.Add()->GetName(), "A");
    EXPECT_EQ(beam.Add()->GetName(), "B");
    CArmSnittRec* third = beam.Add();
    EXPECT_EQ(third->GetName(), "C");

    // Messages from earlier steps are cleared, so the single text counted below must come from the
    // refused rename.
    TestResponder().Reset();
    EXPECT_FALSE(third->SetString("A", kTyped, nullptr, AS_NAME));
    EXPECT_EQ(third->GetName(), "C");
    ASSERT_EQ(TestResponder().Texts().size(), 1u);
    EXPECT_EQ(TestResponder().Texts()[0], "Dette navnet er allerede i bruk");
    EXPECT_TRUE(third->SetString("C", kTyped, nullptr, AS_NAME)); // its own name again
    EXPECT_TRUE(third->SetString("Midt", kTyped, nullptr, AS_NAME));

    // With "A" removed the list holds "B" and "Midt": the third place's
    // letter "C" is free, a fourth after a rename to "D" skips it.
    beam.Sections()->RemoveAtIndex(0);
    EXPECT_EQ(beam.Add()->GetName(), "C");
    // Index 2 is the "C" just added, so the list is now "B", "Midt", "D". The next section takes
    // the fourth place, whose letter "D" is in use, and the search goes on to "E".
    beam.Sections()->GetAt(2)->PutString("D", AS_NAME);
    EXPECT_EQ(beam.Add()->GetName(), "E");
}

TEST(ReinforcementSections, LettersGoOnPastZ)
{
    // The index counts from 0, and the letters have no zero digit, so a second letter starts at
    // 26. For 52, 52 % 26 = 0 gives the last letter "A" and 52 / 26 - 1 = 1 gives the first letter
    // "B".
    const std::pair<int, const char*> cases[] = {{0, "A"}, {2, "C"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {52, "BA"}};
    for (const auto& [index, name] : cases)
        EXPECT_EQ(SectionLetterName(index), name) << index;
}

TEST(ReinforcementSections, TheDistanceIsThatOfTheStation)
{
    DesignedBeam beam;
    // Station index 2 is used below, so the span must have at least three stations.
    ASSERT_GE(beam.Stations(0), 3);
    CArmSnittRec* section = beam.AddAt(0, 2);
    EXPECT_EQ(section->GetStation(), 2);
    // Just the span and the station number were entered. The distance follows from the station and
    // is not an input of its own here.
    EXPECT_FLOAT_EQ(section->GetPosition(), beam.PositionOf(0, 2));
    EXPECT_EQ(section->GetSectionState(), 0);
}

TEST(ReinforcementSections, TheStationNumberWalksAcrossTheSpanEnds)
{
    DesignedBeam beam;
    // The two spans are measured separately, so the steps do not depend on their having equally
    // many stations.
    const int last0 = beam.Stations(0) - 1;
    const int last1 = beam.Stations(1) - 1;
    CArmSnittRec* section = beam.AddAt(0, last0);

    // The steps share one section, and each starts where the one before left it, so their order
    // matters. Were there seven stations in each span, typing 7 in the first span would lead to
    // station 0 of the second, and typing -1 there would lead back to station 6 of the first.
    struct Step {
        int typed;
        int span;
        int station;
    };
    // Up past the end of span 1, down again, and past the outer ends.
    const Step steps[] = {{last0 + 1, 1, 0},     {-1, 0, last0},   {0, 0, 0},          {-1, 0, 0},
                          {last0 + 1, 1, 0},     {last1, 1, last1}, {last1 + 1, 1, last1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        // A step past an outer end of the beam is accepted too. The section then stays at the
        // outermost station: -1 in the first span gives 0, and last1 + 1 in the last span gives
        // last1.
        EXPECT_TRUE(section->SetInt(step.typed, kTyped, nullptr, AS_STATION));
        EXPECT_EQ(beam.SpanIndex(section), step.span);
        EXPECT_EQ(section->GetStation(), step.station);
        EXPECT_FLOAT_EQ(section->GetPosition(), beam.PositionOf(step.span, step.station));
    }
    // Beyond one past the end is refused and nothing moves.
    EXPECT_FALSE(section->SetInt(last1 + 2, kTyped, nullptr, AS_STATION));
    // The section stands in the second span here, where -1 would lead into the first. A number two
    // below the start is refused even though there is a span on that side.
    EXPECT_FALSE(section->SetInt(-2, kTyped, nullptr, AS_STATION));
    EXPECT_EQ(section->GetStation(), last1);
}

TEST(ReinforcementSections, TheStationLimitsFollowTheSpan)
{
    DesignedBeam beam;
    const int count0 = beam.Stations(0);
    const int count1 = beam.Stations(1);
    CArmSnittRec* section = beam.AddAt(0, 1);
    // The return value is the upper limit. In the first span it is the count itself, one past the
    // last index, because that number leads on into the next span. There is no span before it, so
    // the lower limit is 0.
    EXPECT_EQ(section->UpdateStationLimits(), count0);
    EXPECT_EQ(section->GetStationLower(), 0);
    section->SetRecordPtr(beam.model.Span(1), kTyped, nullptr, AS_SPAN);
    // In the last span it is the other way round: the upper limit stops at the last station, and
    // -1 is allowed because it leads back. With seven stations the limits are 0 to 7 in the first
    // span and -1 to 6 here.
    EXPECT_EQ(section->UpdateStationLimits(), count1 - 1);
    EXPECT_EQ(section->GetStationLower(), -1);

    CArmSnittRec* unplaced = beam.Add();
    EXPECT_EQ(unplaced->UpdateStationLimits(), 0);
}

TEST(ReinforcementSections, TheStationLimitsOfASpanChosenForTheSection)
{
    // Three spans: the limits reach into a neighbour on each side that has
    // one, and the section's own span is left as it was.
    DesignedBeam beam;
    beam.model.AppendSpan(2000.0f);
    // The fixture made its stations before the third span existed, so they are generated again to
    // give that span its own.
    beam.model.GenerateSections(1000.0f);
    CArmSnittRec* section = beam.AddAt(2, 0);
    struct Case {
        int span;
        int lower;
        int upper;
    };
    // The middle span has a neighbour on both sides, so it alone is open at both ends: from -1 up
    // to its station count.
    for (const Case& c : {Case{0, 0, beam.Stations(0)}, Case{1, -1, beam.Stations(1)},
                          Case{2, -1, beam.Stations(2) - 1}}) {
        SCOPED_TRACE(c.span);
        EXPECT_EQ(section->UpdateStationLimits(beam.model.Span(c.span)), c.upper);
        EXPECT_EQ(section->GetStationLower(), c.lower);
        EXPECT_EQ(section->GetStationUpper(), c.upper);
        // Passing a span asks for the limits it would give. The section itself must still stand in
        // the third span afterwards.
        EXPECT_EQ(beam.SpanIndex(section), 2);
    }
    // No span, or a span of another beam: the limits of a section without
    // a span.
    BeamModel other;
    other.AppendSpan(3000.0f);
    // The cast gives both elements of the braced list the same pointer type. With a plain nullptr
    // beside a span pointer, the element type could not be deduced.
    for (const CStavQvElem* span : {static_cast<CStavQvElem*>(nullptr), other.Span(0)}) {
        // Without a usable span the return value and the stored limits differ: 0 is returned,
        // while the getters give -1 and 100. The return value therefore cannot stand in for
        // GetStationUpper() in this case.
        EXPECT_EQ(section->UpdateStationLimits(span), 0);
        EXPECT_EQ(section->GetStationLower(), -1);
        EXPECT_EQ(section->GetStationUpper(), 100);
    }
    // Its own span again.
    EXPECT_EQ(section->UpdateStationLimits(), beam.Stations(2) - 1);
}

TEST(ReinforcementSections, ASpanChangeKeepsTheStationInsideTheNewSpan)
{
    DesignedBeam beam;
    beam.model.AppendSpan(2000.0f);
    beam.model.GenerateSections(1000.0f);
    // The section starts at the last station of a 6000 mm span. The 2000 mm span has fewer
    // stations at the same spacing, so that number does not exist there and is brought down to the
    // new span's last one.
    CArmSnittRec* section = beam.AddAt(0, beam.Stations(0) - 1);
    EXPECT_TRUE(section->SetRecordPtr(beam.model.Span(2), kTyped, nullptr, AS_SPAN));
    EXPECT_EQ(section->GetStation(), beam.Stations(2) - 1);
    EXPECT_FLOAT_EQ(section->GetPosition(), beam.PositionOf(2, beam.Stations(2) - 1));
    // A record that is no span of the beam is refused.
    EXPECT_FALSE(section->SetRecordPtr(beam.Add(), kTyped, nullptr, AS_SPAN));
    EXPECT_FALSE(section->SetRecordPtr(nullptr, kTyped, nullptr, AS_SPAN));
    // Neither refusal may clear or move the span that was set before.
    EXPECT_EQ(beam.SpanIndex(section), 2);
}

TEST(ReinforcementSections, ATypedDistanceSnapsToTheNearerStationAndTheLaterOnATie)
{
    DesignedBeam beam;
    CArmSnittRec* section = beam.AddAt(0, 0);
    const float x1 = beam.PositionOf(0, 1);
    const float x2 = beam.PositionOf(0, 2);
    // The midpoint is the tie. With stations at 1000 and 2000 it is 1500: typing 1499 gives 1000,
    // 1501 gives 2000, and 1500 itself goes to the later station, 2000.
    const float mid = (x1 + x2) / 2.0f;
    const float end = beam.PositionOf(0, beam.Stations(0) - 1);
    struct Case {
        float typed;
        float expected;
    };
    const Case cases[] = {{mid - 1.0f, x1}, {mid + 1.0f, x2}, {mid, x2},       {x1, x1},
                          {-500.0f, beam.PositionOf(0, 0)},  {end + 500.0f, end}, {x2 + 1.0f, x2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        section->PlaceAtDistance(c.typed);
        EXPECT_FLOAT_EQ(section->GetPosition(), c.expected);
        // A distance outside the span stops at the span's first or last station. Unlike a typed
        // station number, it does not lead into the next span: end + 500 still belongs to span 0.
        EXPECT_EQ(beam.SpanIndex(section), 0);
    }

    // The table's distance column places the section the same way.
    CArmSnittListInfo layout;
    layout.SetMainSource(beam.model.run);
    // Row 0 is the beam's one section, and a return value of 1 means that the cell took the value.
    EXPECT_EQ(layout.SetFloatCell(mid, kTyped, nullptr, ASC_POSITION, 0), 1);
    EXPECT_FLOAT_EQ(section->GetPosition(), x2);
    layout.SetMainSource(nullptr);
}

TEST(ReinforcementSections, TheStateTellsWhatIsMissing)
{
    DesignedBeam beam;
    CArmSnittRec* unplaced = beam.Add();
    EXPECT_EQ(unplaced->GetSectionState(), AS_STATE_NO_SPAN);
    // The list gathers the states of its sections, so one section without a span is enough to
    // leave the list incomplete.
    EXPECT_EQ(beam.Sections()->GetSectionState(), AS_STATE_NO_SPAN);
    EXPECT_FALSE(beam.Sections()->IsComplete());

    CArmSnittRec* placed = beam.AddAt(1, 1);
    // The station count is one past the last index. PutInt is needed to store it, since SetInt
    // would have kept the section at the last station.
    placed->PutInt(beam.Stations(1), AS_STATION); // as an older file may hold it
    EXPECT_EQ(placed->GetSectionState(), AS_STATE_BAD_STATION);
    placed->PutInt(1, AS_STATION);
    EXPECT_EQ(placed->GetSectionState(), 0);

    // This state lacks the section reinforcement bit, so a section that is correctly placed is now
    // reported as not designed.
    beam.model.doc.SetCalcState(QB_CALC_STATICS);
    EXPECT_EQ(placed->GetSectionState(), AS_STATE_NOT_DESIGNED);
    // The list's state joins the bits of both sections: the unplaced one brings AS_STATE_NO_SPAN
    // and the placed one AS_STATE_NOT_DESIGNED.
    EXPECT_EQ(beam.Sections()->GetSectionState(), AS_STATE_NO_SPAN | AS_STATE_NOT_DESIGNED);

    BeamModel empty;
    // A beam without spans has a bit of its own, AS_STATE_NO_SPANS, apart from the
    // AS_STATE_NO_SPAN of a section that names no span. The new model has no design either, which
    // adds the second bit.
    EXPECT_EQ(empty.run->GetDrawnSections()->GetSectionState(), AS_STATE_NO_SPANS | AS_STATE_NOT_DESIGNED);
}

TEST(ReinforcementSections, NoSectionIsAddedBeforeTheSectionReinforcementOrWithoutSpans)
{
    struct Case {
        int spans;
        int state;
        bool canAdd;
    };
    // The third case shows that the section reinforcement bit decides without the statics bit, and
    // the fourth that the bits do not help a beam without spans.
    const Case cases[] = {{2, QB_CALC_STATICS | QB_CALC_SECTION_REINFORCEMENT, true},
                          {2, QB_CALC_STATICS, false},
                          {2, QB_CALC_SECTION_REINFORCEMENT, true},
                          {0, QB_CALC_STATICS | QB_CALC_SECTION_REINFORCEMENT, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Each case gets a fresh model. No stations are generated, so spans and state are enough
        // for CanAdd().
        BeamModel model;
        for (int i = 0; i < c.spans; ++i)
            model.AppendSpan(4000.0f);
        model.doc.SetCalcState(c.state);
        EXPECT_EQ(model.run->GetDrawnSections()->CanAdd(), c.canAdd);
    }
}

TEST(ReinforcementSections, TheTableLocksWhatASectionCannotTake)
{
    DesignedBeam beam;
    beam.Add();         // row 0: no span
    beam.AddAt(0, 1);   // row 1: placed
    CArmSnittListInfo layout;
    layout.SetMainSource(beam.model.run);
    struct Case {
        int row;
        int column;
        bool locked;
    };
    // A section without a span can take just a span and a name. Its station, distance and drawing
    // mark stay locked until there is a span to relate them to.
    const Case designed[] = {{0, ASC_SPAN, false},    {0, ASC_NAME, false},    {0, ASC_STATION, true},
                             {0, ASC_POSITION, true}, {0, ASC_DRAWN, true},    {1, ASC_STATION, false},
                             {1, ASC_POSITION, false}, {1, ASC_DRAWN, false}};
    for (const Case& c : designed)
        EXPECT_EQ(layout.IsCellLocked(c.column, c.row) != 0, c.locked) << c.row << "," << c.column;

    int lower = 0;
    int upper = 0;
    // The limits asked for by table row agree with those of the section itself: the first span has
    // no span before it, and its upper limit leads on into the second.
    ASSERT_TRUE(layout.GetStationLimits(1, lower, upper));
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, beam.Stations(0));
    ASSERT_TRUE(layout.GetSpanRange(lower, upper));
    EXPECT_EQ(upper, 2);

    // A station number outside its span is set back to 0 first.
    auto* section = dynamic_cast<CArmSnittRec*>(beam.Sections()->GetAt(1));
    section->PutInt(beam.Stations(0) + 5, AS_STATION);
    // Asking whether the cell is locked also repairs the record: the station number five past the
    // count becomes 0, and the distance follows. The question must therefore come before the
    // station is read below.
    EXPECT_EQ(layout.IsCellLocked(ASC_STATION, 1), 0);
    EXPECT_EQ(section->GetStation(), 0);
    EXPECT_FLOAT_EQ(section->GetPosition(), beam.PositionOf(0, 0));

    beam.model.doc.SetCalcState(QB_CALC_STATICS);
    // The loop relies on the column ids running without gaps from ASC_SPAN to ASC_DRAWN. Without
    // the design, the span and name columns are locked as well.
    for (int column = ASC_SPAN; column <= ASC_DRAWN; ++column)
        EXPECT_NE(layout.IsCellLocked(column, 1), 0) << column;
    layout.SetMainSource(nullptr);
}

TEST(ReinforcementSections, TheSingleSectionLayoutShowsTheRecordItIsGiven)
{
    DesignedBeam beam;
    beam.AddAt(0, 1);
    CArmSnittRec* second = beam.AddAt(1, 2);
    CArmSnittInfo layout;
    // The layout is bound to the list's index 1, and from then on its own row 0 means that
    // section.
    layout.BindIndex(beam.Sections(), 1);
    EXPECT_EQ(layout.GetSection(0), second);
    CString name;
    ASSERT_TRUE(layout.GetStringCell(name, ASC_NAME, 0));
    EXPECT_EQ(name, "B");
    CQvRecord* span = nullptr;
    ASSERT_TRUE(layout.GetRecordPtrCell(span, ASC_SPAN, 0));
    EXPECT_EQ(span, beam.model.Span(1));
    layout.BindRecord(nullptr);
}

TEST(ReinforcementSections, UndoTakesASectionBackToItsStationAndSpan)
{
    DesignedBeam beam;
    CArmSnittRec* section = beam.AddAt(0, beam.Stations(0) - 1);
    // The pair of calls gathers what happens between them into one undo step. The section was
    // placed before it, so a single undo leaves the section in the list.
    beam.model.BeginAction();
    // The station count is one past the last index, so this one entry changes both the station and
    // the span. The undo has to bring back both.
    section->SetInt(beam.Stations(0), kTyped, nullptr, AS_STATION);
    beam.model.EndAction();
    ASSERT_EQ(beam.SpanIndex(section), 1);
    beam.model.doc.GetUndoList()->Undo();
    EXPECT_EQ(beam.SpanIndex(section), 0);
    EXPECT_EQ(section->GetStation(), beam.Stations(0) - 1);
    EXPECT_FLOAT_EQ(section->GetPosition(), beam.PositionOf(0, beam.Stations(0) - 1));
}

TEST(ReinforcementSections, ASectionReadsBackWithItsSpanStationAndName)
{
    DesignedBeam beam;
    CArmSnittRec* section = beam.AddAt(1, 3);
    // The letters outside ASCII show whether the text encoding survives storing and reading.
    const CString name = "Støtte æøå";
    section->SetString(name, kTyped, nullptr, AS_NAME);
    // A new section is marked to be drawn, so 0 is the value that would be lost if the field were
    // not stored.
    section->PutBool(0, AS_DRAWN);
    const ReadBeamModel read(StoreModel(beam.model));
    const auto* back = dynamic_cast<CArmSnittRec*>(read.run->GetDrawnSections()->GetAt(0));
    ASSERT_NE(back, nullptr);
    // The model read back has span records of its own, so the span is compared by its index and
    // not by its pointer.
    EXPECT_EQ(read.run->GetSpans()->IndexOf(back->GetSpan()), 1);
    EXPECT_EQ(back->GetStation(), 3);
    EXPECT_EQ(back->GetName(), name);
    EXPECT_FALSE(back->IsDrawn());
    EXPECT_FLOAT_EQ(back->GetPosition(), beam.PositionOf(1, 3));
}

TEST(ReinforcementSections, OnlyTheSectionsToBeDrawnArePrinted)
{
    DesignedBeam beam;
    beam.AddAt(0, 2);                                   // A: drawn
    beam.AddAt(1, 1)->PutBool(0, AS_DRAWN);             // B: left out
    beam.Add();                                         // C: no span, cannot be drawn
    // A static local can be used inside a lambda without being captured. It is set to 0 separately
    // because the initialiser runs just once, even if the test is repeated in the same process.
    static int drawnCount = 0;
    drawnCount = 0;
    CArmSnittRec::SetSectionPrinter([](CVrkPrintFile&, CArmSnittRec& section) {
        ++drawnCount;
        return section.GetName() == "A";
    });
    const PrintedReport report =
        PrintReport(beam.model, [&](CVrkPrintFile& file) { beam.Sections()->Print(file, 1); });
    // The printer is set for the whole class, not for one section. It is taken away before the
    // first assertion, because a failing ASSERT leaves the test at once and later tests would meet
    // this lambda.
    CArmSnittRec::SetSectionPrinter(nullptr);

    EXPECT_GE(report.Find("Presentasjon av alle snitt"), 0);
    const int a = report.Find("Snitt: A");
    const int c = report.Find("Snitt: C");
    // Find() gives -1 for a text that is missing, so the order of the two headings means something
    // only once "A" is known to be there.
    ASSERT_GE(a, 0);
    ASSERT_GT(c, a);
    EXPECT_EQ(report.Find("Snitt: B"), -1);
    EXPECT_EQ(drawnCount, 1); // C is not given to the drawing
    // Only C says that it cannot be drawn, after its own heading.
    const int wrong = report.Find("Dette snittet ligger feil, og kan ikke tegnes.");
    EXPECT_GT(wrong, c);
    EXPECT_GE(report.Find("Feltnr"), 0);
    EXPECT_GE(report.Find("x(mm)"), 0);
}
