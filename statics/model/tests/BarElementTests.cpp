// The bar element: its stations along the span, its end codes, its
// stations around concentrated loads, and the section geometry its segment
// gives.
#include "BeamModel.h"

#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

namespace {

// A section geometry with a height, as the concrete geometries have.
class CHighGeometry : public CTGeomKBRec {
public:
    explicit CHighGeometry(double height) : m_height(height) {}
    double GetHeight() override { return m_height; }

private:
    double m_height;
};

std::vector<float> Positions(const CStavQvElem* span)
{
    std::vector<float> positions;
    for (int i = 0; span->GetStation(i); ++i)
        positions.push_back(span->GetStation(i)->GetPosition());
    return positions;
}

void ExpectEvenStations(const CStavQvElem* span, int count, float step)
{
    const std::vector<float> positions = Positions(span);
    ASSERT_EQ(static_cast<int>(positions.size()), count);
    for (int i = 0; i < count; ++i)
        EXPECT_NEAR(positions[i], i * step, 0.01f) << i;
}

} // namespace

TEST(BarElement, StationsAreAnOddNumberAtEqualSteps)
{
    BeamModel model;
    model.AddGeometry();
    CStavQvElem* span = model.AppendSpan(10000.0f);
    struct Case {
        float spacing;
        int count;
        float step;
    };
    for (const Case c : {Case{1000.0f, 11, 1000.0f}, Case{1200.0f, 9, 1250.0f}, Case{2000.0f, 7, 10000.0f / 6.0f},
                         Case{100.0f, 21, 500.0f}, Case{20000.0f, 3, 5000.0f}, Case{0.0f, 21, 500.0f}}) {
        SCOPED_TRACE(c.spacing);
        span->GenerateSections(c.spacing);
        ExpectEvenStations(span, c.count, c.step);
        // Every station is generated, with the span's section geometry.
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(span->GetStation(i)->GetInt(TV_GENERATED), 1);
            EXPECT_EQ(span->GetStation(i)->GetRecordPtr(TV_GEOMETRY), model.run->FindStandardSection());
        }
    }
    // A very short span still gets three stations.
    span->PutFloat(10.0f, SB_LENGTH);
    span->GenerateSections(1000.0f);
    ExpectEvenStations(span, 3, 5.0f);
}

TEST(BarElement, SpacingZeroTakesSevenTenthsOfTheSectionHeight)
{
    struct Case {
        double height;
        int count;
        float step;
    };
    for (const Case c : {Case{500.0, 21, 500.0f}, Case{2000.0, 9, 1250.0f}}) {
        BeamModel model;
        model.run->GetSectionGeometries()->AddTail(new CHighGeometry(c.height));
        CStavQvElem* span = model.AppendSpan(10000.0f);
        span->GenerateSections(0.0f);
        ExpectEvenStations(span, c.count, c.step);
    }
}

TEST(BarElement, EndCodesJoinTheSupportTypesOfBothNodes)
{
    BeamModel model;
    model.AddGeometry();
    CStavQvElem* span = model.AppendSpan(5000.0f);
    model.Node(0)->PutInt(ST_SPRING, KO_TYPE);
    model.Node(1)->PutInt(ST_FREE, KO_TYPE);
    EXPECT_EQ(span->GetEndCodes(), 258);
    float length = 0.0f;
    int codes = 0;
    span->GenerateSections(1000.0f);
    EXPECT_EQ(span->ReadBarEndData(length, codes), 7);
    EXPECT_EQ(length, 5000.0f);
    EXPECT_EQ(codes, 258);
    // A calculation holds the codes only while it runs.
    model.run->SolveStiffness();
    model.Node(0)->PutInt(ST_CANTILEVER_END, KO_TYPE);
    EXPECT_EQ(span->GetEndCodes(), 256);
}

TEST(BarElement, StationsAroundAConcentratedLoad)
{
    BeamModel model;
    model.AddGeometry();
    CStavQvElem* span = model.AppendSpan(5000.0f);
    struct Case {
        float x;
        std::vector<float> around; // the stations near x afterwards
    };
    // Stations every 500 mm; the gap is 500 / 7.
    const Case cases[] = {
        {1234.0f, {1000.0f, 1233.7f, 1234.3f, 1500.0f}}, // both added
        {1020.0f, {1019.7f, 1020.3f, 1500.0f}},          // the left neighbour moves
        {1480.0f, {1000.0f, 1479.7f, 1480.3f}},          // the right neighbour moves
        {1000.2f, {999.9f, 1000.5f, 1500.0f}},           // only one neighbour is that close
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        span->GenerateSections(500.0f);
        span->SplitSectionsAt(c.x, 500.0f / 7.0f, nullptr);
        std::vector<float> around;
        for (float p : Positions(span)) {
            if (p >= 990.0f && p <= 1500.0f)
                around.push_back(p);
        }
        ASSERT_EQ(around.size(), c.around.size());
        for (size_t i = 0; i < around.size(); ++i)
            EXPECT_NEAR(around[i], c.around[i], 0.001f);
    }
    // Stations 0.3 mm either side are close enough: a second load there
    // changes nothing.
    span->GenerateSections(500.0f);
    span->SplitSectionsAt(1234.0f, 500.0f / 7.0f, nullptr);
    const std::vector<float> once = Positions(span);
    span->SplitSectionsAt(1234.1f, 500.0f / 7.0f, nullptr);
    EXPECT_EQ(Positions(span), once);
}

TEST(BarElement, CompanionChecksTheSpanData)
{
    BeamModel model;
    CStavQvElem* span = model.AppendSpan(5000.0f); // no section geometry yet
    auto* companion = dynamic_cast<CStatikkStavKB*>(span->GetStaticsBar());
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->CheckBarData(span), 1807);
    span->SetSingleSegment(model.AddGeometry(), 1);
    EXPECT_EQ(companion->CheckBarData(span), 0);
    span->PutRecordPtr(nullptr, SB_MATERIAL);
    EXPECT_EQ(companion->CheckBarData(span), 1806);
    span->PutRecordPtr(nullptr, SB_END_NODE);
    EXPECT_EQ(companion->CheckBarData(span), 1805);

    // The span ends measured from the support centres and faces.
    BeamModel beam;
    beam.AddGeometry();
    CStavQvElem* first = beam.AppendSpan(5000.0f);
    beam.AppendSpan(4000.0f);
    beam.Node(1)->PutFloat(400.0f, KO_WIDTH);
    beam.Node(1)->PutFloat(30.0f, KO_OFFSET);
    auto* statics = static_cast<CStatikkStavKB*>(beam.Span(1)->GetStaticsBar());
    EXPECT_EQ(statics->StartPosition(SK_ALONG_BEAM), 5000.0f);
    EXPECT_EQ(statics->StartPosition(SK_INNER_FACE), 200.0f);
    EXPECT_EQ(statics->StartPosition(SK_OUTER_FACE | SK_ALONG_BEAM), 4800.0f);
    EXPECT_EQ(statics->StartPosition(SK_WITH_OFFSET | SK_ALONG_BEAM), 5030.0f);
    auto* left = static_cast<CStatikkStavKB*>(first->GetStaticsBar());
    EXPECT_EQ(left->EndPosition(0), 5000.0f);
    EXPECT_EQ(left->EndPosition(SK_INNER_FACE), 4800.0f);
    EXPECT_EQ(left->EndPosition(SK_OUTER_FACE | SK_ALONG_BEAM), 5200.0f);
}
