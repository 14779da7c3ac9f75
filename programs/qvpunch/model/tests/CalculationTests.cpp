// The calculation run of the punching run record: the section lists
// trimmed before the check and between the two passes, the geometry and
// reinforcement checks that stop the run or only warn, the input the run
// refuses before it changes anything, and the check of the covers.
#include "PunchModel.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBTArmSGjRec.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "framework/model/CQvDataDestination.h"
#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvSpreadInfo.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/PunchTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

// What a list's rows heard, in order: "+" a record appended, "-" one
// removed.
class CRowLog : public CQvDataDestination {
public:
    CObject* GetTarget() override { return this; }
    void OnChange(CQvDataCell&) override {}
    // Adds one character a call, so the log's length counts the calls and its order is the order
    // in which rows came and went.
    void OnRecordInserted(CQvRecordRow&) override { log += '+'; }
    // Writes one '-' a call, however many rows the range holds. The trimming test expects as many
    // '-' as rows that go, so the lists have to report their removals row by row.
    void OnRecordsRemoved(CQvRecordRange&) override { log += '-'; }
    void OnSelectionChanged(CQvSelectRange&) override {}
    void OnSourceNotify(LPARAM) override {}

    std::string log;
};

// The results a run leaves, to compare before and after: the summaries and
// side records of every kind with all their numbers, and the minimum.
std::vector<float> ResultsOf(const CQvGjennomKjor& run)
{
    // The callers compare two of these vectors with ==, which is exact: a last digit that differs
    // fails the test, and so does a NaN, since it does not equal itself.
    std::vector<float> values;
    for (const int kind : {QP_KIND_X, QP_KIND_Z, QP_KIND_OBLIQUE}) {
        for (const CQvRecordList* list : {run.GetShearReinforcement(kind), run.GetShearCapacities(kind)}) {
            // The count goes in ahead of the rows, so a list that gained or lost a row differs
            // here and shifts all that follows.
            values.push_back(static_cast<float>(list->GetCount()));
            for (const CQvRecord* record : RecordsOf(list)) {
                // Relies on the field numbers running on without a gap from PS_POSITION to
                // PS_BAR_AREA. A field numbered outside that range is not compared.
                for (int field = PS_POSITION; field <= PS_BAR_AREA; ++field) {
                    // PS_COUNT is read as an integer after the loop. PS_NAME is left out, so a
                    // change in that field alone goes unnoticed.
                    if (field != PS_COUNT && field != PS_NAME)
                        values.push_back(record->GetFloat(field));
                }
                // The conversion to float is exact up to 2^24, so two different counts below that
                // cannot look alike.
                values.push_back(static_cast<float>(record->GetInt(PS_COUNT)));
            }
        }
    }
    for (const CQvRecord* record : RecordsOf(run.GetMinimumReinforcement())) {
        // The fields are taken by number, 1 to 6; field 0 is not compared.
        for (int field = 1; field <= 6; ++field)
            values.push_back(record->GetFloat(field));
    }
    return values;
}

// The tension bars of both base sections: diameter and spacing.
std::vector<float> BarsOf(const CQvGjennomKjor& run)
{
    // The X groups come before the Z groups with no mark between them, two numbers a group. Rows
    // that change place within a list make the vectors differ unless their bars are alike.
    std::vector<float> values;
    for (const int kind : {QP_KIND_X, QP_KIND_Z}) {
        for (const CQvRecord* group : RecordsOf(run.GetTensionReinforcement(kind))) {
            values.push_back(group->GetFloat(BA_DIAMETER));
            values.push_back(group->GetFloat(BA_SPACING));
        }
    }
    return values;
}

// Gives each test a column with one load of 600 and a cleared message record. The tests that go
// through a table of cases build a PunchModel of their own for each case instead, so that one
// case's changes do not reach the next.
class Calculation : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestResponder().Reset();
        m.SetUpColumn();
        m.AddLoad(600.0f);
    }
    // The sum over the three section lists. A row that moved from one list to another would leave
    // it as it was, so it tells that nothing was trimmed or made, not where the rows are.
    int SectionCount() const
    {
        return m.Plate()->GetStations()->GetCount() + m.Model()->GetSections()->GetCount() +
               m.Model()->GetDiagonalSections()->GetCount();
    }
    PunchModel m;
};

} // namespace

// One edge in X and one in Z, both 500 from the centre, meet at a corner. The run must then keep
// one reinforcement summary for each diagonal section but a single capacity record for the oblique
// line.
TEST_F(Calculation, EdgesAtACornerGiveAnObliqueFailureLine)
{
    m.SetEdge(1, 500.0f);  // X2
    m.SetEdge(2, -500.0f); // Z1
    ASSERT_TRUE(m.run->Calculate());
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_TRUE(m.run->HasObliqueFailureLine());
    EXPECT_GT(m.Model()->GetDiagonalSections()->GetCount(), 0);
    EXPECT_EQ(m.run->GetShearReinforcement(QP_KIND_OBLIQUE)->GetCount(),
              m.Model()->GetDiagonalSections()->GetCount());
    EXPECT_EQ(m.run->GetShearCapacities(QP_KIND_OBLIQUE)->GetCount(), 1);
}

TEST_F(Calculation, TheSectionListsAreTrimmedBeforeTheCheckAndBetweenThePasses)
{
    m.SetEdge(1, 500.0f);
    m.SetEdge(2, -500.0f);
    ASSERT_TRUE(m.run->Calculate());
    const int xSections = m.Plate()->GetStations()->GetCount();
    // The corner is there to give the run diagonal sections; the list would otherwise have nothing
    // to trim.
    const int diagonals = m.Model()->GetDiagonalSections()->GetCount();
    // One X section survives the trimming, so with a single section the expected log would be
    // empty and the comparison below would prove nothing.
    ASSERT_GT(xSections, 1);
    ASSERT_GT(diagonals, 0);
    // What the lists hear through a second run: the sections of the first
    // run go, the first pass makes them anew, they go again, the second
    // pass makes them.
    CQvSpreadInfo xRows;
    CQvSpreadInfo diagonalRows;
    xRows.SetSource(m.Plate()->GetStations());
    diagonalRows.SetSource(m.Model()->GetDiagonalSections());
    auto* xLog = new CRowLog;
    auto* diagonalLog = new CRowLog;
    // Attached after the first run, so the logs hold what the second run does and not how the
    // lists were first filled.
    xRows.SetRowHandler(xLog);
    diagonalRows.SetRowHandler(diagonalLog);
    ASSERT_TRUE(m.run->Calculate());
    // The log of a run that trims and makes count rows in each of two passes: pattern(2) is
    // "--++--++". A run that left out the trimming between the passes would give "--++++" and
    // fail.
    const auto pattern = [](int count) {
        const std::string removed(static_cast<size_t>(count), '-');
        const std::string made(static_cast<size_t>(count), '+');
        return removed + made + removed + made;
    };
    // The trimmed station list keeps one row, so one less than the count goes and comes back: with
    // 4 sections the log is "---+++---+++". The diagonal list is emptied, hence its full count on
    // the next line.
    EXPECT_EQ(xLog->log, pattern(xSections - 1));
    EXPECT_EQ(diagonalLog->log, pattern(diagonals));
    // The second run must end with as many sections as the first. Without the trimming they would
    // pile up from run to run.
    EXPECT_EQ(m.Plate()->GetStations()->GetCount(), xSections);
}

TEST_F(Calculation, AFailedCheckLeavesTheListsTrimmedAndTheResultsUntouched)
{
    m.SetEdge(1, 500.0f);
    m.SetEdge(2, -500.0f);
    ASSERT_TRUE(m.run->Calculate());
    // Taken from a completed run, so there are real results which the failed one could spoil.
    const std::vector<float> before = ResultsOf(*m.run);
    m.AddOpening(0, 100.0, 100.0, 700.0, 0.0); // beyond the edge X2
    // Clears what the first run and the new opening may have shown, so the one text counted below
    // comes from the failed run.
    TestResponder().Reset();
    EXPECT_FALSE(m.run->Calculate());
    ASSERT_EQ(TestResponder().Texts().size(), 1u);
    EXPECT_EQ(TestResponder().Texts()[0], "Utsparinger ligger utenfor platekanten.");
    // The trimming comes before the check, so a stopped run has already dropped the sections of
    // the last one: one station and one section stay and no diagonals. The results are replaced
    // later and therefore still stand. Input that is refused outright leaves the sections too; see
    // the test of refused input.
    EXPECT_EQ(m.Plate()->GetStations()->GetCount(), 1);
    EXPECT_EQ(m.Model()->GetSections()->GetCount(), 1);
    EXPECT_EQ(m.Model()->GetDiagonalSections()->GetCount(), 0);
    EXPECT_EQ(ResultsOf(*m.run), before);
}

// Each case calculates a sound column, changes one thing and calculates again. The second run must
// show exactly one message. A geometry or reinforcement error stops it with the old results in
// place; conflicting covers are shown as something other than an error and the run goes on.
TEST_F(Calculation, TheChecksThatStopTheRunAndTheWarningThatDoesNot)
{
    const struct {
        const char* name;
        void (*arrange)(PunchModel&);
        const char* shown;
        bool error;
        // What Calculate() must return. In this table it is the opposite of error: what is shown
        // as an error stops the run.
        bool runs;
    } cases[] = {
        {"load area beyond an edge", [](PunchModel& p) { p.SetEdge(1, 150.0f); },
         "Lastflaten ligger utenfor platekanten.", true, false},
        {"opening beyond an edge",
         [](PunchModel& p) {
             p.SetEdge(0, -1000.0f);
             p.AddOpening(1, 200.0, 0.0, -1050.0, 0.0);
         },
         "Utsparinger ligger utenfor platekanten.", true, false},
        {"openings overlap",
         [](PunchModel& p) {
             // Two openings of 200 x 200 placed 100 apart in one direction and 50 in the other lie
             // partly in one another.
             p.AddOpening(0, 200.0, 200.0, 1000.0, 0.0);
             p.AddOpening(0, 200.0, 200.0, 1100.0, 50.0);
         },
         "Utsparinger overlapper hverandre.", true, false},
        {"opening on the load area", [](PunchModel& p) { p.AddOpening(0, 200.0, 200.0, 250.0, 0.0); },
         "Lastflaten overlapper utsparinger.", true, false},
        {"no bars in Z", [](PunchModel& p) { p.run->GetTensionReinforcement(QP_KIND_Z)->RemoveAll(); },
         "Det er ikke gitt inn noen strekkarmering.", true, false},
        {"conflicting covers", [](PunchModel& p) { p.SetBars(QP_KIND_Z, 16.0f, 150.0f, 40.0f); },
         "Armering i X- og Z-retningen har motstridende overdekninger.", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PunchModel p;
        p.SetUpColumn();
        p.AddLoad(600.0f);
        // Without a completed run first there would be no results for the stopped run to preserve.
        ASSERT_TRUE(p.run->Calculate());
        const std::vector<float> before = ResultsOf(*p.run);
        c.arrange(p);
        TestResponder().Reset();
        EXPECT_EQ(p.run->Calculate(), c.runs);
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Texts()[0], c.shown);
        // The icon is a number within the masked bits, not a flag of its own. MB_ICONERROR is 0x10
        // and MB_ICONWARNING 0x30, so testing the error bit alone would take a warning for an
        // error; masked with 0xF0, 0x30 differs from 0x10.
        EXPECT_EQ((TestResponder().Shown()[0].type & MB_ICONMASK) == MB_ICONERROR, c.error);
        // A run that goes on calculates with the changed bars and may give new numbers, so the
        // results are compared just for the runs that stop.
        if (!c.runs) {
            EXPECT_EQ(ResultsOf(*p.run), before);
        }
    }
}

// The warning must not be held back because it has been shown before: the same overload is
// calculated twice, with the record cleared between, and must give its one text both times. With
// no moment, 3000 kN is 750 kN a side.
TEST_F(Calculation, ACompressionWarningShowsAgainOnTheNextRun)
{
    // 3000 kN overloads the column's own perimeter (575.6 kN a side).
    m.run->GetLoads()->GetAt(0)->SetFloat(3000.0f, kTyped, nullptr, 1);
    for (int run = 0; run < 2; ++run) {
        TestResponder().Reset();
        // The answer is not tested; this test settles the message alone, not whether an overloaded
        // run counts as completed.
        m.run->Calculate();
        EXPECT_EQ(TestResponder().Texts().size(), 1u) << run;
        // The size is tested with EXPECT, which lets the test go on, so the first text may be read
        // only when there is one.
        if (!TestResponder().Texts().empty()) {
            EXPECT_EQ(TestResponder().Texts()[0], "Trykkbruddkapasiteten overskredet");
        }
    }
}

// These inputs are refused before the section lists are trimmed. Unlike after a failed check, the
// sections, the results and the document's modified flag must all be as they were.
TEST_F(Calculation, InputTheRunCannotTakeIsRefusedBeforeAnythingChanges)
{
    ASSERT_TRUE(m.run->Calculate());
    // The fixture's column and load are the same as those each case sets up, so its results and
    // section count serve as the expected values for all the cases.
    const std::vector<float> results = ResultsOf(*m.run);
    const int sections = SectionCount();
    const struct {
        const char* name;
        void (*arrange)(PunchModel&);
        const char* shown;
    } cases[] = {
        {"stored punching angle 0", [](PunchModel& p) { p.run->GetPunchingData()->PutFloat(0.0f, GS_PUNCHING_ANGLE); },
         "Skjærarmeringens vinkel må være større enn 0 grader."},
        {"no load area", [](PunchModel& p) { p.Model()->GetLoadAreas()->RemoveAll(); },
         "Det er ikke gitt inn noen lastflate."},
        {"a column 0 x 0",
         [](PunchModel& p) {
             PunchModel::Type(p.LoadArea()->GetShape(), GF_WIDTH, 0.0f);
             PunchModel::Type(p.LoadArea()->GetShape(), GF_LENGTH, 0.0f);
         },
         "Lastflatens mål må være større enn 0."},
        {"a column 400 wide, 0 long",
         [](PunchModel& p) { PunchModel::Type(p.LoadArea()->GetShape(), GF_LENGTH, 0.0f); },
         "Lastflatens mål må være større enn 0."},
        {"a round column without a diameter",
         [](PunchModel& p) {
             // A circle with all its measures 0. The round shape has to be refused on its
             // diameter, as the rectangle is on its width and length.
             p.LoadArea()->SetShape(GF_CIRCLE, 0.0, 0.0, 0.0, 0.0);
         },
         "Lastflatens mål må være større enn 0."},
        {"a width without a value from a file",
         [](PunchModel& p) { p.LoadArea()->GetShape()->PutFloat(std::nanf(""), GF_WIDTH); },
         "Lastflatens mål må være større enn 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PunchModel p;
        p.SetUpColumn();
        p.AddLoad(600.0f);
        ASSERT_TRUE(p.run->Calculate());
        c.arrange(p);
        // Building, calculating and changing the model may have set the flag. It is cleared last,
        // so that a set flag below can come from the refused run alone.
        p.doc.m_bModified = FALSE;
        TestResponder().Reset();
        EXPECT_FALSE(p.run->Calculate());
        ASSERT_EQ(TestResponder().Texts().size(), 1u);
        EXPECT_EQ(TestResponder().Texts()[0], c.shown);
        EXPECT_EQ(ResultsOf(*p.run), results);
        EXPECT_EQ(p.Plate()->GetStations()->GetCount() + p.Model()->GetSections()->GetCount() +
                      p.Model()->GetDiagonalSections()->GetCount(),
                  sections);
        EXPECT_FALSE(p.doc.m_bModified);
    }
}


TEST(CalculationAgain, TheSameInputGivesTheSameResultsAndNoBarsBelowTheSmallestSpacing)
{
    // The column of the tests (d = 209, kv = 1.291, 0.3 ftd = 0.38571) with
    // bars of 16 at 150 that may lie down to 75 in both directions; N = 520
    // kN, 130 kN a side at 1 d (L = 818, w = 170962, Vc0 = 85.13 kN).
    // One check: As = 1096.5 mm2 gives Vc = 115.46 kN; the bars that carry
    // 130 kN, 1.4 (130 - 85.13) / (30 x 1.291) = 1621.9 mm2 (1982.8 mm2/m,
    // within the 2680.8 of c75), are laid as c100 (2010.6 mm2/m) in both
    // directions. The next pass finds 100 x 2010.6 x 0.818 / 1.80 = 91371
    // mm2 for p: Vc = 0.4980 x 262333 = 130.6 kN, Uss = 0.995, no more
    // bars, Fvcd1 = 0.38571 x 262333 / 818 = 123.7 kN/m; and so does every
    // run after.
    const struct {
        const char* name;
        float n, mz;
        float spacingX, spacingZ;
        bool derived;
    } cases[] = {
        {"both directions alike", 520.0f, 0.0f, 100.0f, 100.0f, true},
        // The moment about z loads the X sides most: the X bars rise while
        // the mean of both directions falls short, a run at a time (c80,
        // then c75, the closest allowed), the Z bars stay.
        {"a moment about z", 400.0f, 60.0f, 75.0f, 150.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestResponder().Reset();
        PunchModel m;
        m.SetUpColumn();
        // Both directions may close up to 75. The second case needs the full way down to that
        // limit for its X bars.
        for (const int kind : {QP_KIND_X, QP_KIND_Z})
            ASSERT_TRUE(PunchModel::Type(m.run->GetTensionReinforcement(kind)->GetAt(0), PB_SMALLEST_SPACING, 75.0f));
        m.AddLoad(c.n, 0.0f, c.mz);
        ASSERT_TRUE(m.run->Calculate());
        const std::vector<float> results = ResultsOf(*m.run);
        const std::vector<float> bars = BarsOf(*m.run);
        // The run changes its own input, since it lays the bars closer. A second run on the new
        // bars must therefore find them sufficient and leave both bars and results exactly as they
        // are.
        ASSERT_TRUE(m.run->Calculate());
        EXPECT_EQ(ResultsOf(*m.run), results);
        EXPECT_EQ(BarsOf(*m.run), bars);
        for (const int kind : {QP_KIND_X, QP_KIND_Z}) {
            for (const CQvRecord* group : RecordsOf(m.run->GetTensionReinforcement(kind)))
                EXPECT_GE(group->GetFloat(BA_SPACING), 75.0f) << kind;
        }
        EXPECT_EQ(m.run->GetTensionReinforcement(QP_KIND_X)->GetAt(0)->GetFloat(BA_SPACING), c.spacingX);
        EXPECT_EQ(m.run->GetTensionReinforcement(QP_KIND_Z)->GetAt(0)->GetFloat(BA_SPACING), c.spacingZ);
        // The figures worked out above hold for the load without moment, where the four sides
        // carry alike, so the other case skips them.
        if (c.derived) {
            for (const int kind : {QP_KIND_X, QP_KIND_Z}) {
                // The first perimeter lies d from the column's face: 400 / 2 + 209 = 409 from the
                // centre, which also gives the length L = 2 x 409 = 818.
                const CQvRecord* first1d = SummaryAt(m.run->GetShearReinforcement(kind), 409.0f);
                ASSERT_NE(first1d, nullptr);
                EXPECT_NEAR(first1d->GetFloat(PS_UTILISATION), 0.995, 0.0005);
                EXPECT_FLOAT_EQ(first1d->GetFloat(PS_REQUIRED_AREA), 0.0f);
                // Bars of 16 have an area of 201.06 mm2; at a spacing of 100 that makes 10 bars a
                // metre, or 2010.6 mm2/m.
                EXPECT_NEAR(first1d->GetFloat(PS_BAR_AREA), 2010.6, 0.05);
                for (const CQvRecord* side : RecordsOf(m.run->GetShearCapacities(kind)))
                    EXPECT_NEAR(side->GetFloat(PS_CAPACITY), 123.7, 0.05);
            }
        }
        EXPECT_TRUE(TestResponder().Shown().empty());
    }
}

// The layer with the smaller cover lies outside. Its cover plus its own diameter may exceed the
// other layer's cover by at most 0.2; the inner layer's diameter does not count. The first two
// cases differ just in the outer bar: 30 + 10 = 40 fits under 40.2, 30 + 12 = 42 does not.
TEST(CoverCheck, TheOuterLayerIsTheOneWithTheSmallerCover)
{
    const struct {
        float xDiameter, xCover, zDiameter, zCover;
        int answer;
    } cases[] = {
        {10.0f, 30.0f, 16.0f, 40.0f, 0},     // 40 + 0.2 >= 30 + 10
        {12.0f, 30.0f, 16.0f, 40.0f, 20055}, // 40.2 < 42
        {16.0f, 25.0f, 16.0f, 41.0f, 0},     // 41.2 >= 41
        {16.0f, 25.0f, 16.0f, 40.0f, 20055},
        {16.0f, 41.0f, 16.0f, 25.0f, 0},     // X outside: 41.2 >= 25 + 16
        {16.0f, 40.0f, 16.0f, 25.0f, 20055},
        {16.0f, 25.0f, 16.0f, 25.0f, 20055}, // the same cover: they would lie in one another
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xDiameter << "/" << c.xCover << " " << c.zDiameter << "/" << c.zCover);
        // No column or load is set up: the check needs the bars of the two directions and nothing
        // else.
        PunchModel m;
        m.SetBars(QP_KIND_X, c.xDiameter, 150.0f, c.xCover);
        m.SetBars(QP_KIND_Z, c.zDiameter, 150.0f, c.zCover);
        EXPECT_EQ(m.Model()->CheckCovers(), c.answer);
    }
    // With no bars given in Z there are no two covers to compare, and the check answers with
    // another number than for a conflict.
    PunchModel missing;
    missing.SetBars(QP_KIND_X, 16.0f, 150.0f, 25.0f);
    EXPECT_EQ(missing.Model()->CheckCovers(), 20009);
}

TEST(DamagedFile, ANumberTypingWouldRefuseStopsTheRunBeforeItBegins)
{
    // The column of the tests calculated, saved with one number damaged and
    // read back: the run shows the value with the field's limits (a value
    // the material derives: its value alone), computes nothing and changes
    // nothing.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The lambda made here captures its field and value, so it cannot become a plain function
    // pointer. That is why the table holds std::function, unlike the other tables of this file.
    const auto material = [](int field, float value) {
        return [=](PunchModel& p) { p.run->GetMaterial()->PutFloat(value, field); };
    };
    const struct {
        const char* what;
        std::function<void(PunchModel&)> damage;
        const char* shown;
    } cases[] = {
        {"a bar spacing that is no number",
         [](PunchModel& p) { p.run->GetTensionReinforcement(QP_KIND_X)->GetAt(0)->PutFloat(nan, BA_SPACING); },
         "Noen inndata har en verdi som ikke er tillatt (ikke et tall).\nGrensene for gyldige verdier er 50 og 1000."},
        {"an infinite bar spacing",
         [](PunchModel& p) { p.run->GetTensionReinforcement(QP_KIND_Z)->GetAt(0)->PutFloat(inf, BA_SPACING); },
         "Noen inndata har en verdi som ikke er tillatt (uendelig).\nGrensene for gyldige verdier er 50 og 1000."},
        {"a punching bar diameter that is no number",
         [](PunchModel& p) { p.run->GetPunchingData()->PutFloat(nan, GS_PUNCHING_DIAMETER); },
         "Noen inndata har en verdi som ikke er tillatt (ikke et tall).\nGrensene for gyldige verdier er 3 og 55."},
        {"an infinite density", material(BM_DENSITY, inf),
         "Noen inndata har en verdi som ikke er tillatt (uendelig).\nGrensene for gyldige verdier er 900 og 2500."},
        {"an infinite steel factor", material(BM_GAMMA_S, inf),
         "Noen inndata har en verdi som ikke er tillatt (uendelig).\nGrensene for gyldige verdier er 1,00 og 2,00."},
        {"an infinite tensile strength", material(BM_FTK, inf),
         "Noen inndata har en verdi som ikke er tillatt (uendelig).\nGrensene for gyldige verdier er 0,00 og 5,00."},
        {"an infinite design tensile strength", material(BM_FTN, inf),
         "Noen inndata har en verdi som ikke er tillatt (uendelig).\nGrensene for gyldige verdier er 0,00 og 5,00."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PunchModel p;
        p.SetUpColumn();
        p.AddLoad(600.0f);
        // Calculated before the damage, so that the stored record carries results which the
        // refused run could change.
        ASSERT_TRUE(p.run->Calculate());
        c.damage(p);
        ReadPunchModel read(StoreRecord(*p.run, p.doc));
        // The whole record as bytes, which takes in more than ResultsOf, the input among it. Bytes
        // also compare equal where a NaN is stored; compared as floats, the damaged value would
        // differ from itself.
        const std::vector<BYTE> before = StoreRecord(*read.run, read.doc);
        TestResponder().Reset();
        EXPECT_FALSE(read.run->Calculate());
        ASSERT_EQ(TestResponder().Texts().size(), 1u);
        EXPECT_EQ(TestResponder().Texts()[0], c.shown);
        EXPECT_TRUE(StoreRecord(*read.run, read.doc) == before);
    }
}
