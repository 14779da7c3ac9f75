/*
 * Turns a document into bytes and back through an archive over a memory file, with no disk file
 * involved. Reading is more than the reverse of writing: once the archive is through, numbers are
 * repaired, links resolved and the version set. Comparing two written files steps through the
 * header's variable-length texts to find the four bytes of the save time and leaves them out.
 */
#include "framework/app/testprogram/DocumentBytes.h"

#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvRecordList.h"
#include "platform/base/CArchive.h"
#include "platform/base/CException.h"
#include "platform/base/CMemFile.h"
#include "platform/base/Cp1252.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

DocumentBytes StoreDocument(CVrkDocument& document)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &document;
    document.Serialize(ar);
    // Closing flushes what the archive still buffers, so it must come before the file's bytes are
    // detached.
    ar.Close();
    return file.Detach();
}

namespace {

// The texts of the record and of every record below it in the documents'
// code page where they are UTF-8, as a compiler that knows no other
// character set writes the program's own texts.
void TextsToDocumentCodePage(CQvRecord& root)
{
    // A stack of records still to visit takes the place of recursion, so a deep tree costs heap
    // and not call stack.
    std::vector<CQvRecord*> records{&root};
    while (!records.empty()) {
        CQvRecord* record = records.back();
        records.pop_back();
        const CQvRecordInfo* info = record->GetRecordInfo();
        const CWordArray& ids = info->GetDeclarationOrder();
        for (int i = 0; i < ids.GetSize(); ++i) {
            const CQvColInfo* field = info->GetColInfo(ids[i]);
            if (!field || field->GetType() != QV_TYPE_STRING)
                continue;
            // A reference into the record, so the assignment below changes the stored text itself.
            CString& text = record->FieldValue<CString>(field);
            std::string inCodePage;
            // A text that fails the conversion stays as it is. "før" goes from 66 C3 B8 72 to 66
            // F8 72.
            if (Utf8ToCp1252Exact(std::string_view(text.c_str(), static_cast<size_t>(text.GetLength())), inCodePage))
                text = CString(inCodePage.c_str());
        }
        const CObList* lists = record->GetChildLists();
        for (POSITION pos = lists ? lists->GetHeadPosition() : nullptr; pos;) {
            auto* list = static_cast<CQvRecordList*>(lists->GetNext(pos));
            for (POSITION at = list->GetHeadPosition(); at;) {
                if (CQvRecord* child = list->GetNextRecord(at))
                    records.push_back(child);
            }
        }
    }
}

} // namespace

// Converts the texts in the caller's document, which keeps them so after the call.
DocumentBytes StoreSeedDocument(CVrkDocument& document)
{
    if (CKjoringRecord* run = document.GetRunRecord())
        TextsToDocumentCodePage(*run);
    return StoreDocument(document);
}

bool LoadDocument(CVrkDocument& document, const DocumentBytes& bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    // Lives to the end of the function, so the repairs and the link resolving also run as part of
    // opening.
    CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
    try {
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &document;
        document.Serialize(ar);
    } catch (const CException&) {
        // The document keeps whatever was read before the exception, so a caller should drop it.
        return false;
    }
    bool repaired = false;
    document.RepairReadNumbers(repaired);
    // Taken after the first repair, so bits that repair dropped stay dropped when the state is put
    // back after the links are resolved.
    const int calcState = document.GetCalcState();
    if (CKjoringRecord* run = document.GetRunRecord())
        run->ResolveLinks("");
    document.SetCalcState(calcState);
    document.RepairReadNumbers(repaired);
    document.SetCurrentVersion();
    return true;
}

namespace {

// The place of the time of the save in a written header: after the first
// word, the title, the module, design code and language, the time of
// creation and the creator.
std::size_t TimeOfSaveAt(const DocumentBytes& bytes)
{
    std::size_t at = 4;
    const auto skipText = [&] {
        if (at >= bytes.size())
            return;
        std::size_t length = bytes[at];
        at += 1;
        // A length byte of FF means the length follows in two bytes, low byte first: FF 2C 01 is
        // 300.
        if (length == 0xFF && at + 2 <= bytes.size()) {
            length = bytes[at] | (bytes[at + 1] << 8);
            at += 2;
        }
        at += length;
    };
    skipText();
    // With a title of 5 bytes and a creator of 3, the place goes 4, 10, 26 and ends at 30.
    at += 12 + 4;
    skipText();
    return at;
}

} // namespace

bool SameFileButTimeOfSave(const DocumentBytes& first, const DocumentBytes& second)
{
    if (first.size() != second.size())
        return false;
    // The first file's place serves both: the text lengths lie before it, so a second file with
    // other lengths already differs in the part compared first.
    const std::size_t at = TimeOfSaveAt(first);
    // A header cut short can put the place past the end; the files are then compared whole.
    if (at + 4 > first.size())
        return first == second;
    return std::memcmp(first.data(), second.data(), at) == 0 &&
           std::memcmp(first.data() + at + 4, second.data() + at + 4, first.size() - at - 4) == 0;
}

void WriteBytesFile(const char* folder, const std::string& name, const DocumentBytes& bytes)
{
    const std::string path = std::string(folder) + "/" + name;
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
}
