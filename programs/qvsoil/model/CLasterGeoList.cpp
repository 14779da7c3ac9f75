/*
 * Moves load cases between the list and the clipboard, and prints them. Copying and pasting use a
 * layout chosen by the model, which is bound to one case at a time and writes or reads that case's
 * row. Paste tries the format of all cases first and falls back to the one-case format; both end
 * in ReadCases, which appends. Replacing the list is therefore done by emptying it beforehand, in
 * Paste alone.
 */
#include "programs/qvsoil/model/CLasterGeoList.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CException.h"
#include "platform/base/ScopeGuard.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/LoadLayouts.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/RecordsOf.h"

#include <memory>

IMPLEMENT_SERIAL(CLasterGeoList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {

// The least a case's row takes in a payload: its row count.
constexpr std::uint64_t kSmallestRow = sizeof(int);

} // namespace

const char* CLasterGeoList::AllCasesFormat() const
{
    switch (CQvGeotekKjor::ModelOf(this)) {
    case GT_MODEL_WALL:
        return GT_CLIP_LOADS_WALL;
    case GT_MODEL_FOOTING:
        return GT_CLIP_LOADS_FOOTING;
    default:
        return GT_CLIP_LOADS_STRIP;
    }
}

const char* CLasterGeoList::OneCaseFormat() const
{
    switch (CQvGeotekKjor::ModelOf(this)) {
    case GT_MODEL_WALL:
        return GT_CLIP_LOAD_WALL;
    case GT_MODEL_FOOTING:
        return GT_CLIP_LOAD_FOOTING;
    default:
        return GT_CLIP_LOAD_STRIP;
    }
}

COleDataSource* CLasterGeoList::CopyToClipboard()
{
    const std::unique_ptr<CLastGeoInfo> layout(CreateLoadCaseLayout(CQvGeotekKjor::ModelOf(this)));
    return QvCreateClipboardData(AllCasesFormat(), [&](CArchive& ar) {
        const std::vector<CLastGeoRec*> cases = RecordsOf<CLastGeoRec>(this);
        // The count goes first because Paste reads it before the rows; it is taken from the same
        // vector that is then written, so the two agree.
        ar << static_cast<int>(cases.size());
        for (CLastGeoRec* loadCase : cases) {
            layout->BindRecord(loadCase);
            layout->CopyRows(ar);
        }
        layout->UnbindAllColumns();
        layout->SetSource(nullptr);
    });
}

COleDataSource* CLasterGeoList::CopyOneCase(CLastGeoRec* loadCase)
{
    const std::unique_ptr<CLastGeoInfo> layout(CreateLoadCaseLayout(CQvGeotekKjor::ModelOf(this)));
    layout->BindRecord(loadCase);
    // No count is written here, which is why PasteOne passes a fixed 1 to ReadCases.
    COleDataSource* data = QvCopyLayoutRows(OneCaseFormat(), {layout.get()});
    layout->UnbindAllColumns();
    layout->SetSource(nullptr);
    return data;
}

void CLasterGeoList::ReadCases(CArchive& ar, int count)
{
    const std::unique_ptr<CLastGeoInfo> layout(CreateLoadCaseLayout(CQvGeotekKjor::ModelOf(this)));
    // Appending and reading can throw, so the layout is unbound on every way out, before the
    // unique_ptr destroys it.
    const ScopeExit release([&layout] {
        layout->UnbindAllColumns();
        layout->SetSource(nullptr);
    });
    for (int i = 0; i < count; ++i) {
        // No record is handed in, so the new case is fetched back by its position and then filled
        // from its row.
        const POSITION pos = AddTail(nullptr);
        CQvRecord* loadCase = pos ? GetRecordAt(pos) : nullptr;
        if (!loadCase)
            AfxThrowArchiveException(CArchiveException::generic);
        layout->BindRecord(loadCase);
        layout->PasteRows(ar);
    }
}

QvPasteResult CLasterGeoList::Paste(const COleDataObject& data)
{
    const QvPasteResult result = QvPasteClipboardData(*this, data, AllCasesFormat(), [this](CArchive& ar) {
        const int count = QvReadRecordCount(ar);
        // A count the payload cannot hold is refused before anything goes.
        if (static_cast<std::uint64_t>(count) * kSmallestRow > ar.GetBytesLeft())
            AfxThrowArchiveException(CArchiveException::endOfFile);
        if (GetCount() > 0)
            RemoveAll();
        ReadCases(ar, count);
    });
    // Only a missing format leads on to the one-case format; a payload that was found but failed
    // is reported as it is, not tried again as a single case.
    if (result != QvPasteResult::kNoData)
        return result;
    return PasteOne(data);
}

QvPasteResult CLasterGeoList::PasteOne(const COleDataObject& data)
{
    return QvPasteClipboardData(*this, data, OneCaseFormat(), [this](CArchive& ar) { ReadCases(ar, 1); });
}

void CLasterGeoList::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

bool CLasterGeoList::Print(CVrkPrintFile& file, int mode)
{
    // Mode 2: a combination's own cases under the combination's heading.
    if (mode != 2) {
        CStaBjeUtsRec::KeepWithNextLines(file);
        file.WriteHeadingId(mode == 0 ? IDS_GT_LOAD_CASES : IDS_GT_CALCULATED_CASES, 1);
        file.NewLines(1);
    }
    bool ok = true;
    for (CLastGeoRec* loadCase : RecordsOf<CLastGeoRec>(this))
        ok = loadCase->Print(file) && ok;
    return ok;
}

CObject* CLasterGeoList::CreateTreeNode(CQvChangeView*)
{
    return CRuntimeClass::CreateObject("CVrkListNode");
}

CQvChangeView* CLasterGeoList::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CQvRecordList::GetChangeView(index, lookupOnly);
    // A mere lookup gets the view as the base class answers it; the view classes are set only when
    // view 0 is really asked for.
    if (!view || lookupOnly || index != 0)
        return view;
    view->SetViewClass(QvViewClass("CLastListView"), view->GetFlags());
    view->SetGraphicView(QvViewClass("CGeotekGrafView"), view->GetViewFlags());
    return view;
}
