#include "framework/app/testprogram/DocumentBytes.h"

#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvDataSource.h"
#include "platform/base/CArchive.h"
#include "platform/base/CException.h"
#include "platform/base/CMemFile.h"

#include <cstdio>
#include <cstring>

DocumentBytes StoreDocument(CVrkDocument& document)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &document;
    document.Serialize(ar);
    ar.Close();
    return file.Detach();
}

bool LoadDocument(CVrkDocument& document, const DocumentBytes& bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
    try {
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &document;
        document.Serialize(ar);
    } catch (const CException&) {
        return false;
    }
    bool repaired = false;
    document.RepairReadNumbers(repaired);
    const int calcState = document.GetCalcState();
    if (CKjoringRecord* run = document.GetRunRecord())
        run->ResolveLinks("");
    document.SetCalcState(calcState);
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
        if (length == 0xFF && at + 2 <= bytes.size()) {
            length = bytes[at] | (bytes[at + 1] << 8);
            at += 2;
        }
        at += length;
    };
    skipText();
    at += 12 + 4;
    skipText();
    return at;
}

} // namespace

bool SameFileButTimeOfSave(const DocumentBytes& first, const DocumentBytes& second)
{
    if (first.size() != second.size())
        return false;
    const std::size_t at = TimeOfSaveAt(first);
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
