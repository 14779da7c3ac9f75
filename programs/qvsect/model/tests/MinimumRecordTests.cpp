// The minimum reinforcement records of the section program: the record of
// each element kind in list 261 (also in place of an older file's record),
// the bar diameters their rules take by the reinforcement mode, and their
// printed tables.
#include "CalcModels.h"

#include "concrete/members/CBTMinArmBjelkeRec.h"
#include "concrete/members/CBTMinArmQvRec.h"
#include "concrete/members/CBTMinArmT_BjeRec.h"
#include "concrete/members/CKGenArmBjeQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/plates/ColumnMinimumRules.h"
#include "concrete/plates/PlateListTypes.h"
#include "programs/qvsect/model/CMinArmVeggDobbRec.h"
#include "programs/qvsect/model/SectMinimumRecords.h"
#include "programs/qvsect/model/SectTypes.h"

#include <gtest/gtest.h>

TEST(MinimumRecords, EachKindHasTheProgramsRecord)
{
    const struct {
        int kind;
        const char* record;
        std::vector<const char*> heads;
    } cases[] = {
        {SK_SLAB, "CBTMinArmDekkeB1Rec", {"ASU", "ccU", "ØU", "ASO", "ccO", "ØO", "ccs", "cca", "cct"}},
        {SK_RECT_BEAM, "CBTMinArmBjelkeB1Rec", {"ASU", "ØU", "nU", "ASO", "ØO", "nO", "Ab", "ccb", "Øb", "Ass"}},
        {SK_T_BEAM, "CBTMinArmT_BjeB1Rec", {"ASU", "nU", "Af", "ØF", "nF"}},
        {SK_ARBITRARY_BEAM, "CBTMinArmBjelkeB1Rec", {"ASU"}},
        {SK_RECT_COLUMN, "CBTMinArmR_SoyB1Rec", {"ASU", "ØU", "nU", "ASO", "ØO", "nO", "Ab", "ccb", "Øb"}},
        {SK_ROUND_COLUMN, "CBTMinArmS_SoyB1Rec", {"AS", "Ø", "n", "Ab", "ccb", "Øb"}},
        {SK_DOUBLE_WALL, "CBTMinArmDVeggB1Rec", {"ASV", "ccV", "ØV", "ASH", "ccH", "ØH", "AShV", "cchV"}},
        {SK_SINGLE_WALL, "CBTMinArmEVeggB1Rec", {"AS", "cc", "Ø", "ASh", "cch"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        SectModel model(c.kind);
        CQvRecord* minimum = model.run->GetMinimumReinforcement();
        ASSERT_NE(minimum, nullptr);
        EXPECT_STREQ(minimum->GetRuntimeClass()->m_lpszClassName, c.record);
        model.doc.SetCalcState(QS_CALC_MINIMUM);
        SectPrintFile print(model);
        PrintMinimumTable(print.file, *minimum);
        const std::vector<std::string> texts = PrintedTexts(print.file);
        EXPECT_TRUE(HasText(texts, "Minimumsarmering"));
        for (const char* head : c.heads)
            EXPECT_TRUE(HasText(texts, head)) << head;

        // An older file's record of the base class gives way to the kind's.
        CZavudaTverr* section = model.run->GetCrossSection();
        CQvRecordList* list = section->GetMinimumList();
        list->RemoveAll();
        list->AddTail(new CBTMinArmQvRec);
        section->OnChildListChanged(list);
        ASSERT_NE(list->GetAt(0), nullptr);
        EXPECT_STREQ(list->GetAt(0)->GetRuntimeClass()->m_lpszClassName, c.record);
    }
}

TEST(MinimumRecords, TheDiametersFollowTheMode)
{
    // Checking takes the first group (and the first stirrup) given; the
    // design, or a face without groups, the general reinforcement data
    // (which the first groups set, and are set apart here).
    const struct {
        int mode;
        bool groups;
        float bottom;
        float top;
        float stirrup;
    } cases[] = {{1, true, 20.0f, 12.0f, 8.0f}, {0, true, 16.0f, 16.0f, 10.0f}, {1, false, 16.0f, 16.0f, 8.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << c.groups);
        SectModel beam(SK_T_BEAM);
        if (c.groups) {
            ASSERT_NE(beam.AddGroup(CM_LIST_GIVEN_BOTTOM, 20.0f, 3.0f, 45.0f), nullptr);
            ASSERT_NE(beam.AddGroup(CM_LIST_GIVEN_TOP, 12.0f, 2.0f, 45.0f), nullptr);
            ASSERT_NE(beam.AddGroup(CM_LIST_GIVEN_FLANGE, 8.0f, 6.0f, 35.0f), nullptr);
        }
        CQvRecord* stirrup = beam.List(CM_LIST_GIVEN_STIRRUPS)->GetAt(0);
        ASSERT_TRUE(SectModel::Type(stirrup, BQ_DIAMETER, 8.0f));
        CKGenArmQvRec* data = beam.run->GetGeneralReinforcement();
        data->PutFloat(16.0f, GA_BOTTOM_DIAMETER);
        data->PutFloat(16.0f, GA_TOP_DIAMETER);
        data->PutFloat(10.0f, GA_STIRRUP_DIAMETER);
        data->PutFloat(14.0f, GA_FLANGE_DIAMETER);
        ASSERT_TRUE(SectModel::TypeInt(beam.Options(), BB_MODE, c.mode));
        beam.run->GetCrossSection()->ComputeMinReinforcement(0);
        const CQvRecord* minimum = beam.run->GetMinimumReinforcement();
        EXPECT_FLOAT_EQ(minimum->GetFloat(SM_BOTTOM_DIAMETER), c.bottom);
        EXPECT_FLOAT_EQ(minimum->GetFloat(SM_TOP_DIAMETER), c.top);
        EXPECT_FLOAT_EQ(minimum->GetFloat(SM_STIRRUP_DIAMETER), c.stirrup);
        // The flange bars count only while the flange holds distribution
        // bars (off by default): else the general data's flange diameter.
        EXPECT_FLOAT_EQ(minimum->GetFloat(SM_FLANGE_DIAMETER), 14.0f);
    }
    SectModel beam(SK_T_BEAM);
    ASSERT_NE(beam.AddGroup(CM_LIST_GIVEN_FLANGE, 8.0f, 6.0f, 35.0f), nullptr);
    ASSERT_TRUE(SectModel::TypeInt(beam.Options(), BB_MODE, 1));
    beam.run->GetGeneralReinforcement()->PutBool(1, GA_FLANGE_DISTRIBUTION);
    beam.run->GetCrossSection()->ComputeMinReinforcement(0);
    EXPECT_FLOAT_EQ(beam.run->GetMinimumReinforcement()->GetFloat(SM_FLANGE_DIAMETER), 8.0f);

    // A double wall's faces, a circular column's bars.
    SectModel wall(SK_DOUBLE_WALL);
    ASSERT_NE(wall.AddGroup(CM_LIST_GIVEN_BOTTOM, 12.0f, 200.0f, 30.0f), nullptr);
    ASSERT_NE(wall.AddGroup(CM_LIST_GIVEN_TOP, 8.0f, 200.0f, 30.0f), nullptr);
    ASSERT_TRUE(SectModel::TypeInt(wall.Options(), BB_MODE, 1));
    wall.run->GetCrossSection()->ComputeMinReinforcement(0);
    EXPECT_FLOAT_EQ(wall.run->GetMinimumReinforcement()->GetFloat(WD_LEFT_DIAMETER), 12.0f);
    EXPECT_FLOAT_EQ(wall.run->GetMinimumReinforcement()->GetFloat(WD_RIGHT_DIAMETER), 8.0f);
    SectModel column(SK_ROUND_COLUMN);
    ASSERT_NE(column.AddGroup(CP_LIST_GIVEN_BARS, 25.0f, 8.0f, 40.0f), nullptr);
    ASSERT_TRUE(SectModel::TypeInt(column.Options(), BB_MODE, 1));
    column.run->GetCrossSection()->ComputeMinReinforcement(0);
    EXPECT_FLOAT_EQ(column.run->GetMinimumReinforcement()->GetFloat(CM_MIN_DIAMETER), 25.0f);
}
