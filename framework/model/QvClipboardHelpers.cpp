/*
 * Copies records to the clipboard and pastes them back, leaving the payload's layout to callbacks
 * that work on an archive. Copying fills a shared memory file and hands its memory to a new data
 * source. Pasting runs the reader inside an undoable action, which is committed when the reader
 * got through. The overloads that take a format name register it and go on to those that take an
 * id.
 */
#include "framework/model/QvClipboardHelpers.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"

#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/Clipboard.h"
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

UINT QvClipboardFormat(LPCSTR name)
{
    return RegisterClipboardFormat(name);
}

// The loop compares ids, so calling this again with the same name leaves the view's list as it is.
void QvAddClipboardFormat(CQvChangeView* view, LPCSTR name)
{
    const UINT format = QvClipboardFormat(name);
    for (int i = 0; i < view->GetClipboardFormatCount(); ++i) {
        if (view->GetClipboardFormat(i) == format)
            return;
    }
    view->AddClipboardFormat(format);
}

COleDataSource* QvCreateClipboardData(UINT format, const std::function<void(CArchive&)>& write)
{
    CSharedFile file(CSharedFile::GMEM_MOVEABLE_SHARE, kClipboardGrowBytes);
    try {
        CArchive ar(&file, CArchive::store);
        write(ar);
        // Closing flushes what the archive still buffers; detaching the memory before that could
        // lose the end of the payload.
        ar.Close();
    } catch (const CException&) {
        // No data source exists yet, so a failed write only drops the memory file.
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    auto* source = new COleDataSource;
    // After Detach the memory no longer belongs to the file, whose destructor would otherwise free
    // it on return.
    source->CacheGlobalData(static_cast<CLIPFORMAT>(format), file.Detach());
    return source;
}

COleDataSource* QvCreateClipboardData(LPCSTR format, const std::function<void(CArchive&)>& write)
{
    return QvCreateClipboardData(QvClipboardFormat(format), write);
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
        // This handler must stand before the one for CException, its base class, which would
        // otherwise catch it and show the box. The two empty handlers below fall through to the
        // box.
        return QvPasteResult::kFailed; // cancelled by the user, who knows it
    } catch (const CException&) {
    } catch (const std::bad_alloc&) {
    }
    AfxMessageBox(kPasteFailed, MB_OK);
    return QvPasteResult::kFailed;
}

QvPasteResult QvPasteClipboardData(CQvDataSource& source, const COleDataObject& data, UINT format,
                                   const std::function<void(CArchive&)>& read)
{
    // Asked before the action opens, so that a data object without the format starts no paste
    // action.
    if (!data.IsDataAvailable(static_cast<CLIPFORMAT>(format)))
        return QvPasteResult::kNoData;
    CQvRecordDocument* document = source.GetDocument();
    CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, IDS_QV_ACTION_PASTE);
    const QvPasteResult result = QvReadClipboardData(data, format, read);
    if (result == QvPasteResult::kPasted)
        action.Commit();
    return result; // a failed paste is taken back as the action ends
}

QvPasteResult QvPasteClipboardData(CQvDataSource& source, const COleDataObject& data, LPCSTR format,
                                   const std::function<void(CArchive&)>& read)
{
    return QvPasteClipboardData(source, data, QvClipboardFormat(format), read);
}

// A negative count read inside a paste ends in the handlers of QvReadClipboardData, so the paste
// answers kFailed and is taken back; 0 is accepted.
int QvReadRecordCount(CArchive& ar)
{
    int count = 0;
    ar >> count;
    if (count < 0)
        AfxThrowArchiveException(CArchiveException::generic);
    return count;
}

COleDataSource* QvCopyLayoutRows(UINT format, const std::vector<CQvSpreadInfo*>& layouts)
{
    return QvCreateClipboardData(format, [&](CArchive& ar) {
        // No count or separator is written between the layouts here, so a paste has to pass
        // matching layouts in the same order.
        for (CQvSpreadInfo* layout : layouts)
            layout->CopyRows(ar);
    });
}

COleDataSource* QvCopyLayoutRows(LPCSTR format, const std::vector<CQvSpreadInfo*>& layouts)
{
    return QvCopyLayoutRows(QvClipboardFormat(format), layouts);
}

QvPasteResult QvPasteLayoutRows(CQvDataSource& source, const COleDataObject& data, UINT format,
                                const std::vector<CQvSpreadInfo*>& layouts)
{
    return QvPasteClipboardData(source, data, format, [&](CArchive& ar) {
        for (CQvSpreadInfo* layout : layouts)
            layout->PasteRows(ar);
    });
}

QvPasteResult QvPasteLayoutRows(CQvDataSource& source, const COleDataObject& data, LPCSTR format,
                                const std::vector<CQvSpreadInfo*>& layouts)
{
    return QvPasteLayoutRows(source, data, QvClipboardFormat(format), layouts);
}
