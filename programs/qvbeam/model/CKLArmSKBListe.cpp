/*
 * Manages the bar groups of one face along the whole beam. DistributeToSpans turns the beam
 * positions of the groups into bar records of the spans and can pass these on into the sections.
 * Printing, copying and pasting share the layout of CKLArmSKBInfo, pointed at this list, and the
 * clipboard format follows from the face, the flange mark and the model kind. The two marks also
 * choose the target lists, titles and views, so they must be set before these calls. Inserting or
 * removing a group marks the beam for recalculation.
 */
#include "programs/qvbeam/model/CKLArmSKBListe.h"

#include "concrete/members/CKLArmSQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvUndoItem.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/CArchive.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmSKBInfo.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/RecordsOf.h"

#include <algorithm>

IMPLEMENT_SERIAL(CKLArmSKBListe, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {

// The level of the span's top face: the offset of its statics companion.
float TopFaceLevel(const CStavQvElem* span)
{
    const CQvRecord* member = span->GetStaticsBar();
    return member ? member->GetFloat(SK_OFFSET) : 0.0f;
}

} // namespace

// Layers left free below the highest overlapping one are not reused. Beside a group from 0 to 3000
// in layer 0, a group from 2500 to 5000 gets layer 1.
int CKLArmSKBListe::AssignLayer(const CKLArmSKBRec* group) const
{
    if (!group)
        return 0;
    const float x1 = group->GetFloat(LA_START);
    const float x2 = group->GetFloat(LA_END);
    // Starts at -1 so that a group without overlaps ends in layer 0.
    int highest = -1;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const CQvRecord* other = GetNextRecord(pos);
        if (other == group)
            continue;
        // Strict comparisons: groups that only touch, one ending at 3000 and the next starting
        // there, can share a layer.
        if (x1 < other->GetFloat(LA_END) && x2 > other->GetFloat(LA_START))
            highest = std::max(highest, other->GetInt(LA_LAYER));
    }
    return highest + 1;
}

bool CKLArmSKBListe::SortByStart()
{
    SortByField(LA_START, true);
    return true;
}

bool CKLArmSKBListe::DistributeToSpans(bool place)
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    if (!run)
        return false;
    const std::vector<CStavQvElem*> spans = RecordsOf<CStavQvElem>(run->GetSpans());
    // The flange mark is asked first, so the face does not matter for the choice of lists in a
    // flange list.
    const int spanList = m_flange ? CM_LIST_FLANGE_BAR_DATA : m_face ? CM_LIST_BOTTOM_BAR_DATA : CM_LIST_TOP_BAR_DATA;
    const int sectionList = m_flange ? CM_LIST_GIVEN_FLANGE : m_face ? CM_LIST_GIVEN_BOTTOM : CM_LIST_GIVEN_TOP;
    // A span's lists are emptied just before the first group reaches it, so
    // that its stations are still at hand when the group is placed in them;
    // the spans no group reached are emptied after the walk. Each span's
    // lists hold only their own records, so the lists end as if every span
    // had been emptied first.
    std::vector<bool> emptied(spans.size(), false);
    // The flag lets each span be emptied once only; a second group reaching the span would
    // otherwise remove the bars of the first. Without place the section lists stay untouched.
    const auto empty = [&](size_t i) {
        if (emptied[i])
            return;
        emptied[i] = true;
        CStavQvElem* span = spans[i];
        if (CQvRecordList* bars = span->GetList(spanList))
            bars->RemoveAll();
        if (!place)
            return;
        for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(span->GetStations())) {
            if (CQvRecordList* groups = section->GetList(sectionList))
                groups->RemoveAll();
        }
    };

    // Where each span starts and ends along the beam, to find the spans a
    // group covers without walking all of them for every group.
    std::vector<float> starts, ends;
    // The search and the early stop below need ends and starts in rising order. One negative span
    // length breaks that, and then every span is tried for each group.
    bool ascending = true;
    float start = 0.0f;
    for (CStavQvElem* span : spans) {
        const float length = span->GetLength();
        ascending = ascending && length >= 0.0f;
        starts.push_back(start);
        ends.push_back(start + length);
        start += length;
    }

    bool placed = true;
    // Stops after the first group that could not be placed; the groups behind it are not
    // distributed.
    for (POSITION pos = GetHeadPosition(); pos && placed;) {
        const CQvRecord* group = GetNextRecord(pos);
        const float x1 = group->GetFloat(LA_START);
        const float x2 = group->GetFloat(LA_END);
        const float diameter = group->GetFloat(LA_DIAMETER);
        const float depth = group->GetFloat(LA_DEPTH);
        // Finds the first span that ends beyond x1. With spans of 6000 and 5000 the ends are 6000
        // and 11000, and a group starting at 6000 begins in the second span.
        const size_t first =
            ascending ? static_cast<size_t>(std::upper_bound(ends.begin(), ends.end(), x1) - ends.begin()) : 0;
        for (size_t i = first; i < spans.size(); ++i) {
            CStavQvElem* span = spans[i];
            const float spanStart = starts[i];
            // Later spans start no earlier, so none of them can be reached either.
            if (ascending && !(x2 > spanStart))
                break;
            if (!(x2 > spanStart && x1 < ends[i]))
                continue;
            // Must come before the new bar is added, or the bar would be removed again.
            empty(i);
            CQvRecordList* bars = span->GetList(spanList);
            const POSITION at = bars ? bars->AddTail(nullptr) : nullptr;
            CQvRecord* bar = at ? bars->GetRecordAt(at) : nullptr;
            // A span that yields no bar record is passed over and does not count as a failed
            // placement.
            if (!bar)
                continue;
            const float level = TopFaceLevel(span);
            CTGeomQvRec* geometry = span->FindSectionAt(0.0f, false);
            const float height = geometry ? static_cast<float>(geometry->GetHeight()) : 0.0f;
            // The depth is the bar centre on the beam's common level, the cover runs from the
            // span's own face to the bar surface. For height 500, level 0 and a 20 mm bar, depth
            // 455 in the bottom gives 500 - 455 - 10 = 35. In the top, depth 145 under a face at
            // level 100 also gives 35.
            const float cover = m_face ? level + height - depth - diameter / 2.0f : depth - level - diameter / 2.0f;
            bar->PutFloat(diameter, LS_DIAMETER);
            bar->PutInt(group->GetInt(LA_BARS), LS_BARS);
            bar->PutFloat(cover, LS_COVER);
            bar->PutFloat(group->GetFloat(LA_SPACING), LS_SPACING);
            // Positions become relative to the span but are not cut at its ends. With spans of
            // 6000, a group from 4000 to 9000 is stored as 4000 to 9000 in the first and -2000 to
            // 3000 in the second.
            bar->PutFloat(x1 - spanStart, LS_START);
            bar->PutFloat(x2 - spanStart, LS_END);
            bar->PutFloat(group->GetFloat(LA_START_FACTOR), LS_START_FACTOR);
            bar->PutFloat(group->GetFloat(LA_END_FACTOR), LS_END_FACTOR);
            // Comes after all fields are filled, since the bar places itself from them. After a
            // failure the group's remaining spans still get their bars, but no placement.
            if (place && placed) {
                auto* data = dynamic_cast<CKLArmSQvRec*>(bar);
                placed = data && data->PlaceInSections() != 0;
            }
        }
    }
    // Removes old bars from spans that no group covers any more, and from those not reached
    // because the walk stopped early.
    for (size_t i = 0; i < spans.size(); ++i)
        empty(i);
    return placed;
}

void CKLArmSKBListe::PrintTable(int bottom, int modelKind, CVrkPrintFile& file)
{
    CKLArmSKBInfo layout;
    const bool slab = modelKind == QB_MODEL_SLAB;
    layout.Bind(CBetBjelkeQvRec::Of(this), bottom != 0, m_flange != 0, modelKind);
    // Bind picks a list through the root record; this makes sure that the rows come from this very
    // list, also when there is no root record.
    layout.SetSource(this);
    const UINT title = bottom ? IDS_QB_BOTTOM_BARS_TITLE : m_flange ? IDS_QB_FLANGE_BARS_TITLE : IDS_QB_TOP_BARS_TITLE;
    const int table = file.AddTable(&layout, title, 1, 0, 0, 0, TABLE_NUMBERED_TITLE);
    // The first argument is the column number given in CKLArmSKBInfo::Bind and must agree with it.
    // The layer, column 9, is not printed.
    const auto column = [&](int layoutColumn, UINT explanation, UINT heading) {
        file.AddTableColumn(table, layoutColumn, explanation, heading, 0, 0, 0, 0, 0);
    };
    column(0, IDS_QB_BAR_DIAMETER, IDS_QB_BAR_DIAMETER_HEADING);
    if (slab)
        column(3, IDS_QB_SPACING, IDS_QB_SPACING_HEADING);
    else
        column(1, IDS_QB_BAR_COUNT, IDS_QB_BAR_COUNT_HEADING);
    column(2, IDS_QB_AXIS_DISTANCE, IDS_QB_C_HEADING);
    column(4, IDS_QB_BAR_START, IDS_QB_BAR_START_HEADING);
    column(5, IDS_QB_BAR_END, IDS_QB_BAR_END_HEADING);
    column(6, IDS_QB_BAR_LENGTH, IDS_QB_BAR_LENGTH_HEADING);
    column(7, IDS_QB_ANCHORAGE_START, IDS_QB_ANCHORAGE_START_HEADING);
    column(8, IDS_QB_ANCHORAGE_END, IDS_QB_ANCHORAGE_END_HEADING);
    file.WriteTables();
    // The table refers to the local layout, so the source is released only after the tables are
    // written.
    layout.SetSource(nullptr);
}

// Copying, pasting and the view's registered format all ask here, which keeps them in agreement.
// Flange bars have one format for both model kinds, and a list without a root record counts as a
// beam's.
BeamFormat CKLArmSKBListe::GetClipboardFormat() const
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    const bool slab = run && run->GetModelKind() == QB_MODEL_SLAB;
    if (m_flange)
        return BeamFormat::kFlangeBars;
    if (m_face)
        return slab ? BeamFormat::kBottomSlabBars : BeamFormat::kBottomBeamBars;
    return slab ? BeamFormat::kTopSlabBars : BeamFormat::kTopBeamBars;
}

COleDataSource* CKLArmSKBListe::CopyToClipboard()
{
    CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    const int modelKind = run ? run->GetModelKind() : QB_MODEL_BEAM;
    return CreateBeamData(GetClipboardFormat(), [&](CArchive& ar) {
        CKLArmSKBInfo layout;
        layout.Bind(run, m_face != 0, m_flange != 0, modelKind);
        // Replaces the list chosen by Bind, which is null without a root record.
        layout.SetSource(this);
        layout.CopyRows(ar);
        layout.SetSource(nullptr);
    });
}

QvPasteResult CKLArmSKBListe::Paste(const COleDataObject& data)
{
    CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    const int modelKind = run ? run->GetModelKind() : QB_MODEL_BEAM;
    return PasteBeamData(GetDocument(), data, GetClipboardFormat(), [&](CArchive& ar) {
        CKLArmSKBInfo layout;
        layout.Bind(run, m_face != 0, m_flange != 0, modelKind);
        layout.SetSource(this);
        PasteLayoutRows(layout, ar);
    });
}

void CKLArmSKBListe::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

CQvChangeView* CKLArmSKBListe::GetChangeView(int index, bool lookupOnly)
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    // Without a root record the kind falls back to one that is refused just below, unlike in copy
    // and paste, where it falls back to a beam.
    const int model = run ? run->GetModelKind() : QB_MODEL_STATICS;
    if (model != QB_MODEL_BEAM && model != QB_MODEL_SLAB)
        return nullptr;
    CQvChangeView* view = CQvRecordList::GetChangeView(index, lookupOnly);
    // A mere lookup returns the view as it is, without setting it up.
    if (!view || lookupOnly)
        return view;
    const bool slab = model == QB_MODEL_SLAB;
    LPCSTR upper = m_flange ? "CKLArmSKBflView"
                   : m_face ? (slab ? "CKLArmSKBduView" : "CKLArmSKBbuView")
                            : (slab ? "CKLArmSKBdoView" : "CKLArmSKBboView");
    SetBeamViews(view, upper, 0, "CArmGrafFrame", QB_LOWER_FLAGS);
    AddBeamFormat(view, BeamClipboardFormat(GetClipboardFormat()));
    return view;
}

int CKLArmSKBListe::GetCalcStateVirtual() const
{
    if (m_flange)
        return 1;
    return GetCount() > 0 ? 1 : 0;
}

void CKLArmSKBListe::OnRelatedChanged(CQvUndoItem* item, int kind)
{
    CQvRecordList::OnRelatedChanged(item, kind);
    // Field edits are not handled here; each group reports its own.
    if (kind != QV_UNDO_INSERT && kind != QV_UNDO_REMOVE)
        return;
    if (CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this))
        run->SetRecalcPending(1);
}
