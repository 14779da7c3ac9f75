/*
 * Sets up a document around one run record and turns stored models into bytes and print files into
 * text. Bytes from StoreModel go into ReadSoilModel, which starts from a document without a model
 * and loads the record tree into its existing run record. PrintedBody ends the print file if it is
 * still open, then replays its records from the start.
 */
#include "SoilModel.h"

#include "framework/model/CQvRecordTree.h"
#include "framework/model/CQvSpoolReader.h"
#include "framework/model/QvSpoolOps.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/CMemFile.h"

#include <gtest/gtest.h>

SoilModel::SoilModel(int model) : run(new CQvGeotekKjor)
{
    run->SetDocument(&doc);
    doc.SetRootRecord(run);
    run->Initialize();
    if (model >= 0) {
        run->SetModel(model);
        doc.GetUndoList()->Clear();
    }
}

void SoilModel::ChooseModel(int model)
{
    CQvUndoActionScope action(doc.GetUndoList(), IDS_QV_ACTION_PASTE);
    run->SetModel(model);
    action.Commit();
}

std::vector<BYTE> StoreModel(SoilModel& model)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &model.doc;
    model.run->Serialize(ar);
    // Closing flushes what the archive still buffers, so it must come before Detach takes the
    // bytes.
    ar.Close();
    return file.Detach();
}

ReadSoilModel::ReadSoilModel(const std::vector<BYTE>& bytes) : SoilModel(GT_MODEL_NONE)
{
    // Stays in force to the end of the constructor, so it covers both the loading and the
    // resolving of links.
    CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = &doc;
    CQvRecordTree::Load(ar, run);
    run->ResolveLinks("");
}

CQvRecord* SoilModel::Append(int typeId)
{
    CQvRecordList* list = List(typeId);
    // Adding null lets the list create the record itself; a missing list or a failed add gives
    // null.
    const POSITION pos = list ? list->AddTail(nullptr) : nullptr;
    return pos ? list->GetRecordAt(pos) : nullptr;
}

bool SoilModel::Type(CQvRecord* record, int fieldId, float value)
{
    return record->SetFloat(value, kTyped, nullptr, fieldId);
}

bool SoilModel::TypeInt(CQvRecord* record, int fieldId, int value)
{
    return record->SetInt(value, kTyped, nullptr, fieldId);
}

std::string PrintedText(CVrkPrintFile& file)
{
    std::string joined;
    for (const std::string& text : PrintedTexts(file))
        joined += text + "\n";
    return joined;
}

TestPrintFile::TestPrintFile(SoilModel& model) : file(new CVrkPrintFile)
{
    file->SetRunRecord(model.run);
    // A failed open is reported but does not stop the test, as ASSERT cannot return from a
    // constructor.
    EXPECT_TRUE(file->Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
}

TestPrintFile::~TestPrintFile()
{
    delete file;
}

std::string PrintedBody(CVrkPrintFile& file)
{
    if (!file.IsClosed())
        file.WriteEnd();
    CFile& store = *file.GetFile();
    store.SeekToBegin();
    CQvSpoolReader reader(store);
    std::string joined;
    if (!reader.ReadHeader())
        return joined;
    CQvSpoolRecord record;
    while (reader.ReadRecord(record)) {
        // What the layout measures is not printed.
        if (record.op == SPOOL_MEASURE_TEXT || record.op == SPOOL_MEASURE_TAB_SPAN)
            continue;
        // The record's own text comes before its fields: text "A" with string fields "B" and null
        // gives "A\nB\n".
        if (!record.text.IsEmpty())
            joined += std::string(record.text.c_str()) + "\n";
        for (const CQvSpoolField& field : record.fields) {
            // Only a field equal to the whole sentence is dropped; a longer text containing it
            // stays.
            if (field.kind == 's' && !field.isNull && !field.text.IsEmpty() &&
                std::string(field.text.c_str()) != "Dette er en V-KALO printer fil.")
                joined += std::string(field.text.c_str()) + "\n";
        }
    }
    // Leaves the store rewound, so that a later reader meets the header first.
    store.SeekToBegin();
    return joined;
}
