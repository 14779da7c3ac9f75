// The plate model object of a punching document: the results it gathers
// per section and per side (a section at a face of the load area counts
// for its side only, each side of the load area has its record), the
// minimum rows of the base sections, the first section of an oblique
// failure line taken from the direction with the smaller bars, and the
// older files it reads.
#include "PunchModel.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "framework/model/CQvRecordTree.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CBTMinArmSkGjRec.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/PunchTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class PlateModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestResponder().Reset();
        m.SetUpColumn();
        m.AddLoad(600.0f);
    }
    PunchModel m;
};

std::vector<float> PositionsOf(const CQvRecordList* list)
{
    std::vector<float> positions;
    for (const CQvRecord* record : RecordsOf(list))
        positions.push_back(record->GetFloat(PS_POSITION));
    return positions;
}

} // namespace

TEST_F(PlateModel, ASectionAtAFaceCountsForItsSideOnly)
{
    ASSERT_TRUE(m.run->Calculate());
    // The own perimeter's sections lie at the faces, +-200: no rows, but
    // their compression is in the side records.
    for (const int kind : {QP_KIND_X, QP_KIND_Z}) {
        const std::vector<float> positions = PositionsOf(m.run->GetShearReinforcement(kind));
        EXPECT_EQ(positions.size(), 6u);
        for (const float position : positions)
            EXPECT_GT(std::fabs(position), 201.0f) << kind;
        ASSERT_NE(kind == QP_KIND_X ? m.XSection(200.0) : m.ZSection(200.0), nullptr);
        for (const CQvRecord* side : RecordsOf(m.run->GetShearCapacities(kind)))
            EXPECT_NEAR(side->GetFloat(PS_COMPRESSION_RATIO), 0.26, 0.005);
    }
}

TEST_F(PlateModel, SectionsOnOneSideGiveOneSideRecord)
{
    ASSERT_TRUE(m.run->Calculate());
    // The sections left of the load area go; the right side alone is
    // gathered.
    CQvRecordList* sections = m.Plate()->GetStations();
    for (int i = sections->GetCount() - 1; i >= 0; --i) {
        if (static_cast<CBPlateTverr*>(sections->GetAt(i))->GetPosition() < 0.0f)
            sections->RemoveAtIndex(i);
    }
    m.Model()->CollectResults();
    EXPECT_EQ(PositionsOf(m.run->GetShearReinforcement(QP_KIND_X)), (std::vector<float>{409.0f, 618.0f, 827.0f}));
    const std::vector<CQvRecord*> sides = RecordsOf(m.run->GetShearCapacities(QP_KIND_X));
    ASSERT_EQ(sides.size(), 1u);
    EXPECT_EQ(sides[0]->GetString(PS_NAME), "0 * d, høyre");
    EXPECT_EQ(RecordsOf(m.run->GetShearCapacities(QP_KIND_Z)).size(), 2u);
}

TEST_F(PlateModel, TheBaseSectionsGiveTheMinimumRows)
{
    ASSERT_TRUE(m.run->Calculate());
    const std::vector<CQvRecord*> rows = RecordsOf(m.run->GetMinimumReinforcement());
    ASSERT_EQ(rows.size(), 4u);
    const char* directions[] = {"X, UK", "X, OK", "Z, UK", "Z, OK"};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(directions[i]);
        EXPECT_EQ(rows[i]->GetString(MG_DIRECTION), directions[i]);
        EXPECT_FLOAT_EQ(rows[i]->GetFloat(MG_DIAMETER), 16.0f);
        // The top bars chosen: 16 at 150 = 1340 mm2/m; no bottom bars.
        const bool top = i % 2 == 1;
        EXPECT_NEAR(rows[i]->GetFloat(MG_CHOSEN_AREA), top ? 1340.4 : 0.0, 0.05);
        EXPECT_EQ(rows[i]->GetFloat(MG_CHOSEN_SPACING) > 0.0f, top);
        EXPECT_GT(rows[i]->GetFloat(MG_MIN_AREA), 0.0f);
        EXPECT_GT(rows[i]->GetFloat(MG_MIN_SHEAR_AREA), 0.0f);
    }
}

TEST_F(PlateModel, TheFirstObliqueSectionTakesTheDirectionWithTheSmallerBars)
{
    // The Z bars lie under the X bars (cover 41 against 25): the copied
    // section tells by its cover which base section it copied. At 45
    // degrees the oblique direction has (AsX + AsZ) / 2; what the copy
    // lacks of it is placed as bars.
    const double quarter = std::numbers::pi / 4.0;
    const struct {
        float xDiameter;
        float zDiameter;
        float copiedCover;
    } cases[] = {{16.0f, 16.0f, 41.0f}, {20.0f, 16.0f, 41.0f}, {12.0f, 16.0f, 25.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "X " << c.xDiameter << ", Z " << c.zDiameter);
        PunchModel p;
        p.SetUpColumn();
        p.SetBars(QP_KIND_X, c.xDiameter, 150.0f, 25.0f);
        p.SetBars(QP_KIND_Z, c.zDiameter, 150.0f, 41.0f);
        CQvRecordList* diagonals = p.Model()->GetDiagonalSections();
        auto* first = static_cast<CBPlateTverr*>(diagonals->GetRecordAt(diagonals->AddTail(nullptr)));
        EXPECT_EQ(p.Model()->InitObliqueSection(first, 500.0, quarter), 1); // the copy's answer
        EXPECT_FLOAT_EQ(first->GetPosition(), 500.0f);
        CBTArmStrekk* bars = first->GetBarListById(CM_LIST_GIVEN_TOP);
        ASSERT_GT(bars->GetCount(), 0);
        EXPECT_FLOAT_EQ(bars->GetAt(0)->GetFloat(BA_COVER), c.copiedCover);
        const double asX = p.run->GetTensionReinforcement(QP_KIND_X)->AnchoredAreaSum();
        const double asZ = p.run->GetTensionReinforcement(QP_KIND_Z)->AnchoredAreaSum();
        EXPECT_GE(bars->TotalArea(), (asX + asZ) / 2.0 - 1.0);

        // A further section copies the first, without its punching bars.
        auto* second = static_cast<CBPlateTverr*>(diagonals->GetRecordAt(diagonals->AddTail(nullptr)));
        p.Model()->InitObliqueSection(second, 700.0, quarter);
        EXPECT_FLOAT_EQ(second->GetPosition(), 700.0f);
        EXPECT_DOUBLE_EQ(second->GetBarListById(CM_LIST_GIVEN_TOP)->TotalArea(), bars->TotalArea());
    }
}
