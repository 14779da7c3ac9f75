/*
 * Turns clipboard format names into registered ids and moves rows through archives under them.
 * Copying and pasting layouts are thin wrappers that hand a row loop to the general functions,
 * which look up the id and pass the loop on to the clipboard helpers. Pasting also opens an undo
 * action around the read and commits it only on success.
 */
#include "programs/qvsoil/model/SoilSupport.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/Clipboard.h"
#include "platform/base/CObject.h"

CRuntimeClass* SoilViewClass(const char* name)
{
    return name ? CRuntimeClass::FromName(name) : nullptr;
}

UINT SoilClipboardFormat(const char* name)
{
    return RegisterClipboardFormat(name);
}

void AddSoilClipboardFormat(CQvChangeView* view, const char* name)
{
    const UINT format = SoilClipboardFormat(name);
    // Registering a name again yields the same id, so a repeated call finds it here and adds no
    // second entry.
    for (int i = 0; i < view->GetClipboardFormatCount(); ++i) {
        if (view->GetClipboardFormat(i) == format)
            return;
    }
    view->AddClipboardFormat(format);
}

COleDataSource* CreateSoilData(const char* format, const std::function<void(CArchive&)>& write)
{
    return QvCreateClipboardData(SoilClipboardFormat(format), write);
}

COleDataSource* CopyLayoutsToClipboard(const char* format, const std::vector<CQvSpreadInfo*>& layouts)
{
    return CreateSoilData(format, [&](CArchive& ar) {
        // Nothing is written between layouts here, so the paste must be given matching layouts in
        // the same order.
        for (CQvSpreadInfo* layout : layouts)
            layout->CopyRows(ar);
    });
}

QvPasteResult PasteSoilData(CQvDataSource& source, const COleDataObject& data, const char* format,
                            const std::function<void(CArchive&)>& read)
{
    const UINT id = SoilClipboardFormat(format);
    // Checked before the undo action opens, so a clipboard without this format never starts one.
    if (!data.IsDataAvailable(static_cast<CLIPFORMAT>(id)))
        return QvPasteResult::kNoData;
    CQvRecordDocument* document = source.GetDocument();
    // A source without a document gives the scope a null undo list.
    CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, IDS_QV_ACTION_PASTE);
    const QvPasteResult result = QvReadClipboardData(data, id, read);
    if (result == QvPasteResult::kPasted)
        action.Commit();
    return result; // a failed paste is taken back as the action ends
}

QvPasteResult PasteLayoutsFromClipboard(CQvDataSource& source, const COleDataObject& data, const char* format,
                                        const std::vector<CQvSpreadInfo*>& layouts)
{
    return PasteSoilData(source, data, format, [&](CArchive& ar) {
        for (CQvSpreadInfo* layout : layouts)
            layout->PasteRows(ar);
    });
}

int ReadRecordCount(CArchive& ar)
{
    int count = 0;
    ar >> count;
    // Zero passes as an empty list; -1, for example, throws before a caller can use it.
    if (count < 0)
        AfxThrowArchiveException(CArchiveException::generic);
    return count;
}
