/*
 * Manages the reinforcement sections as a list: it reports why they cannot be drawn, decides when
 * one may be added, names new ones, and prints and shows them. Two tests carry the rules, HasSpans
 * on the run's span list and IsDesigned on the document's calculation state. GetSectionState turns
 * them into state bits and CanAdd into a yes or no, and both ask afresh at each call.
 */
#include "programs/qvbeam/model/CArmSnittList.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CVrkPrintFile.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "statics/model/CStavKBList.h"

IMPLEMENT_SERIAL(CArmSnittList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {

bool IsDesigned(const CQvDataSource* list)
{
    const CQvRecordDocument* document = list->GetDocument();
    return document && (document->GetCalcState() & QB_CALC_SECTION_REINFORCEMENT) != 0;
}

bool HasSpans(const CQvDataSource* list)
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(list);
    const CQvRecordList* spans = run ? run->GetSpans() : nullptr;
    return spans && spans->GetCount() > 0;
}

} // namespace

int CArmSnittList::GetSectionState() const
{
    int state = 0;
    // The bits are merged, so one section with a problem makes the whole list incomplete; an empty
    // list can still be complete.
    for (POSITION pos = GetHeadPosition(); pos;)
        if (const auto* section = dynamic_cast<const CArmSnittRec*>(GetNextRecord(pos)))
            state |= section->GetSectionState();
    if (!HasSpans(this))
        state |= AS_STATE_NO_SPANS;
    if (!IsDesigned(this))
        state |= AS_STATE_NOT_DESIGNED;
    return state;
}

bool CArmSnittList::CanAdd(int index) const
{
    return HasSpans(this) && IsDesigned(this) && CQvRecordList::CanAdd(index);
}

void CArmSnittList::OnRecordInserted(CQvRecord* record, POSITION position, int kind, UINT flags, CObject* sender)
{
    const int operation = GetDocumentOperation();
    auto* section = dynamic_cast<CArmSnittRec*>(record);
    // Opening and undo or redo bring back sections that have their names already, and naming them
    // here would overwrite those.
    if (section && operation != QV_DOCOP_OPENING && operation != QV_DOCOP_UNDO_REDO) {
        int index = IndexOf(section);
        const auto taken = [&](const CString& name) {
            for (POSITION pos = GetHeadPosition(); pos;) {
                const CQvRecord* other = GetNextRecord(pos);
                // The new section is already in the list, so it must be passed over when names are
                // compared.
                if (other != section && other->GetString(AS_NAME) == name)
                    return true;
            }
            return false;
        };
        // The search starts at the section's own place and only moves up: a section appended after
        // "A" and "C" has index 2, finds "C" taken and becomes "D", leaving "B" unused.
        while (taken(SectionLetterName(index)))
            ++index;
        section->PutString(SectionLetterName(index), AS_NAME);
    }
    // The base class comes last, so it receives the section with its name set.
    CQvRecordList::OnRecordInserted(record, position, kind, flags, sender);
}

void CArmSnittList::Print(CVrkPrintFile& file, int level)
{
    constexpr UINT kTitle = 1220; // "Presentasjon av alle snitt"
    file.WriteHeadingId(kTitle, level);
    file.NewLines(1);
    for (POSITION pos = GetHeadPosition(); pos;)
        if (auto* section = dynamic_cast<CArmSnittRec*>(GetNextRecord(pos)))
            section->Print(file, level + 1);
}

CQvChangeView* CArmSnittList::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CQvRecordList::GetChangeView(index, lookupOnly);
    if (!view || lookupOnly)
        return view;
    SetBeamViews(view, "CArmSnittListViewNy", 0, "CArmGrafFrame", QB_LOWER_FLAGS);
    return view;
}

CObject* CArmSnittList::CreateTreeNode(CQvChangeView*)
{
    return CreateBeamTreeNode("CVrkListNode");
}
