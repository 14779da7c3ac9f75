#include "framework/model/QvClipboardHelpers.h"

#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"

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

COleDataSource* QvCopyLayoutRows(UINT format, const std::vector<CQvSpreadInfo*>& layouts)
{
    return QvCreateClipboardData(format, [&](CArchive& ar) {
        for (CQvSpreadInfo* layout : layouts)
            layout->CopyRows(ar);
    });
}

QvPasteResult QvPasteLayoutRows(CQvDataSource& source, const COleDataObject& data, UINT format,
                                const std::vector<CQvSpreadInfo*>& layouts)
{
    if (!data.IsDataAvailable(static_cast<CLIPFORMAT>(format)))
        return QvPasteResult::kNoData;
    CQvRecordDocument* document = source.GetDocument();
    CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, IDS_QV_ACTION_PASTE);
    const QvPasteResult result = QvReadClipboardData(data, format, [&](CArchive& ar) {
        for (CQvSpreadInfo* layout : layouts)
            layout->PasteRows(ar);
    });
    if (result == QvPasteResult::kPasted)
        action.Commit();
    return result; // a failed paste is taken back as the action ends
}
