#include "framework/model/QvClipboardHelpers.h"

#include "platform/base/CArchive.h"
#include "platform/base/CException.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/MessageBox.h"

#include <memory>
#include <new>

namespace {

constexpr UINT kClipboardGrowBytes = 4096;
constexpr LPCTSTR kPasteFailed = "Dette gikk til @&* @@£$!";

} // namespace

COleDataSource* QvCreateClipboardData(UINT format, const std::function<void(CArchive&)>& write)
{
    CSharedFile file(CSharedFile::GMEM_MOVEABLE_SHARE, kClipboardGrowBytes);
    try {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    } catch (const CException&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    auto* source = new COleDataSource;
    source->CacheGlobalData(static_cast<CLIPFORMAT>(format), file.Detach());
    return source;
}

QvPasteResult QvReadClipboardData(const COleDataObject& data, UINT format,
                                  const std::function<void(CArchive&)>& read)
{
    const std::unique_ptr<CFile> file(data.GetFileData(static_cast<CLIPFORMAT>(format)));
    if (!file)
        return QvPasteResult::kNoData;
    try {
        CArchive ar(file.get(), CArchive::load);
        read(ar);
        ar.Close();
        return QvPasteResult::kPasted;
    } catch (const CUserException&) {
        return QvPasteResult::kFailed; // cancelled by the user, who knows it
    } catch (const CException&) {
    } catch (const std::bad_alloc&) {
    }
    AfxMessageBox(kPasteFailed, MB_OK);
    return QvPasteResult::kFailed;
}
