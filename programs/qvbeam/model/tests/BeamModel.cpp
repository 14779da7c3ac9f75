/*
 * Builds a beam design document in memory, the way a user would fill it in, and carries it through
 * the document file, the print file and the clipboard. The constructor ties root record and
 * document together before the root is initialized and reset for its kind; the Add methods then
 * hang records on the lists that the root owns. Storing turns the root into bytes, and a
 * ReadBeamModel loads such bytes under a chosen data version. OldFile does the same with a root
 * class that writes fewer fields and lists.
 */
#include "BeamModel.h"

#include "concrete/members/CBetTGQvRec.h"
#include "framework/model/CQvRecordTree.h"
#include "framework/model/CQvSpoolReader.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvSpoolOps.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/CMemFile.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/CKMengdeKBRec.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"

BeamModel::BeamModel(int modelKind) : BeamModel(new CBetBjelkeQvRec, modelKind) {}

// The root must know its document before Initialize and ResetForKind run on it. Initialize is
// virtual and is called here on the finished object, so the override of a derived root such as
// COldBeamRoot takes effect.
BeamModel::BeamModel(CBetBjelkeQvRec* root, int modelKind) : run(root)
{
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    run->Initialize();
    run->ResetForKind(modelKind);
}

CBetTGQvRec* BeamModel::AddGeometry(int kind)
{
    // The kind has to be given when the record is made, since CreateRecord uses the TG_KIND value
    // to choose what to create. The cast gives null if the record of that kind is no CBetTGQvRec.
    CTverrGeomKBList* geometries = run->GetSectionGeometries();
    CQvRecord* made = geometries->CreateRecord(kind, TG_KIND);
    return dynamic_cast<CBetTGQvRec*>(geometries->GetRecordAt(geometries->AddTail(made)));
}

CBetTGQvRec* BeamModel::Geometry(int index) const
{
    return dynamic_cast<CBetTGQvRec*>(run->GetSectionGeometries()->GetAt(index));
}

CStavQvElem* BeamModel::AppendSpan(float length)
{
    CStavKBList* spans = run->GetSpans();
    // With nullptr the list makes the element itself, and the position that AddTail returns leads
    // to it. The length then goes through SetFloat with the typed flags, so validation and hooks
    // see it as user input.
    auto* span = static_cast<CStavQvElem*>(spans->GetRecordAt(spans->AddTail(nullptr)));
    span->SetFloat(length, kTyped, nullptr, SB_LENGTH);
    return span;
}

CStavQvElem* BeamModel::Span(int index) const
{
    return static_cast<CStavQvElem*>(run->GetSpans()->GetAt(index));
}

int BeamModel::SpanCount() const
{
    return run->GetSpans()->GetCount();
}

void BeamModel::GenerateSections(float step)
{
    for (int i = 0; i < SpanCount(); ++i)
        Span(i)->GenerateSections(step);
}

CQvTverrElem* BeamModel::Station(int span, int index) const
{
    return Span(span)->GetStation(index);
}

CKnuteOpplKBElem* BeamModel::Node(int index) const
{
    return dynamic_cast<CKnuteOpplKBElem*>(run->GetNodes()->GetAt(index));
}

CLastKBRec* BeamModel::AddLoadCase(LPCTSTR name)
{
    CQvRecordList* list = run->GetLoadCases();
    auto* loadCase = static_cast<CLastKBRec*>(list->GetRecordAt(list->AddTail(nullptr)));
    loadCase->PutString(name, LCF_NAME);
    return loadCase;
}

CEnkLastQvRec* BeamModel::AddLoad(CLastKBRec* loadCase, int type, int span, float x1, float length, float q1)
{
    CQvRecordList* loads = loadCase->GetLoads();
    // As with geometries, the type decides what CreateRecord makes, so it can't be left to a later
    // Put. The load is in its list before its fields are filled.
    auto* load = static_cast<CEnkLastQvRec*>(loads->CreateRecord(type, EL_TYPE));
    loads->AddTail(load);
    // The span comes in as an index but is stored as a record pointer, so the load stays with that
    // span record rather than with a position in the list.
    load->PutRecordPtr(Span(span), EL_SPAN);
    load->PutFloat(x1, EL_X1);
    load->PutFloat(length, EL_LENGTH);
    load->PutFloat(q1, EL_Q1);
    return load;
}

CKombKBRec* BeamModel::AddCombination(int kind)
{
    CQvRecordList* list = run->GetCombinations();
    auto* combination = static_cast<CKombKBRec*>(list->GetRecordAt(list->AddTail(nullptr)));
    // The kind is set as typed input, with validation and hooks, while the entries in AddEntry are
    // filled with plain Put calls.
    combination->SetInt(kind, kTyped, nullptr, KB_KIND);
    return combination;
}

CEnkKombQvRec* BeamModel::AddEntry(CKombKBRec* combination, CLastKBRec* loadCase, int criterion, float maxFactor,
                                   float minFactor, float psi)
{
    CQvRecordList* entries = combination->GetEntries();
    auto* entry = static_cast<CEnkKombQvRec*>(entries->GetRecordAt(entries->AddTail(nullptr)));
    entry->PutRecordPtr(loadCase, EK_LOAD_CASE);
    entry->PutInt(criterion, EK_CRITERION);
    entry->PutFloat(maxFactor, EK_MAX_FACTOR);
    entry->PutFloat(minFactor, EK_MIN_FACTOR);
    entry->PutFloat(psi, EK_PSI);
    return entry;
}

CKLArmSKBRec* BeamModel::AddBars(CQvRecordList* list, float x1, float x2)
{
    auto* group = static_cast<CKLArmSKBRec*>(list->GetRecordAt(list->AddTail(nullptr)));
    group->PutFloat(x1, LA_START);
    group->PutFloat(x2, LA_END);
    // The length is stored beside the two ends and not derived on reading here: a group from 40 to
    // 6480 gets 6440. Changing one end later leaves this value as it was.
    group->PutFloat(x2 - x1, LA_LENGTH);
    return group;
}

CKLArmBKBRec* BeamModel::AddStirrups(CStavQvElem* span, float x1, float x2)
{
    CQvRecordList* list = run->GetStirrups();
    auto* stirrups = static_cast<CKLArmBKBRec*>(list->GetRecordAt(list->AddTail(nullptr)));
    stirrups->PutRecordPtr(span, BO_SPAN);
    stirrups->PutFloat(x1, BO_START);
    stirrups->PutFloat(x2, BO_END);
    return stirrups;
}

bool BeamModel::Type(CQvRecord* record, int fieldId, float value)
{
    return record->SetFloat(value, kTyped, nullptr, fieldId);
}

bool BeamModel::TypeInt(CQvRecord* record, int fieldId, int value)
{
    return record->SetInt(value, kTyped, nullptr, fieldId);
}

void BeamModel::BeginAction()
{
    doc.GetUndoList()->BeginAction(IDS_QV_ACTION_WRITE_DATA);
}

void BeamModel::EndAction()
{
    doc.GetUndoList()->EndAction();
}

namespace {

std::vector<BYTE> Store(CTestDocument& doc, CBetBjelkeQvRec* run)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &doc;
    run->Serialize(ar);
    // Closing flushes what the archive still buffers; detaching the file first would lose the tail
    // of the data.
    ar.Close();
    return file.Detach();
}

} // namespace

std::vector<BYTE> StoreModel(BeamModel& model)
{
    return Store(model.doc, model.run);
}

std::vector<BYTE> StoreModel(ReadBeamModel& model)
{
    return Store(model.doc, model.run);
}

ReadBeamModel::ReadBeamModel(const std::vector<BYTE>& bytes, int dataVersion) : run(new CBetBjelkeQvRec)
{
    // The version must be in place before loading starts, because the archive reaches the document
    // through m_pDocument. Neither Initialize nor ResetForKind is called, so the content comes
    // from the bytes and the root's constructor.
    doc.m_nDataVersion = dataVersion;
    // Lives to the end of the constructor, so both the load and the link resolution count as part
    // of opening.
    CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = &doc;
    CQvRecordTree::Load(ar, run);
    run->ResolveLinks("");
}

int PrintedReport::Find(const std::string& text) const
{
    // Whole texts are compared, not parts of them. The result indexes texts; textRecord turns it
    // into a record index that can be compared with FindOp.
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == text)
            return static_cast<int>(i);
    }
    return -1;
}

int PrintedReport::FindOp(int op) const
{
    for (size_t i = 0; i < ops.size(); ++i) {
        if (ops[i] == op)
            return static_cast<int>(i);
    }
    return -1;
}

PrintedReport PrintReport(BeamModel& model, const std::function<void(CVrkPrintFile&)>& print)
{
    model.run->LoadDefaultPageLayout();
    CVrkPrintFile file;
    file.SetRunRecord(model.run);
    PrintedReport report;
    // A file that can't be opened, or whose header can't be read below, gives an empty report, in
    // which both searches return -1.
    if (!file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE))
        return report;
    print(file);
    file.WriteEnd();
    CFile& store = *file.GetFile();
    // Writing leaves the position at the end, so the reader needs it moved back first.
    store.SeekToBegin();
    CQvSpoolReader reader(store);
    if (!reader.ReadHeader())
        return report;
    CQvSpoolRecord record;
    while (reader.ReadRecord(record)) {
        // Taken before the op is added, so it is this record's own index. A record 4 with two
        // filled cells adds two texts, both with 4 in textRecord; empty cells add none.
        const size_t index = report.ops.size();
        report.ops.push_back(record.op);
        if (record.op == SPOOL_TEXT) {
            report.texts.emplace_back(record.text.c_str());
            report.textRecord.push_back(index);
        }
        for (size_t k = 0; k < record.fields.size(); ++k) {
            if (const char* text = record.Text(k); text && *text) {
                report.texts.emplace_back(text);
                report.textRecord.push_back(index);
            }
        }
    }
    return report;
}

bool ToClipboard(COleDataSource* data)
{
    if (!data)
        return false;
    data->SetClipboard();
    return true;
}

void PutBytes(BeamFormat format, const std::vector<BYTE>& bytes)
{
    CSharedFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    // Not deleted here, since the clipboard keeps the data source after SetClipboard.
    auto* data = new COleDataSource;
    data->CacheGlobalData(static_cast<CLIPFORMAT>(BeamClipboardFormat(format)), file.Detach());
    data->SetClipboard();
}

namespace {

class COldBeamRoot : public CBetBjelkeQvRec {
    DECLARE_DYNAMIC(COldBeamRoot)
    DECLARE_FIELD_MAP()
public:
    explicit COldBeamRoot(std::vector<int> absentLists) : m_absent(std::move(absentLists)) {}

    void DefineFields(CQvDataExchange& dx) override
    {
        // Calls CTekKjoringRec directly and so passes over the fields of CBetBjelkeQvRec; the
        // model kind is the one field added back.
        CTekKjoringRec::DefineFields(dx);
        DefineIntField(dx, m_modelKind, RB_MODEL_KIND, {.flags = QV_FIELD_KIND | QV_FIELD_HAS_DEFAULT});
    }
    void Initialize() override
    {
        // The lists must exist before any can be taken away, so the base class goes first.
        // Clearing the slot afterwards keeps the root from holding a pointer to a deleted list.
        CBetBjelkeQvRec::Initialize();
        for (const int typeId : m_absent) {
            CQvRecordList** slot = GetChildList(typeId);
            RemoveChildList(*slot); // deletes the owned list
            *slot = nullptr;
        }
    }

private:
    std::vector<int> m_absent;
};

IMPLEMENT_DYNAMIC(COldBeamRoot, CBetBjelkeQvRec)
IMPLEMENT_FIELD_MAP(COldBeamRoot)

} // namespace

std::vector<BYTE> OldFile(std::vector<int> absentLists, const std::function<void(BeamModel&)>& build)
{
    BeamModel old(new COldBeamRoot(std::move(absentLists)), QB_MODEL_BEAM);
    for (CQvRecordList* list : {old.run->GetCalcOptionsList(), old.run->GetPrintOptionsList(),
                                old.run->GetMaterials(), old.run->GetNodes()})
        list->RemoveAll();
    old.run->GetQuantities()->PutFloat(12.5f, QM_VOLUME);
    // Runs after the lists are emptied, so what the builder adds to them is kept in the file.
    build(old);
    return StoreModel(old);
}
