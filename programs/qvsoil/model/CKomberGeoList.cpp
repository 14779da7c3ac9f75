/*
 * Keeps the combinations of a model as an ordered list and moves them through views, clipboard,
 * print and the conversion of older documents. Each walk follows the list order and leaves the
 * content to the combination itself (WriteRows, ReadRows, Print, SplitInto). Copying and pasting
 * have to agree on one layout: CopyToClipboard writes a count and the rows, Paste reads that
 * count, and ReadCombinations reads the rows for both paste formats.
 */
#include "programs/qvsoil/model/CKomberGeoList.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/RecordsOf.h"

#include <cstdint>

IMPLEMENT_SERIAL(CKomberGeoList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {

// The least a combination takes in a payload: the row counts of its own
// row and of its terms.
constexpr std::uint64_t kSmallestCombination = 2 * sizeof(int);

} // namespace

CQvChangeView* CKomberGeoList::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CQvRecordList::GetChangeView(index, lookupOnly);
    if (!view || lookupOnly || (index != 0 && index != 1))
        return view;
    view->SetViewClass(QvViewClass(index == 0 ? "CKombListView" : "CBerKombListView"), view->GetFlags());
    view->SetGraphicView(QvViewClass("CGeotekGrafView"), view->GetViewFlags());
    if (index == 0) {
        QvAddClipboardFormat(view, GT_CLIP_COMBINATIONS);
        QvAddClipboardFormat(view, GT_CLIP_COMBINATION);
    }
    return view;
}

// The wall passes with an empty list, because the loop then finds no combination to fail; the
// other models need at least one.
int CKomberGeoList::GetCalcState() const
{
    const bool wall = CQvGeotekKjor::ModelOf(this) == GT_MODEL_WALL;
    const std::vector<CKombGeoRec*> combinations = RecordsOf<CKombGeoRec>(this);
    if (combinations.empty() && !wall)
        return 0;
    for (const CKombGeoRec* combination : combinations) {
        if (!combination->GetCalcState())
            return 0;
    }
    return 1;
}

// The clipboard.

COleDataSource* CKomberGeoList::CopyToClipboard()
{
    return QvCreateClipboardData(GT_CLIP_COMBINATIONS, [this](CArchive& ar) {
        const std::vector<CKombGeoRec*> combinations = RecordsOf<CKombGeoRec>(this);
        ar << static_cast<int>(combinations.size());
        for (CKombGeoRec* combination : combinations)
            combination->WriteRows(ar);
    });
}

void CKomberGeoList::ReadCombinations(CArchive& ar, int count)
{
    for (int i = 0; i < count; ++i) {
        // The list makes the new record itself, at the tail, so the order of the payload becomes
        // the order of the list.
        const POSITION pos = AddTail(nullptr);
        auto* combination = pos ? dynamic_cast<CKombGeoRec*>(GetRecordAt(pos)) : nullptr;
        if (!combination)
            AfxThrowArchiveException(CArchiveException::generic);
        combination->ReadRows(ar);
    }
}

// The whole-list format is tried first; only when the data does not hold it is the single format
// tried, so a whole-list payload that fails is not read again as one combination.
QvPasteResult CKomberGeoList::Paste(const COleDataObject& data)
{
    const QvPasteResult result = QvPasteClipboardData(*this, data, GT_CLIP_COMBINATIONS, [this](CArchive& ar) {
        const int count = QvReadRecordCount(ar);
        // A count the payload cannot hold is refused before anything goes.
        if (static_cast<std::uint64_t>(count) * kSmallestCombination > ar.GetBytesLeft())
            AfxThrowArchiveException(CArchiveException::endOfFile);
        // The old combinations go only after the count has passed: with 4-byte ints a count of 3
        // needs at least 3 x 8 = 24 bytes left.
        if (GetCount() > 0)
            RemoveAll();
        ReadCombinations(ar, count);
    });
    if (result != QvPasteResult::kNoData)
        return result;
    return PasteOne(data);
}

QvPasteResult CKomberGeoList::PasteOne(const COleDataObject& data)
{
    return QvPasteClipboardData(*this, data, GT_CLIP_COMBINATION, [this](CArchive& ar) { ReadCombinations(ar, 1); });
}

void CKomberGeoList::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

// Printing.

bool CKomberGeoList::PrintAll(CVrkPrintFile& file)
{
    CStaBjeUtsRec::KeepWithNextLines(file);
    file.WriteHeadingId(IDS_GT_TERM_FAULT, 1);
    file.NewLines(1);
    for (CKombGeoRec* combination : RecordsOf<CKombGeoRec>(this)) {
        if (!combination->Print(file))
            return false;
    }
    return true;
}

// Older documents.

void CKomberGeoList::SplitOldCombinations()
{
    // The records are gathered before the first insertion, so the loop does not meet the new ones:
    // [A, B] becomes [a, A, b, B].
    const std::vector<CKombGeoRec*> combinations = RecordsOf<CKombGeoRec>(this);
    for (CKombGeoRec* combination : combinations) {
        // Looked up afresh each time, because an insertion moves the later combinations: B stands
        // at 1 at first and at 2 once A has its new neighbour.
        const int at = IndexOf(combination);
        const POSITION pos = at >= 0 ? InsertBeforeIndex(at, nullptr) : nullptr;
        auto* split = pos ? dynamic_cast<CKombGeoRec*>(GetRecordAt(pos)) : nullptr;
        if (!split)
            continue;
        combination->SplitInto(split);
        // While a document opens, a new record does not announce itself.
        CTekKjoringRec* run = CTekKjoringRec::Of(this);
        if (run && !split->GetStabilityResult())
            run->OnCombinationAdded(split, -1);
    }
}
