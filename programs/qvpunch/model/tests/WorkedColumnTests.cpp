// The worked column, derived by hand and run end to end through the run
// record. Column 400 x 400 on a slab t = 250 without edges; B30: ftn 1.80,
// ftk 2.65, fcn 23.8; gamma_c 1.4, fsw 500, gamma_s 1.25; top bars of 16 at
// 150 (1340.4 mm2/m) in X with the cover 25 (d = 250 - 25 - 8 = 217) and
// in Z with the cover 41 (d = 201); the covers agree (41 + 0.2 >= 25 + 16);
// bent-up bars of 16 (201.1 mm2, one leg) at 45 degrees; N = 600 kN.
//
// d = (217 + 201) / 2 = 209; kv = 1.5 - 0.209 = 1.291; ftd = 1.80 / 1.4;
// 0.3 ftd = 0.38571 MPa.
// At 1 d the perimeter is a square of side 400 + 2 x 209 = 818, 150 kN a
// side: Vf = 150 / 0.818 = 183.4 kN/m. w = 818 x 209 = 170962 mm2; As =
// 1340.4 x 0.818 = 1096.5 mm2 (r = 1), p = 100 As / 1.80 = 60916 mm2;
// Vc = 1.291 x 0.38571 x 231878 = 115.5 kN < 150, and no bars may be added
// (no smallest spacing is given), so bent-up bars: Vcs = 0.38571 x 231878
// = 89.44 kN, Asv = max(1.25 (150 - 89.44) / (sin 45 x 500) = 214.1, the
// minimum 0.2 x 2.65 x 170962 / 500 = 181.2) = 214.1 mm2: n = 2 (402.1
// mm2), Vs = 402.1 x 0.7071 x 500 / 1.25 = 113.74 kN, Uss = 150 / (89.44
// + 113.74) = 0.74; Leff 818, Asv1 = 214.1 / 0.818 = 262 mm2/m.
// At 2 d: side 1236, w = 258324, p = 92040: Vc = 174.5 kN, Uss = 0.86; at
// 3 d: side 1654, w = 345686, p = 123170: Vc = 233.5 kN, Uss = 0.64; no
// bars.
// The own perimeter: Vmax = 400 x 0.3 x 23.8 / 1.4 x (1 + cot 45, capped
// at 0.5) x 0.9 x 209 = 575.6 kN a side; Ust = 150 / 575.6 = 0.26.
// The side records: Fvcd1 = Vcs / L = 0.38571 (d + 100 As / ftn) = 109
// kN/m (the same at every distance), Fvcd0 = kv Fvcd1 = 141, Fvccd =
// 575.6 / 0.4 = 1439, Vf = 150 / 0.4 = 375, AslMax = 0.01 x 1.80 x 209 x
// 1000 = 3762 mm2/m, FvcdMax = 2 kv 0.3 ftd d = 208 kN/m.
// p = -10 kN/m2 takes 10 x 0.818^2 = 6.69 kN off inside the 1 d
// perimeter: 148.3 kN a side.
#include "PunchModel.h"

#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/CTGPLastRec.h"
#include "concrete/plates/CTGPResult.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/PunchTypes.h"

#include <gtest/gtest.h>

namespace {

class WorkedColumn : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestResponder().Reset();
        m.SetUpColumn();
    }
    PunchModel m;
};

} // namespace

TEST_F(WorkedColumn, TheMaterialAndTheDepth)
{
    const CBMatGjenRec* material = m.run->GetMaterial();
    EXPECT_NEAR(material->GetFloat(BM_FTN), 1.80, 0.005);
    EXPECT_NEAR(material->GetFloat(BM_FTK), 2.65, 0.005);
    EXPECT_NEAR(material->GetFloat(BM_FCN), 23.8, 0.05);
    m.AddLoad(600.0f);
    ASSERT_TRUE(m.run->Calculate());
    EXPECT_NEAR(m.Plate()->GetEffectiveDepth(), 209.0, 1e-3);
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST_F(WorkedColumn, PunchingReinforcementPerSectionInBothDirections)
{
    m.AddLoad(600.0f);
    ASSERT_TRUE(m.run->Calculate());
    const struct {
        float distance;
        double asv;
        int n;
        double uss;
        double vf;
        double leff;
        double asv1;
    } rows[] = {{409.0f, 214.1, 2, 0.74, 183.4, 818.0, 262.0},
                {618.0f, 0.0, 0, 0.86, 121.4, 1236.0, 0.0},
                {827.0f, 0.0, 0, 0.64, 90.7, 1654.0, 0.0}};
    for (const int kind : {QP_KIND_X, QP_KIND_Z}) {
        const CQvRecordList* sections = m.run->GetShearReinforcement(kind);
        ASSERT_EQ(sections->GetCount(), 6) << kind;
        for (const auto& row : rows) {
            for (const float sign : {1.0f, -1.0f}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " at " << sign * row.distance);
                const CQvRecord* summary = SummaryAt(sections, sign * row.distance);
                ASSERT_NE(summary, nullptr);
                EXPECT_NEAR(summary->GetFloat(PS_REQUIRED_AREA), row.asv, 0.05);
                EXPECT_EQ(summary->GetInt(PS_COUNT), row.n);
                EXPECT_NEAR(summary->GetFloat(PS_UTILISATION), row.uss, 0.005);
                EXPECT_NEAR(summary->GetFloat(PS_FORCE_PER_LENGTH), row.vf, 0.05);
                EXPECT_NEAR(summary->GetFloat(PS_SIDE_LENGTH), row.leff, 1e-3);
                EXPECT_NEAR(summary->GetFloat(PS_REQUIRED_PER_METRE), row.asv1, 0.5);
            }
        }
    }
    EXPECT_FALSE(m.run->HasObliqueFailureLine());
    EXPECT_EQ(m.run->GetShearCapacities(QP_KIND_OBLIQUE)->GetCount(), 0);
}

TEST_F(WorkedColumn, TheSideRecordsHoldTheGoverningCapacities)
{
    m.AddLoad(600.0f);
    ASSERT_TRUE(m.run->Calculate());
    for (const int kind : {QP_KIND_X, QP_KIND_Z}) {
        const std::vector<CQvRecord*> sides = RecordsOf(m.run->GetShearCapacities(kind));
        ASSERT_EQ(sides.size(), 2u) << kind;
        for (const CQvRecord* side : sides) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", " << side->GetString(PS_NAME).c_str());
            EXPECT_FLOAT_EQ(side->GetFloat(PS_DIAMETER), 16.0f);
            EXPECT_FLOAT_EQ(side->GetFloat(PS_ANGLE), 45.0f);
            EXPECT_NEAR(side->GetFloat(PS_CAPACITY), 109.3, 0.05);          // Fvcd1
            EXPECT_NEAR(side->GetFloat(PS_CAPACITY_KV), 141.2, 0.05);       // Fvcd0
            EXPECT_NEAR(side->GetFloat(PS_COMPRESSION_CAPACITY), 1439.0, 0.05); // Fvccd
            EXPECT_NEAR(side->GetFloat(PS_FORCE_PER_LENGTH), 375.0, 0.05);  // Vf
            EXPECT_NEAR(side->GetFloat(PS_COMPRESSION_RATIO), 0.26, 0.005); // Ust
            EXPECT_NEAR(side->GetFloat(PS_LARGEST_BAR_AREA), 3762.0, 0.5);  // AslMax
            EXPECT_NEAR(side->GetFloat(PS_UPPER_CAPACITY), 208.1, 0.05);    // FvcdMax
        }
    }
}

TEST_F(WorkedColumn, TheMinimumGovernsASmallExcessOverTheCapacity)
{
    // N = 480 kN: 120 kN a side at 1 d, above Vc = 115.5 kN; the bars
    // needed, 1.25 (120 - 89.44) / (sin 45 x 500) = 108.1 mm2, fall short
    // of the minimum 181.2 mm2: one bar (201.1 mm2, Vs = 56.87 kN), Uss =
    // 120 / (89.44 + 56.87) = 0.82, Asv1 = 181.2 / 0.818 = 221.5 mm2/m.
    m.AddLoad(480.0f);
    ASSERT_TRUE(m.run->Calculate());
    for (const int kind : {QP_KIND_X, QP_KIND_Z}) {
        SCOPED_TRACE(kind);
        const CQvRecord* first = SummaryAt(m.run->GetShearReinforcement(kind), 409.0f);
        ASSERT_NE(first, nullptr);
        EXPECT_NEAR(first->GetFloat(PS_REQUIRED_AREA), 181.2, 0.05);
        EXPECT_EQ(first->GetInt(PS_COUNT), 1);
        EXPECT_NEAR(first->GetFloat(PS_UTILISATION), 0.82, 0.005);
        EXPECT_NEAR(first->GetFloat(PS_REQUIRED_PER_METRE), 221.5, 0.5);
        const CQvRecord* second = SummaryAt(m.run->GetShearReinforcement(kind), 618.0f);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->GetInt(PS_COUNT), 0);
    }
}

TEST_F(WorkedColumn, ADistributedLoadTakesItsShareInsideThePerimeter)
{
    m.AddLoad(600.0f, 0.0f, 0.0f, -10.0f);
    ASSERT_TRUE(m.run->Calculate());
    const CQvRecord* first = SummaryAt(m.run->GetShearReinforcement(QP_KIND_X), 409.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->GetFloat(PS_FORCE_PER_LENGTH) * 0.818, 148.3, 0.05);
}
