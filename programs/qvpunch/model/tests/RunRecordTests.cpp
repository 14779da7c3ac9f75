// The run record of a punching document: a new document's records, the
// default records made once, the lists it makes by record-type id and the
// records of its own lists, the administrator of the plate, the program's
// formats of the record kinds, and the accessors of the model's parts.
#include "PunchModel.h"

#include "concrete/members/CBToveisTGQvRec.h"
#include "concrete/members/CBTArmNodvStrekk.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBGjenLinjeList.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBTArmNodvSkjaer.h"
#include "concrete/plates/CBTArmSGjRec.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/CBTArmSkjaer.h"
#include "concrete/plates/CBTArmSkjaerRec.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPLastRec.h"
#include "concrete/plates/CTGPResult.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvpunch/model/CAAStavGjen.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CBTMinArmSkGjRec.h"
#include "programs/qvpunch/model/CGjenUtsRec.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/model/PunchTypes.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <memory>

TEST(RunRecord, ANewDocumentHoldsItsDefaultRecords)
{
    PunchModel m;
    // ASSERT rather than EXPECT, because the lines below read through these pointers: a missing
    // record ends the test here instead of crashing it further down.
    ASSERT_NE(m.run->GetPrintContents(), nullptr);
    ASSERT_NE(m.run->GetMaterial(), nullptr);
    ASSERT_NE(m.run->GetSectionGeometry(), nullptr);
    ASSERT_NE(m.Plate(), nullptr);
    EXPECT_NE(dynamic_cast<CBToveisTGQvRec*>(m.run->GetSectionGeometry()), nullptr);
    // GetChildList gives the address of the list pointer, hence the dereference before GetCount.
    // The int{} conversions give the braced list one element type, which the loop needs even if
    // the ids come from different enumerations.
    for (const int typeId : {int{QP_LIST_PRINT}, int{ST_LIST_MATERIALS}, int{ST_LIST_SECTION_GEOMETRIES}, int{ST_LIST_SPANS}})
        EXPECT_EQ((*m.run->GetChildList(typeId))->GetCount(), 1) << typeId;

    // The material: bent-up bars of 16 at 45 degrees, and the cover flag.
    CKGenArmSkjRec* data = m.run->GetPunchingData();
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->GetFloat(GS_PUNCHING_DIAMETER), 16.0f);
    EXPECT_FLOAT_EQ(data->GetFloat(GS_PUNCHING_ANGLE), 45.0f);
    EXPECT_EQ(data->GetInt(GS_SINGLE_LEG), 1);
    // The field's value is the offset from the first shear type text, so the texts must keep the
    // order of the values: with 1 stored, the text at IDS_QP_SHEAR_TYPE_TEXTS + 1 is read. The
    // same 1 makes UsesStirrups false below.
    EXPECT_EQ(LoadStringText(IDS_QP_SHEAR_TYPE_TEXTS + data->GetInt(GS_SINGLE_LEG)), "Oppbøyde jern");
    EXPECT_FALSE(m.run->UsesStirrups());
    // The tolerance is half a unit of the second decimal, so a strength from about 1.795 to 1.805
    // passes.
    EXPECT_NEAR(m.run->GetMaterial()->GetFloat(BM_FTN), 1.80, 0.005);
    EXPECT_NE(m.run->GetSectionMaterial(), nullptr);

    // The plate: the material, its plate model object with the load area,
    // and a base section at 0 in both lists 113 on the section geometry.
    CBPlate* plate = m.Plate();
    // The pointers are compared, not the values: the plate has to refer to the run's own material
    // record, and a copy with equal numbers would fail.
    EXPECT_EQ(plate->GetRecordPtr(SB_MATERIAL), m.run->GetMaterial());
    EXPECT_NE(dynamic_cast<CAAStavGjen*>(plate->GetAdministrator()), nullptr);
    CStatGjenPlate* model = m.Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(plate->GetList(ST_LIST_COMPANION)->GetCount(), 1);
    EXPECT_EQ(model->GetLoadAreas()->GetCount(), 1);
    ASSERT_NE(m.LoadArea()->GetShape(), nullptr);
    // The same checks run over the plate's stations and the model's sections, because the tension
    // bars in X are read from the first list and those in Z from the second. Both base sections
    // refer to the one section geometry of the run.
    for (CQvRecordList* sections : {plate->GetStations(), model->GetSections()}) {
        ASSERT_EQ(sections->GetCount(), 1);
        auto* base = dynamic_cast<CBPlateTverr*>(sections->GetAt(0));
        ASSERT_NE(base, nullptr);
        EXPECT_FLOAT_EQ(base->GetPosition(), 0.0f);
        EXPECT_EQ(base->GetRecordPtr(TV_GEOMETRY), m.run->GetSectionGeometry());
    }
    EXPECT_EQ(model->GetDiagonalSections()->GetCount(), 0);
    EXPECT_FALSE(m.run->HasObliqueFailureLine());
}

TEST(RunRecord, DefaultRecordsAreMadeOnce)
{
    PunchModel m;
    CBPlate* plate = m.Plate();
    // The flag is cleared before the call, so that the last check, which expects 1, can tell a
    // call that sets it from one that leaves it alone.
    m.run->GetPunchingData()->SetCoverFlag(0);
    // The new document already has its default records, so this call has to find them and add
    // nothing. Appending without looking would leave 2 in the lists counted below.
    m.run->CreateDefaultRecords();
    for (const int typeId : {int{QP_LIST_PRINT}, int{ST_LIST_MATERIALS}, int{ST_LIST_SECTION_GEOMETRIES}, int{ST_LIST_SPANS}})
        EXPECT_EQ((*m.run->GetChildList(typeId))->GetCount(), 1) << typeId;
    // A count of 1 would also fit a plate that was removed and made anew; the same pointer shows
    // that the first one was kept, and with it the references other records hold to it.
    EXPECT_EQ(m.Plate(), plate);
    EXPECT_EQ(plate->GetList(ST_LIST_COMPANION)->GetCount(), 1);
    EXPECT_EQ(m.Model()->GetLoadAreas()->GetCount(), 1);
    EXPECT_EQ(plate->GetStations()->GetCount(), 1);
    EXPECT_EQ(m.Model()->GetSections()->GetCount(), 1);
    // Only the cover flag is set again.
    EXPECT_EQ(m.run->GetPunchingData()->GetSlabFlag(), 1);
}

TEST(RunRecord, TheListFactoryMakesTheCatalogue)
{
    PunchModel m;
    // The ids are plain numbers, so renumbering a constant together with the factory still fails
    // here. The ids without a list lie among the known ones, such as 115 after 114 and 1012
    // between 1011 and 1013, so a factory that answered a whole range would fail too.
    const struct {
        int typeId;
        const char* listClass; // null: no list
    } catalogue[] = {
        {111, "CQvRecordList"},     {112, "CQvRecordList"},      {113, "CQvRecordList"},
        {114, "CQvRecordList"},     {146, "CQvRecordList"},      {156, "CQvRecordList"},
        {242, "CQvRecordList"},     {251, "CBTArmNodvStrekk"},   {252, "CBTArmNodvStrekk"},
        {254, "CBTArmSGjenList"},   {255, "CBTArmSGjenList"},    {261, "CQvRecordList"},
        {310, "CBGjenLinjeList"},   {311, "CBGjenLinjeList"},    {312, "CbGjenUtsparList"},
        {314, "CQvRecordList"},     {315, "CTGjenSnittList"},    {317, "CBTArmNodvSkjaer"},
        {318, "CBTArmSkjaer"},      {320, "CQvRecordList"},      {322, "CBGjenLinjeList"},
        {323, "CBGjenLinjeList"},   {324, "CQvRecordList"},      {325, "CQvRecordList"},
        {334, "CQvRecordList"},     {338, "CQvRecordList"},      {1011, "CQvRecordList"},
        {1013, "CQvRecordList"},    {1014, "CQvRecordList"},     {1015, "CQvRecordList"},
        {1016, "CQvRecordList"},    {1017, "CQvRecordList"},     {1018, "CQvRecordList"},
        {0, nullptr},               {115, nullptr},              {135, nullptr},
        {253, nullptr},             {319, nullptr},              {321, nullptr},
        {1012, nullptr},            {1019, nullptr},
    };
    for (const auto& entry : catalogue) {
        // CreateList hands the new list to its caller, so the pointer takes it over and deletes it
        // at the end of each turn, also when the turn is left early by continue or a failed
        // ASSERT.
        const std::unique_ptr<CQvRecordList> list(m.run->CreateList(entry.typeId));
        if (!entry.listClass) {
            EXPECT_EQ(list, nullptr) << entry.typeId;
            continue;
        }
        ASSERT_NE(list, nullptr) << entry.typeId;
        // The class name is compared instead of using dynamic_cast, since a cast to CQvRecordList
        // would also accept a list class derived from it. For 111 the name has to be exactly
        // CQvRecordList, for 254 exactly CBTArmSGjenList.
        EXPECT_STREQ(list->GetRuntimeClass()->m_lpszClassName, entry.listClass) << entry.typeId;
    }
    // The temporary owner lives until the whole comparison is done, so the cast pointer is still
    // valid when it is checked, and the administrator is deleted right after.
    EXPECT_NE(dynamic_cast<CAAStavGjen*>(std::unique_ptr<CAppAdministrator>(m.run->CreateAdministrator(111)).get()),
              nullptr);
    EXPECT_EQ(std::unique_ptr<CAppAdministrator>(m.run->CreateAdministrator(113)), nullptr);
}

TEST(RunRecord, TheRecordsOfTheModelsLists)
{
    PunchModel m;
    // Makes one record the way its owner would for the given list, and returns its class name. A
    // null list and a null record both give "none", so a wrong row fails with a readable text. The
    // name is copied into a CString before the record is deleted on return.
    const auto made = [](CQvRecord* owner, int typeId) {
        CQvRecordList* list = *owner->GetChildList(typeId);
        std::unique_ptr<CQvRecord> record(list ? owner->CreateChild(list, -1, -1) : nullptr);
        return record ? CString(record->GetRuntimeClass()->m_lpszClassName) : CString("none");
    };
    // The owners are the live records of the new document, reached from the run through the
    // material, the plate, its model and the load area. The summary, shear and side lists share
    // one record class whatever the direction; the list of the minimum has its own.
    const struct {
        CQvRecord* owner;
        int typeId;
        const char* recordClass;
    } cases[] = {
        {m.run, QP_LIST_PRINT, "CGjenUtsRec"},
        {m.run, ST_LIST_MATERIALS, "CBMatGjenRec"},
        {m.run, ST_LIST_SECTION_GEOMETRIES, "CBToveisTGQvRec"},
        {m.run, ST_LIST_SPANS, "CBPlate"},
        {m.run->GetMaterial(), CM_LIST_REINFORCEMENT_DATA, "CKGenArmSkjRec"},
        {m.Plate(), ST_LIST_COMPANION, "CStatGjenPlate"},
        {m.Plate(), ST_LIST_STATIONS, "CBPlateTverr"},
        {m.Model(), CP_LIST_LOAD_AREAS, "CQvLastflateRec"},
        {m.Model(), ST_LIST_STATIONS, "CBPlateTverr"},
        {m.Model(), CP_LIST_DIAGONAL_SECTIONS, "CBPlateTverr"},
        {m.Model(), CP_LIST_PUNCHING_SUMMARY, "CBTArmSkGjRec"},
        {m.Model(), QP_LIST_SHEAR_Z, "CBTArmSkGjRec"},
        {m.Model(), QP_LIST_SHEAR_OBLIQUE, "CBTArmSkGjRec"},
        {m.Model(), QP_LIST_SIDES_X, "CBTArmSkGjRec"},
        {m.Model(), QP_LIST_SIDES_Z, "CBTArmSkGjRec"},
        {m.Model(), QP_LIST_SIDES_OBLIQUE, "CBTArmSkGjRec"},
        {m.Model(), QP_LIST_MINIMUM, "CBTMinArmSkGjRec"},
        {m.run->GetBaseSection(QP_KIND_X), CM_LIST_GIVEN_TOP, "CBTArmSGjRec"},
        {m.LoadArea(), CP_LIST_LOADS, "CTGPLastRec"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(made(c.owner, c.typeId), c.recordClass) << c.typeId;
    // The plate keeps the sections and its model of the lists of a bar.
    EXPECT_EQ(*m.Plate()->GetChildList(ST_LIST_SEGMENTS), nullptr);
    // The model's own lists in the order of the file, after the base's.
    const int order[] = {CP_LIST_LOAD_AREAS, ST_LIST_STATIONS, CP_LIST_DIAGONAL_SECTIONS, CP_LIST_PUNCHING_SUMMARY,
                         QP_LIST_SHEAR_Z, QP_LIST_SHEAR_OBLIQUE, QP_LIST_SIDES_X, QP_LIST_SIDES_Z,
                         QP_LIST_SIDES_OBLIQUE, QP_LIST_MINIMUM};
    // Goes from the id to the list and back from the list to the id. If two ids shared one list,
    // the way back could give just one of them, and the other would fail.
    for (const int typeId : order) {
        CQvRecordList* list = *m.Model()->GetChildList(typeId);
        ASSERT_NE(list, nullptr) << typeId;
        EXPECT_EQ(m.Model()->GetChildListType(list), typeId);
    }
}

TEST(RunRecord, TheProgramsFormatsAndLimits)
{
    PunchModel m;
    // The bars and the load are put in before their records are fetched, because the tables below
    // keep plain pointers to them and GetAt(0) needs a first row.
    m.SetBars(QP_KIND_X, 16.0f, 150.0f, 25.0f);
    CQvRecord* shape = m.LoadArea()->GetShape();
    CQvRecord* group = m.run->GetTensionReinforcement(QP_KIND_X)->GetAt(0);
    CQvRecord* load = m.AddLoad(0.0f);
    CQvRecord* data = m.run->GetPunchingData();
    CStatGjenPlate* model = m.Model();
    // The limits a typed value is held to.
    const struct {
        CQvRecord* record;
        int fieldId;
        float value;
        bool taken;
    } limits[] = {
        {model, SP_LEFT, 10.0f, false},   {model, SP_LEFT, 0.0f, true},      {model, SP_LEFT, -100000.0f, true},
        {model, SP_TOP, 1.0f, false},     {model, SP_TOP, -500.0f, true},    {model, SP_RIGHT, -1.0f, false},
        {model, SP_RIGHT, 500.0f, true},  {model, SP_BOTTOM, -1.0f, false},  {model, SP_BOTTOM, 100000.0f, true},
        {data, GS_PUNCHING_ANGLE, 9.5f, false}, {data, GS_PUNCHING_ANGLE, 10.0f, true},
        {data, GS_PUNCHING_ANGLE, 90.0f, true}, {data, GS_PUNCHING_ANGLE, 90.5f, false},
        {data, GS_PUNCHING_DIAMETER, 2.0f, false}, {data, GS_PUNCHING_DIAMETER, 3.0f, true},
        {data, GS_PUNCHING_DIAMETER, 55.0f, true}, {data, GS_PUNCHING_DIAMETER, 56.0f, false},
        {shape, GF_LENGTH, -1.0f, false}, {shape, GF_LENGTH, 10000.0f, true}, {shape, GF_LENGTH, 10001.0f, false},
        {group, BA_DIAMETER, 41.0f, false}, {group, BA_COVER, 14.0f, false}, {group, BA_SPACING, 1001.0f, false},
        {group, PB_SMALLEST_SPACING, 49.0f, false}, {group, PB_SMALLEST_SPACING, 50.0f, true},
        {load, PL_FORCE, 100001.0f, false}, {load, PL_FORCE, -100000.0f, true},
        {load, PL_DISTRIBUTED, -10001.0f, false}, {load, PL_DISTRIBUTED, -10000.0f, true},
    };
    for (const auto& l : limits) {
        SCOPED_TRACE(testing::Message() << l.record->GetRuntimeClass()->m_lpszClassName << " " << l.fieldId << " "
                                        << l.value);
        // The value goes to the field's column info and not into the record, so the rows don't
        // depend on their order and the defaults stay in place for the check after the loop.
        EXPECT_EQ(l.record->GetRecordInfo()->GetColInfo(l.fieldId)->IsFloatValid(l.value), l.taken);
    }
    // The concrete records refuse a value typed outside them.
    PunchModel::Type(data, GS_PUNCHING_ANGLE, 5.0f);
    // 5 lies below the lowest angle of 10. The default of 45 has to remain: the value is neither
    // stored nor moved up to the limit.
    EXPECT_FLOAT_EQ(data->GetFloat(GS_PUNCHING_ANGLE), 45.0f);
    // Formats, masks and flags of the results and choices.
    CBTArmSkGjRec summary;
    // A record made on the stack stands in no list of the document, so it is given its document by
    // hand. The model m is declared earlier and so is destroyed after both records.
    summary.SetDocument(&m.doc);
    CBTMinArmSkGjRec minimum;
    minimum.SetDocument(&m.doc);
    // The flags are compared as a whole, so one extra bit fails as well: 0x1F of the punching
    // angle and 0x1B of the bar diameter differ in the bit 0x04 alone. The mask is 1 for the
    // result records and 0 for the fields of the typed ones.
    const struct {
        CQvRecord* record;
        int fieldId;
        WORD flags;
        WORD mask;
        const char* format;
    } declared[] = {
        {shape, GF_KIND, 0x181, 0, "%s"},
        {shape, GF_X, 0x19, 0, "%.0f"},
        {group, BA_DIAMETER, 0x1B, 0, "%.1f"},
        {group, PB_SMALLEST_SPACING, 0x1B, 0, "%.0f"},
        {load, PL_DISTRIBUTED, 0x19, 0, "%.1f"},
        {data, GS_PUNCHING_ANGLE, 0x1F, 0, "%.1f"},
        {data, GS_SINGLE_LEG, 0x81, 0, "%s"},
        {model, SP_HAS_LEFT, 0x01, 0, nullptr},
        {model, SP_LEFT, 0x1D, 0, "%.0f"},
        {&summary, PS_UTILISATION, 0x420, 1, "%.2f"},
        {&summary, PS_COUNT, 0, 1, "%i"},
        {&summary, PS_SIDE_LENGTH, 0, 1, "%.0f"},
        {&summary, PS_NAME, 0, 1, nullptr},
        {&minimum, MG_DIRECTION, 0, 1, nullptr},
        {&minimum, MG_MIN_SHEAR_AREA, 0, 1, "%.0f"},
    };
    for (const auto& d : declared) {
        SCOPED_TRACE(testing::Message() << d.record->GetRuntimeClass()->m_lpszClassName << " " << d.fieldId);
        const CQvColInfo* info = d.record->GetRecordInfo()->GetColInfo(d.fieldId);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetFlags(), d.flags);
        EXPECT_EQ(info->GetCalcMask(), d.mask);
        // A null format in the table means that the format is left unchecked for that field, not
        // that the field must have none.
        if (d.format) {
            EXPECT_EQ(info->GetDisplayFormat(), d.format);
        }
    }
}

TEST(RunRecord, TheAccessorsOfTheKinds)
{
    PunchModel m;
    // A 0 in the shear or sides column stands for no list, and the run has to answer null for that
    // kind, as for 1 and 2. Kind 0 takes its shear reinforcement from the punching summary list.
    const struct {
        int kind;
        int shear;
        int sides;
    } kinds[] = {{0, CP_LIST_PUNCHING_SUMMARY, QP_LIST_SIDES_X},
                 {3, QP_LIST_SHEAR_Z, QP_LIST_SIDES_Z},
                 {4, QP_LIST_SHEAR_OBLIQUE, QP_LIST_SIDES_OBLIQUE},
                 {1, 0, 0},
                 {2, 0, 0}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        CQvRecordList* shear = m.run->GetShearReinforcement(k.kind);
        CQvRecordList* sides = m.run->GetShearCapacities(k.kind);
        EXPECT_EQ(shear, k.shear ? *m.Model()->GetChildList(k.shear) : nullptr);
        EXPECT_EQ(sides, k.sides ? *m.Model()->GetChildList(k.sides) : nullptr);
        // The way back is asked just where there is a list: a null list gives 0, which would not
        // match the kinds 1 and 2.
        if (shear) {
            EXPECT_EQ(m.run->GetShearReinforcementKind(shear), k.kind);
        }
    }
    // 0 is the answer for the list of kind 0, for a list that is no shear reinforcement and for
    // null alike, so a caller that must tell these apart has to look at the list itself.
    EXPECT_EQ(m.run->GetShearReinforcementKind(m.run->GetMinimumReinforcement()), 0);
    EXPECT_EQ(m.run->GetShearReinforcementKind(nullptr), 0);
    EXPECT_EQ(m.run->GetMinimumReinforcement(), *m.Model()->GetChildList(QP_LIST_MINIMUM));
    EXPECT_EQ(m.run->GetOpenings(), m.Plate()->GetOpenings());
    EXPECT_EQ(m.run->GetLoads(), m.LoadArea()->GetLoads());
    // The index [0] reads the list pointer at the returned address, as the dereference does
    // elsewhere. X comes from the plate's first station and Z from the model's first section, so
    // bars put in one direction don't show up in the other.
    EXPECT_EQ(m.run->GetTensionReinforcement(QP_KIND_X), m.Plate()->GetStations()->GetAt(0)->GetChildList(255)[0]);
    EXPECT_EQ(m.run->GetTensionReinforcement(QP_KIND_Z), m.Model()->GetSections()->GetAt(0)->GetChildList(255)[0]);
    EXPECT_NE(m.run->GetTensionReinforcement(QP_KIND_X), m.run->GetTensionReinforcement(QP_KIND_Z));
    // Stirrups are type 0 of the punching reinforcement.
    m.run->GetPunchingData()->PutInt(0, GS_SINGLE_LEG);
    EXPECT_TRUE(m.run->UsesStirrups());
    // A plate model without its load area has no loads.
    m.Model()->GetLoadAreas()->RemoveAll();
    EXPECT_EQ(m.run->GetLoads(), nullptr);
}
