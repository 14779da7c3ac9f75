// The beam model in the document file: a model with spans, nodes, loads and
// combinations read back keeps every list, record and pointer and writes the
// same bytes again; older files lack the fields that later versions added.
#include "BeamModel.h"

#include "framework/model/CQvRecordTree.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CFeltKreftKBRec.h"
#include "statics/model/CGenForskyFeltRec.h"
#include "statics/model/CKombValgRec.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CStaBjeBerRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CQvKEndKreftRec.h"
#include "statics/model/CQvKStivhetRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using Bytes = std::vector<BYTE>;

// The record writes through an archive tied to the document, as it does when a file is saved.
// Closing the archive flushes it before the bytes are detached.
Bytes Store(CQvRecord& record, CTestDocument& doc)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &doc;
    record.Serialize(ar);
    ar.Close();
    return file.Detach();
}

// A document read from the bytes, as a program opens one.
struct ReadModel {
    explicit ReadModel(const Bytes& bytes) : run(new CStatBjelkQvRec)
    {
        // The scope lasts to the end of the constructor, so both the loading and the resolving of
        // links run as part of an opening.
        CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
        // The run record gets its document, and the document its root, before anything is read.
        run->SetDocument(&doc);
        doc.SetRootRecord(run);
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &doc;
        CQvRecordTree::Load(ar, run);
        // Links are resolved after the whole tree is loaded, when the records that pointers lead
        // to exist.
        run->ResolveLinks("");
    }
    CTestDocument doc;
    CStatBjelkQvRec* run;
};

// The list creates the record from the load type, and the record is then fetched by the position
// AddTail returns. Only span, x1 and q1 are set here; a load that needs a length or a second
// intensity gets them from the caller.
CEnkLastQvRec* AddLoad(CLastKBRec* loadCase, int type, CQvRecord* span, float x1, float q1)
{
    CQvRecordList* loads = loadCase->GetLoads();
    auto* load = static_cast<CEnkLastQvRec*>(loads->GetRecordAt(loads->AddTail(loads->CreateRecord(type, EL_TYPE))));
    load->PutRecordPtr(span, EL_SPAN);
    load->PutFloat(x1, EL_X1);
    load->PutFloat(q1, EL_Q1);
    return load;
}

// AddTail(nullptr) leaves the creation of the record to the list. The entry must then be fetched
// through the returned position, since there is no pointer to it yet.
CEnkKombQvRec* AddEntry(CKombKBRec* combination, CLastKBRec* loadCase, float factor, int criterion)
{
    CQvRecordList* entries = combination->GetEntries();
    auto* entry = static_cast<CEnkKombQvRec*>(entries->GetRecordAt(entries->AddTail(nullptr)));
    entry->PutRecordPtr(loadCase, EK_LOAD_CASE);
    entry->PutFloat(factor, EK_MAX_FACTOR);
    entry->PutInt(criterion, EK_CRITERION);
    return entry;
}

// A beam of three spans on supports of several types, with a column, two
// load cases with loads and two combinations, computed stiffnesses and
// stations.
void BuildModel(BeamModel& model)
{
    model.AddGeometry()->PutString("Bjelke 300x600", TG_NAME);
    CTGeomKBRec* deep = model.AddGeometry();
    deep->PutString("Bjelke 300x800", TG_NAME);
    // These are the values of a 300 x 800 rectangle: 300 * 800 = 240000 and 300 * 800^3 / 12 =
    // 1.28e10.
    deep->PutFloat(240000.0f, TG_AREA);
    deep->PutFloat(1.28e10f, TG_INERTIA);
    // Three spans give four nodes: span i runs from node i to node i + 1, so nodes 0 to 3 can be
    // set below.
    for (float length : {5000.0f, 6500.0f, 4000.0f})
        model.AppendSpan(length);
    // Gives the second span the deeper section, so that the spans differ and a geometry link read
    // back wrongly would show.
    model.run->GetSpans()->ApplyToIndex(1, deep);
    CQvRecordList* columns = model.run->GetColumns();
    CQvRecord* column = columns->GetRecordAt(columns->AddTail(nullptr));
    model.Node(0)->PutInt(ST_FIXED, KO_TYPE);
    model.Node(1)->PutInt(ST_COLUMN_BELOW, KO_TYPE);
    // The support type and the pointer to the column are separate fields, and both have to be set.
    model.Node(1)->PutRecordPtr(column, KO_COLUMN_BELOW);
    model.Node(2)->PutFloat(5.0e9f, KO_SPRING);
    model.Node(3)->PutInt(ST_CANTILEVER_END, KO_TYPE);

    CLastKBRec* dead = model.AddLoadCase("Egenlast");
    CLastKBRec* live = model.AddLoadCase("Nyttelast");
    live->PutInt(3, LK_CATEGORY);
    live->PutBool(1, LK_DOMINANT);
    AddLoad(dead, LT_UNIFORM, model.Span(0), 0.0f, 8.5f);
    AddLoad(dead, LT_UNIFORM, model.Span(1), 0.0f, 9.5f);
    AddLoad(live, LT_POINT, model.Span(1), 2500.0f, 40.0f);
    CEnkLastQvRec* trapezoid = AddLoad(live, LT_TRAPEZOID, model.Span(2), 500.0f, 3.0f);
    // The trapezoid starts at 500 and is 2500 long, so it ends at 3000, inside the span of 4000.
    trapezoid->PutFloat(2500.0f, EL_LENGTH);
    trapezoid->PutFloat(6.0f, EL_Q2);

    CKombKBRec* uls = model.AddCombination(KB_KIND_ULS);
    uls->PutString("Brudd", KB_NAME);
    AddEntry(uls, dead, 1.35f, EK_PERMANENT);
    AddEntry(uls, live, 1.5f, EK_VARIABLE_SPANWISE);
    CKombKBRec* sls = model.AddCombination(KB_KIND_SLS);
    AddEntry(sls, dead, 1.0f, EK_PERMANENT);
    // SetFloat with kTyped enters the factor as a typed value, where the other fields are put
    // directly. The read-back test expects 0.58 in EK_CRACK_LOAD of this entry, a field that is
    // not set here by name.
    AddEntry(sls, live, 1.0f, EK_VARIABLE_TOTAL)->SetFloat(0.3f, kTyped, nullptr, EK_LONG_TERM);

    // Sections are generated and stiffnesses updated after supports and geometries are in place,
    // so both are made from the finished beam.
    for (int i = 0; i < model.SpanCount(); ++i) {
        model.Span(i)->GenerateSections(1000.0f);
        model.Span(i)->UpdateStiffness(1);
    }
    float length = 0.0f;
    int codes = 0;
    // The call fills length and codes as well as returning the record. The value written is that
    // of q L^2 / 8 for the first span: 8.5 * 5000^2 / 8 = 26562500, a number easy to recognise
    // after reading.
    model.Span(0)->GetLoadCaseRecord(length, codes, dead)->GetMatrix()->At(1, 0) = -26562500.0;
}

} // namespace

TEST(ModelFile, SavedModelReadsBackWithEveryRecordAndPointerAndSavesTheSameBytes)
{
    BeamModel model;
    BuildModel(model);
    const Bytes saved = Store(*model.run, model.doc);

    ReadModel read(saved);
    CStatBjelkQvRec* run = read.run;
    // Equal bytes show that no stored field is lost or changed, but not that the pointers lead to
    // the right records; the checks below look at those.
    EXPECT_EQ(Store(*run, read.doc), saved);

    // Every list holds as many records as before, of the same classes.
    for (const int typeId : {ST_LIST_CALC_OPTIONS, ST_LIST_PRINT_OPTIONS, ST_LIST_MATERIALS, ST_LIST_SECTION_GEOMETRIES,
                             ST_LIST_SPANS, ST_LIST_NODES, ST_LIST_COLUMNS, ST_LIST_LOAD_CASES, ST_LIST_COMBINATIONS}) {
        // GetChildList gives the address of the list pointer, hence the dereference.
        CQvRecordList* before = *model.run->GetChildList(typeId);
        CQvRecordList* after = *run->GetChildList(typeId);
        // A fatal check, because the loop below indexes both lists with the count of the first.
        ASSERT_EQ(after->GetCount(), before->GetCount()) << typeId;
        EXPECT_STREQ(after->GetRuntimeClass()->m_lpszClassName, before->GetRuntimeClass()->m_lpszClassName);
        for (int i = 0; i < before->GetCount(); ++i)
            EXPECT_STREQ(after->GetAt(i)->GetRuntimeClass()->m_lpszClassName,
                         before->GetAt(i)->GetRuntimeClass()->m_lpszClassName);
    }

    // The chain of spans and nodes, and the links to geometries, material
    // and columns.
    CQvRecordList* spans = run->GetSpans();
    CQvRecordList* nodes = run->GetNodes();
    for (int i = 0; i < spans->GetCount(); ++i) {
        // The static casts here rely on the class comparison above.
        auto* span = static_cast<CStavQvElem*>(spans->GetAt(i));
        // Pointers are compared with the records of the model read, so a link must lead to the
        // very record in the list and not to an equal copy.
        EXPECT_EQ(span->GetStartNode(), nodes->GetAt(i));
        EXPECT_EQ(span->GetEndNode(), nodes->GetAt(i + 1));
        EXPECT_EQ(nodes->GetAt(i)->GetRecordPtr(KO_SPAN_RIGHT), span);
        EXPECT_EQ(span->GetRecordPtr(SB_MATERIAL), run->GetFirstMaterial());
        EXPECT_EQ(span->GetLength(), static_cast<CStavQvElem*>(model.run->GetSpans()->GetAt(i))->GetLength());
        // The station and the span must agree on the geometry by pointer, not just by values.
        EXPECT_EQ(span->GetStation(0)->GetRecordPtr(TV_GEOMETRY), span->FindSectionAt(0.0f, false));
    }
    EXPECT_EQ(static_cast<CStavQvElem*>(spans->GetAt(1))->FindSectionAt(0.0f, false),
              run->GetSectionGeometries()->GetAt(1));
    EXPECT_EQ(nodes->GetAt(1)->GetRecordPtr(KO_COLUMN_BELOW), run->GetColumns()->GetAt(0));
    EXPECT_EQ(static_cast<CKnuteOpplKBElem*>(nodes->GetAt(3))->GetSupportType(), ST_CANTILEVER_END);

    // Loads on their spans, entries on their load cases, results on theirs.
    CQvRecordList* loadCases = run->GetLoadCases();
    auto* live = static_cast<CLastKBRec*>(loadCases->GetAt(1));
    EXPECT_EQ(live->GetString(LCF_NAME), CString("Nyttelast"));
    // Load 1 of this case is the trapezoid, placed on the third span.
    EXPECT_EQ(live->GetLoads()->GetAt(1)->GetRecordPtr(EL_SPAN), spans->GetAt(2));
    EXPECT_EQ(live->GetLoads()->GetAt(1)->GetFloat(EL_Q2), 6.0f);
    auto* sls = static_cast<CKombKBRec*>(run->GetCombinations()->GetAt(1));
    EXPECT_EQ(sls->GetEntries()->GetAt(1)->GetRecordPtr(EK_LOAD_CASE), live);
    EXPECT_FLOAT_EQ(sls->GetEntries()->GetAt(1)->GetFloat(EK_CRACK_LOAD), 0.58f);
    auto* first = static_cast<CStavQvElem*>(spans->GetAt(0));
    float length = 0.0f;
    int codes = 0;
    auto* dead = static_cast<CLastQvRec*>(loadCases->GetAt(0));
    // The dynamic cast checks the class of the stored result, which the list comparison above does
    // not reach. The call also sets codes, checked below.
    auto* endForces = dynamic_cast<CQvKEndKreftRec*>(first->GetLoadCaseRecord(length, codes, dead));
    ASSERT_NE(endForces, nullptr);
    EXPECT_EQ(endForces->GetMatrix()->At(1, 0), -26562500.0);
    // The support type of the start node is in the low byte and that of the end node in the next
    // one.
    EXPECT_EQ(codes, ST_FIXED + 256 * ST_COLUMN_BELOW);
    EXPECT_NE(first->GetRotationalStiffness()->At(0, 0), 0.0);
    float x = 0.0f;
    EXPECT_NE(first->GetStation(3)->FindLoadCaseResult(x, live), nullptr);
    EXPECT_EQ(static_cast<CKnuteOpplKBElem*>(nodes->GetAt(2))->GetLoadCaseRecord(live)->GetRecordPtr(0), live);
    // BuildModel adds no print choices itself; they come with the combinations, so the second
    // choice belongs to the second combination.
    EXPECT_EQ(run->GetPrintOptions()->GetCombinationChoices()->GetAt(1)->GetRecordPtr(0), sls);

    // The model read is a model to work on: a span appended links as usual.
    CQvRecordList* readSpans = run->GetSpans();
    auto* added = static_cast<CStavQvElem*>(readSpans->GetRecordAt(readSpans->AddTail(nullptr)));
    // The new span starts at the former last node, and the list makes one more node for its far
    // end: four nodes become five.
    EXPECT_EQ(added->GetStartNode(), nodes->GetAt(3));
    EXPECT_EQ(nodes->GetCount(), 5);
}

// Stores after a calculation, opens the bytes, calculates again and compares. Any result that
// depended on something the file does not hold would change the bytes.
TEST(ModelFile, CalculatedModelReopenedAndCalculatedAgainGivesTheSameResults)
{
    BeamModel model;
    BuildModel(model);
    auto* combinations = dynamic_cast<CKombinasjonerKBList*>(model.run->GetCombinations());
    ASSERT_NE(combinations, nullptr);
    CCalcMessages messages;
    // The combinations are generated before the calculation, so that it has them to work on.
    EXPECT_EQ(combinations->GenerateUlsCombinations(messages), 2);
    EXPECT_EQ(combinations->GenerateSlsCombinations(messages), 3);
    // As the calculation command does: the run's bits become the
    // document's.
    auto* options = dynamic_cast<CStaBjeBerRec*>(model.run->GetCalcOptionsList()->GetAt(0));
    ASSERT_NE(options, nullptr);
    // The state is compared after it has passed through the document, and the test stops here on
    // failure, since the envelope below needs a finished calculation.
    ASSERT_EQ(model.doc.SetCalcState(options->Calculate()), 6);
    EXPECT_TRUE(TestResponder().Shown().empty());
    auto* envelope = dynamic_cast<CFeltKreftKBRec*>(
        static_cast<CStavQvElem*>(model.run->GetSpans()->GetAt(1))->GetSpanForces()->GetAt(ST_ENVELOPE_ULS));
    ASSERT_NE(envelope, nullptr);
    // Makes sure that real forces were calculated; otherwise the byte comparisons could pass on
    // results that are all zero.
    EXPECT_LT(envelope->GetValue(2), -10.0f);
    const Bytes saved = Store(*model.run, model.doc);

    ReadModel read(saved);
    // Checked before calculating again, so that a fault in reading is told apart from a difference
    // in the calculation.
    EXPECT_EQ(Store(*read.run, read.doc), saved);
    auto* readOptions = dynamic_cast<CStaBjeBerRec*>(read.run->GetCalcOptionsList()->GetAt(0));
    ASSERT_NE(readOptions, nullptr);
    ASSERT_EQ(read.doc.SetCalcState(readOptions->Calculate()), 6);
    // The second calculation has to replace the stored results without adding records or shifting
    // a rounding, since every byte is compared.
    EXPECT_EQ(Store(*read.run, read.doc), saved);
}

namespace {

// The format answers of a record in a document of a data version.
struct FormatAnswer {
    // 0 when the record refuses the data version, as several do at 650; the flags are then not
    // looked at.
    int accepted;
    int flags;
};

// The record reads the version from its document, so the version is changed for the one call and
// set back to the program version before returning. A caller that needs the old version afterwards
// has to set it again.
FormatAnswer FormatOf(CQvRecord& record, CTestDocument& doc, int version)
{
    doc.m_nDataVersion = version;
    int flags = 0;
    const int accepted = record.GetFileFormatFlags(flags);
    doc.m_nDataVersion = QV_PROGRAM_VERSION;
    return {accepted, flags};
}

} // namespace

TEST(ModelFile, OlderFilesLackTheFieldsLaterVersionsAdded)
{
    BeamModel model;
    CTGeomKBRec* geometry = model.AddGeometry();
    CLastKBRec* loadCase = model.AddLoadCase("Q");
    CKombKBRec* combination = model.AddCombination(KB_KIND_ULS);
    CQvRecordList* entries = combination->GetEntries();
    CQvRecord* entry = entries->GetRecordAt(entries->AddTail(nullptr));
    model.AddGeometry();
    CStavQvElem* span = model.AppendSpan(5000.0f);
    CQvRecord* displacements = span->GetList(ST_LIST_SPAN_DISPLACEMENTS)->GetAt(0);

    // One record at one data version, with the answers expected. The id lists are samples on
    // either side of a change, not complete lists of fields.
    struct Case {
        const char* name;
        CQvRecord* record;
        int version;
        int accepted;
        int oldBits;                    // besides the document's
        std::vector<int> absentFields;  // IsFieldInFile false
        std::vector<int> presentFields; // IsFieldInFile true
    };
    // Versions are chosen around the changes. An entry lacks fields 3 to 6 at 603, lacks 5 and 6
    // at 606 and has them at 607, where the bit for asking about fields is no longer set. The hook
    // bit is expected for the entry at 603 alone.
    const Case cases[] = {
        {"geometry 601", geometry, 601, 1, QV_FILE_ASK_FIELDS, {TG_STANDARD}, {TG_AREA}},
        {"geometry 622", geometry, 622, 1, 0, {}, {TG_STANDARD}},
        {"geometry 650", geometry, 650, 0, 0, {}, {}},
        {"entry 603", entry, 603, 1, QV_FILE_ASK_FIELDS | QV_FILE_FIELD_HOOK, {3, 4, 5, 6}, {1, 2}},
        {"entry 606", entry, 606, 1, QV_FILE_ASK_FIELDS, {5, 6}, {3, 4}},
        {"entry 607", entry, 607, 1, 0, {}, {5, 6}},
        {"entry 650", entry, 650, 0, 0, {}, {}},
        {"load case 612", loadCase, 612, 1, QV_FILE_ASK_FIELDS, {LK_KEPT, LK_CATEGORY, LK_DOMINANT}, {LCF_NAME}},
        {"load case 616", loadCase, 616, 1, QV_FILE_ASK_FIELDS, {LK_CATEGORY, LK_DOMINANT}, {LK_KEPT}},
        {"load case 650", loadCase, 650, 0, 0, {}, {}},
        {"combination 616", combination, 616, 1, QV_FILE_ASK_FIELDS, {KB_GENERATED}, {KB_NAME}},
        {"run record 616", model.run, 616, 1, QV_FILE_ASK_FIELDS, {RB_RELIABILITY_CLASS}, {RB_MODEL_KIND}},
        {"run record 650", model.run, 650, 0, 0, {}, {}},
        {"span displacement 610", displacements, 610, 1, QV_FILE_ASK_FIELDS, {0}, {1}},
        {"span displacement 611", displacements, 611, 1, 0, {}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FormatAnswer answer = FormatOf(*c.record, model.doc, c.version);
        EXPECT_EQ(answer.accepted, c.accepted);
        // A refused version has no field answers to compare.
        if (!c.accepted)
            continue;
        // The document contributes bits of its own, so the answer is masked down to the two that
        // the record decides.
        EXPECT_EQ(answer.flags & (QV_FILE_ASK_FIELDS | QV_FILE_FIELD_HOOK), c.oldBits);
        // FormatOf has put the program version back, and IsFieldInFile depends on the version too,
        // so it is set once more.
        model.doc.m_nDataVersion = c.version;
        for (int id : c.absentFields)
            EXPECT_FALSE(c.record->IsFieldInFile(id)) << id;
        for (int id : c.presentFields)
            EXPECT_TRUE(c.record->IsFieldInFile(id)) << id;
        // The EXPECT checks above do not leave the loop, so this line is reached and the next case
        // starts from the program version.
        model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
    }
}

TEST(ModelFile, OldSectionGeometryAndEntryReadWithTheirOldRules)
{
    BeamModel model;
    CTGeomKBRec* geometry = model.AddGeometry();
    // Set to 1 so that the 0 read back can only mean that the mark was not taken from the file.
    geometry->PutInt(1, TG_STANDARD);
    geometry->PutFloat(123456.0f, TG_AREA);
    // The field block of a geometry: ids 8 down to 0. A file of data version
    // 601 lacks the first, the standard mark.
    Bytes bytes = Store(*geometry, model.doc);
    // The mark is written first and takes four bytes, so cutting these off gives the block as
    // version 601 has it.
    bytes.erase(bytes.begin(), bytes.begin() + 4);
    {
        CTGeomKBRec read;
        read.SetDocument(&model.doc);
        // The old version is in force just for the reading; it is set back before the checks and
        // before the next record is stored.
        model.doc.m_nDataVersion = 601;
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &model.doc;
        read.Serialize(ar);
        model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
        EXPECT_EQ(read.IsStandardSection(), 0);
        // The area comes out right only if the reader skips the missing mark. Taking four bytes
        // for it would shift the fields that follow.
        EXPECT_EQ(read.GetArea(), 123456.0f);
        EXPECT_EQ(read.GetString(TG_NAME), geometry->GetString(TG_NAME));
    }

    // An entry of a file before 604: ids 6 to 3 absent; a variable entry
    // reads 0 as its smallest factor, a permanent one its initial 1.
    CKombKBRec* combination = model.AddCombination(KB_KIND_ULS);
    CQvRecordList* entries = combination->GetEntries();
    auto* entry = static_cast<CEnkKombQvRec*>(entries->GetRecordAt(entries->AddTail(nullptr)));
    entry->PutFloat(1.5f, EK_MAX_FACTOR);
    for (const int criterion : {EK_VARIABLE_TOTAL, EK_PERMANENT}) {
        // The same entry is stored twice with a different criterion, since the criterion decides
        // what the missing smallest factor becomes.
        entry->PutInt(criterion, EK_CRITERION);
        Bytes entryBytes = Store(*entry, model.doc);
        // Ids 6, 5, 4 and 3 come first at four bytes each, so 16 bytes are removed and the block
        // starts with id 2.
        entryBytes.erase(entryBytes.begin(), entryBytes.begin() + 16);
        CEnkKombQvRec read;
        read.SetDocument(&model.doc);
        model.doc.m_nDataVersion = 603;
        CMemFile file(entryBytes.data(), static_cast<UINT>(entryBytes.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &model.doc;
        read.Serialize(ar);
        model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
        EXPECT_EQ(read.GetFloat(EK_MAX_FACTOR), 1.5f);
        EXPECT_EQ(read.GetInt(EK_CRITERION), criterion);
        // The factor is absent from the bytes in both rounds, so the difference between 0 and 1
        // comes from the criterion that was read.
        EXPECT_EQ(read.GetFloat(EK_MIN_FACTOR), criterion == EK_PERMANENT ? 1.0f : 0.0f);
        // These fields are absent as well and keep their initial 1, whatever the criterion.
        EXPECT_EQ(read.GetFloat(EK_PSI), 1.0f);
        EXPECT_EQ(read.GetFloat(EK_LONG_TERM), 1.0f);
    }
}

TEST(ModelFile, PrintContentsOfVersion610GetAChoicePerCombinationWithEverySpanUnchosen)
{
    BeamModel model;
    model.AddGeometry();
    model.AppendSpan(5000.0f);
    model.AppendSpan(4000.0f);
    model.AddCombination(KB_KIND_ULS);
    model.AddCombination(KB_KIND_SLS);
    CStaBjeUtsRec* contents = model.run->GetPrintOptions();
    ASSERT_NE(contents, nullptr);
    // A file of data version 610 holds no combination choices: after it is
    // read, each combination gets one.
    contents->RemoveAllCombinationChoices();
    // 24 is 16 + 8, and the comparison demands both bits, not just one of them.
    EXPECT_EQ(FormatOf(*contents, model.doc, 610).flags & 24, 24);
    model.doc.m_nDataVersion = 610;
    // ResetState looks at the data version, so the document has to stand at 610 during the call
    // for the choices to be made.
    contents->ResetState(true);
    model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
    CQvRecordList* choices = contents->GetCombinationChoices();
    // A fatal check, because both choices are fetched by index below.
    ASSERT_EQ(choices->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CKombValgRec* choice = contents->GetCombinationChoice(i);
        ASSERT_NE(choice, nullptr);
        // Choice i belongs to combination i, so the choices are made in the order of the
        // combinations.
        EXPECT_EQ(choice->GetRecordPtr(KV_COMBINATION), model.run->GetCombinations()->GetAt(i));
        CQvRecordList* spans = choice->GetSpanChoices();
        ASSERT_EQ(spans->GetCount(), 2);
        // There is an entry for each of the two spans, and 0 means unchosen.
        for (int s = 0; s < 2; ++s)
            EXPECT_EQ(spans->GetAt(s)->GetInt(0), 0);
    }
    EXPECT_EQ(contents->GetSpanChoices()->GetCount(), 2);
    // A newer file keeps the choices it holds.
    contents->ResetState(true);
    // Still two and not four: at the program version the call adds no second set.
    EXPECT_EQ(choices->GetCount(), 2);
}
