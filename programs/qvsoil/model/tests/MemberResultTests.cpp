// The summaries of the concrete checks of a section: the capacity and the
// crack control of slab and wall sections and the capacity of the
// footing's column, collected from the design cases and the results the
// checks linked to them; and the fields older files lack.
#include "MemberModel.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTKapBDResult.h"
#include "concrete/members/CBTRisBDResult.h"
#include "concrete/members/CTKapBDSnittRec.h"
#include "concrete/members/CTRisBDSnittRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBRSoyStav.h"
#include "concrete/plates/CBTKapSResult.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "framework/model/QvProgram.h"
#include "programs/qvsoil/model/CGeoKapBDResult.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// A design case appended to the section's list with its fields, and the
// result the check links to it with its fields.
CQvRecord* AddCase(CQvTverrElem* section, int typeId, std::initializer_list<std::pair<int, float>> values,
                   std::initializer_list<std::pair<int, float>> results)
{
    // The section must already have a list of this type, as the slot is used without a test.
    CQvRecordList* cases = *section->GetChildList(typeId);
    CQvRecord* c = cases->GetRecordAt(cases->AddTail(nullptr));
    for (const auto& [fieldId, value] : values)
        c->PutFloat(value, fieldId);
    // No check runs in these tests: the result is expected in field 2 as soon as the case is
    // appended, and its values are written by hand.
    CQvRecord* result = c->GetRecordPtr(2);
    EXPECT_NE(result, nullptr);
    for (const auto& [fieldId, value] : results)
        result->PutFloat(value, fieldId);
    return c;
}

// A slab section of a wall's part named "Mur" at 1000 mm.
struct SectionModel : MemberModel {
    // The base class has built the strip from 0 to 2000 before this body runs, so the section at
    // 1000 lies at mid-span.
    SectionModel() : MemberModel(GT_MODEL_WALL, {0, 0, 0}, {2000, 0, 0})
    {
        CQvRecord* geometry = Problem()->GetGeometries()->GetAt(0);
        // The name goes into field 0 of the geometry the section points to. The summaries are
        // expected to return it as their part.
        geometry->PutString("Mur", 0);
        section = AddSection(1000.0f, geometry);
    }
    CQvTverrElem* section;
};

} // namespace

TEST(MemberResults, TheCapacityOfASectionTakesTheExtremesOfItsCases)
{
    SectionModel model;
    // Moments 30, -20 and 10 kNm/m; shears 40, -60, 60; reduced 20, -35,
    // 35. The utilisations of the faces come with the moment extremes (the
    // 0.9 of the third case sets no extreme), that of shear with the
    // largest reduced shear (the second, the third ties).
    AddCase(model.section, ST_LIST_CAPACITY_SECTIONS, {{KS_MOMENT, 30}, {KS_STRUT_SHEAR, 40}, {KS_STIRRUP_SHEAR, 20}},
            {{KR_MOMENT_UTIL, 0.4f}, {KR_SHEAR_UTIL, 0.1f}});
    // This case supplies the lowest moment with its 0.7, and the shears -60 and -35 with 0.55.
    // Only the highest moment and its 0.4 come from the first case.
    AddCase(model.section, ST_LIST_CAPACITY_SECTIONS,
            {{KS_MOMENT, -20}, {KS_STRUT_SHEAR, -60}, {KS_STIRRUP_SHEAR, -35}},
            {{KR_MOMENT_UTIL, 0.7f}, {KR_SHEAR_UTIL, 0.55f}});
    AddCase(model.section, ST_LIST_CAPACITY_SECTIONS, {{KS_MOMENT, 10}, {KS_STRUT_SHEAR, 60}, {KS_STIRRUP_SHEAR, 35}},
            {{KR_MOMENT_UTIL, 0.9f}, {KR_SHEAR_UTIL, 0.6f}});
    // Bars of 12 mm at 200 mm in the bottom face: 565.5 mm2/m.
    CQvRecordList* bottom = *model.section->GetChildList(CM_LIST_GIVEN_BOTTOM);
    CQvRecord* group = bottom->GetRecordAt(bottom->AddTail(nullptr));
    group->PutFloat(12.0f, BA_DIAMETER);
    group->PutFloat(200.0f, BA_SPACING);
    group->PutInt(1, BA_BUNDLE);

    auto* summary = static_cast<CGeoKapBDResult*>(model.Append(GT_LIST_CAPACITY));
    // The second argument is an offset added to the section's own position: 1000 + 400 gives the
    // 1400 expected below.
    EXPECT_EQ(summary->CollectSectionForces(*model.section, 400.0f), 1);
    EXPECT_EQ(summary->GetString(GKB_PART), "Mur");
    EXPECT_FLOAT_EQ(summary->GetFloat(GKB_POSITION), 1400);
    // The plus field holds the lowest of 30, -20 and 10 and the minus field the highest, both in
    // the sign of the cases.
    EXPECT_FLOAT_EQ(summary->GetFloat(GKB_MOMENT_PLUS), -20);
    EXPECT_FLOAT_EQ(summary->GetFloat(GKB_MOMENT_MINUS), 30);
    // Shown with the opposite sign once the capacity check has run.
    model.doc.AddCalcState(GT_STATE_CAPACITY);
    CString shown;
    // Only the text changes sign. The stored value stays -20 and is shown as 20,0, with a decimal
    // comma and one decimal.
    summary->FormatField(shown, GKB_MOMENT_PLUS, 0, 0);
    EXPECT_EQ(shown, "20,0");
    summary->FormatField(shown, GKB_MOMENT_MINUS, 0, 0);
    EXPECT_EQ(shown, "-30,0");
    // The largest shear is found by magnitude but keeps its sign. The 60 of the third case only
    // equals the 60 of the second, so the earlier -60 stays.
    EXPECT_FLOAT_EQ(summary->GetFloat(GKB_SHEAR), -60);
    EXPECT_FLOAT_EQ(summary->GetFloat(GKB_REDUCED_SHEAR), -35);
    // The bottom face goes with the lowest moment, -20, and the top face with the highest, 30.
    // Each utilisation is that of the case which set the extreme, not the largest one, which would
    // be 0.9.
    EXPECT_FLOAT_EQ(summary->GetFloat(GKB_BOTTOM_USE), 0.7f);
    EXPECT_FLOAT_EQ(summary->GetFloat(GKB_TOP_USE), 0.4f);
    // The third case has 0.6 but only ties on the reduced shear, so the 0.55 of the second stays.
    EXPECT_FLOAT_EQ(summary->GetFloat(GKB_SHEAR_USE), 0.55f);
    // One bar of 12 mm has 113.1 mm2, and a spacing of 200 gives 5 bars per metre.
    EXPECT_NEAR(summary->GetFloat(GKB_BOTTOM_AREA), std::numbers::pi / 4 * 144 * 1000 / 200, 0.01);
    EXPECT_FLOAT_EQ(summary->GetFloat(GKB_TOP_AREA), 0);

    // Without cases: the start values, utilisations 0.
    MemberModel::CaseOf(model.section, ST_LIST_CAPACITY_SECTIONS, 0)->GetOwnerList()->RemoveAll();
    // The same record is collected into again, so this also shows that the values of the first
    // collection are reset and not kept. An empty list still counts as success.
    EXPECT_EQ(summary->CollectSectionForces(*model.section, 0.0f), 1);
    // The search for the lowest moment starts from a huge positive value and that for the highest
    // from a huge negative one, so the first case replaces both.
    EXPECT_FLOAT_EQ(summary->GetFloat(GKB_MOMENT_PLUS), 1e19f);
    EXPECT_FLOAT_EQ(summary->GetFloat(GKB_MOMENT_MINUS), -1e19f);
    for (const int fieldId : {GKB_SHEAR, GKB_REDUCED_SHEAR, GKB_BOTTOM_USE, GKB_TOP_USE, GKB_SHEAR_USE})
        EXPECT_EQ(summary->GetFloat(fieldId), 0.0f) << fieldId;
}

TEST(MemberResults, TheCrackControlAndTheColumnTakeTheCaseOfTheGreatestUtilisation)
{
    SectionModel model;
    // The second and the third case have the same utilisation: the second
    // supplies the values.
    const float results[3][7] = {{110, 0.12f, 0.5f, 0.11f, 0.3f, 0.25f, 0.9f},
                                 {120, 0.22f, 0.8f, 0.21f, 0.4f, 0.35f, 1.1f},
                                 {130, 0.32f, 0.8f, 0.31f, 0.5f, 0.45f, 1.2f}};
    for (int i = 0; i < 3; ++i) {
        const float* r = results[i];
        // The forces tell the cases apart: 0 and 10, 5 and 11, 10 and 12. The 5 and 11 expected
        // below can only come from the second case.
        AddCase(model.section, ST_LIST_CRACK_SECTIONS, {{RS_PERMANENT, 5.0f * i}, {RS_VARIABLE, 10.0f + i}},
                {{RR_SPACING, r[0]},
                 {RR_WIDTH_W0K, r[1]},
                 {RR_UTILISATION, r[2]},
                 {RR_WIDTH_W1K, r[3]},
                 {RR_ALLOWED_WIDTH, r[4]},
                 {RR_SHRINKAGE, r[5]},
                 {RR_COVER_RATIO, r[6]}});
    }
    auto* cracks = static_cast<CGeoRissBDResult*>(model.Append(GT_LIST_CRACKS));
    EXPECT_EQ(cracks->CollectSectionForces(*model.section, 0.0f), 1);
    EXPECT_EQ(cracks->GetString(GRB_PART), "Mur");
    EXPECT_FLOAT_EQ(cracks->GetFloat(GRB_POSITION), 1000);
    // The two forces of the second case, then its row of results in column order. The field list
    // in the loop must keep this same order.
    const float expected[] = {5, 11, 120, 0.22f, 0.8f, 0.21f, 0.4f, 0.35f, 1.1f};
    int i = 0;
    for (const int fieldId : {GRB_PERMANENT, GRB_VARIABLE, GRB_SPACING, GRB_WIDTH_W0K, GRB_USE, GRB_WIDTH_W1K,
                              GRB_ALLOWED, GRB_SHRINKAGE, GRB_COVER_RATIO})
        EXPECT_FLOAT_EQ(cracks->GetFloat(fieldId), expected[i++]) << fieldId;
    // Without cases: 0, and -1 for the utilisation.
    MemberModel::CaseOf(model.section, ST_LIST_CRACK_SECTIONS, 0)->GetOwnerList()->RemoveAll();
    cracks->CollectSectionForces(*model.section, 0.0f);
    // The loop relies on the field ids from GRB_PERMANENT to GRB_COVER_RATIO being consecutive.
    // The -1 tells a summary without cases from one whose utilisation is 0.
    for (int fieldId = GRB_PERMANENT; fieldId <= GRB_COVER_RATIO; ++fieldId)
        EXPECT_EQ(cracks->GetFloat(fieldId), fieldId == GRB_USE ? -1.0f : 0.0f) << fieldId;

    // The footing's column.
    MemberModel column(GT_MODEL_FOOTING, {0, 0, 0}, {0, 1000, 0}, 6, 0, new CBRSoyStav);
    CQvRecord* direction = column.Problem()->GetGeometries()->GetAt(0);
    // For the column the name of the geometry is read back as the direction of the summary.
    direction->PutString("om Z", 0);
    CQvTverrElem* section = column.AddSection(0.0f, direction);
    AddCase(section, ST_LIST_CAPACITY_SECTIONS,
            {{SC_PERMANENT_M, 10}, {SC_PERMANENT_N, -400}, {SC_VARIABLE_M, 30}, {SC_VARIABLE_N, -200}},
            {{SR_ECCENTRICITY_M, 4}, {SR_SECOND_ORDER_M, 6}, {SR_UTILISATION, 0.6f}});
    // This case wins by 0.75 against 0.6, although the first has the larger permanent force and
    // both larger moments. All the values must come from one case and are not extremes taken field
    // by field.
    AddCase(section, ST_LIST_CAPACITY_SECTIONS,
            {{SC_PERMANENT_M, 5}, {SC_PERMANENT_N, -300}, {SC_VARIABLE_M, 20}, {SC_VARIABLE_N, -500}},
            {{SR_ECCENTRICITY_M, 5}, {SR_SECOND_ORDER_M, 7}, {SR_UTILISATION, 0.75f}});
    auto* columnSummary = static_cast<CGeoKapSResult*>(column.Append(GT_LIST_COLUMN_CAPACITY));
    ASSERT_NE(columnSummary, nullptr);
    EXPECT_EQ(columnSummary->CollectSectionForces(*section, 0.0f), 1);
    EXPECT_EQ(columnSummary->GetString(GKS_DIRECTION), "om Z");
    const float columnValues[] = {5, -300, 20, -500, 5, 7, 0.75f};
    i = 0;
    for (const int fieldId : {GKS_PERMANENT_M, GKS_PERMANENT_N, GKS_VARIABLE_M, GKS_VARIABLE_N, GKS_ECCENTRICITY,
                              GKS_ADDED_M, GKS_USE})
        EXPECT_FLOAT_EQ(columnSummary->GetFloat(fieldId), columnValues[i++]) << fieldId;
    MemberModel::CaseOf(section, ST_LIST_CAPACITY_SECTIONS, 0)->GetOwnerList()->RemoveAll();
    // Collected into the used record once more, so the values of the winning case have to be gone.
    columnSummary->CollectSectionForces(*section, 0.0f);
    for (int fieldId = GKS_PERMANENT_M; fieldId <= GKS_USE; ++fieldId)
        EXPECT_EQ(columnSummary->GetFloat(fieldId), fieldId == GKS_USE ? -1.0f : 0.0f) << fieldId;
}

TEST(MemberResults, OlderFilesLackTheLaterFieldsOfTheSummaries)
{
    SoilModel model(GT_MODEL_WALL);
    CQvRecord* capacity = model.Append(GT_LIST_CAPACITY);
    CQvRecord* cracks = model.Append(GT_LIST_CRACKS);
    // The versions lie on both sides of the two limits, 604 for the capacity and 607 for the
    // cracks, and run up to later ones.
    for (const int version : {0, 603, 604, 606, 607, 622, 623}) {
        SCOPED_TRACE(version);
        // The records are not touched between the rounds: their answers follow the version of the
        // document they belong to.
        model.doc.m_nDataVersion = version;
        int flags = 0;
        // The return value is expected to be zero only for a file newer than the program.
        EXPECT_EQ(capacity->GetFileFormatFlags(flags) != 0, version <= QV_PROGRAM_VERSION);
        EXPECT_EQ((flags & QV_FILE_ASK_FIELDS) != 0, version < 604);
        // Cleared again, since below 604 both records set the bit, and one left by the capacity
        // would hide that the cracks had not set it.
        flags = 0;
        EXPECT_EQ(cracks->GetFileFormatFlags(flags) != 0, version <= QV_PROGRAM_VERSION);
        EXPECT_EQ((flags & QV_FILE_ASK_FIELDS) != 0, version < 607);
        for (int fieldId = 0; fieldId <= 10; ++fieldId) {
            // The capacity lacks a single field before 604, the cracks every field from
            // GRB_WIDTH_W1K on before 607. At 604 and 606 the capacity is therefore complete while
            // the cracks are not.
            EXPECT_EQ(capacity->IsFieldInFile(fieldId), fieldId != GKB_MOMENT_MINUS || version >= 604) << fieldId;
            EXPECT_EQ(cracks->IsFieldInFile(fieldId), fieldId < GRB_WIDTH_W1K || version >= 607) << fieldId;
        }
    }
    // Puts the document back to the program's version, so that the model is not torn down with the
    // last one tried.
    model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
}
