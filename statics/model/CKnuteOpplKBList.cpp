/*
 * Guards the removal of column geometries and carries the main geometry over the clipboard.
 * CopyToClipboard and Paste are mirror images: span rows, one pair of positions per span, the node
 * count, then one block per node, so a change to the order or width of one has to be made in the
 * other. Records travel as list positions rather than pointers, which lets Paste look them up
 * again in the receiving run. Both need the run as root record and stop early without it.
 */
#include "statics/model/CKnuteOpplKBList.h"

#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CMemFile.h"
#include "platform/base/MessageBox.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKnuteOpplVKBClipInfo.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBClipInfo.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsClipboard.h"
#include "statics/model/StaticsStrings.h"

#include <cstring>
#include <vector>

IMPLEMENT_SERIAL(CKnuteOpplKBList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

int CKnuteOpplKBList::OnColumnRemoved(CQvRecord* column)
{
    // One answer serves all nodes; it is asked at the first node that uses the column, before any
    // node is written, so Cancel leaves all of them as they were. A null column matches no node
    // and gives 1 without a question.
    bool asked = false;
    bool makeFree = false;
    for (CKnuteOpplKBElem* node : RecordsOf<CKnuteOpplKBElem>(this)) {
        if (!column ||
            (node->GetRecordPtr(KO_COLUMN_BELOW) != column && node->GetRecordPtr(KO_COLUMN_ABOVE) != column))
            continue;
        if (!asked) {
            asked = true;
            const int answer = AfxMessageBox(IDS_ST_COLUMN_IN_USE, MB_YESNOCANCEL | MB_ICONQUESTION);
            if (answer == IDCANCEL)
                return 0;
            makeFree = answer == IDYES;
        }
        if (makeFree)
            node->PutInt(ST_FREE, KO_TYPE);
    }
    return 1;
}

// The main geometry on the clipboard.

namespace {

// The rest of a payload as bytes, so that its first count can be looked at
// before the payload is read.
std::vector<BYTE> ReadRest(CArchive& ar)
{
    std::vector<BYTE> bytes(ar.GetBytesLeft());
    if (!bytes.empty() && ar.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size())
        AfxThrowArchiveException(CArchiveException::endOfFile);
    return bytes;
}

// Looks at the leading count without using it up, as PasteRowsOver reads the same bytes again from
// the start.
int FirstCount(const std::vector<BYTE>& bytes)
{
    int32_t count = 0;
    if (bytes.size() < sizeof(count))
        AfxThrowArchiveException(CArchiveException::endOfFile);
    std::memcpy(&count, bytes.data(), sizeof(count));
    if (count < 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    return count;
}

int PositionIn(const CQvRecordList* list, const CQvRecord* record)
{
    return list && record ? list->IndexOf(record) : -1;
}

} // namespace

COleDataSource* CKnuteOpplKBList::CopyToClipboard()
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    if (!run)
        return nullptr;
    return CreateStaticsData(StaticsFormat::kMainGeometry, [&](CArchive& ar) {
        CStavKBClipInfo spanLayout;
        spanLayout.BindRun(run);
        spanLayout.CopyRows(ar);
        CStavKBList* spans = run->GetSpans();
        const std::vector<CStavQvElem*> spanRecords = RecordsOf<CStavQvElem>(spans);
        for (size_t i = 0; i < spanRecords.size(); ++i) {
            // Node i starts span i, so one index serves both lists; -1 stands for a missing
            // section or span.
            const CQvRecord* node = GetAt(static_cast<int>(i));
            ar << PositionIn(run->GetSectionGeometries(), spanRecords[i]->FindSectionAt(0.0f, false));
            ar << PositionIn(spans, node ? node->GetRecordPtr(KO_SPAN_RIGHT) : nullptr);
        }
        ar << GetCount();
        CKnuteOpplVKBClipInfo nodeLayout;
        for (CQvRecord* node : RecordsOf<CQvRecord>(this)) {
            nodeLayout.BindRecord(node, run->GetColumns());
            nodeLayout.CopyRows(ar);
        }
        nodeLayout.SetSource(nullptr);
    });
}

QvPasteResult CKnuteOpplKBList::Paste(const COleDataObject& data)
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    if (!run)
        return QvPasteResult::kNoData;
    return PasteStaticsData(GetDocument(), data, StaticsFormat::kMainGeometry, [&](CArchive& payload) {
        const std::vector<BYTE> bytes = ReadRest(payload);
        const int copiedSpans = FirstCount(bytes);
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);

        CStavKBClipInfo spanLayout;
        spanLayout.BindRun(run);
        spanLayout.PasteRowsOver(ar);
        CStavKBList* spans = run->GetSpans();
        CTverrGeomKBList* geometries = run->GetSectionGeometries();
        for (int i = 0; i < copiedSpans; ++i) {
            int section = -1;
            int spanRight = -1;
            ar >> section >> spanRight;
            // The pair is read before this test so that surplus spans still use up their bytes.
            // With five spans copied and three present, pairs 3 and 4 are read and dropped, and
            // the node count follows at the right place.
            if (i >= spans->GetCount())
                continue;
            // A position that yields no geometry leaves the span's section as it is.
            if (auto* geometry = dynamic_cast<CTGeomQvRec*>(geometries ? geometries->GetAt(section) : nullptr))
                spans->ApplyToIndex(i, geometry);
            if (CQvRecord* node = GetAt(i))
                node->SetRecordPtr(spans->GetAt(spanRight), QV_CHANGE_PASTED, nullptr, KO_SPAN_RIGHT);
        }
        int nodeCount = 0;
        ar >> nodeCount;
        if (nodeCount < 0)
            AfxThrowArchiveException(CArchiveException::badIndex);
        CKnuteOpplVKBClipInfo nodeLayout;
        // Surplus nodes can stay unread, unlike surplus spans, because nothing follows them in the
        // payload.
        for (int i = 0; i < nodeCount && i < GetCount(); ++i) {
            nodeLayout.BindRecord(GetAt(i), run->GetColumns());
            nodeLayout.PasteRowsOver(ar);
        }
        nodeLayout.SetSource(nullptr);
        // Closed while the memory file it reads from still exists.
        ar.Close();
    });
}

void CKnuteOpplKBList::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

int CKnuteOpplKBList::GetCalcStateVirtual() const
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    return run ? run->CheckState(14, -1) : CQvRecordList::GetCalcStateVirtual();
}
