// Geotechnics models in their files (data version 622): each model stored,
// read and stored again byte for byte, the footing's punching records with
// their six values; and the older data versions: the lists and fields they
// lack.
#include "SoilModel.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvProgram.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CAATverrGeo.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CBTArmSkGeoRec.h"
#include "programs/qvsoil/model/CGJordBakRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CGeoEndKreftRec.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CGeotekUtsRec.h"
#include "programs/qvsoil/model/CKnuteOpplGeoElem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CLastSnittGeoRec.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/GeoLoadKinds.h"
#include "programs/qvsoil/model/CGStotteProblem.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>


namespace {

// The list creates the record itself when it is given a null pointer. The answer is null if there
// is no list or nothing was added.
CQvRecord* Append(CQvRecordList* list)
{
    const POSITION pos = list ? list->AddTail(nullptr) : nullptr;
    return pos ? list->GetRecordAt(pos) : nullptr;
}

// What the user gives a model: soil values, a material value, a load case
// with its loads, a combination with a term, and a member of the bar model
// with a section, calculated.
void TypeModel(CQvGeotekKjor* run)
{
    CGeotekProblem* problem = run->GetProblem();
    // GetChildList answers the address of the list pointer, hence the dereference. The type id
    // must be one that the problem has a list for.
    const auto list = [&](int typeId) { return *problem->GetChildList(typeId); };
    CQvRecord* soil = run->GetSoilRecord(-1);
    SoilModel::Type(soil, GJ_UNIT_WEIGHT, 18.5f);
    SoilModel::Type(soil, GJ_MATERIAL_FACTOR, 1.3f);
    SoilModel::Type(run->GetMaterial(), BM_FSK, 450.0f);
    auto* loadCase = static_cast<CLastGeoRec*>(Append(list(ST_LIST_LOAD_CASES)));
    loadCase->SetString("Vind", kTyped, nullptr, LCF_NAME);
    SoilModel::Type(loadCase, LG_N, 120.0f);
    SoilModel::Type(loadCase, LG_M, -15.0f);
    auto* combination = static_cast<CKombGeoRec*>(Append(list(ST_LIST_COMBINATIONS)));
    combination->SetInt(GT_COMBINATION_STABILITY, kTyped, nullptr, KB_KIND);
    CQvRecord* term = Append(combination->GetEntries());
    // The term points to the load case instead of copying it, so reading the file must connect the
    // term to the load case that was read. ValuesOf checks this link.
    term->SetRecordPtr(loadCase, kTyped, nullptr, EK_LOAD_CASE);
    SoilModel::Type(term, EK_MAX_FACTOR, 1.5f);
    // Both nodes must exist before the member that refers to them, and the end node must have its
    // place before the length is computed from the two.
    auto* start = static_cast<CKnuteOpplGeoElem*>(Append(list(ST_LIST_NODES)));
    auto* end = static_cast<CKnuteOpplGeoElem*>(Append(list(ST_LIST_NODES)));
    start->PutInt(6, KG_SUPPORT);
    end->PutFloat(2500.0f, KN_X);
    auto* member = static_cast<CStavQvElem*>(Append(list(ST_LIST_SPANS)));
    member->PutRecordPtr(start, SB_START_NODE);
    member->PutRecordPtr(end, SB_END_NODE);
    member->ComputeLengthFromNodes();
    auto* section = static_cast<CQvTverrElem*>(Append(member->GetStations()));
    section->PutFloat(1000.0f, TV_POSITION);
    // Uses the model's first geometry, so the problem must already have one when this function is
    // called.
    section->PutRecordPtr(problem->GetGeometries()->GetAt(0), TV_GEOMETRY);
    // The load has to be on the member before the results are computed. The end forces come next
    // and the section forces last, and ValuesOf later reads one value from both.
    loadCase->AddLoad(GT_LOAD_UNIFORM, member, GT_DIRECTION_Y, GT_AXES_MEMBER, 0, 0, 8.0f, 0);
    loadCase->ComputeEndForces();
    loadCase->ComputeSections();
    // The answer is ignored, as the call is made for what it does to the model. ValuesOf includes
    // the count of calculated cases.
    problem->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, false);
}

// The values a reopened model must show as the saved one did.
std::vector<float> ValuesOf(CQvGeotekKjor* run)
{
    CGeotekProblem* problem = run->GetProblem();
    // The order of the values is fixed, because the storing test picks one of them by its index.
    std::vector<float> values = {run->GetSoilRecord(-1)->GetFloat(GJ_UNIT_WEIGHT),
                                 run->GetSoilRecord(-1)->GetFloat(GJ_MATERIAL_FACTOR),
                                 run->GetMaterial()->GetFloat(BM_FSK)};
    const auto* loadCase = static_cast<const CLastGeoRec*>(problem->GetLoadCases()->GetAt(0));
    values.push_back(loadCase->GetFloat(LG_N));
    values.push_back(loadCase->GetFloat(LG_M));
    values.push_back(loadCase->GetLoads()->GetAt(0)->GetFloat(EL_Q1));
    auto* combination = static_cast<CKombGeoRec*>(problem->GetCombinations()->GetAt(0));
    values.push_back(static_cast<float>(combination->GetKind()));
    values.push_back(combination->GetEntries()->GetAt(0)->GetFloat(EK_MAX_FACTOR));
    // Addresses differ between the saved and the reopened model, so the link is reduced to 1 when
    // it leads to this model's own load case and 0 when it does not.
    values.push_back(combination->GetEntries()->GetAt(0)->GetRecordPtr(EK_LOAD_CASE) == loadCase ? 1.0f : 0.0f);
    auto* member = problem->GetMember(0);
    float length = 0.0f;
    int codes = 0;
    // The call also fills in length and codes, which become values of their own below.
    CQvEndKreftRec* endForces = member->GetLoadCaseRecord(length, codes, static_cast<CLastQvRec*>(
                                                                            problem->GetLoadCases()->GetAt(0)));
    // This is element 9, the one the storing test requires to be nonzero. A value added before it
    // would move that index. Missing end forces count as 0, which the test then refuses.
    values.push_back(endForces ? static_cast<float>(endForces->GetMatrix()->At(0, 1)) : 0.0f);
    values.push_back(length);
    values.push_back(static_cast<float>(codes));
    // The call needs this variable, but what it receives is not among the compared values.
    float x = 0.0f;
    const CQvRecord* sectionLoads =
        member->GetStation(0)->FindLoadCaseResult(x, static_cast<CLastQvRec*>(problem->GetLoadCases()->GetAt(0)));
    values.push_back(sectionLoads ? sectionLoads->GetFloat(LS_MOMENT) : 0.0f);
    values.push_back(static_cast<float>(problem->GetStabilityResults()->GetCount()));
    // Field 0 of a stability result points to its combination. As with the load case above, what
    // is compared is whether the link is right, not the address.
    values.push_back(problem->GetStabilityResults()->GetAt(0)->GetRecordPtr(0) == combination ? 1.0f : 0.0f);
    values.push_back(static_cast<float>(problem->GetCalculatedCases()->GetCount()));
    return values;
}

} // namespace

TEST(SoilFile, EachModelIsStoredReadAndStoredToTheSameBytes)
{
    for (const int model : {GT_MODEL_WALL, GT_MODEL_FOOTING, GT_MODEL_STRIP}) {
        SCOPED_TRACE(model);
        SoilModel typedModel(model);
        TypeModel(typedModel.run);
        // Taken before the model is stored, so the reopened model is compared with what was
        // entered and calculated.
        const std::vector<float> typed = ValuesOf(typedModel.run);
        // Two zeros would compare equal after reading even if nothing had been calculated, so the
        // comparison below says something about the results only when this value is nonzero.
        EXPECT_NE(typed[9], 0.0f); // the end forces were calculated
        const std::vector<BYTE> first = StoreModel(typedModel);

        // Drops messages from building and calculating the model, so that what is shown afterwards
        // comes from reading.
        TestResponder().Reset();
        ReadSoilModel again(first);
        EXPECT_TRUE(TestResponder().Shown().empty());
        // The model kind is held both by the run and by its problem, and the two must agree after
        // reading.
        EXPECT_EQ(again.run->GetModel(), model);
        EXPECT_EQ(again.run->GetProblem()->GetKind(), model);
        // The floats are compared exactly, without a tolerance: a value must come back from the
        // file unchanged.
        EXPECT_EQ(ValuesOf(again.run), typed);
        // Comparing the bytes also covers the fields that ValuesOf does not read.
        EXPECT_TRUE(StoreModel(again) == first);
    }
}

TEST(SoilFile, TheFootingsPunchingRecordsKeepTheirSixValues)
{
    SoilModel model(GT_MODEL_FOOTING);
    CQvRecord* record = Append(*model.Problem()->GetChildList(GT_LIST_PUNCHING));
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsKindOf(RUNTIME_CLASS(CBTArmSkGeoRec)));
    // Field ids start at 0 here, giving 1.25, 2.5 and so on up to 7.5. The values all differ, so
    // exchanged fields would show, and they are exact in a float, so they can be compared without
    // a tolerance.
    for (int id = 0; id < CBTArmSkGeoRec::kFieldCount; ++id)
        record->PutFloat(1.25f * static_cast<float>(id + 1), id);
    CString text;
    // Field 5 is the last of the six: 1.25 x 6 = 7.5, written with six decimals.
    record->FormatField(text, 5, 0, 0);
    EXPECT_STREQ(static_cast<LPCTSTR>(text), "7,500000"); // the user's decimal separator
    ReadSoilModel again(StoreModel(model));
    const CQvRecordList* list = *again.run->GetProblem()->GetChildList(GT_LIST_PUNCHING);
    // The loop below reads the first record, so the test must stop here if the list came back
    // empty.
    ASSERT_EQ(list->GetCount(), 1);
    for (int id = 0; id < CBTArmSkGeoRec::kFieldCount; ++id)
        EXPECT_EQ(list->GetAt(0)->GetFloat(id), 1.25f * static_cast<float>(id + 1)) << id;
}

TEST(SoilFileVersions, OlderFilesLackTheListsAndFieldsOfLaterVersions)
{
    SoilModel model(GT_MODEL_WALL);
    CGeotekProblem* problem = model.Problem();
    CKombGeoRec* combination = static_cast<CKombGeoRec*>(model.Append(ST_LIST_COMBINATIONS));
    auto* loadCase = static_cast<CLastGeoRec*>(model.Append(ST_LIST_LOAD_CASES));
    CQvRecord* stability = problem->GetStabilityResults()->GetAt(0);
    CQvRecord* options = model.run->GetOptions();
    CQvRecord* contents = model.run->GetPrintContents();
    // The versions lie on both sides of the changes: 603 is the last without the result lists and
    // 604 the first with them. 623 is later than the program's own version, and the problem
    // answers 0 to it.
    const struct {
        int version;
        int problemAnswer;
        bool asksLists;
        bool resultListsInFile;
    } cases[] = {{0, 1, true, false},   {520, 1, true, false},  {603, 1, true, false},
                 {604, 1, false, true}, {622, 1, false, true}, {623, 0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // No file is read in this test. The version is put straight into the document, and the
        // records answer from it.
        model.doc.m_nDataVersion = c.version;
        int flags = 0;
        EXPECT_EQ(problem->GetFileFormatFlags(flags), c.problemAnswer);
        // The flags are examined only when the problem accepts the version, so 623 has no
        // expectation for them.
        if (c.problemAnswer) {
            EXPECT_EQ((flags & GT_FILE_ASK_LISTS) != 0, c.asksLists);
        }
        for (const int typeId : {GT_LIST_CALCULATED_CASES, GT_LIST_BEARING, GT_LIST_STABILITY_CHECKS, GT_LIST_CRACKS})
            EXPECT_EQ(problem->IsMemberInFile(model.List(typeId)), c.resultListsInFile) << typeId;
        // These lists belong to the file in all the versions tried, 0 included. The conversions to
        // int give the braced list a single element type, which the loop needs.
        for (const int typeId : {int(ST_LIST_MATERIALS), int(ST_LIST_LOAD_CASES), int(GT_LIST_STABILITY), int(GT_LIST_CAPACITY)})
            EXPECT_TRUE(problem->IsMemberInFile(model.List(typeId))) << typeId;
        EXPECT_EQ(combination->IsMemberInFile(combination->GetCalculatedCases()), c.resultListsInFile);
        EXPECT_EQ(combination->IsMemberInFile(combination->GetCalculatedTerms()), c.resultListsInFile);
        EXPECT_EQ(loadCase->IsFieldInFile(LG_TEXT_ID), c.resultListsInFile);
        EXPECT_EQ(loadCase->IsFieldInFile(LG_COMBINATION), c.resultListsInFile);
        EXPECT_TRUE(loadCase->IsFieldInFile(LG_N));
        // The stability result grew by a field: 9 is in the file from 604 on, while 8 is there in
        // the older versions too.
        EXPECT_EQ(stability->IsFieldInFile(9), c.resultListsInFile);
        EXPECT_TRUE(stability->IsFieldInFile(8));
        // The print and calculation choices have limits of their own. Bearing arrives after 603,
        // whereas the reinforcement mode is already there at 520.
        EXPECT_EQ(options->IsFieldInFile(GB_BEARING), c.version > 603);
        EXPECT_EQ(options->IsFieldInFile(GB_REINFORCEMENT_MODE), c.version >= 520);
        EXPECT_TRUE(options->IsFieldInFile(GB_STABILITY));
        EXPECT_EQ(contents->IsFieldInFile(GU_CAPACITY_FIGURE), c.version >= 520);
        EXPECT_EQ(contents->IsFieldInFile(GU_CRACKS), c.version >= 604);
        // Of the versions tried, 604 lacks this field and 622 has it, so it came later than the
        // crack printout checked above.
        EXPECT_EQ(contents->IsFieldInFile(GU_PUNCHING_FIGURE), c.version > 610);
        int runFlags = 0;
        // The run refuses a version later than the program's own by leaving its flags at zero: 623
        // is the one case here that does.
        EXPECT_EQ(model.run->GetFileFormatFlags(runFlags) != 0, c.version <= QV_PROGRAM_VERSION);
    }
    // The loop leaves the document at 623, so the program's own version is put back.
    model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
}

TEST(SoilFileVersions, AProblemOfVersion603ReadsWithoutTheLaterListsWhichStayEmpty)
{
    // A wall problem as a file of data version 603 holds it: the lists of
    // calculated load cases and of the bearing, stability-check and crack
    // results are missing. (Its material is left out, whose fields differ
    // in such files.)
    SoilModel model(GT_MODEL_WALL);
    CGeotekProblem* problem = model.Problem();
    problem->GetMaterials()->RemoveAll();
    problem->GetGeometries()->RemoveAll();
    // One value is typed in each of two soil records. Finding both after reading shows that the
    // lists were read from their right places despite the missing ones.
    ASSERT_TRUE(SoilModel::Type(model.run->GetSoilRecord(GT_MODEL_WALL), JB_FRICTION, 1.1f));
    ASSERT_TRUE(SoilModel::Type(model.run->GetSoilRecord(GT_MODEL_FOOTING), JU_ROUGHNESS, 0.5f));
    problem->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, false);
    // The pointers are collected first, while the lists can still be found in the problem by their
    // type.
    std::vector<CQvRecordList*> missing;
    for (const int typeId : {GT_LIST_CALCULATED_CASES, GT_LIST_BEARING, GT_LIST_STABILITY_CHECKS, GT_LIST_CRACKS})
        missing.push_back(model.List(typeId));
    for (CQvRecordList* list : missing) {
        list->SetOwned(false); // taken out for the writing, not deleted
        problem->RemoveChildList(list);
    }
    // The problem is written under the current version. With the four lists taken out, the bytes
    // have the layout that a reader of version 603 expects.
    CMemFile store;
    {
        CArchive ar(&store, CArchive::store);
        ar.m_pDocument = &model.doc;
        problem->Serialize(ar);
        // Closing the archive flushes its buffer into the memory file, which has to happen before
        // the bytes are detached below.
        ar.Close();
    }
    // The lists go back to the problem, which then owns them again and deletes them with the rest.
    for (CQvRecordList* list : missing) {
        problem->AddChildList(list);
        list->SetOwned(true);
    }
    std::vector<BYTE> bytes = store.Detach();

    // Changed only after the writing. The reader must see 603 to know that the four lists are not
    // in the bytes.
    model.doc.m_nDataVersion = 603;
    CGStotteProblem read;
    read.SetDocument(&model.doc);
    {
        // Marks the document operation as opening while the problem is read. The mark ends with
        // this block.
        CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &model.doc;
        read.Serialize(ar);
        // A list wrongly skipped would leave bytes over, so reading to the exact end shows that
        // reader and layout agree.
        EXPECT_EQ(ar.GetBytesLeft(), 0u);
    }
    model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
    for (const int typeId : {GT_LIST_CALCULATED_CASES, GT_LIST_BEARING, GT_LIST_STABILITY_CHECKS, GT_LIST_CRACKS}) {
        // A list that is missing from the file must still exist in the problem, with no records in
        // it.
        CQvRecordList* list = *read.GetChildList(typeId);
        ASSERT_NE(list, nullptr) << typeId;
        EXPECT_EQ(list->GetCount(), 0) << typeId;
    }
    // The typed values are looked up through the lists of the problem that was read, not through
    // the run, whose own problem is still the one that was written.
    EXPECT_EQ((*read.GetChildList(GT_LIST_BACKFILL))->GetAt(0)->GetFloat(JB_FRICTION), 1.1f);
    EXPECT_EQ((*read.GetChildList(GT_LIST_FOUNDATION_SOIL))->GetAt(0)->GetFloat(JU_ROUGHNESS), 0.5f);
    EXPECT_EQ(read.GetKind(), GT_MODEL_WALL);
}
