/*
 * Manages the section geometries: creation by model kind, removal and the clipboard. The pending
 * kind is the state that creation shares: ChooseNewKind settles it, CreateRecord uses it when no
 * kind is asked for, and CreateNewGeometry clears it at the end. Copying and pasting must agree on
 * the order of the data, a count followed by the records.
 */
#include "statics/model/CTverrGeomKBList.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/GeometryClipboard.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/SectionKindChoice.h"
#include "statics/model/StaticsClipboard.h"

IMPLEMENT_SERIAL(CTverrGeomKBList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

CTGeomQvRec* CTverrGeomKBList::FindFirstOfKind(int kind) const
{
    POSITION pos = GetHeadPosition();
    return dynamic_cast<CTGeomQvRec*>(FindNextByInt(TG_KIND, kind, pos));
}

namespace {

// Section kinds a new geometry gets without asking, and the one the user's
// choice starts from.
constexpr int kGeneralSection = 0;
constexpr int kSlabSection = 3;
constexpr int kRectangularBeam = 5;
// A new geometry's insertion: validated and a row change.
constexpr UINT kInsertFlags = 0x12000;

// Clears the pending kind when it goes.
class PendingKindScope {
public:
    explicit PendingKindScope(CTverrGeomKBList& list) : m_list(list) {}
    // -1 means no pending kind. The destructor also runs on a cancelled choice or an exception, so
    // a later CreateRecord without a kind does not inherit an old choice.
    ~PendingKindScope() { m_list.SetPendingKind(-1); }
    PendingKindScope(const PendingKindScope&) = delete;
    PendingKindScope& operator=(const PendingKindScope&) = delete;

private:
    CTverrGeomKBList& m_list;
};

} // namespace

bool CTverrGeomKBList::ChooseNewKind()
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    // Without a run record the model kind counts as 0, which gives a general section without a
    // question.
    const int modelKind = run ? run->GetModelKind() : 0;
    if (modelKind == 0) {
        m_nPendingKind = kGeneralSection;
        return true;
    }
    if (modelKind == 2) {
        m_nPendingKind = kSlabSection;
        return true;
    }
    // Nothing on this path sets the pending kind, so the choice has to do it through the list it
    // is given. With no choice registered the answer is false, as for a cancel.
    ISectionKindChoice* choice = GetSectionKindChoice();
    return choice && choice->AskSectionKind(this, kRectangularBeam);
}

CQvRecord* CTverrGeomKBList::CreateNewGeometry()
{
    PendingKindScope pending(*this);
    if (!ChooseNewKind())
        return nullptr;
    CQvRecordDocument* document = GetDocument();
    // Opened only after the kind is settled, so a cancelled choice starts no undo action. Commit
    // is reached only when a record was made.
    CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, IDS_QV_ACTION_INSERT);
    POSITION position = AddTail(nullptr, kInsertFlags, nullptr);
    CQvRecord* made = position ? GetRecordAt(position) : nullptr;
    if (made)
        action.Commit();
    return made;
}

CQvRecord* CTverrGeomKBList::CreateRecord(int kind, int fieldId)
{
    // An explicit kind wins over the pending one. With 3 pending, a call without a kind makes a
    // record of kind 3, while a call for kind 5 gets 5. The field becomes TG_KIND because the
    // pending number is a value of that field.
    if (kind == -1 && m_nPendingKind != -1)
        return CQvRecordList::CreateRecord(m_nPendingKind, TG_KIND);
    return CQvRecordList::CreateRecord(kind, fieldId);
}

bool CTverrGeomKBList::CanRemoveRecord(CQvRecord* record) const
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    auto* geometry = dynamic_cast<CTGeomQvRec*>(record);
    // A refusal by the run record is final. For another type of record, or without a run record,
    // the base list alone decides.
    if (run && geometry && !run->OnSectionGeometryRemoved(geometry))
        return false;
    return CQvRecordList::CanRemoveRecord(record);
}

COleDataSource* CTverrGeomKBList::CopyToClipboard()
{
    return CreateStaticsData(StaticsFormat::kAllSectionGeometries, [this](CArchive& ar) {
        const std::vector<CTGeomQvRec*> geometries = RecordsOf<CTGeomQvRec>(this);
        // Paste reads the count before any record, so the two must change together.
        ar << static_cast<int>(geometries.size());
        for (CTGeomQvRec* geometry : geometries)
            WriteGeometryRecord(ar, geometry);
    });
}

QvPasteResult CTverrGeomKBList::Paste(const COleDataObject& data)
{
    if (IsStaticsDataAvailable(data, StaticsFormat::kAllSectionGeometries)) {
        return PasteStaticsData(GetDocument(), data, StaticsFormat::kAllSectionGeometries, [this](CArchive& ar) {
            int count = 0;
            ar >> count;
            // Checked before RemoveAll, so a bad count throws while the present geometries still
            // stand. A count above the bytes left could not be filled even at one byte a record.
            if (count < 0 || static_cast<DWORD>(count) > ar.GetBytesLeft())
                AfxThrowArchiveException(CArchiveException::badIndex);
            if (GetCount() > 0)
                RemoveAll();
            for (int i = 0; i < count; ++i)
                ReadGeometryRecord(ar, this);
        });
    }
    // Reached when the data holds no whole list; this path removes nothing.
    return PasteStaticsData(GetDocument(), data, StaticsFormat::kOneSectionGeometry,
                            [this](CArchive& ar) { ReadGeometryRecord(ar, this); });
}

void CTverrGeomKBList::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

int CTverrGeomKBList::GetCalcStateVirtual() const
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
    // Without a run record there is no input check to ask, so the list's own state counts.
    return run ? run->CheckState(17, -1) : CQvRecordList::GetCalcStateVirtual();
}
