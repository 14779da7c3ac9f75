/*
 * Ties each beam format to a name and a registered clipboard id, and makes, finds and reads
 * clipboard data through that id. The enum value indexes the name table and the id table alike, so
 * the enum and the names must keep one order. A paste first asks for the format, then reads inside
 * an undo action that is committed only when the read reports success.
 */
#include "programs/qvbeam/model/BeamClipboard.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/Clipboard.h"
#include "platform/base/ScopeGuard.h"
#include "statics/model/StaticsClipboard.h"

#include <vector>

namespace {

// In the order the program registers them.
constexpr LPCTSTR kFormatNames[QB_FORMAT_COUNT] = {
    "VRKS DozeRovez Zavuda Materialdata",
    "VRKS DozeRovez Alle Dekketverrsnitt",
    "VRKS DozeRovez Alle bjelketverrsnitt",
    "VRKS DozeRovez Dekketverrsnitt",
    "VRKS DozeRovez Rektangulært bjelketverrsnitt",
    "VRKS DozeRovez T-formet bjelketverrsnitt",
    "VRKS DozeRovez Vilkårlig bjelketverrsnitt",
    "VRKS DozeRovez Generelle armeringsdata",
    "VRKS DozeRovez Strekkarmering i UK for bjelke",
    "VRKS DozeRovez Strekkarmering i OK for bjelke",
    "VRKS DozeRovez Strekkarmering i UK for dekke",
    "VRKS DozeRovez Strekkarmering i OK for dekke",
    "VRKS DozeRovez Strekkarmering i flens for T-bjelke",
    "VRKS DozeRovez Bøylearmering",
    "VRKS DozeRovez GenArmering",
};

} // namespace

LPCTSTR BeamFormatName(BeamFormat format)
{
    return kFormatNames[static_cast<size_t>(format)];
}

UINT BeamClipboardFormat(BeamFormat format)
{
    // The ids are made at the first call and kept for the life of the process; a local static is
    // initialised once even when several threads meet here.
    static const std::vector<UINT> ids = [] {
        // The statics formats come first.
        (void)StaticsClipboardFormat(StaticsFormat::kMaterial);
        std::vector<UINT> registered;
        for (LPCTSTR name : kFormatNames)
            registered.push_back(RegisterClipboardFormat(name));
        return registered;
    }();
    return ids[static_cast<size_t>(format)];
}

COleDataSource* CreateBeamData(BeamFormat format, const std::function<void(CArchive&)>& write)
{
    return QvCreateClipboardData(BeamClipboardFormat(format), write);
}

bool IsBeamDataAvailable(const COleDataObject& data, BeamFormat format)
{
    return data.IsDataAvailable(static_cast<CLIPFORMAT>(BeamClipboardFormat(format))) != FALSE;
}

QvPasteResult PasteBeamData(CQvRecordDocument* document, const COleDataObject& data, BeamFormat format,
                            const std::function<void(CArchive&)>& read)
{
    if (!IsBeamDataAvailable(data, format))
        return QvPasteResult::kNoData;
    // The action opens after the test above, so a paste without data starts none. It must open
    // before the reader runs, or the reader's changes would lie outside what the rollback takes
    // back. Without a document it gets no undo list.
    CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, IDS_QV_ACTION_PASTE);
    const QvPasteResult result = QvReadClipboardData(data, BeamClipboardFormat(format), read);
    if (result == QvPasteResult::kPasted)
        action.Commit();
    return result; // a failed paste is rolled back as the action ends
}

namespace {

void PasteThenRelease(CQvSpreadInfo& layout, CArchive& ar, void (CQvSpreadInfo::*paste)(CArchive&))
{
    // Set up before the paste, so that the source is let go also when reading throws.
    const ScopeExit release([&layout] { layout.SetSource(nullptr); });
    (layout.*paste)(ar);
}

} // namespace

void PasteLayoutRows(CQvSpreadInfo& layout, CArchive& ar)
{
    PasteThenRelease(layout, ar, &CQvSpreadInfo::PasteRows);
}

void PasteLayoutRowsOver(CQvSpreadInfo& layout, CArchive& ar)
{
    PasteThenRelease(layout, ar, &CQvSpreadInfo::PasteRowsOver);
}
