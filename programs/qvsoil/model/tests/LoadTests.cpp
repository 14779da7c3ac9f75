// The load cases of the models and their single loads: which loads are
// written, the resultants of a load case as loads on a member, a change of
// kind, which calculation states show the values of a calculated case, the
// moments and forces summed about nodes, and the load cases on the
// clipboard.
#include "SoilModel.h"

#include "framework/model/CQvUndoList.h"

#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/CArchive.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CGeotekUtsRec.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CKnuteOpplGeoElem.h"
#include "programs/qvsoil/model/CLasterGeoList.h"
#include "programs/qvsoil/model/GeoLoadKinds.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// Returns the object even if attaching fails. The check is an EXPECT because an ASSERT needs a
// function that returns void; the failure is recorded and the caller goes on.
COleDataObject Clipboard()
{
    COleDataObject data;
    EXPECT_TRUE(data.AttachClipboard());
    return data;
}

// Puts bytes of the writer on the clipboard under the format.
void PutOnClipboard(const char* format, const std::function<void(CArchive&)>& write)
{
    // The ASSERT leaves this helper alone, not the test that calls it. A caller then goes on with
    // whatever the clipboard held before.
    COleDataSource* data = QvCreateClipboardData(format, write);
    ASSERT_NE(data, nullptr);
    data->SetClipboard();
}

// The class of the appended record follows the model: a wall gives a CLastStotteRec, a footing a
// CLastFundRec. Null comes back when the record is no load case, so the tests that need one check
// it.
CLastGeoRec* AddCase(SoilModel& model)
{
    return dynamic_cast<CLastGeoRec*>(model.Append(ST_LIST_LOAD_CASES));
}

} // namespace

// AddLoad gives null and leaves the list alone when the values its kind uses are zero. Otherwise
// it appends a record of the kind's class, in which the unused values are set to zero.
TEST(SingleLoads, ALoadIsWrittenOnlyWhenItCarriesSomething)
{
    SoilModel model(GT_MODEL_WALL);
    CLastGeoRec* loadCase = AddCase(model);
    ASSERT_NE(loadCase, nullptr);
    // What counts as empty depends on the kind. A trapezoid with q1 0 and q2 5 is written, since
    // it uses both ends. A point load with the same q1 0 and q2 5 is not, since it has no second
    // value. A moment of 1e-20 counts as zero, so the test against zero has a tolerance.
    const struct {
        int kind;
        float x1, x2, q1, q2;
        bool written;
        CRuntimeClass* cls;
        float keptX1, keptX2, keptQ2;
    } cases[] = {
        {GT_LOAD_UNIFORM, 0, 0, 0, 0, false, nullptr, 0, 0, 0},
        {GT_LOAD_TRAPEZOID, 100, 400, 0, 0, false, nullptr, 0, 0, 0},
        {GT_LOAD_POINT, 100, 0, 0, 5, false, nullptr, 0, 0, 0},
        {GT_LOAD_MOMENT, 100, 0, 1e-20f, 0, false, nullptr, 0, 0, 0},
        {GT_LOAD_TRAPEZOID, 100, 400, 0, 5, true, RUNTIME_CLASS(CTrapLastGeoRec), 100, 400, 5},
        {GT_LOAD_POINT, 100, 300, 7, 4, true, RUNTIME_CLASS(CPunktLastGeoRec), 100, 0, 0},
        {GT_LOAD_MOMENT, 100, 300, -7, 4, true, RUNTIME_CLASS(CMomLastGeoRec), 100, 0, 0},
        {GT_LOAD_UNIFORM, 200, 300, 3, 4, true, RUNTIME_CLASS(CJevnLastGeoRec), 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The sum of the loads tells rows of one kind apart in a failure message: the two point
        // rows end in 5 and 11, the two moment rows in 0 and -3.
        SCOPED_TRACE(c.kind * 1000 + static_cast<int>(c.q1 + c.q2));
        // Taken anew for each row, because all rows add to the same load case and its list grows
        // with every load that is written.
        const int before = loadCase->GetLoads()->GetCount();
        CEnkLastGeoRec* load = loadCase->AddLoad(c.kind, nullptr, GT_DIRECTION_Y, GT_AXES_MEMBER, c.x1, c.x2, c.q1, c.q2);
        EXPECT_EQ(load != nullptr, c.written);
        EXPECT_EQ(loadCase->GetLoads()->GetCount(), before + (c.written ? 1 : 0));
        // Null is the expected answer for the first four rows, so there is no record to read; a
        // wrong null has already been reported above.
        if (!load)
            continue;
        // Compares the exact class, so a record of a base class or of a class derived from the
        // expected one would not pass.
        EXPECT_EQ(load->GetRuntimeClass(), c.cls);
        EXPECT_EQ(load->GetKind(), c.kind);
        EXPECT_EQ(load->GetFloat(EL_X1), c.keptX1);
        // EL_LENGTH is where x2 is found. The point load given x2 300 reads 0 here, and the
        // trapezoid given 400 reads 400.
        EXPECT_EQ(load->GetFloat(EL_LENGTH), c.keptX2);
        // Compared with the input itself: q1 is kept with its sign in all kinds, as the moment of
        // -7 shows.
        EXPECT_EQ(load->GetFloat(EL_Q1), c.q1);
        EXPECT_EQ(load->GetFloat(EL_Q2), c.keptQ2);
        EXPECT_EQ(load->GetDirection(), GT_DIRECTION_Y);
        EXPECT_EQ(load->GetAxes(), GT_AXES_MEMBER);
    }
}

// ChangeKind gives a record of the new kind that takes over q1, the direction and the axes from
// the trapezoid. The positions and q2 follow the same rule as in AddLoad: what the new kind does
// not use becomes zero.
TEST(SingleLoads, ALoadOfAnotherKindKeepsOnlyTheValuesItUses)
{
    SoilModel model(GT_MODEL_WALL);
    CLastGeoRec* loadCase = AddCase(model);
    // The start is x1 500, x2 1500, q1 4, q2 8. A uniform load has no position, so x1 drops to 0;
    // a point load and a moment keep x1 500 and lose x2 and q2; a trapezoid changed to its own
    // kind keeps all four.
    const struct {
        int to;
        float x1, x2, q2;
    } cases[] = {{GT_LOAD_UNIFORM, 0, 0, 0}, {GT_LOAD_POINT, 500, 0, 0}, {GT_LOAD_MOMENT, 500, 0, 0},
                 {GT_LOAD_TRAPEZOID, 500, 1500, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        // Each row starts from a fresh trapezoid, so values lost in one change cannot affect the
        // next row.
        CEnkLastGeoRec* trapezoid =
            loadCase->AddLoad(GT_LOAD_TRAPEZOID, nullptr, GT_DIRECTION_X, GT_AXES_GLOBAL, 500, 1500, 4, 8);
        ASSERT_NE(trapezoid, nullptr);
        // The record to go on with is the one returned. The pointer to the trapezoid is not used
        // after this call.
        auto* load = dynamic_cast<CEnkLastGeoRec*>(trapezoid->ChangeKind(c.to, EL_TYPE));
        ASSERT_NE(load, nullptr);
        EXPECT_EQ(load->GetKind(), c.to);
        EXPECT_EQ(load->GetFloat(EL_X1), c.x1);
        EXPECT_EQ(load->GetFloat(EL_LENGTH), c.x2);
        EXPECT_EQ(load->GetFloat(EL_Q1), 4.0f);
        EXPECT_EQ(load->GetFloat(EL_Q2), c.q2);
        // Direction X and the global axes differ from those in the test above, so both tests
        // together show that the arguments are carried and not fixed values.
        EXPECT_EQ(load->GetDirection(), GT_DIRECTION_X);
        EXPECT_EQ(load->GetAxes(), GT_AXES_GLOBAL);
    }
}

// CreateLoads turns the resultants typed on a load case into single loads in the case's own list.
// The order and the signs of these loads are part of what is checked, as they differ between a
// wall and a footing.
TEST(LoadCases, TheResultantsOfALoadCaseBecomeLoadsOnTheMember)
{
    // The wall: H is typed and shown with the opposite sign of the stored
    // value; typing 10 stores -10, a point load of -10 in direction 1.
    SoilModel wall(GT_MODEL_WALL);
    auto* wallCase = dynamic_cast<CLastStotteRec*>(AddCase(wall));
    ASSERT_NE(wallCase, nullptr);
    ASSERT_TRUE(SoilModel::Type(wallCase, LG_H, 10.0f));
    EXPECT_EQ(wallCase->GetFloat(LG_H), -10.0f);
    ASSERT_TRUE(SoilModel::Type(wallCase, LG_N, 50.0f));
    ASSERT_TRUE(SoilModel::Type(wallCase, LG_M, 12.0f));
    // The loads are made without a member and without nodes as well; 3000 is the position that
    // each of them gets.
    wallCase->CreateLoads(nullptr, nullptr, nullptr, 3000.0f);
    // The order is vertical force, horizontal force, moment, whatever the order of typing (H was
    // typed first here). N 50 acts downwards and becomes -50 along Y; H goes in with its stored
    // value -10; M 12 keeps its sign.
    const struct {
        int kind;
        int direction;
        float q1;
    } wallLoads[] = {{GT_LOAD_POINT, GT_DIRECTION_Y, -50.0f},
                     {GT_LOAD_POINT, GT_DIRECTION_X, -10.0f},
                     {GT_LOAD_MOMENT, GT_DIRECTION_Z, 12.0f}};
    CQvRecordList* loads = wallCase->GetLoads();
    // An ASSERT, since the loop below reads the entries 0 to 2 without asking whether they exist.
    ASSERT_EQ(loads->GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* load = static_cast<CEnkLastGeoRec*>(loads->GetAt(i));
        EXPECT_EQ(load->GetKind(), wallLoads[i].kind);
        EXPECT_EQ(load->GetDirection(), wallLoads[i].direction);
        EXPECT_EQ(load->GetAxes(), GT_AXES_GLOBAL);
        EXPECT_EQ(load->GetFloat(EL_Q1), wallLoads[i].q1);
        EXPECT_EQ(load->GetFloat(EL_X1), 3000.0f);
    }
    // Made again, the loads replace those made before.
    wallCase->CreateLoads(nullptr, nullptr, nullptr, 3000.0f);
    // Still 3 and not 6: a second call must not count the same resultants twice.
    EXPECT_EQ(loads->GetCount(), 3);

    // A footing case with all five values zero makes no loads; with values,
    // five in their order.
    SoilModel footing(GT_MODEL_FOOTING);
    auto* footingCase = dynamic_cast<CLastFundRec*>(AddCase(footing));
    ASSERT_NE(footingCase, nullptr);
    footingCase->CreateLoads(nullptr, nullptr, nullptr, nullptr, nullptr, 500.0f);
    EXPECT_EQ(footingCase->GetLoads()->GetCount(), 0);
    // Five different values, so that two fields mixed up would show in the loads.
    const float values[] = {600, 20, 30, 40, 50};
    const int fields[] = {LG_N, LF_MX, LG_M, LG_H, LF_HZ};
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(SoilModel::Type(footingCase, fields[i], values[i]));
    footingCase->CreateLoads(nullptr, nullptr, nullptr, nullptr, nullptr, 500.0f);
    // The loads come in the order N, H, M, Hz, Mx, which is not the order of the fields above.
    // Only N changes its sign, 600 to -600. H typed as 40 gives 40, unlike the wall, where typing
    // 10 gives -10.
    const struct {
        int kind;
        int direction;
        float q1;
    } footingLoads[] = {{GT_LOAD_POINT, GT_DIRECTION_Y, -600},
                        {GT_LOAD_POINT, GT_DIRECTION_X, 40},
                        {GT_LOAD_MOMENT, GT_DIRECTION_Z, 30},
                        {GT_LOAD_POINT, GT_DIRECTION_Z, 50},
                        {GT_LOAD_MOMENT, GT_DIRECTION_X, 20}};
    // The call with all values zero added nothing, so the five loads here come from the second
    // call alone.
    ASSERT_EQ(footingCase->GetLoads()->GetCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* load = static_cast<CEnkLastGeoRec*>(footingCase->GetLoads()->GetAt(i));
        EXPECT_EQ(load->GetKind(), footingLoads[i].kind);
        EXPECT_EQ(load->GetDirection(), footingLoads[i].direction);
        EXPECT_EQ(load->GetFloat(EL_Q1), footingLoads[i].q1);
    }
}

// CalcStateCovers tells whether the values of a case are current under a calculation state. The
// answer follows from the case's text id and, for the cases of a combination, from the kind of the
// combination that LG_COMBINATION points to.
TEST(LoadCases, ACalculatedCaseIsCurrentUnderTheStatesOfItsKind)
{
    SoilModel model(GT_MODEL_WALL);
    CGeotekProblem* problem = model.Problem();
    // The states are bit flags, so a row can join several with |. The rows that expect true name
    // one state each; the joined ones all expect false.
    const int S = GT_STATE_STABILITY, B = GT_STATE_BEARING, C = GT_STATE_CAPACITY, R = GT_STATE_CRACKS;
    const int M = GT_STATE_MINIMUM | GT_STATE_STATICS;
    const struct {
        int textId;
        int combinationKind; // -1: none
        int state;
        bool covered;
    } cases[] = {
        {GT_CASE_USER, -1, S | B | C | R | M, false},
        {GT_CASE_SELF_WEIGHT, -1, S, true},        {GT_CASE_SELF_WEIGHT, -1, R, true},
        {GT_CASE_SELF_WEIGHT, -1, M, false},       {GT_CASE_SOIL_WEIGHT, -1, C, true},
        {GT_CASE_AT_REST, -1, B, true},            {GT_CASE_ACTIVE, -1, S, true},
        {GT_CASE_ACTIVE, -1, B, true},             {GT_CASE_ACTIVE, -1, C | R | M, false},
        {GT_CASE_CORRECTION, -1, C | R, false},    {GT_CASE_CORRECTION, -1, B, true},
        {GT_CASE_GROUND_PRESSURE, GT_COMBINATION_STABILITY, S, true},
        {GT_CASE_GROUND_PRESSURE, GT_COMBINATION_STABILITY, B | C | R, false},
        {GT_CASE_COMBINATION_ACTIVE, GT_COMBINATION_BEARING, B, true},
        {GT_CASE_COMBINATION_ACTIVE, GT_COMBINATION_BEARING, S, false},
        {GT_CASE_COMBINATION_AT_REST, GT_COMBINATION_CRACKS, R, true},
        {GT_CASE_COMBINATION_AT_REST, GT_COMBINATION_CRACKS, C, false},
        {GT_CASE_COMBINATION_CORRECTION, GT_COMBINATION_CAPACITY, C, true},
        {GT_CASE_COMBINATION_CORRECTION, GT_COMBINATION_UNUSED, S | B | C | R, false},
        {GT_CASE_COMBINATION_CORRECTION, -1, S | B | C | R, false},
    };
    for (const auto& c : cases) {
        // Packs the text id, the combination kind and the state into one number, which leads from
        // a failure message back to its row.
        SCOPED_TRACE(c.textId * 100 + c.combinationKind * 10 + c.state);
        // The user's case has to be appended, while a calculated case is looked up by its text id
        // and is there after the call.
        CLastGeoRec* loadCase = c.textId == GT_CASE_USER ? AddCase(model)
                                                          : problem->FindCalculatedLoadCase(c.textId, false);
        ASSERT_NE(loadCase, nullptr);
        CQvRecord* combination = nullptr;
        // The kind -1 leaves the pointer null, which is a case of its own: a combination
        // correction without a combination is covered by none of the states.
        if (c.combinationKind >= 0) {
            combination = model.Append(ST_LIST_COMBINATIONS);
            combination->PutInt(c.combinationKind, KB_KIND);
        }
        // Set in every row, also to null, so that a case met in an earlier row cannot keep the
        // combination it had there.
        loadCase->PutRecordPtr(combination, LG_COMBINATION);
        EXPECT_EQ(loadCase->CalcStateCovers(LG_N, 0x26, c.state), c.covered);
        // A single load answers as its load case.
        CEnkLastGeoRec* load = loadCase->AddLoad(GT_LOAD_POINT, nullptr, GT_DIRECTION_Y, GT_AXES_MEMBER, 0, 0, 1, 0);
        ASSERT_NE(load, nullptr);
        EXPECT_EQ(load->CalcStateCovers(EL_Q1, 0x26, c.state), c.covered);
        // Takes the probe load out again, so that a case found once more in a later row starts
        // without it.
        loadCase->GetLoads()->RemoveAll();
    }
}

// CreateLoads with a member and two nodes also forms the moment sums, which GetSums then gives.
// SumMoments can be called on its own for the same nodes and, when asked, writes the forces back
// to the case.
TEST(LoadCases, MomentsAndForcesAreSummedAboutTheNodes)
{
    // A wall stem of 3000 mm along y from (0, 0, 0), the loads at its top.
    SoilModel model(GT_MODEL_WALL);
    // The base is left at its initial coordinates, the origin. In the calls below it is node A and
    // the toe is node B.
    auto* base = static_cast<CKnuteOpplGeoElem*>(model.Append(ST_LIST_NODES));
    auto* top = static_cast<CKnuteOpplGeoElem*>(model.Append(ST_LIST_NODES));
    auto* toe = static_cast<CKnuteOpplGeoElem*>(model.Append(ST_LIST_NODES));
    top->PutFloat(3000.0f, KN_Y);
    toe->PutFloat(-800.0f, KN_X);
    auto* stem = static_cast<CStavQvElem*>(model.Append(ST_LIST_SPANS));
    stem->PutRecordPtr(base, SB_START_NODE);
    stem->PutRecordPtr(top, SB_END_NODE);
    // The length is given as a value of its own beside the end nodes, and has to agree with their
    // distance.
    stem->PutFloat(3000.0f, SB_LENGTH);
    auto* loadCase = dynamic_cast<CLastStotteRec*>(AddCase(model));
    ASSERT_TRUE(SoilModel::Type(loadCase, LG_N, 20.0f));
    ASSERT_TRUE(SoilModel::Type(loadCase, LG_H, -10.0f)); // stores 10: towards +x
    ASSERT_TRUE(SoilModel::Type(loadCase, LG_M, 5.0f));
    // With rx and ry the distances from the node to the load in metres, the moment is rx * Fy - ry
    // * Fx. About the base this is 0 - 3 * 10 = -30; the vertical force about the toe gives 0.8 *
    // -20 = -16.
    loadCase->CreateLoads(stem, base, toe, 3000.0f);
    // Horizontal 10 kN at y 3000: -30 kNm about both nodes; vertical -20 kN
    // at x 0: 0 about the base, -16 kNm about the toe (x -800); the moment
    // load 5 kNm about both.
    const LoadSums sums = loadCase->GetSums();
    // Positive and negative contributions are kept apart and not set off against each other: about
    // the base the result is 5 and -30, not -25.
    EXPECT_DOUBLE_EQ(sums.positiveA, 5.0);
    EXPECT_DOUBLE_EQ(sums.negativeA, -30.0);
    EXPECT_DOUBLE_EQ(sums.positiveB, 5.0);
    EXPECT_DOUBLE_EQ(sums.negativeB, -30.0 - 16.0);

    // With forces, N and H hold the resultants of the loads.
    loadCase->PutFloat(0.0f, LG_N);
    // Both fields are cleared first, so the values read below can only come from the loads in the
    // list.
    loadCase->PutFloat(0.0f, LG_H);
    // The last argument asks for the forces as well as the moments.
    loadCase->SumMoments(base, toe, false, true);
    // The load is -20 along Y and N comes back as 20, the reverse of the sign change in
    // CreateLoads. H keeps the sign of its load.
    EXPECT_FLOAT_EQ(loadCase->GetFloat(LG_N), 20.0f);
    EXPECT_FLOAT_EQ(loadCase->GetFloat(LG_H), 10.0f);
}

// The sums for c and d are moments about the x axis, so Hz, Mx and N with a lever along z enter
// them. H 40 and M 30 act in the other plane and must leave no trace in these numbers.
TEST(LoadCases, AFootingSumsItsMomentsInTheOtherPlaneAndItsForcesAcross)
{
    // A column of 1000 mm along y from (0, 0, 0), the loads at its top; the
    // nodes c at (0, 0, 0) and d at (0, 0, 500).
    SoilModel model(GT_MODEL_FOOTING);
    auto* foot = static_cast<CKnuteOpplGeoElem*>(model.Append(ST_LIST_NODES));
    auto* top = static_cast<CKnuteOpplGeoElem*>(model.Append(ST_LIST_NODES));
    auto* d = static_cast<CKnuteOpplGeoElem*>(model.Append(ST_LIST_NODES));
    top->PutFloat(1000.0f, KN_Y);
    d->PutFloat(500.0f, KN_Z);
    auto* column = static_cast<CStavQvElem*>(model.Append(ST_LIST_SPANS));
    column->PutRecordPtr(foot, SB_START_NODE);
    column->PutRecordPtr(top, SB_END_NODE);
    column->PutFloat(1000.0f, SB_LENGTH);
    auto* loadCase = dynamic_cast<CLastFundRec*>(AddCase(model));
    ASSERT_NE(loadCase, nullptr);
    const float values[] = {600, 20, 30, 40, 50};
    const int fields[] = {LG_N, LF_MX, LG_M, LG_H, LF_HZ};
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(SoilModel::Type(loadCase, fields[i], values[i]));
    // The last two nodes are c and d. The two before them belong to the other plane and are simply
    // the foot here.
    loadCase->CreateLoads(column, foot, foot, foot, d, 1000.0f);
    // About c: Hz 50 kN with lever 1000 mm gives 50 kNm, Mx 20 kNm; N and Hx
    // have no lever (zero counts as positive). About d: the same, and N
    // -600 kN with lever 500 mm gives -300 kNm.
    const FootingLoadSums sums = loadCase->GetFootingSums();
    // 50 from Hz at a height of 1 m and 20 from Mx. If M or H were taken in by mistake, the sum
    // would be more than 70.
    EXPECT_DOUBLE_EQ(sums.positiveC, 70.0);
    EXPECT_DOUBLE_EQ(sums.negativeC, 0.0);
    EXPECT_DOUBLE_EQ(sums.positiveD, 70.0);
    // N acts 0.5 m from d along z, so 0.5 * -600 = -300. It stands apart from the positive 70, as
    // in the sums of a wall.
    EXPECT_DOUBLE_EQ(sums.negativeD, -300.0);
    loadCase->SumMoments(foot, foot, foot, d, false, true);
    // The force across the plane is found in the sums, while N and H are read from the fields of
    // the case.
    EXPECT_DOUBLE_EQ(loadCase->GetFootingSums().horizontalZ, 50.0);
    EXPECT_FLOAT_EQ(loadCase->GetFloat(LG_N), 600.0f);
    EXPECT_FLOAT_EQ(loadCase->GetFloat(LG_H), 40.0f);
}

// The paste depends on the format found on the clipboard. The format of the list replaces all
// cases; the format of one case appends, whether pasted through the list or onto a case.
TEST(LoadCases, TheLoadCasesGoToTheClipboardAllOrOne)
{
    SoilModel model(GT_MODEL_WALL);
    CQvRecordList* cases = model.List(ST_LIST_LOAD_CASES);
    // The surcharge is a tenth of N, for example 40 and 4, so each case carries a second value
    // that has to survive the trip through the archive.
    const auto addCase = [&](const char* name, float n) {
        CLastGeoRec* loadCase = AddCase(model);
        loadCase->SetString(name, kTyped, nullptr, LCF_NAME);
        SoilModel::Type(loadCase, LG_N, n);
        SoilModel::Type(loadCase, LW_SURCHARGE, n / 10);
    };
    addCase("Egenlast", 100);
    addCase("Nyttelast", 40);
    auto* list = static_cast<CLasterGeoList*>(cases);
    // CopyToClipboard only builds the data; it reaches the clipboard with SetClipboard, which the
    // caller has to call.
    COleDataSource* all = list->CopyToClipboard();
    ASSERT_NE(all, nullptr);
    all->SetClipboard();

    // Pasting all replaces the cases there are.
    cases->RemoveAll();
    addCase("Vind", 7);
    {
        // The inner block ends the life of the data object before the clipboard is filled again.
        COleDataObject data = Clipboard();
        EXPECT_EQ(list->Paste(data), QvPasteResult::kPasted);
    }
    // Two, not three: the case Vind is gone. Had the paste appended, it would still be the first.
    ASSERT_EQ(cases->GetCount(), 2);
    EXPECT_EQ(cases->GetAt(0)->GetString(LCF_NAME), "Egenlast");
    EXPECT_EQ(cases->GetAt(1)->GetFloat(LG_N), 40.0f);
    EXPECT_EQ(cases->GetAt(1)->GetFloat(LW_SURCHARGE), 4.0f);

    // One case is appended.
    list->CopyOneCase(static_cast<CLastGeoRec*>(cases->GetAt(0)))->SetClipboard();
    {
        COleDataObject data = Clipboard();
        EXPECT_EQ(list->Paste(data), QvPasteResult::kPasted);
    }
    // Three shows that a single case is appended; had it replaced the list, one case would be
    // left.
    ASSERT_EQ(cases->GetCount(), 3);
    EXPECT_EQ(cases->GetAt(2)->GetString(LCF_NAME), "Egenlast");
    EXPECT_EQ(cases->GetAt(2)->GetFloat(LG_N), 100.0f);

    // A case copies itself, and a paste onto a case appends the copy to the
    // list; the list's format pasted onto a case does nothing.
    cases->GetAt(1)->CopyToClipboard()->SetClipboard();
    {
        COleDataObject data = Clipboard();
        // The case pasted onto only passes the paste on to its list. The copy is found at the end,
        // at index 3, and not beside this case.
        cases->GetAt(0)->PasteFromClipboard(&data);
    }
    ASSERT_EQ(cases->GetCount(), 4);
    EXPECT_EQ(cases->GetAt(3)->GetString(LCF_NAME), "Nyttelast");
    EXPECT_EQ(cases->GetAt(3)->GetFloat(LW_SURCHARGE), 4.0f);
    list->CopyToClipboard()->SetClipboard();
    {
        COleDataObject data = Clipboard();
        cases->GetAt(0)->PasteFromClipboard(&data);
    }
    EXPECT_EQ(cases->GetCount(), 4);
}

// Paste has to read the whole payload before it gives up the cases there are, since the list
// format replaces them. A failed read must leave the cases, their order and the undo list as they
// were, and show one message.
TEST(LoadCases, ADamagedPasteOfLoadCasesChangesNothing)
{
    // Payloads that cannot be read to their end: a count beyond the cases
    // the payload holds, a case cut short, a count with no case, a negative
    // count, and bytes that are no cases at all.
    SoilModel model(GT_MODEL_WALL);
    CQvRecordList* cases = model.List(ST_LIST_LOAD_CASES);
    auto* list = static_cast<CLasterGeoList*>(cases);
    for (const char* name : {"Egenlast", "Nyttelast"}) {
        CLastGeoRec* loadCase = AddCase(model);
        loadCase->SetString(name, kTyped, nullptr, LCF_NAME);
    }
    std::vector<BYTE> good;
    {
        COleDataSource* data = list->CopyToClipboard();
        data->SetClipboard();
        COleDataObject object = Clipboard();
        // Takes the payload as raw bytes from a real copy, so the damaged versions below differ
        // from a valid one just where they are meant to.
        QvReadClipboardData(object, QvClipboardFormat(GT_CLIP_LOADS_WALL), [&](CArchive& ar) {
            good.resize(ar.GetBytesLeft());
            ar.Read(good.data(), static_cast<UINT>(good.size()));
        });
    }
    // The copies below overwrite 4 bytes at the front, drop 5 at the end and take the first 4
    // alone; a shorter payload would put those ranges outside the vector.
    ASSERT_GT(good.size(), 8u);
    // The payload begins with the number of cases as an int. Writing 3 over it announces a third
    // case where two follow.
    const auto withCount = [&](int count) {
        std::vector<BYTE> bytes = good;
        std::memcpy(bytes.data(), &count, sizeof count);
        return bytes;
    };
    const struct {
        const char* what;
        std::vector<BYTE> bytes;
    } payloads[] = {
        {"count 3 of 2", withCount(3)},
        {"count 2000000000", withCount(2000000000)},
        {"negative count", withCount(-1)},
        {"cut short", std::vector<BYTE>(good.begin(), good.end() - 5)},
        {"count alone", std::vector<BYTE>(good.begin(), good.begin() + 4)},
        {"no cases", std::vector<BYTE>{0x10, 0x00, 0x00, 0x00, 0x7f, 0x7f}},
    };
    // Taken after the cases were added, so their own undo steps do not count as a change.
    const int undoBefore = model.doc.GetUndoList()->GetUndoCount();
    for (const auto& p : payloads) {
        SCOPED_TRACE(p.what);
        // Writes the bytes as they are, with no count or length in front, so that Paste meets
        // exactly the damaged payload.
        PutOnClipboard(GT_CLIP_LOADS_WALL, [&](CArchive& ar) { ar.Write(p.bytes.data(), static_cast<UINT>(p.bytes.size())); });
        // Clears the messages of the round before, so that the one expected below belongs to this
        // paste.
        TestResponder().Reset();
        COleDataObject data = Clipboard();
        EXPECT_EQ(list->Paste(data), QvPasteResult::kFailed);
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Shown()[0].text, "Dette gikk til @&* @@£$!");
        // Checked in each round on the same list, so a payload that did harm is caught in its own
        // round and not by the next one.
        ASSERT_EQ(cases->GetCount(), 2);
        EXPECT_EQ(cases->GetAt(0)->GetString(LCF_NAME), "Egenlast");
        EXPECT_EQ(cases->GetAt(1)->GetString(LCF_NAME), "Nyttelast");
        EXPECT_EQ(model.doc.GetUndoList()->GetUndoCount(), undoBefore);
    }
}

// PrintLoads writes the user's cases by their typed values and, if the print contents ask for it,
// the calculated cases by their single loads. The expected text is compared whole, so the order,
// the units and the number formats count too.
TEST(LoadCases, TheLoadsArePrintedAsEnteredAndAsCalculated)
{
    // A wall with a load case the user entered and a calculated case with a
    // point load, printed under the loads chapter; without the print choice
    // of calculated loads only the user's case.
    SoilModel model(GT_MODEL_WALL);
    TestPrintFile empty(model);
    // Printing succeeds with nothing to print, and then not even the chapter heading is written.
    EXPECT_TRUE(model.Problem()->PrintLoads(*empty));
    EXPECT_EQ(PrintedBody(*empty), "");

    CLastGeoRec* wind = AddCase(model);
    wind->SetString("Vind", kTyped, nullptr, LCF_NAME);
    // M and the surcharge are left untyped and are still printed, each as 0.
    ASSERT_TRUE(SoilModel::Type(wind, LG_N, 50.0f));
    ASSERT_TRUE(SoilModel::Type(wind, LG_H, 10.0f));
    CLastGeoRec* weight = model.Problem()->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, false);
    ASSERT_NE(weight, nullptr);
    // The position 1500 is printed as 1 500 and the load -12.5 as -12,5, with a space for
    // thousands and a decimal comma.
    ASSERT_NE(weight->AddLoad(GT_LOAD_POINT, nullptr, GT_DIRECTION_Y, GT_AXES_GLOBAL, 1500, 0, -12.5f, 0), nullptr);
    // Stability is one of the states that cover the self weight; statics is not, as the table of
    // states above shows.
    model.doc.SetCalcState(GT_STATE_STATICS | GT_STATE_STABILITY);
    // H is printed as typed; the calculated point load with its values.
    const std::string entered = "1.\nLASTER\n1.1\nLasttilfeller\n1.1.1\nVind\n"
                                "Normalkraft på støttemuren\nN\nkN/m\n50\n"
                                "Moment på støttemuren\nM\nkNm/m\n0\n"
                                "Horisontalkraft på støttemuren\nH\nkN/m\n10\n"
                                "Utbredd last på terreng bak støttemuren\np\nkN/m2\n0\n";
    const std::string calculated = "1.2\nBeregnete lasttilfeller\nEgenvekt fundament\n"
                                   "Felt\nLtype\nRetn\nx1 (mm)\nq1/P/M\nx2 (mm)\nq2(kN/m)\n"
                                   "Punktlast\nY\n1 500\n-12,5\n0\n0,0\n";
    for (const bool withCalculated : {true, false}) {
        SCOPED_TRACE(withCalculated);
        model.run->GetPrintContents()->PutBool(withCalculated ? 1 : 0, GU_CALCULATED_LOADS);
        // A new print file for each pass, so the text of the first pass cannot be part of the
        // second.
        TestPrintFile file(model);
        EXPECT_TRUE(model.Problem()->PrintLoads(*file));
        EXPECT_EQ(PrintedBody(*file), withCalculated ? entered + calculated : entered);
    }
}
