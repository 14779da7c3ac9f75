// The run record of a geotechnics document: the choice of the model, the
// record-type catalogue, the program's field formats and limits of the
// record kinds it shares, the tree entries, the accessors of each model and
// the problem's statics notices.
#include "SoilModel.h"

#include "concrete/members/CBTArmNodvStrekk.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CKLArmSQvRec.h"
#include "concrete/members/CMinArmDekRec.h"
#include "concrete/members/CTRisBDSnittRec.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/CTRisSSnittRec.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvUndoList.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CBeregneteLasterGeoList.h"
#include "programs/qvsoil/model/CGFundProblem.h"
#include "programs/qvsoil/model/CGJordBakRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CGeoChangeViewMinArm.h"
#include "programs/qvsoil/model/CGeoKapBDResult.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CGeotekUtsRec.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CKomberGeoList.h"
#include "programs/qvsoil/model/CLArmSGeoRec.h"
#include "programs/qvsoil/model/CLasterGeoList.h"
#include "programs/qvsoil/model/GeoLoadKinds.h"
#include "programs/qvsoil/model/CGStotteProblem.h"
#include "programs/qvsoil/model/ReinforcementLists.h"
#include "programs/qvsoil/model/ResultLists.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Follows one document through four steps: no model, footing, footing again, wall, and then a
// single undo. The typed unit weight 18.5 marks the footing's data, so each step shows whether the
// old problem was kept, replaced or restored.
TEST(RunRecord, ChoosingTheModelAgainKeepsTheProblemAnotherReplacesItAndUndoBringsItBack)
{
    // Without a model there is no problem and the options list is empty, so code that runs before
    // the choice has to cope with a null problem.
    SoilModel model(GT_MODEL_NONE);
    EXPECT_EQ(model.run->GetModel(), GT_MODEL_NONE);
    EXPECT_EQ(model.Problem(), nullptr);
    EXPECT_EQ(model.List(GT_LIST_OPTIONS)->GetCount(), 0);

    model.ChooseModel(GT_MODEL_FOOTING);
    // The pointer is kept for the comparisons further down, which ask for the same object and not
    // merely for another footing with equal values.
    CGeotekProblem* footing = model.Problem();
    ASSERT_NE(dynamic_cast<CGFundProblem*>(footing), nullptr);
    EXPECT_EQ(footing->GetKind(), GT_MODEL_FOOTING);
    EXPECT_NE(model.run->GetOptions(), nullptr);
    EXPECT_NE(model.run->GetPrintContents(), nullptr);
    CGJordMatRec* soil = model.run->GetSoilRecord(-1);
    ASSERT_NE(soil, nullptr);
    // The value is typed as a user would enter it, and must differ from what a new wall problem
    // starts with, or the later inequality would prove nothing.
    ASSERT_TRUE(SoilModel::Type(soil, GJ_UNIT_WEIGHT, 18.5f));

    // Choosing the current model again must change nothing: the problem keeps its address and its
    // typed value, and options and print contents still have one record each instead of a second
    // set.
    model.ChooseModel(GT_MODEL_FOOTING);
    EXPECT_EQ(model.Problem(), footing);
    EXPECT_EQ(model.run->GetSoilRecord(-1)->GetFloat(GJ_UNIT_WEIGHT), 18.5f);
    EXPECT_EQ(model.List(GT_LIST_OPTIONS)->GetCount(), 1);
    EXPECT_EQ(model.List(GT_LIST_PRINT)->GetCount(), 1);

    // Another model replaces the problem instead of adding one, so the problem list still counts
    // one record and the soil no longer holds the footing's 18.5.
    model.ChooseModel(GT_MODEL_WALL);
    ASSERT_NE(dynamic_cast<CGStotteProblem*>(model.Problem()), nullptr);
    EXPECT_EQ(model.run->GetModel(), GT_MODEL_WALL);
    EXPECT_EQ(model.List(GT_LIST_PROBLEM)->GetCount(), 1);
    EXPECT_NE(model.run->GetSoilRecord(-1)->GetFloat(GJ_UNIT_WEIGHT), 18.5f);

    // One undo has to take back the whole choice: the model number, the problem and its soil. The
    // problem must come back as the same object, so the replaced record has to stay alive while
    // the undo step can still restore it.
    model.doc.GetUndoList()->Undo();
    EXPECT_EQ(model.run->GetModel(), GT_MODEL_FOOTING);
    EXPECT_EQ(model.Problem(), footing);
    EXPECT_EQ(model.List(GT_LIST_PROBLEM)->GetCount(), 1);
    EXPECT_EQ(model.run->GetSoilRecord(-1)->GetFloat(GJ_UNIT_WEIGHT), 18.5f);
}

TEST(RunRecord, TheCatalogueMakesTheListClassOfEachTypeAndModel)
{
    SoilModel model(GT_MODEL_NONE);
    // Writes the model number straight into its field instead of choosing the model, so no problem
    // is built and the list class depends on the number and the type alone. The number is set on
    // every call, which makes the order of the cases unimportant.
    const auto classOf = [&](int model0, int typeId) -> CRuntimeClass* {
        model.run->PutInt(model0, GK_MODEL);
        // The created list belongs to the caller and is deleted on return. The runtime class
        // outlives it, because it is a static object of the class. A type without a list gives
        // null.
        const std::unique_ptr<CQvRecordList> list(model.run->CreateList(typeId));
        return list ? list->GetRuntimeClass() : nullptr;
    };
    // Where the model matters, no model counts as a strip, as the stability, bearing and top X
    // cases show. Bottom X gets CLArmFGeoListe for a footing but CLArmSGeoListe for a strip, while
    // the stem's back bars use the latter even in a footing. The cases that end in nullptr are
    // types for which the run record makes no list.
    const struct {
        int model;
        int typeId;
        CRuntimeClass* expected;
    } cases[] = {
        {GT_MODEL_FOOTING, GT_LIST_STABILITY, RUNTIME_CLASS(CFundStabilGeoList)},
        {GT_MODEL_WALL, GT_LIST_STABILITY, RUNTIME_CLASS(CStotStabilGeoList)},
        {GT_MODEL_STRIP, GT_LIST_STABILITY, RUNTIME_CLASS(CStriStabilGeoList)},
        {GT_MODEL_NONE, GT_LIST_STABILITY, RUNTIME_CLASS(CStriStabilGeoList)},
        {GT_MODEL_FOOTING, GT_LIST_STABILITY_CHECKS, RUNTIME_CLASS(CFundStabilGeoList)},
        {GT_MODEL_WALL, GT_LIST_BEARING, RUNTIME_CLASS(CStotGrunnbrGeoList)},
        {GT_MODEL_FOOTING, GT_LIST_BEARING, RUNTIME_CLASS(CFundGrunnbrGeoList)},
        {GT_MODEL_NONE, GT_LIST_BEARING, RUNTIME_CLASS(CStriGrunnbrGeoList)},
        {GT_MODEL_WALL, GT_LIST_CAPACITY, RUNTIME_CLASS(CStotKapasGeoList)},
        {GT_MODEL_FOOTING, GT_LIST_CAPACITY, RUNTIME_CLASS(CFundKapasGeoList)},
        {GT_MODEL_STRIP, GT_LIST_CAPACITY, RUNTIME_CLASS(CStriKapasGeoList)},
        {GT_MODEL_FOOTING, GT_LIST_BOTTOM_X, RUNTIME_CLASS(CLArmFGeoListe)},
        {GT_MODEL_WALL, GT_LIST_TOP_Z, RUNTIME_CLASS(CLArmFGeoListe)},
        {GT_MODEL_STRIP, GT_LIST_BOTTOM_X, RUNTIME_CLASS(CLArmSGeoListe)},
        {GT_MODEL_NONE, GT_LIST_TOP_X, RUNTIME_CLASS(CLArmSGeoListe)},
        {GT_MODEL_FOOTING, GT_LIST_STEM_BACK, RUNTIME_CLASS(CLArmSGeoListe)},
        {GT_MODEL_FOOTING, GT_LIST_COLUMN_BARS_2, RUNTIME_CLASS(CSArmSGeoListe)},
        {GT_MODEL_WALL, ST_LIST_LOAD_CASES, RUNTIME_CLASS(CLasterGeoList)},
        {GT_MODEL_WALL, ST_LIST_COMBINATIONS, RUNTIME_CLASS(CKomberGeoList)},
        {GT_MODEL_WALL, GT_LIST_CALCULATED_CASES, RUNTIME_CLASS(CBeregneteLasterGeoList)},
        {GT_MODEL_WALL, GT_LIST_COMBINATION_CASES, RUNTIME_CLASS(CBeregneteLasterGeoList)},
        {GT_MODEL_WALL, GT_LIST_CRACKS, RUNTIME_CLASS(CRisskonGeoList)},
        {GT_MODEL_FOOTING, GT_LIST_COLUMN_CAPACITY, RUNTIME_CLASS(CFundSoyleGeoList)},
        {GT_MODEL_FOOTING, 1055, RUNTIME_CLASS(CFundGjennomGeoList)},
        {GT_MODEL_FOOTING, 325, RUNTIME_CLASS(CFundGjennomGeoList)},
        {GT_MODEL_WALL, 334, RUNTIME_CLASS(CGeoGenArmListe)},
        {GT_MODEL_WALL, 251, RUNTIME_CLASS(CBTArmNodvStrekk)},
        {GT_MODEL_WALL, 256, RUNTIME_CLASS(CBTArmStrekk)},
        {GT_MODEL_WALL, ST_LIST_LOADS, RUNTIME_CLASS(CQvRecordList)},
        {GT_MODEL_WALL, 1046, RUNTIME_CLASS(CQvRecordList)},
        {GT_MODEL_WALL, 100, nullptr},
        {GT_MODEL_WALL, 904, nullptr},
        {GT_MODEL_WALL, 905, nullptr},
        {GT_MODEL_WALL, 910, nullptr},
        {GT_MODEL_WALL, 912, nullptr},
        {GT_MODEL_WALL, ST_LIST_END_FORCES, nullptr},
    };
    for (const auto& c : cases) {
        // Puts both keys of the case into one number, so wall and type 100 are reported as
        // GT_MODEL_WALL * 10000 + 100.
        SCOPED_TRACE(c.model * 10000 + c.typeId);
        // Comparing runtime classes by address asks for the exact class. A derived list would fail
        // here, also in the cases that expect the plain CQvRecordList.
        EXPECT_EQ(classOf(c.model, c.typeId), c.expected);
    }
}

namespace {

// What the program declares of one field of a record kind.
struct FieldCase {
    const char* what;
    // Makes a new record on each call and hands it over to the caller. A function is stored
    // instead of a record so that nothing is created until the case runs.
    std::function<CQvRecord*()> make;
    int fieldId;
    const char* format;
    // Compared with the eleven lowest bits of the column's flags. The limit bits among them also
    // decide which of the two limits below are checked.
    WORD flags;
    // The calculation mask that the record itself answers for the field, not a part of the column
    // info.
    WORD mask;
    // Held as a double for whole numbers and decimals alike. A field that is neither has 0 here,
    // as InitialOf answers.
    double initial;
    double lowest;  // the effective lower limit when the flags hold one
    double highest; // the effective upper limit when the flags hold one
};

// Brings the initial value of either numeric type to a double, so one table can hold both.
// "punching legs" shows why the stored type counts and not the format: it is printed with "%s" but
// has the initial value 1.
double InitialOf(const CQvColInfo& info)
{
    switch (info.GetType()) {
    case QV_TYPE_INT:
        return info.GetIntInitialValue();
    case QV_TYPE_FLOAT:
        return info.GetFloatInitialValue();
    default:
        return 0.0;
    }
}

// Everything that is not an integer is read as a float, so this and HighestOf fit only numeric
// fields. The caller asks only when the flags promise a limit.
double LowestOf(const CQvColInfo& info)
{
    return info.GetType() == QV_TYPE_INT ? info.GetIntEffectiveLowerLimit() : info.GetFloatEffectiveLowerLimit();
}

double HighestOf(const CQvColInfo& info)
{
    return info.GetType() == QV_TYPE_INT ? info.GetIntEffectiveUpperLimit() : info.GetFloatEffectiveUpperLimit();
}

// Gives a function that creates a T with its default constructor and returns it as a CQvRecord.
// All kinds get the same function type, which lets them stand in one table and in one braced list.
template <class T>
std::function<CQvRecord*()> Maker()
{
    return [] { return new T; };
}

} // namespace

TEST(RunRecord, TheProgramDeclaresTheFieldsOfTheKindsItShares)
{
    SoilModel model(GT_MODEL_FOOTING);
    constexpr WORD DEF = QV_FIELD_HAS_DEFAULT;
    constexpr WORD LOW = QV_FIELD_HAS_LOWER;
    constexpr WORD UP = QV_FIELD_HAS_UPPER;
    constexpr WORD ULOW = QV_FIELD_HAS_USER_LOWER;
    constexpr WORD UUP = QV_FIELD_HAS_USER_UPPER;
    // A zero limit means "not compared" when the flags hold no limit on that side: "group bundles"
    // has only a default, so neither zero is looked at. "wall X3" has limits on both sides and
    // starts at its lowest value, 100.
    const FieldCase cases[] = {
        {"load kind", Maker<CPunktLastGeoRec>(), 0, "%i", QV_FIELD_KIND, 0x26, 0, 0, 0},
        {"load q1", Maker<CPunktLastGeoRec>(), 6, "%.1f", 0, 0x26, 0, 0, 0},
        {"load x2", Maker<CPunktLastGeoRec>(), 5, "%.0f", 0, 0x26, 0, 0, 0},
        {"term largest", Maker<CEnkKombQvRec>(), 1, "%.2f", DEF | ULOW | UUP, 0, 1, -3, 3},
        {"term psi", Maker<CEnkKombQvRec>(), 4, "%.2f", DEF | ULOW | UUP, 0, 1, -1, 1},
        {"term share", Maker<CEnkKombQvRec>(), 6, "%.2f", DEF | ULOW | UUP, 0, 1, 0, 1},
        {"group bundles", Maker<CBTArmSQvRec>(), 4, "%i", DEF, 0, 1, 0, 0},
        {"group level", Maker<CBTArmSQvRec>(), 5, "%.0f", DEF, 0, -1, 0, 0},
        {"column capacity", Maker<CTKapSSnittRec>(), 7, "%.2f", DEF | ULOW | UUP, 0, 1, 0, 1},
        {"column crack", Maker<CTRisSSnittRec>(), 6, "%.2f", DEF | ULOW | UUP, 0, 1, 0, 1},
        {"section crack", Maker<CTRisBDSnittRec>(), 5, "%.2f", DEF | ULOW | UUP, 0, 1, 0, 1},
        {"slab minimum", Maker<CMinArmDekRec>(), 8, "%.0f", 0, 0x10, 0, 0, 0},
        {"punching summary", Maker<CBTArmSkGjRec>(), 5, "%.2f", QV_FIELD_ABOVE_ONE, 0x100, 0, 0, 0},
        {"general diameter", Maker<CKGenArmQvRec>(), 0, "%.1f", LOW | ULOW | UUP, 0, 3, 3, 40},
        {"general cover", Maker<CKGenArmQvRec>(), 4, "%.0f", DEF | LOW | ULOW | UUP, 0, 35, 15, 500},
        {"general value 6", Maker<CKGenArmQvRec>(), 6, "%.0f", DEF | LOW | UP | ULOW | UUP, 0, 0, 0, 15},
        {"footing diameter", Maker<CKGenArmSkjRec>(), 0, "%.1f", LOW | ULOW | UUP, 0, 3, 3, 40},
        {"footing stirrup", Maker<CKGenArmSkjRec>(), 2, "%.0f", LOW | ULOW | UUP, 0, 3, 3, 40},
        {"footing cover", Maker<CKGenArmSkjRec>(), 3, "%.0f", DEF | LOW | ULOW | UUP, 0, 35, 15, 500},
        {"punching angle", Maker<CKGenArmSkjRec>(), 8, "%.1f", DEF | LOW | UP | ULOW | UUP, 0, 45, 10, 90},
        {"punching legs", Maker<CKGenArmSkjRec>(), 9, "%s", DEF | QV_FIELD_STRING_ID, 0, 1, 0, 0},
        {"capacity moment", Maker<CGeoKapBDResult>(), 2, "%.1f", QV_FIELD_NEGATED, 0x20, 0, 0, 0},
        {"capacity use", Maker<CGeoKapBDResult>(), 9, "%.2f", QV_FIELD_ABOVE_ONE, 0x20, 0, 0, 0},
        {"column use", Maker<CGeoKapSResult>(), 8, "%.2f", QV_FIELD_ABOVE_ONE, 0xA0, 0, 0, 0},
        {"crack cover", Maker<CGeoRissBDResult>(), 10, "%.2f", QV_FIELD_ABOVE_ONE, 0x40, 0, 0, 0},
        {"crack width", Maker<CGeoRissBDResult>(), 8, "%.1f", 0, 0x40, 0, 0, 0},
        {"footing Z1", Maker<CLArmFGeoRec>(), 11, "%.0f", ULOW, 0, 0, -500, 0},
        {"footing spacing", Maker<CLArmFGeoRec>(), 3, "%.0f", DEF | LOW | ULOW | UUP, 0, 0, 50, 1000},
        {"wall diameter", Maker<CLArmSGeoRec>(), 0, "%.1f", LOW | ULOW | UUP, 0, 3, 3, 40},
        {"wall count", Maker<CLArmSGeoRec>(), 1, "%i", DEF | LOW | ULOW | UUP, 0, 0, 1, 20},
        {"wall spacing", Maker<CLArmSGeoRec>(), 3, "%.0f", DEF | LOW | ULOW | UUP, 0, 0, 50, 1000},
        {"wall X1", Maker<CLArmSGeoRec>(), 4, "%.0f", ULOW, 0, 0, -500, 0},
        {"wall X3", Maker<CLArmSGeoRec>(), 6, "%.0f", LOW | ULOW | UUP, 0, 100, 100, 15000},
        {"wall marker", Maker<CLArmSGeoRec>(), 9, "%i", DEF | LOW | ULOW, 0, -1, -1, 0},
        {"splice cover", Maker<CSArmSGeoRec>(), 2, "%.0f", DEF | LOW | ULOW | UUP, 0, 35, 15, 500},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<CQvRecord> record(c.make());
        // The record is in no list, so it is given its document by hand before its record info and
        // calculation mask are asked for.
        record->SetDocument(&model.doc);
        const CQvColInfo* info = record->GetRecordInfo()->GetColInfo(c.fieldId);
        // Later lines dereference the info, so a missing field must end the test here. The cases
        // after it are then not run.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(record->GetRecordInfo()->GetFieldFormat(c.fieldId), c.format);
        // The mask drops the bits above the lowest eleven, so other marks on the column do not
        // disturb the comparison.
        EXPECT_EQ(info->GetFlags() & 0x7FF, c.flags);
        EXPECT_EQ(record->GetCalcMask(c.fieldId), c.mask);
        // The numbers in the table are whole, and a float holds them exactly. A decimal such as
        // 0.1 would not compare equal here, because the float is already rounded before it becomes
        // a double.
        EXPECT_DOUBLE_EQ(InitialOf(*info), c.initial);
        // Either kind of lower limit is enough. "footing Z1" has just a user limit below, so -500
        // is compared while the 0 in its last column is not.
        if (c.flags & (LOW | ULOW)) {
            EXPECT_DOUBLE_EQ(LowestOf(*info), c.lowest);
        }
        // "general diameter" has a built-in limit only below, yet its 40 is checked because the
        // user limit above counts too.
        if (c.flags & (UP | UUP)) {
            EXPECT_DOUBLE_EQ(HighestOf(*info), c.highest);
        }
    }

    // The spacing of a wall group starts at 0 (its default, below its
    // limits); 40 is refused until the user lowers the user limit.
    const std::unique_ptr<CQvRecord> group(new CLArmSGeoRec);
    group->SetDocument(&model.doc);
    CQvColInfo* spacing = group->GetRecordInfo()->GetColInfo(LA_SPACING);
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->GetFloatInitialValue(), 0.0f);
    // 0 passes although the lowest spacing is 50, since the default is accepted apart from the
    // limits. 40 is neither the default nor within them, and 50 shows that the limit itself is
    // allowed.
    EXPECT_TRUE(spacing->IsFloatValid(0.0f));
    EXPECT_FALSE(spacing->IsFloatValid(40.0f));
    EXPECT_TRUE(spacing->IsFloatValid(50.0f));
    // With 30 as the user limit, 40 becomes valid, so no other lower limit of the field may lie
    // above 40.
    spacing->SetFloatUserLowerLimit(30.0f);
    EXPECT_TRUE(spacing->IsFloatValid(40.0f));
    // Puts back the 50 that the table expects for "wall spacing", so the changed limit does not
    // reach other users of the same column info.
    spacing->SetFloatUserLowerLimit(50.0f);

    // Groups of sections, tension bars and splice bars keep the
    // calculation state when they change.
    for (const auto& make : {Maker<CBTArmSQvRec>(), Maker<CKLArmSQvRec>(), Maker<CSArmSGeoRec>()}) {
        const std::unique_ptr<CQvRecord> record(make());
        record->SetDocument(&model.doc);
        // Only bit 0x2 is tested, so the record kinds are free to differ in their other flags.
        EXPECT_NE(record->GetRecordInfo()->GetRecordInfoFlags() & 0x2, 0);
    }
}
