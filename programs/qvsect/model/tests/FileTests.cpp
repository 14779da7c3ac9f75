// Section models in their files (data version 622): each kind stored, read
// and stored again byte for byte; and the older formats: the lists read
// list by list, the lists an older file does not hold, the renewal of the
// general reinforcement data, and the data passed on to them after reading.
#include "SectModel.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsect/model/CBMatB1Rec.h"
#include "programs/qvsect/model/CBetBerRec.h"
#include "programs/qvsect/model/CKGenArmB1Rec.h"
#include "programs/qvsect/model/CKGenArmTBjeB1Rec.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectTypes.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

namespace {

// Adds a row and returns the record found at its position, so callers need not know the record
// class. A missing list or a failed insertion gives null.
CQvRecord* Append(CQvRecordList* list)
{
    const POSITION pos = list ? list->AddTail(nullptr) : nullptr;
    return pos ? list->GetRecordAt(pos) : nullptr;
}

// What the user types into a model of the kind: the geometry, the groups,
// the stirrups, a capacity and a crack section.
void TypeModel(CZavudaa1QvRec* run, int kind)
{
    // The lists are looked up by type id, because which of them are filled depends on the kind.
    const auto list = [run](int typeId) { return run->GetSectionList(typeId); };
    // The argument count has two meanings: a bar spacing for kinds that count by spacing,
    // otherwise a number of bars, which is cut to an integer.
    const auto typeGroup = [&](int typeId, float diameter, float count, float cover) {
        CQvRecord* group = Append(list(typeId));
        // The assertion returns from the lambda only; TypeModel carries on with the next group.
        ASSERT_NE(group, nullptr);
        SectModel::Type(group, BA_DIAMETER, diameter);
        if (CountsBySpacing(kind))
            SectModel::Type(group, BA_SPACING, count);
        else
            SectModel::TypeInt(group, BA_BARS, static_cast<int>(count));
        SectModel::Type(group, BA_COVER, cover);
    };
    CQvRecord* geometry = run->GetGeometry();
    // This kind gets its shape from corner points, here a rectangle of 300 x 500, where the other
    // kinds get a number in field 10.
    if (kind == SK_ARBITRARY_BEAM) {
        auto* polygon = static_cast<CBVBjeTGQvRec*>(geometry);
        for (const auto& [z, y] : {std::pair{0.0f, 0.0f}, {300.0f, 0.0f}, {300.0f, 500.0f}, {0.0f, 500.0f}}) {
            CQvRecord* corner = Append(polygon->GetPoints());
            SectModel::Type(corner, PT_Z, z);
            SectModel::Type(corner, PT_Y, y);
        }
        SectModel::Type(geometry, VT_WIDTH, 300.0f);
    } else if (kind != SK_SLAB) {
        SectModel::Type(geometry, 10, kind == SK_SINGLE_WALL ? 250.0f : 320.0f);
    } else {
        SectModel::Type(geometry, 10, 220.0f);
    }
    if (HasStirrups(kind)) {
        // The stirrup is expected to exist already in a new model of these kinds, so it is changed
        // in place and not appended.
        CQvRecord* stirrup = list(CM_LIST_GIVEN_STIRRUPS)->GetAt(0);
        SectModel::Type(stirrup, BQ_DIAMETER, 12.0f);
        SectModel::Type(stirrup, BQ_COVER, 30.0f);
        SectModel::Type(stirrup, BQ_SPACING, 200.0f);
    }
    // The round column keeps its bars in one list of its own, without a bottom and a top.
    if (kind == SK_ROUND_COLUMN) {
        typeGroup(CP_LIST_GIVEN_BARS, 20.0f, 8.0f, 45.0f);
    } else {
        // Two bottom groups with different diameters and covers let a test notice lost or swapped
        // rows, and tell whether the first or the second group was used.
        typeGroup(CM_LIST_GIVEN_BOTTOM, 20.0f, CountsBySpacing(kind) ? 150.0f : 4.0f, 50.0f);
        typeGroup(CM_LIST_GIVEN_BOTTOM, 16.0f, CountsBySpacing(kind) ? 300.0f : 2.0f, 70.0f);
        if (kind != SK_SINGLE_WALL)
            typeGroup(CM_LIST_GIVEN_TOP, 16.0f, CountsBySpacing(kind) ? 200.0f : 2.0f, 48.0f);
    }
    if (kind == SK_T_BEAM)
        typeGroup(CM_LIST_GIVEN_FLANGE, 10.0f, 6.0f, 35.0f);
    CQvRecord* capacity = Append(list(ST_LIST_CAPACITY_SECTIONS));
    SectModel::Type(capacity, 3, 85.0f);
    // The field for the value -120 depends on the kind: 4 for columns and walls, 7 for the rest.
    SectModel::Type(capacity, IsColumnKind(kind) || IsWallKind(kind) ? 4 : 7, -120.0f);
    CQvRecord* crack = Append(list(ST_LIST_CRACK_SECTIONS));
    SectModel::Type(crack, 3, 40.0f);
    SectModel::Type(run->GetMember(), SB_LENGTH, 3200.0f);
    SectModel::Type(run->GetMaterial(), BM_B_CLASS, 45.0f);
}

// Values that the reopened model must show as the saved one did.
std::vector<float> ValuesOf(CZavudaa1QvRec* run)
{
    // The order of the values is fixed, so two models of the same kind can be compared as whole
    // vectors. A face without a list adds nothing, and a lost group makes the vector shorter.
    std::vector<float> values;
    for (const int face : {0, 1}) {
        if (const CQvRecordList* groups = run->GetMainReinforcementList(face)) {
            for (int i = 0; i < groups->GetCount(); ++i) {
                for (const int id : {BA_DIAMETER, BA_COVER, BA_SPACING})
                    values.push_back(groups->GetAt(i)->GetFloat(id));
                values.push_back(static_cast<float>(groups->GetAt(i)->GetInt(BA_BARS)));
            }
        }
    }
    const CKGenArmQvRec* data = run->GetGeneralReinforcement();
    // Walks the fields by id, which requires the ids from GA_BOTTOM_DIAMETER to GA_SIDE_COVER to
    // be consecutive.
    for (int id = GA_BOTTOM_DIAMETER; id <= GA_SIDE_COVER; ++id)
        values.push_back(data->GetFloat(id));
    values.push_back(static_cast<float>(data->GetSlabFlag()));
    // TypeModel enters neither the area nor BM_FTK, so these two cover values that the records
    // hold beyond the typed ones.
    values.push_back(run->GetGeometry()->GetFloat(TG_AREA));
    values.push_back(run->GetMaterial()->GetFloat(BM_FTK));
    values.push_back(run->GetCapacityList()->GetAt(0)->GetFloat(3));
    values.push_back(run->GetMember()->GetFloat(SB_LENGTH));
    return values;
}

} // namespace

TEST(SectFile, EachKindIsStoredReadAndStoredToTheSameBytes)
{
    for (const int kind : kSectKinds) {
        SCOPED_TRACE(kind);
        SectModel model(kind);
        TypeModel(model.run, kind);
        const std::vector<float> typed = ValuesOf(model.run);
        const std::vector<BYTE> first = StoreModel(model);

        // Boxes from building the model are dropped first, so that the next check concerns the
        // reading alone.
        TestResponder().Reset();
        ReadSectModel again(first);
        EXPECT_TRUE(TestResponder().Shown().empty());
        EXPECT_EQ(again.run->GetKind(), kind);
        EXPECT_EQ(ValuesOf(again.run), typed);
        // Compares pointers: after reading, the cross section must refer to the run's own geometry
        // record and not to a copy with equal values.
        EXPECT_EQ(again.run->GetCrossSection()->GetGeometry(), again.run->GetGeometry());
        EXPECT_TRUE(StoreModel(again) == first);
    }
}

// No old file is read here. The data version is set on a live model, and the records are asked how
// they would treat a file of that version. The pairs 612/613 and 616/617 stand on either side of
// the versions where the answers change.
TEST(SectFileVersions, OlderFilesAreAskedListByListAndLackTheNewerLists)
{
    SectModel model(SK_RECT_BEAM);
    CZavudaa1QvRec* run = model.run;
    // GetChildList returns the address of the list pointer, hence the dereference.
    CQvRecordList* unmet = *run->GetChildList(QS_LIST_UNMET_MINIMUM);
    CQvRecord* geometry = run->GetGeometry();
    CQvRecordList* beamMinimum = *geometry->GetChildList(CM_LIST_BEAM_MINIMUM);
    CQvRecordList* stirrupMinimum = *geometry->GetChildList(CM_LIST_STIRRUP_MINIMUM);
    const struct {
        int version;
        int runAnswer;
        bool listwise;
        bool unmetInFile;
        bool beamMinimaInFile;
    } cases[] = {
        {612, 1, true, false, false}, {613, 1, true, false, true}, {616, 1, true, false, true},
        {617, 1, false, true, true},  {622, 1, false, true, true}, {623, 0, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        model.doc.m_nDataVersion = c.version;
        int flags = 0;
        EXPECT_EQ(run->GetFileFormatFlags(flags), c.runAnswer);
        // The flags are judged only when the record answered with 1; version 623 is answered with
        // 0.
        if (c.runAnswer) {
            EXPECT_EQ((flags & QS_FILE_ASK_LISTS) != 0, c.listwise);
        }
        EXPECT_EQ(run->IsMemberInFile(unmet), c.unmetInFile);
        EXPECT_TRUE(run->IsMemberInFile(*run->GetChildList(ST_LIST_MATERIALS)));
        EXPECT_EQ(geometry->IsMemberInFile(beamMinimum), c.beamMinimaInFile);
        EXPECT_EQ(geometry->IsMemberInFile(stirrupMinimum), c.beamMinimaInFile);
        int geometryFlags = 0;
        // The geometry may decline to give flags; if it does give them below 613, they must ask
        // list by list.
        if (geometry->GetFileFormatFlags(geometryFlags) && c.version < 613) {
            EXPECT_NE(geometryFlags & QS_FILE_ASK_LISTS, 0);
        }
    }
}

// The version limit depends on the kind: the T-beam's data are renewed at 612 but no longer at
// 613, the slab's at 611 but no longer at 612. A record that is not renewed must remain the very
// same object.
TEST(SectFileVersions, OldGeneralReinforcementDataAreRenewedWithTheirValues)
{
    const struct {
        int kind;
        int version;
        bool renewed;
    } cases[] = {{SK_T_BEAM, 612, true}, {SK_T_BEAM, 613, false}, {SK_SLAB, 611, true},
                 {SK_SLAB, 612, false},  {SK_RECT_BEAM, 611, true}};
    for (const auto& c : cases) {
        // Kind and version share one number in the trace; kind 3 at version 612 would read 3612.
        SCOPED_TRACE(c.kind * 1000 + c.version);
        SectModel model(c.kind);
        CBMatQvRec* material = model.run->GetMaterial();
        CQvRecordList* list = material->GetReinforcementDataList();
        // The data as an older file holds them: the library's plain record.
        auto* old = new CKGenArmQvRec;
        CQvRecord* current = list->GetAt(0);
        {
            // With undo suspended the swap leaves no step behind, which the undo count of 0 at the
            // end depends on.
            CQvUndoSuspend suspend(model.doc.GetUndoList());
            list->ReplaceRecord(current, old, -1, -1, -1);
        }
        // ReplaceRecord only takes the record out of the list; deleting it is left to the test,
        // while the list now holds the new one.
        delete current;
        // (The stirrup diameter is the section's stirrup's, which a
        // document that was read passes on.)
        const float stored[] = {25.0f, 20.0f, c.kind == SK_SLAB ? 0.0f : 10.0f, 70.0f, 66.0f, 62.0f};
        // The field id is also the index into the array, so its six values must stand in id order.
        // They all differ, so a value copied to the wrong field is noticed.
        for (int id = GA_BOTTOM_DIAMETER; id <= GA_SIDE_COVER; ++id)
            old->PutFloat(stored[id], id);

        model.doc.m_nDataVersion = c.version;
        {
            // Links are resolved inside an opening operation, as when a document is read; the
            // renewal is expected to happen during this call.
            CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
            model.run->ResolveLinks("");
        }
        // The data are fetched anew, since the record put in above may have been replaced. From
        // here on, the old pointer is only compared in the renewed cases.
        CKGenArmQvRec* data = model.run->GetGeneralReinforcement();
        ASSERT_NE(data, nullptr);
        if (!c.renewed) {
            EXPECT_EQ(data, old);
            continue;
        }
        EXPECT_NE(data, old);
        const CRuntimeClass* renewedClass =
            c.kind == SK_T_BEAM ? RUNTIME_CLASS(CKGenArmTBjeB1Rec) : RUNTIME_CLASS(CKGenArmB1Rec);
        EXPECT_EQ(data->GetRuntimeClass(), renewedClass);
        // The test never sets this flag on the plain record, so the slab's 1 has to come with the
        // renewed one.
        EXPECT_EQ(data->GetSlabFlag(), c.kind == SK_SLAB ? 1 : 0);
        for (int id = GA_BOTTOM_DIAMETER; id <= GA_SIDE_COVER; ++id)
            EXPECT_EQ(data->GetFloat(id), stored[id]) << id;
        EXPECT_EQ(model.doc.GetUndoList()->GetUndoCount(), 0);
    }
}

// The three kinds cover stirrups with two faces, stirrups with a single bar list, and no stirrups
// at all.
TEST(SectFileVersions, FirstGroupsAndStirrupPassTheirDataOnWhenRead)
{
    for (const int kind : {SK_RECT_BEAM, SK_ROUND_COLUMN, SK_SLAB}) {
        SCOPED_TRACE(kind);
        SectModel model(kind);
        TypeModel(model.run, kind);
        // The stored data disagree with the reinforcement.
        CKGenArmQvRec* data = model.run->GetGeneralReinforcement();
        // The 8 serves as a marker: no bar, stirrup or cover typed above has that value, so a
        // field still at 8 after reading was not passed on.
        for (int id = GA_BOTTOM_DIAMETER; id <= GA_SIDE_COVER; ++id)
            data->PutFloat(8.0f, id);
        ReadSectModel read(StoreModel(model));
        const CKGenArmQvRec* passed = read.run->GetGeneralReinforcement();
        ASSERT_NE(passed, nullptr);
        // The diameter is that of the first bottom group, 20, and not the 16 of the second.
        EXPECT_EQ(passed->GetFloat(GA_BOTTOM_DIAMETER), 20.0f);
        // The round column has no top group, so its top diameter keeps the marker.
        EXPECT_EQ(passed->GetFloat(GA_TOP_DIAMETER), kind == SK_ROUND_COLUMN ? 8.0f : 16.0f);
        EXPECT_EQ(passed->GetFloat(GA_STIRRUP_DIAMETER), HasStirrups(kind) ? 12.0f : 8.0f);
        if (HasStirrups(kind)) {
            // Stirrup 12 at 30: the covers rise to 42, then the groups' where larger.
            EXPECT_EQ(passed->GetFloat(GA_SIDE_COVER), 42.0f);
            // The larger cover wins. At the bottom of the beam 30 + 12 = 42 gives way to the
            // group's 50, in the round column to 45. At the top 48 replaces 42 in the beam, while
            // the round column stays at 42.
            EXPECT_EQ(passed->GetFloat(GA_BOTTOM_COVER), kind == SK_ROUND_COLUMN ? 45.0f : 50.0f);
            EXPECT_EQ(passed->GetFloat(GA_TOP_COVER), kind == SK_ROUND_COLUMN ? 42.0f : 48.0f);
        } else {
            EXPECT_EQ(passed->GetFloat(GA_BOTTOM_COVER), 50.0f);
            EXPECT_EQ(passed->GetFloat(GA_TOP_COVER), 48.0f);
            // Without stirrups nothing supplies a side cover, so the stored 8 remains.
            EXPECT_EQ(passed->GetFloat(GA_SIDE_COVER), 8.0f);
        }
    }
}

// Moves one model through versions 519, 616 and 617, and asks at each which fields a file of that
// version holds.
TEST(SectFileVersions, OptionsAndPrintContentsOfOlderFiles)
{
    SectModel model(SK_RECT_BEAM);
    CBetBerRec* options = model.run->GetOptions();
    CQvRecord* print = model.run->GetPrintContents();
    model.doc.m_nDataVersion = 519;
    EXPECT_FALSE(options->IsFieldInFile(BB_MODE));
    EXPECT_FALSE(print->IsFieldInFile(5));
    EXPECT_FALSE(print->IsFieldInFile(14));
    options->PutBool(0, BB_REQUIRED);
    // A file of version 519 holds no mode, so the reset has to settle it; with the design step off
    // it must end as 1, a check of the given bars.
    options->ResetState(true);
    EXPECT_EQ(options->GetInt(BB_MODE), 1);
    model.doc.m_nDataVersion = 616;
    EXPECT_TRUE(options->IsFieldInFile(BB_MODE));
    EXPECT_TRUE(print->IsFieldInFile(5));
    EXPECT_FALSE(print->IsFieldInFile(14));
    int flags = 0;
    EXPECT_EQ(print->GetFileFormatFlags(flags), 1);
    // At 616 the print contents must ask field by field, because field 5 is in the file while
    // field 14 comes only with 617.
    EXPECT_NE(flags & QV_FILE_ASK_FIELDS, 0);
    model.doc.m_nDataVersion = 617;
    EXPECT_TRUE(print->IsFieldInFile(14));
}
