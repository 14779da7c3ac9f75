/*
 * Carries the beam's stirrups between the root record's list, the spans, the printed table and the
 * clipboard. A record's start and end are measured within its span, so the coverage check adds the
 * position of the span's left node before it compares neighbours. Distribution replaces the
 * stirrup data of the spans with copies of the records and can pass them on to the sections.
 * Printing and the clipboard work through a temporary CKLArmBKBInfo, which first takes its columns
 * from the root record and is then pointed at this list.
 */
#include "programs/qvbeam/model/CKLArmBKBListe.h"

#include "concrete/members/CKLArmBQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/CArchive.h"
#include "platform/base/MessageBox.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmBKBInfo.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"

#include <cmath>

IMPLEMENT_SERIAL(CKLArmBKBListe, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {

// Gaps and overlaps up to this length are accepted, mm.
constexpr float kTolerance = 1.0f;

// Null for a missing span and for one whose statics bar is of another class. SpanStart then falls
// back to 0 and SpanEnd to the span's own length.
const CStatikkStavKB* MemberOf(const CStavQvElem* span)
{
    return span ? dynamic_cast<const CStatikkStavKB*>(span->GetStaticsBar()) : nullptr;
}

// The position of the span's left node along the beam, with the node's
// deviation from the support centre when asked.
float SpanStart(const CStavQvElem* span, int flags)
{
    const CStatikkStavKB* member = MemberOf(span);
    return member ? member->StartPosition(flags) : 0.0f;
}

float SpanEnd(const CStavQvElem* span, int flags)
{
    const CStatikkStavKB* member = MemberOf(span);
    return member ? member->EndPosition(flags) : (span ? span->GetLength() : 0.0f);
}

// Shows the message and answers false, so CheckCoverage can report and leave in one statement.
bool SpanWithoutStirrups(const CQvDataSource& list)
{
    list.TellUser(IDS_QB_SPAN_WITHOUT_STIRRUPS, MB_OK | MB_ICONERROR);
    return false;
}

} // namespace

bool CKLArmBKBListe::DistributeToSpans(bool place)
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    if (!run)
        return false;
    // The spans are emptied before anything is copied, so a repeated call does not double the
    // stirrups and a span that has lost its records ends up with none.
    for (CStavQvElem* span : RecordsOf<CStavQvElem>(run->GetSpans())) {
        if (CQvRecordList* stirrups = span->GetList(CM_LIST_STIRRUP_DATA))
            stirrups->RemoveAll();
    }
    bool placed = true;
    for (POSITION pos = GetHeadPosition(); pos && placed;) {
        // The cast is unchecked: the list must hold CKLArmBKBRec records only.
        const auto* record = static_cast<const CKLArmBKBRec*>(GetNextRecord(pos));
        CStavQvElem* span = record->GetSpan();
        CQvRecordList* stirrups = span ? span->GetList(CM_LIST_STIRRUP_DATA) : nullptr;
        // No record is handed over; the one found at the returned position is filled instead. A
        // missing span, list, position or record ends the copying, and what was copied before
        // stays in the spans.
        const POSITION at = stirrups ? stirrups->AddTail(nullptr) : nullptr;
        CQvRecord* data = at ? stirrups->GetRecordAt(at) : nullptr;
        if (!data) {
            placed = false;
            break;
        }
        data->PutFloat(record->GetFloat(BO_DIAMETER), LB_DIAMETER);
        data->PutInt(record->GetInt(BO_LEGS), LB_LEGS);
        data->PutFloat(record->GetFloat(BO_COVER), LB_COVER);
        data->PutFloat(record->GetFloat(BO_SPACING), LB_SPACING);
        data->PutFloat(record->GetFloat(BO_START), LB_START);
        data->PutFloat(record->GetFloat(BO_END), LB_END);
        // The placing comes after the fields are filled, since the stirrup goes into the sections
        // with the data it holds by then.
        if (place) {
            auto* stirrup = dynamic_cast<CKLArmBQvRec*>(data);
            placed = stirrup && stirrup->PlaceInSections() != 0;
        }
    }
    return placed;
}

bool CKLArmBKBListe::CheckCoverage()
{
    CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    CStavKBList* spanList = run ? run->GetSpans() : nullptr;
    const std::vector<CStavQvElem*> spans = RecordsOf<CStavQvElem>(spanList);
    // A beam without spans has nothing to cover.
    if (spans.empty())
        return true;
    // The walk compares a record only with the one before it, so the records must be in order
    // along the beam: by span, then by start.
    CWordArray keys;
    keys.Add(BO_SPAN);
    keys.Add(BO_START);
    CByteArray ascending;
    ascending.Add(1);
    ascending.Add(1);
    SortByFields(keys, ascending);

    // The beam's two ends include the deviation of the end nodes from their support centres, while
    // left below is taken without it, as the zero point of a record's start and end.
    const int along = SK_ALONG_BEAM | SK_WITH_OFFSET;
    const float beamStart = SpanStart(spans.front(), along);
    const float beamEnd = SpanEnd(spans.back(), along);
    float previousEnd = beamStart;
    int previousSpan = 0;
    CKLArmBKBRec* previous = nullptr;
    bool asked = false;
    float spanEnd = 0.0f;
    const std::vector<CKLArmBKBRec*> records = RecordsOf<CKLArmBKBRec>(this);
    for (size_t r = 0; r < records.size(); ++r) {
        CKLArmBKBRec* record = records[r];
        CStavQvElem* span = record->GetSpan();
        const int index = span && spanList ? spanList->IndexOf(span) + 1 : 0;
        // The span number may stay the same or rise by one. previousSpan starts at 0, so the first
        // record must lie in span 1, and a step from 1 to 3 means span 2 has none. A record
        // without a span gets index 0 and ends here too.
        if (index <= 0 || index > previousSpan + 1)
            return SpanWithoutStirrups(*this);
        // Spans after the last one with stirrups have none either.
        const bool last = r + 1 == records.size();
        if (last && index < static_cast<int>(spans.size()))
            return SpanWithoutStirrups(*this);
        const float left = SpanStart(span, SK_ALONG_BEAM);
        // Only the last record has no follower to be compared with, so its end is held against the
        // end of the beam.
        const bool missingEnd = last && std::fabs(beamEnd - (record->GetEnd() + left)) > kTolerance;
        // The absolute difference catches gaps and overlaps alike. In a span with left = 6000, a
        // record ending at 2000 gives previousEnd 8000; a next start of 2100 gives 8100, a gap of
        // 100, and a start of 1900 an overlap of 100.
        if (std::fabs(previousEnd - (record->GetStart() + left)) > kTolerance || missingEnd) {
            if (!asked) {
                // The question comes at the first deviation, before any record is corrected, so
                // Cancel leaves the lengths as they were; only the sorting remains.
                asked = true;
                if (AskUser(IDS_QB_STIRRUP_GAPS, MB_OKCANCEL | MB_ICONWARNING) != IDOK)
                    return false;
            }
            if (!previous) {
                // The first record is drawn to the beam's start, turned back into a distance
                // within its span.
                record->PutFloat(beamStart - left, BO_START);
            } else if (index == previousSpan) {
                // Both records are measured from the same node, so the start can be copied as it
                // is. The earlier record gives way: an end of 2000 before a start of 2100 becomes
                // 2100.
                previous->PutFloat(record->GetStart(), BO_END);
            } else {
                // At a joint both records are drawn to the ends of their own spans. spanEnd still
                // belongs to the previous record's span here, as it is renewed only further down.
                record->PutFloat(SpanStart(span, SK_WITH_OFFSET), BO_START);
                previous->PutFloat(spanEnd, BO_END);
            }
        }
        previous = record;
        previousSpan = index;
        previousEnd = record->GetEnd() + left;
        spanEnd = SpanEnd(span, SK_WITH_OFFSET);
        // The last record is drawn out or cut back to the end of its span, which is the last span
        // of the beam by the test above.
        if (missingEnd)
            record->PutFloat(spanEnd, BO_END);
    }
    return true;
}

void CKLArmBKBListe::PrintTable(CVrkPrintFile& file)
{
    CKLArmBKBInfo layout;
    layout.SetMainSource(CBetBjelkeQvRec::Of(this));
    // SetMainSource also sets the root record's list as the source, so the source must be set to
    // this list after it and not before.
    layout.SetSource(this);
    const int table = file.AddTable(&layout, IDS_QB_STIRRUPS_TITLE, 1, 0, 0, 0, TABLE_NUMBERED_TITLE);
    const auto column = [&](int layoutColumn, UINT explanation, UINT heading) {
        file.AddTableColumn(table, layoutColumn, explanation, heading, 0, 0, 0, 0, 0);
    };
    // The first argument is the column of the layout, while the order of the calls is the order in
    // print: the diameter comes before the span.
    column(1, IDS_QB_BAR_DIAMETER, IDS_QB_BAR_DIAMETER_HEADING);
    column(0, IDS_QB_SPAN_NUMBER, IDS_QB_SPAN_HEADING);
    column(2, IDS_QB_LEG_COUNT, IDS_QB_LEG_COUNT_HEADING);
    column(3, IDS_QB_SPACING, IDS_QB_SPACING_HEADING);
    column(4, IDS_QB_COVER, IDS_QB_C_HEADING);
    column(5, IDS_QB_SPAN_START, IDS_QB_SPAN_START_HEADING);
    column(6, IDS_QB_SPAN_END, IDS_QB_SPAN_END_HEADING);
    // The table refers to the local layout, so it is written out before the layout gives up its
    // source and goes out of scope.
    file.WriteTables();
    layout.SetSource(nullptr);
}

COleDataSource* CKLArmBKBListe::CopyToClipboard()
{
    return CreateBeamData(BeamFormat::kStirrups, [this](CArchive& ar) {
        CKLArmBKBInfo layout;
        // The root record is needed even for a copy, because the layout binds its columns only
        // when it is given one.
        layout.SetMainSource(CBetBjelkeQvRec::Of(this));
        layout.SetSource(this);
        layout.CopyRows(ar);
        layout.SetSource(nullptr);
    });
}

QvPasteResult CKLArmBKBListe::Paste(const COleDataObject& data)
{
    return PasteBeamData(GetDocument(), data, BeamFormat::kStirrups, [this](CArchive& ar) {
        CKLArmBKBInfo layout;
        layout.SetMainSource(CBetBjelkeQvRec::Of(this));
        layout.SetSource(this);
        PasteLayoutRows(layout, ar);
    });
}

void CKLArmBKBListe::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

CQvChangeView* CKLArmBKBListe::GetChangeView(int index, bool lookupOnly)
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    if (!run || run->GetModelKind() != QB_MODEL_BEAM)
        return nullptr;
    CQvChangeView* view = CQvRecordList::GetChangeView(index, lookupOnly);
    // A mere lookup gets the view as it is, without the windows and the clipboard format being set
    // up.
    if (!view || lookupOnly)
        return view;
    SetBeamViews(view, "CKLArmBKBView", 0, "CArmGrafFrame", QB_LOWER_FLAGS);
    AddBeamFormat(view, BeamClipboardFormat(BeamFormat::kStirrups));
    return view;
}

int CKLArmBKBListe::GetCalcStateVirtual() const
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    // A list that finds no root record counts as complete.
    if (run && run->GetModelKind() == QB_MODEL_BEAM && GetCount() == 0)
        return 0;
    return 1;
}
