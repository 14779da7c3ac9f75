// The run record of a section document: the model of each element kind as
// a new document sets it up, the kinds and lists the factories refuse, the
// parts of the model that the accessors reach, and the material check.
#include "SectModel.h"

#include "concrete/members/CBDekStav.h"
#include "concrete/members/CBDekkeTverr.h"
#include "concrete/members/CBRBjeStav.h"
#include "concrete/members/CBRBjeTverr.h"
#include "concrete/members/CBTBjeStav.h"
#include "concrete/members/CBTBjeTverr.h"
#include "concrete/members/CBVBjeStav.h"
#include "concrete/members/CBVBjeTverr.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBRSoyStav.h"
#include "concrete/plates/CBRSoylTverr.h"
#include "concrete/plates/CBSSoyStav.h"
#include "concrete/plates/CBSSoylTverr.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/QvWindowMessages.h"
#include "programs/qvsect/model/CBDVegTGB1Rec.h"
#include "programs/qvsect/model/CBDekkTGB1Rec.h"
#include "programs/qvsect/model/CBEVegTGB1Rec.h"
#include "programs/qvsect/model/CBMatB1Rec.h"
#include "programs/qvsect/model/CBRBjeTGB1Rec.h"
#include "programs/qvsect/model/CBRSoyTGB1Rec.h"
#include "programs/qvsect/model/CBSSoyTGB1Rec.h"
#include "programs/qvsect/model/CBTBjeTGB1Rec.h"
#include "programs/qvsect/model/CBVBjeTGB1Rec.h"
#include "programs/qvsect/model/CBVeggStav.h"
#include "programs/qvsect/model/CBVeggTverr.h"
#include "programs/qvsect/model/CBetBerRec.h"
#include "programs/qvsect/model/CBetUtsRec.h"
#include "programs/qvsect/model/CMinMangelB1Liste.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectTypes.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The runtime classes that a new model of one kind must have. A descriptor is a single static
// object for its class, so comparing pointers compares exact classes.
struct KindCase {
    int kind;
    CRuntimeClass* geometry;
    CRuntimeClass* member;
    CRuntimeClass* section;
};

// A kind without a row here is not covered by the model test; a new kind needs its geometry,
// member and section class added.
std::vector<KindCase> KindCases()
{
    return {
        {SK_SLAB, RUNTIME_CLASS(CBDekkTGB1Rec), RUNTIME_CLASS(CBDekStav), RUNTIME_CLASS(CBDekkeTverr)},
        {SK_RECT_BEAM, RUNTIME_CLASS(CBRBjeTGB1Rec), RUNTIME_CLASS(CBRBjeStav), RUNTIME_CLASS(CBRBjeTverr)},
        {SK_T_BEAM, RUNTIME_CLASS(CBTBjeTGB1Rec), RUNTIME_CLASS(CBTBjeStav), RUNTIME_CLASS(CBTBjeTverr)},
        {SK_ARBITRARY_BEAM, RUNTIME_CLASS(CBVBjeTGB1Rec), RUNTIME_CLASS(CBVBjeStav), RUNTIME_CLASS(CBVBjeTverr)},
        {SK_RECT_COLUMN, RUNTIME_CLASS(CBRSoyTGB1Rec), RUNTIME_CLASS(CBRSoyStav), RUNTIME_CLASS(CBRSoylTverr)},
        {SK_ROUND_COLUMN, RUNTIME_CLASS(CBSSoyTGB1Rec), RUNTIME_CLASS(CBSSoyStav), RUNTIME_CLASS(CBSSoylTverr)},
        {SK_DOUBLE_WALL, RUNTIME_CLASS(CBDVegTGB1Rec), RUNTIME_CLASS(CBVeggDobbelStav),
         RUNTIME_CLASS(CBVeggDobbelTverr)},
        {SK_SINGLE_WALL, RUNTIME_CLASS(CBEVegTGB1Rec), RUNTIME_CLASS(CBVeggEnkelStav),
         RUNTIME_CLASS(CBVeggEnkelTverr)},
    };
}

CQvRecordList* RunList(CZavudaa1QvRec* run, int typeId)
{
    // GetChildList answers the address of the slot that holds the list, and it is dereferenced
    // unchecked, so the type must be one that the run has.
    return *run->GetChildList(typeId);
}

} // namespace

TEST(RunRecord, EachKindSetsUpItsModel)
{
    for (const KindCase& c : KindCases()) {
        SCOPED_TRACE(c.kind);
        // Passing a kind to the constructor sets the model up at once; kind 0, used by tests
        // further down, leaves that to a later SetUpModel.
        SectModel model(c.kind);
        CZavudaa1QvRec* run = model.run;
        EXPECT_EQ(run->GetInt(ZR_KIND), c.kind);
        // One record in each of the five lists of the model; 331 empty.
        for (const int typeId : {static_cast<int>(QS_LIST_OPTIONS), static_cast<int>(QS_LIST_PRINT), static_cast<int>(ST_LIST_MATERIALS),
                                 static_cast<int>(ST_LIST_SECTION_GEOMETRIES), static_cast<int>(ST_LIST_SPANS)})
            EXPECT_EQ(RunList(run, typeId)->GetCount(), 1) << typeId;
        // The list exists from the start but holds no row; rows come only with a shortfall.
        EXPECT_EQ(RunList(run, QS_LIST_UNMET_MINIMUM)->GetCount(), 0);
        EXPECT_NE(run->GetUnmetMinimumList(), nullptr);
        EXPECT_NE(dynamic_cast<CBetUtsRec*>(run->GetPrintContents()), nullptr);
        EXPECT_NE(dynamic_cast<CBMatB1Rec*>(run->GetMaterial()), nullptr);

        ASSERT_NE(run->GetGeometry(), nullptr);
        // An exact comparison: a class derived from the expected one would fail here, though a
        // dynamic_cast would accept it.
        EXPECT_EQ(run->GetGeometry()->GetRuntimeClass(), c.geometry);
        ASSERT_NE(run->GetMember(), nullptr);
        EXPECT_EQ(run->GetMember()->GetRuntimeClass(), c.member);
        CZavudaTverr* section = run->GetCrossSection();
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->GetRuntimeClass(), c.section);
        EXPECT_EQ(run->GetMember()->GetStations()->GetCount(), 1);
        EXPECT_EQ(section->GetFloat(TV_POSITION), 0.0f);
        EXPECT_EQ(section->GetInt(TV_GENERATED), 1);
        // These compare record addresses, not contents. The section must link the run's own
        // geometry, and member and section the run's own material, since with copies an edit in
        // the geometry or material list would not reach the section.
        EXPECT_EQ(section->GetRecordPtr(TV_GEOMETRY), run->GetGeometry());
        EXPECT_EQ(run->GetMember()->GetRecordPtr(SB_MATERIAL), run->GetMaterial());
        EXPECT_EQ(section->GetMaterial(), run->GetMaterial());
        // The section values of the geometry are there (an arbitrary beam
        // has no corners yet).
        EXPECT_EQ(run->GetGeometry()->GetHeight() > 0.0, c.kind != SK_ARBITRARY_BEAM);

        // The steps the kind does not have are off.
        CBetBerRec* options = run->GetOptions();
        ASSERT_NE(options, nullptr);
        // A T-beam has torsion 1 and N-M and stiffness 0, a round column 0, 1 and 1, and a slab or
        // wall 0 for all three.
        EXPECT_EQ(options->GetInt(BB_TORSION), IsBeamKind(c.kind) ? 1 : 0);
        EXPECT_EQ(options->GetInt(BB_NM), IsColumnKind(c.kind) ? 1 : 0);
        EXPECT_EQ(options->GetInt(BB_STIFFNESS), IsColumnKind(c.kind) ? 1 : 0);
        // These four steps are on for each kind, the double wall and the slab included.
        for (const int step : {BB_MINIMUM, BB_REQUIRED, BB_CAPACITY, BB_CRACK})
            EXPECT_EQ(options->GetInt(step), 1) << step;
        EXPECT_EQ(options->GetInt(BB_MODE), 0);

        // Slabs and walls: the stirrup diameter is not added to the cover.
        CKGenArmQvRec* data = run->GetGeneralReinforcement();
        ASSERT_NE(data, nullptr);
        // The same three kinds decide both checks below: flag 1 with diameter 0, or flag 0 with
        // diameter 10.
        const bool spacing = c.kind == SK_SLAB || c.kind == SK_DOUBLE_WALL || c.kind == SK_SINGLE_WALL;
        EXPECT_EQ(data->GetSlabFlag(), spacing ? 1 : 0);
        EXPECT_EQ(data->GetFloat(GA_STIRRUP_DIAMETER), spacing ? 0.0f : 10.0f);
    }
}

TEST(RunRecord, ANewStirrupLiesInsideTheCoverOfTheBars)
{
    // The stirrup of a new beam or column takes the stirrup diameter of
    // the general reinforcement data, and the bottom cover less that
    // diameter: CU = 10 + 35 = 45 and Øb = 10 give cb = 35, the stirrup's
    // outer face at the minimum cover and the bars just inside it. The
    // legs are those of the section's width (2 for 300 x 600 and 400 x
    // 400, and for the arbitrary beam).
    for (const int kind : {SK_RECT_BEAM, SK_T_BEAM, SK_ARBITRARY_BEAM, SK_RECT_COLUMN, SK_ROUND_COLUMN}) {
        SCOPED_TRACE(kind);
        SectModel model(kind);
        const CKGenArmQvRec* data = model.run->GetGeneralReinforcement();
        // Asserted first, because the expected 35 is derived from these two values: 45 less 10. If
        // a default changes, the test stops here instead of blaming the stirrup.
        ASSERT_FLOAT_EQ(data->GetFloat(GA_BOTTOM_COVER), 45.0f);
        ASSERT_FLOAT_EQ(data->GetFloat(GA_STIRRUP_DIAMETER), 10.0f);
        const CBTArmBQvRec* stirrup = model.run->GetStirrupList()->GetFirstStirrup();
        ASSERT_NE(stirrup, nullptr);
        EXPECT_FLOAT_EQ(stirrup->GetFloat(BQ_DIAMETER), 10.0f);
        EXPECT_FLOAT_EQ(stirrup->GetFloat(BQ_COVER), 35.0f);
        EXPECT_EQ(stirrup->GetInt(BQ_LEGS), 2);
    }
}

TEST(RunRecord, TheKindIsSetBetweenTheViewNoticesAndUndoable)
{
    // Kind 0 gives a run whose model is not set up, so the call below is the first to set a kind.
    SectModel model(0);
    EXPECT_EQ(model.run->GetKind(), 0);
    // Messages sent while the document was built are dropped, so that the first one left belongs
    // to SetUpModel.
    model.doc.messages.clear();
    model.run->SetUpModel(SK_RECT_BEAM);
    // front() on an empty vector is undefined, so the count is asserted before the first message
    // is read.
    ASSERT_GE(model.doc.messages.size(), 2u);
    EXPECT_EQ(model.doc.messages.front().message, UINT(WM_QV_BEGINCHANGE));
    // Setting up the model creates several records and links, yet the views get one closing notice
    // for the whole of it.
    EXPECT_EQ(model.doc.CountOf(WM_QV_ENDCHANGE), 1);
    EXPECT_EQ(model.run->GetKind(), SK_RECT_BEAM);
}

TEST(RunRecord, FactoriesRefuseKindsAndDefaultRecordsTheModelDoesNotHave)
{
    // With kind 0 the geometry and member lists exist but are empty, so the counts further down
    // show that nothing slipped in.
    SectModel model(0);
    CZavudaa1QvRec* run = model.run;
    CQvRecordList* geometries = RunList(run, ST_LIST_SECTION_GEOMETRIES);
    CQvRecordList* members = RunList(run, ST_LIST_SPANS);
    // None of these codes is an element kind. They lie below, between and above the used ones, so
    // a factory that only tested a range would be caught.
    for (const int code : {0, 1, 2, 4, 8, 11, 12, 15}) {
        SCOPED_TRACE(code);
        // The last argument names the field that the code belongs to, here the kind field of the
        // geometry and, below, that of the member.
        EXPECT_EQ(run->CreateChild(geometries, code, TG_KIND), nullptr);
        EXPECT_EQ(run->CreateChild(members, code, SB_KIND), nullptr);
    }
    // Without field id 1 (a list's own default record) no geometry or member.
    for (const int kind : kSectKinds) {
        // Even a valid kind is refused when no field is named (-1): the code alone does not say
        // that it means a kind.
        EXPECT_EQ(run->CreateChild(geometries, kind, -1), nullptr);
        EXPECT_EQ(run->CreateChild(members, kind, -1), nullptr);
    }
    // AddTail with null asks the factory for a default record. The factory refuses, so nothing is
    // added and the position is null. Lists such as the capacity sections do take such a record.
    EXPECT_EQ(geometries->AddTail(nullptr), nullptr);
    EXPECT_EQ(members->AddTail(nullptr), nullptr);
    // An unused code sets up no geometry and no member.
    model.run->SetUpModel(4);
    EXPECT_EQ(geometries->GetCount(), 0);
    EXPECT_EQ(members->GetCount(), 0);
    // The cross section is reached through the member, so without a member the accessor must
    // answer null instead of failing.
    EXPECT_EQ(run->GetCrossSection(), nullptr);
    EXPECT_EQ(run->CreateList(999), nullptr);
}

TEST(RunRecord, ModelOfAnotherKindReplacesGeometryAndMember)
{
    SectModel model(SK_RECT_BEAM);
    // Read the geometry anew through the run after the next SetUpModel: the record held here is
    // replaced by one of another class.
    CQvRecord* firstGeometry = model.run->GetGeometry();
    ASSERT_TRUE(SectModel::Type(firstGeometry, 10, 350.0f));
    model.run->SetUpModel(SK_T_BEAM);
    EXPECT_EQ(model.run->GetKind(), SK_T_BEAM);
    EXPECT_NE(dynamic_cast<CBTBjeTGB1Rec*>(model.run->GetGeometry()), nullptr);
    // The 350 typed into field 10 of the rectangular beam turns up in field 10 of the T-beam's
    // geometry, so the change of kind keeps values that both geometries have under the same
    // number.
    EXPECT_EQ(model.run->GetGeometry()->GetFloat(10), 350.0f);
    EXPECT_NE(dynamic_cast<CBTBjeStav*>(model.run->GetMember()), nullptr);
    ASSERT_NE(dynamic_cast<CBTBjeTverr*>(model.run->GetCrossSection()), nullptr);
    // One station, not two: the old member's section is not carried along beside the new one.
    EXPECT_EQ(model.run->GetMember()->GetStations()->GetCount(), 1);
    // The new section must link the new geometry; a link kept from before would point at the
    // replaced record.
    EXPECT_EQ(model.run->GetCrossSection()->GetRecordPtr(TV_GEOMETRY), model.run->GetGeometry());
}

TEST(RunRecord, AccessorsReachThePartsEachKindHas)
{
    for (const int kind : kSectKinds) {
        SCOPED_TRACE(kind);
        SectModel model(kind);
        CZavudaa1QvRec* run = model.run;
        CBTArmStrekk* face0 = run->GetMainReinforcementList(0);
        CBTArmStrekk* face1 = run->GetMainReinforcementList(1);
        // A round column has one ring of bars and no faces, so either face number answers the same
        // list.
        if (kind == SK_ROUND_COLUMN) {
            EXPECT_EQ(face0, model.List(CP_LIST_GIVEN_BARS));
            EXPECT_EQ(face1, face0);
        } else {
            EXPECT_EQ(face0, model.List(CM_LIST_GIVEN_BOTTOM));
            // A single wall has one layer and answers null for face 1, so callers must check
            // before use. A slab does have a top list, though it does not need bars there to count
            // as reinforced.
            EXPECT_EQ(face1, kind == SK_SINGLE_WALL ? nullptr : model.List(CM_LIST_GIVEN_TOP));
        }
        // Without this, the comparison above would also pass if the accessor and the model both
        // answered null. The capacity and crack lists get the same guard below.
        ASSERT_NE(face0, nullptr);
        // Comparing with the predicate tests both directions: the list must be there for a kind
        // that has it and missing for the others.
        EXPECT_EQ(run->GetStirrupList() != nullptr, HasStirrups(kind));
        EXPECT_EQ(run->GetFlangeReinforcementList() != nullptr, kind == SK_T_BEAM);
        EXPECT_EQ(run->GetTorsionMemberList() != nullptr, IsBeamKind(kind));
        EXPECT_EQ(run->GetNMList() != nullptr, IsColumnKind(kind));
        EXPECT_EQ(run->GetStiffnessList() != nullptr, IsColumnKind(kind));
        EXPECT_EQ(run->GetCapacityList(), model.List(ST_LIST_CAPACITY_SECTIONS));
        EXPECT_EQ(run->GetCrackList(), model.List(ST_LIST_CRACK_SECTIONS));
        EXPECT_NE(run->GetCapacityList(), nullptr);
        EXPECT_NE(run->GetCrackList(), nullptr);
        EXPECT_NE(run->GetMinimumReinforcement(), nullptr);

        // Main reinforcement: slabs and single walls the first face, a
        // circular column its ring, the others both faces.
        EXPECT_FALSE(run->HasMainReinforcement());
        // The first group goes to the ring of a round column or to the bottom face of the other
        // kinds. The two list ids are of different enums, so both are cast to int for the
        // conditional.
        model.AddGroup(kind == SK_ROUND_COLUMN ? static_cast<int>(CP_LIST_GIVEN_BARS) : static_cast<int>(CM_LIST_GIVEN_BOTTOM), 16.0f, 4.0f, 40.0f);
        const bool oneFace = kind == SK_SLAB || kind == SK_SINGLE_WALL || kind == SK_ROUND_COLUMN;
        // After the first group a slab already answers true, while a rectangular beam still
        // answers false until its top face gets bars too.
        EXPECT_EQ(run->HasMainReinforcement(), oneFace);
        if (!oneFace) {
            model.AddGroup(CM_LIST_GIVEN_TOP, 16.0f, 4.0f, 40.0f);
            EXPECT_TRUE(run->HasMainReinforcement());
        }
    }
}

TEST(RunRecord, MaterialFactorsAndTheMaterialCheck)
{
    SectModel model(SK_SLAB);
    CBMatQvRec* material = model.run->GetMaterial();
    ASSERT_TRUE(SectModel::Type(material, BM_LONG_TERM_SHARE, 0.5f));
    // Both start at 0, so a factor that the call does not write fails the comparisons below.
    float share = 0.0f;
    float crack = 0.0f;
    ASSERT_TRUE(model.run->GetMaterialFactors(share, crack));
    EXPECT_FLOAT_EQ(share, 0.5f);
    // This factor is not typed here; 0.7 is what the material of a new document gives.
    EXPECT_FLOAT_EQ(crack, 0.7f);

    TestResponder().Reset();
    CCalcMessages messages;
    // The same message object is passed to the second check, so it must be empty here for the
    // count of one below to belong to that check.
    EXPECT_TRUE(model.run->CheckMaterials(messages));
    EXPECT_TRUE(messages.IsEmpty());
    // A light-weight concrete of 1600 kg/m3 takes at most 94 (1600/2200)^2 = 49.7.
    ASSERT_TRUE(SectModel::Type(material, BM_DENSITY, 1600.0f));
    // 55 lies above the 49.7 allowed at this density but below 94, so it is the reduction for
    // light concrete that makes the check fail.
    ASSERT_TRUE(SectModel::Type(material, BM_B_CLASS, 55.0f));
    EXPECT_FALSE(model.run->CheckMaterials(messages));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "For stor trykkfasthet for zavuda med lett tilslag.");
    // The type also holds button bits; the mask compares the icon alone.
    EXPECT_EQ(messages.Messages()[0].type & MB_ICONMASK, UINT(MB_ICONSTOP));
    // The check shows no box: its message is for the run's caller.
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST(RunRecord, TreeEntryNamesTheGeometryViewOfTheKind)
{
    for (const int kind : kSectKinds) {
        SCOPED_TRACE(kind);
        SectModel model(kind);
        const TreeEntriesOf entries(model.run);
        // The run has a single entry, and an index past it answers null.
        EXPECT_EQ(model.run->GetChangeView(1, false), nullptr);
        CQvChangeView* view = model.run->GetChangeView(0, false);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetFlags(), 2u);
        // For the arbitrary beam the six lowest bits are set; the other kinds pass no view flags.
        EXPECT_EQ(view->GetViewFlags(), kind == SK_ARBITRARY_BEAM ? 0x3Fu : 0u);
        // The second argument does not lead to another entry: the same object comes back, not a
        // new one.
        EXPECT_EQ(model.run->GetChangeView(0, true), view);
    }
}

TEST(UnmetMinimum, AShortfallIsOneRowThatKeepsTheCalculationState)
{
    SectModel model(SK_RECT_BEAM);
    CMinMangelB1Liste* list = model.run->GetUnmetMinimumList();
    ASSERT_NE(list, nullptr);
    // The list is still empty here and answers 1; the same call gives 0 once a row is in it.
    EXPECT_EQ(list->GetCalcStateVirtual(), 1);
    model.doc.SetCalcState(0x2F);
    // The span and the distance are the largest int and float. They must come back unchanged, so
    // the distance is compared exactly and not within a tolerance.
    EXPECT_EQ(list->AddShortfall(1856, 2147483647, 3.4028235e38f, 35.0f), 1);
    ASSERT_EQ(list->GetCount(), 1);
    CQvRecord* row = list->GetAt(0);
    EXPECT_EQ(row->GetInt(UM_SPAN), 2147483647);
    EXPECT_EQ(row->GetFloat(UM_DISTANCE), 3.4028235e38f);
    EXPECT_EQ(row->GetInt(UM_REQUIREMENT), 1856);
    EXPECT_EQ(row->GetFloat(UM_VALUE), 35.0f);
    EXPECT_EQ(row->GetFieldText(UM_REQUIREMENT), "Underkantarmeringen har for liten overdekning");
    // Adding a shortfall leaves the document's state as it was, unlike an edit of a capacity
    // section, which clears steps. Otherwise a calculation that reports a shortfall would undo its
    // own result.
    EXPECT_EQ(model.doc.GetCalcState(), 0x2F);
    // The document's 0x2F still contains bit 1, yet the list answers 0, so the answer follows from
    // its row and not from the state alone.
    EXPECT_EQ(list->GetCalcStateVirtual(), 0);
}

TEST(RunRecord, CheckListsOfEachKindKeepTheirCalculationSteps)
{
    // Each mask names the steps that stay valid after an edit. Of the eight bits, 0x27 drops 0xD8,
    // 0xE7 drops 0x18, 0x1F drops 0xE0 and 0xCF drops 0x30. The walls take the capacity mask of
    // slabs and beams but the crack mask of columns.
    const struct {
        int kind;
        int capacityKept;
        int crackKept;
    } cases[] = {
        {SK_SLAB, 0x27, 0x1F},         {SK_T_BEAM, 0x27, 0x1F},        {SK_RECT_COLUMN, 0xE7, 0xCF},
        {SK_ROUND_COLUMN, 0xE7, 0xCF}, {SK_DOUBLE_WALL, 0x27, 0xCF}, {SK_SINGLE_WALL, 0x27, 0xCF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SectModel model(c.kind);
        EXPECT_EQ(model.run->GetCapacityList()->GetKeptCalcState(-1), c.capacityKept);
        EXPECT_EQ(model.run->GetCrackList()->GetKeptCalcState(-1), c.crackKept);
        // An edit of a capacity section leaves only the kept steps valid.
        CQvRecordList* capacity = model.run->GetCapacityList();
        // The row is added before the state is set, so that only the edit of its field can clear
        // steps.
        CQvRecord* row = capacity->GetRecordAt(capacity->AddTail(nullptr));
        // With all eight bits set, what is left after the edit is the mask itself: for a slab 0xFF
        // and 0x27 give 0x27.
        model.doc.SetCalcState(0xFF);
        ASSERT_TRUE(SectModel::Type(row, 3, 12.0f));
        EXPECT_EQ(model.doc.GetCalcState(), c.capacityKept);
    }
    SectModel column(SK_RECT_COLUMN);
    // 0x4A is 0x40, 0x08 and 0x02. The N-M list picks out its own 0x40 and ignores the rest, while
    // the stiffness step is not among the three, so that list answers 0.
    column.doc.SetCalcState(0x4A);
    EXPECT_EQ(column.run->GetNMList()->GetCalcStateVirtual(), 0x40);
    EXPECT_EQ(column.run->GetStiffnessList()->GetCalcStateVirtual(), 0);
}
