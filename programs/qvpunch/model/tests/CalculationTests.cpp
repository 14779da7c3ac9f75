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
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "framework/model/CQvDataDestination.h"
#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvSpreadInfo.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/PunchTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What a list's rows heard, in order: "+" a record appended, "-" one
// removed.
class CRowLog : public CQvDataDestination {
public:
    CObject* GetTarget() override { return this; }
    void OnChange(CQvDataCell&) override {}
    void OnRecordInserted(CQvRecordRow&) override { log += '+'; }
    void OnRecordsRemoved(CQvRecordRange&) override { log += '-'; }
    void OnSelectionChanged(CQvSelectRange&) override {}
    void OnSourceNotify(LPARAM) override {}

    std::string log;
};

// The results a run leaves, to compare before and after.
std::vector<float> ResultsOf(const CQvGjennomKjor& run)
{
    std::vector<float> values;
    for (const int kind : {QP_KIND_X, QP_KIND_Z, QP_KIND_OBLIQUE}) {
        for (const CQvRecordList* list : {run.GetShearReinforcement(kind), run.GetShearCapacities(kind)}) {
            values.push_back(static_cast<float>(list->GetCount()));
            for (const CQvRecord* record : RecordsOf(list)) {
                for (const int field : {PS_POSITION, PS_REQUIRED_AREA, PS_UTILISATION, PS_COMPRESSION_RATIO})
                    values.push_back(record->GetFloat(field));
            }
        }
    }
    values.push_back(static_cast<float>(run.GetMinimumReinforcement()->GetCount()));
    return values;
}

class Calculation : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestResponder().Reset();
        m.SetUpColumn();
        m.AddLoad(600.0f);
    }
    int SectionCount() const
    {
        return m.Plate()->GetStations()->GetCount() + m.Model()->GetSections()->GetCount() +
               m.Model()->GetDiagonalSections()->GetCount();
    }
    PunchModel m;
};

} // namespace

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
    const int diagonals = m.Model()->GetDiagonalSections()->GetCount();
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
    xRows.SetRowHandler(xLog);
    diagonalRows.SetRowHandler(diagonalLog);
    ASSERT_TRUE(m.run->Calculate());
    const auto pattern = [](int count) {
        const std::string removed(static_cast<size_t>(count), '-');
        const std::string made(static_cast<size_t>(count), '+');
        return removed + made + removed + made;
    };
    EXPECT_EQ(xLog->log, pattern(xSections - 1));
    EXPECT_EQ(diagonalLog->log, pattern(diagonals));
    EXPECT_EQ(m.Plate()->GetStations()->GetCount(), xSections);
}

TEST_F(Calculation, AFailedCheckLeavesTheListsTrimmedAndTheResultsUntouched)
{
    m.SetEdge(1, 500.0f);
    m.SetEdge(2, -500.0f);
    ASSERT_TRUE(m.run->Calculate());
    const std::vector<float> before = ResultsOf(*m.run);
    m.AddOpening(0, 100.0, 100.0, 700.0, 0.0); // beyond the edge X2
    TestResponder().Reset();
    EXPECT_FALSE(m.run->Calculate());
    ASSERT_EQ(TestResponder().Texts().size(), 1u);
    EXPECT_EQ(TestResponder().Texts()[0], "Utsparinger ligger utenfor platekanten.");
    EXPECT_EQ(m.Plate()->GetStations()->GetCount(), 1);
    EXPECT_EQ(m.Model()->GetSections()->GetCount(), 1);
    EXPECT_EQ(m.Model()->GetDiagonalSections()->GetCount(), 0);
    EXPECT_EQ(ResultsOf(*m.run), before);
}

TEST_F(Calculation, TheChecksThatStopTheRunAndTheWarningThatDoesNot)
{
    const struct {
        const char* name;
        void (*arrange)(PunchModel&);
        const char* shown;
        bool error;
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
        ASSERT_TRUE(p.run->Calculate());
        const std::vector<float> before = ResultsOf(*p.run);
        c.arrange(p);
        TestResponder().Reset();
        EXPECT_EQ(p.run->Calculate(), c.runs);
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Texts()[0], c.shown);
        EXPECT_EQ((TestResponder().Shown()[0].type & MB_ICONMASK) == MB_ICONERROR, c.error);
        if (!c.runs) {
            EXPECT_EQ(ResultsOf(*p.run), before);
        }
    }
}

TEST_F(Calculation, ACompressionWarningShowsAgainOnTheNextRun)
{
    // 3000 kN overloads the column's own perimeter (575.6 kN a side).
    m.run->GetLoads()->GetAt(0)->SetFloat(3000.0f, kTyped, nullptr, 1);
    for (int run = 0; run < 2; ++run) {
        TestResponder().Reset();
        m.run->Calculate();
        EXPECT_EQ(TestResponder().Texts().size(), 1u) << run;
        if (!TestResponder().Texts().empty()) {
            EXPECT_EQ(TestResponder().Texts()[0], "Trykkbruddkapasiteten overskredet");
        }
    }
}

TEST_F(Calculation, InputTheRunCannotTakeIsRefusedBeforeAnythingChanges)
{
    ASSERT_TRUE(m.run->Calculate());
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PunchModel p;
        p.SetUpColumn();
        p.AddLoad(600.0f);
        ASSERT_TRUE(p.run->Calculate());
        c.arrange(p);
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
        PunchModel m;
        m.SetBars(QP_KIND_X, c.xDiameter, 150.0f, c.xCover);
        m.SetBars(QP_KIND_Z, c.zDiameter, 150.0f, c.zCover);
        EXPECT_EQ(m.Model()->CheckCovers(), c.answer);
    }
    PunchModel missing;
    missing.SetBars(QP_KIND_X, 16.0f, 150.0f, 25.0f);
    EXPECT_EQ(missing.Model()->CheckCovers(), 20009);
}
