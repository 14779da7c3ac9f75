/*
 * Carries statics records to and from clipboard data, each kind under its own registered format.
 * The caller's writer or reader handles the content, while this code picks the format id and, for
 * a paste, wraps the reading in an undo action.
 */
#include "statics/model/StaticsClipboard.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/Clipboard.h"
#include "platform/base/COleDataObject.h"

#include <vector>

namespace {

// In the order the statics application registers them.
constexpr LPCTSTR kFormatNames[] = {
    "VRKS DozeRovez Materialdata",
    "VRKS DozeRovez Hovedgeometri",
    "VRKS DozeRovez Alle Tverrsnittsgeometrier",
    "VRKS DozeRovez En Tverrsnittsgeometri",
    "VRKS DozeRovez Alle Søylegeometrier",
    "VRKS DozeRovez En Søylegeometri",
    "VRKS DozeRovez Alle Lasttilfeller",
    "VRKS DozeRovez Et Lasttilfelle",
    "VRKS DozeRovez Alle Kombinasjoner",
    "VRKS DozeRovez En Kombinasjon",
};

} // namespace

UINT StaticsClipboardFormat(LPCTSTR name)
{
    return RegisterClipboardFormat(name);
}

UINT StaticsClipboardFormat(StaticsFormat format)
{
    // Filled once, at the first call, and kept for the rest of the run.
    static const std::vector<UINT> ids = [] {
        std::vector<UINT> registered;
        for (LPCTSTR name : kFormatNames)
            registered.push_back(RegisterClipboardFormat(name));
        return registered;
    }();
    // The enum value is the index, so kFormatNames and StaticsFormat must keep the same order and
    // length.
    return ids[static_cast<size_t>(format)];
}

COleDataSource* CreateStaticsData(StaticsFormat format, const std::function<void(CArchive&)>& write)
{
    return QvCreateClipboardData(StaticsClipboardFormat(format), write);
}

bool IsStaticsDataAvailable(const COleDataObject& data, StaticsFormat format)
{
    return data.IsDataAvailable(static_cast<CLIPFORMAT>(StaticsClipboardFormat(format))) != FALSE;
}

QvPasteResult PasteStaticsData(CQvRecordDocument* document, const COleDataObject& data, StaticsFormat format,
                               const std::function<void(CArchive&)>& read)
{
    // Tested before the undo action opens, so a paste without matching data never starts one.
    if (!IsStaticsDataAvailable(data, format))
        return QvPasteResult::kNoData;
    CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, IDS_QV_ACTION_PASTE);
    const QvPasteResult result = QvReadClipboardData(data, StaticsClipboardFormat(format), read);
    // Any result other than kPasted leaves the action uncommitted.
    if (result == QvPasteResult::kPasted)
        action.Commit();
    return result; // a failed paste is rolled back as the action ends
}
