/*
 * Resolves classes and formats by name, gives new change views their setup, and moves rows between
 * layouts and the clipboard. Copy and paste look up the format name through the same function and
 * visit the layouts in the order given. Nothing is written here between one layout's rows and the
 * next, so a paste needs the same layouts in the same order as the copy.
 */
#include "programs/qvsect/model/SectSupport.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/CArchive.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/Clipboard.h"
#include "platform/base/CObject.h"

CRuntimeClass* SectViewClass(const char* name)
{
    return name ? CRuntimeClass::FromName(name) : nullptr;
}

UINT SectClipboardFormat(const char* name)
{
    return RegisterClipboardFormat(name);
}

CQvChangeView* SectChangeView(CQvDataSource& source, int index, bool lookupOnly,
                              const std::function<CQvChangeView*(int, bool)>& base,
                              const std::function<void(CQvChangeView&)>& setup)
{
    // Has to be asked before the call below, which may make the view and so hide whether it was
    // there already. An index beyond the count skips the lookup.
    const bool existed = source.GetChangeViewCount() > index && base(index, true) != nullptr;
    CQvChangeView* view = base(index, lookupOnly);
    if (view && !existed && !lookupOnly)
        setup(*view);
    return view;
}

COleDataSource* CopyLayoutsToClipboard(const char* format, const std::vector<CQvSpreadInfo*>& layouts)
{
    return QvCreateClipboardData(SectClipboardFormat(format), [&](CArchive& ar) {
        for (CQvSpreadInfo* layout : layouts)
            layout->CopyRows(ar);
    });
}

QvPasteResult PasteLayoutsFromClipboard(CQvDataSource& source, const COleDataObject& data, const char* format,
                                        const std::vector<CQvSpreadInfo*>& layouts)
{
    const UINT id = SectClipboardFormat(format);
    if (!data.IsDataAvailable(static_cast<CLIPFORMAT>(id)))
        return QvPasteResult::kNoData;
    CQvRecordDocument* document = source.GetDocument();
    // Opened only after the format was found, so a clipboard without it starts no action; a source
    // without a document passes a null list.
    CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, IDS_QV_ACTION_PASTE);
    const QvPasteResult result = QvReadClipboardData(data, id, [&](CArchive& ar) {
        for (CQvSpreadInfo* layout : layouts)
            layout->PasteRows(ar);
    });
    if (result == QvPasteResult::kPasted)
        action.Commit();
    return result; // a failed paste is rolled back as the action ends
}
