/*
 * Drives a section's run record without a window: values go in through the record setters with the
 * flags of typed input, and a calculation leaves its messages in the model. Storing turns the
 * record tree into bytes, and ReadSectModel builds a fresh tree from such bytes under a chosen
 * data version. Both models tie the record to their document before initializing it.
 */
#include "SectModel.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "framework/model/CQvRecordTree.h"
#include "framework/model/CQvSpoolReader.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/CMemFile.h"
#include "programs/qvsect/model/CBetBerRec.h"
#include "programs/qvsect/model/SectCalcErrors.h"
#include "programs/qvsect/model/SectKinds.h"

#include <algorithm>

SectModel::SectModel(int kind) : run(new CZavudaa1QvRec)
{
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    run->Initialize();
    if (kind != 0)
        run->SetUpModel(kind);
}

int CSectTestDocument::GetCalcStepText(int bit, int index)
{
    return static_cast<int>(SectCalcErrorText(bit, index != 0));
}

// Gives null both when the section has no such list and when the list refuses a row.
CQvRecord* SectModel::AddRow(int typeId)
{
    CQvRecordList* list = List(typeId);
    const POSITION pos = list ? list->AddTail(nullptr) : nullptr;
    return pos ? list->GetRecordAt(pos) : nullptr;
}

CBetBerRec* SectModel::Options() const
{
    return run->GetOptions();
}

int SectModel::Calculate()
{
    return run->RunCalculation(messages);
}

bool SectModel::Type(CQvRecord* record, int fieldId, float value)
{
    return record->SetFloat(value, kTyped, nullptr, fieldId);
}

bool SectModel::TypeInt(CQvRecord* record, int fieldId, int value)
{
    return record->SetInt(value, kTyped, nullptr, fieldId);
}

CBTArmSQvRec* SectModel::AddGroup(int typeId, float diameter, float count, float cover)
{
    CQvRecordList* list = List(typeId);
    const POSITION pos = list ? list->AddTail(nullptr) : nullptr;
    auto* group = pos ? dynamic_cast<CBTArmSQvRec*>(list->GetRecordAt(pos)) : nullptr;
    if (!group)
        return nullptr;
    Type(group, BA_DIAMETER, diameter);
    // The kind decides what count means: 200 is typed as a spacing of 200 where bars are counted
    // by spacing, while 4 elsewhere becomes 4 bars, any fraction being cut off.
    if (CountsBySpacing(run->GetKind()))
        Type(group, BA_SPACING, count);
    else
        TypeInt(group, BA_BARS, static_cast<int>(count));
    Type(group, BA_COVER, cover);
    return group;
}

namespace {

std::vector<BYTE> Store(CTestDocument& doc, CZavudaa1QvRec* run)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &doc;
    run->Serialize(ar);
    // Closing flushes what the archive still buffers into the file; detaching earlier could lose
    // the tail of the bytes.
    ar.Close();
    return file.Detach();
}

} // namespace

std::vector<BYTE> StoreModel(SectModel& model)
{
    return Store(model.doc, model.run);
}

std::vector<BYTE> StoreModel(ReadSectModel& model)
{
    return Store(model.doc, model.run);
}

ReadSectModel::ReadSectModel(const std::vector<BYTE>& bytes, int dataVersion) : run(new CZavudaa1QvRec)
{
    doc.m_nDataVersion = dataVersion;
    // Lives to the end of the constructor, so initializing, loading and resolving links all run as
    // part of opening a document.
    CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    run->Initialize();
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = &doc;
    CQvRecordTree::Load(ar, run);
    // Comes after the load, when the whole tree is there for links to point into.
    run->ResolveLinks("");
}

std::vector<int> PrintedOps(CVrkPrintFile& file)
{
    // The end is written only to a file still open, so a second call on the same file adds
    // nothing.
    if (!file.IsClosed())
        file.WriteEnd();
    CFile& store = *file.GetFile();
    store.SeekToBegin();
    CQvSpoolReader reader(store);
    std::vector<int> ops;
    CQvSpoolRecord record;
    if (reader.ReadHeader()) {
        while (reader.ReadRecord(record))
            ops.push_back(record.op);
    }
    // Leaves the file at its start again; an unreadable header gives an empty result.
    store.SeekToBegin();
    return ops;
}

bool HasText(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
