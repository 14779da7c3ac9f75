// The station a reinforcement section placed at a distance stands at.
#include "BeamModel.h"

#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/SectionStations.h"
#include "statics/model/CQvTverrElem.h"

#include <gtest/gtest.h>

// Checks which station index NearestStation gives for a distance along a span, including ties,
// distances outside the span and a span without stations.
TEST(SectionStations, ADistanceGoesToTheNearestStationAndToTheLaterOnATie)
{
    BeamModel model;
    model.AddGeometry(QB_KIND_RECTANGLE);
    CStavQvElem* span = model.AppendSpan(6000.0f);
    span->GenerateSections(300.0f);
    // At the support faces (150 from the nodes) and every 300 between.
    ASSERT_EQ(span->GetStations()->GetCount(), 21);
    ASSERT_EQ(span->GetStation(0)->GetPosition(), 150.0f);
    ASSERT_EQ(span->GetStation(1)->GetPosition(), 300.0f);
    ASSERT_EQ(span->GetStation(20)->GetPosition(), 5850.0f);
    struct Case {
        float x;
        int station;
    };
    // The gap is 150 at the ends and 300 between, so the ties lie at 225, 450 and 5775. Distances
    // beyond the ends go to the first or last station.
    const Case cases[] = {{0.0f, 0},   {224.0f, 0},  {225.0f, 1},   {226.0f, 1},   {300.0f, 1},  {449.0f, 1},
                          {450.0f, 2}, {5774.0f, 19}, {5775.0f, 20}, {7000.0f, 20}, {-100.0f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(NearestStation(*span, c.x), c.station) << c.x;
    // Without stations the answer is -1, which a caller must check before using it as an index.
    CStavQvElem* bare = model.AppendSpan(4000.0f);
    bare->GetStations()->RemoveAll();
    EXPECT_EQ(NearestStation(*bare, 1000.0f), -1);
}
