/*
 * Serves the results of a concrete beam's spans to the screen and the report: it finds spans and
 * their sections, moves a section index across span borders, picks the views of the result places
 * and prints tables. Spans are numbered from 1 for callers but stored from 0, and SpanAt makes the
 * conversion for the lookups by number. View choice and span tables both take the run record from
 * CBetBjelkeQvRec::Of, and the calculation state is read from the document. Section tables go
 * through PrintChosenSpans, which leaves the table itself to the section list of each chosen span.
 */
#include "programs/qvbeam/model/CBetStavKBList.h"

#include "concrete/members/CZavudaTverr.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CVrkPrintFile.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamPrintTables.h"
#include "programs/qvbeam/model/BeamSpanInfos.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamTableTexts.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CBetTverrKBList.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CStavQvElem.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBetStavKBList, CStavKBList, 510 | VERSIONABLE_SCHEMA)

namespace {

// The views of the span result places, by change-view index.
struct SpanPlace {
    int index;
    // Null where the model kind decides the view; GetChangeView then fills in the beam or the slab
    // one.
    LPCSTR upper;
    DWORD flags;
    LPCSTR lower;
};

// Rows are found by their index value, not by their position in the array, so the table can start
// at 2.
constexpr SpanPlace kPlaces[] = {
    {2, "CForskyFeltKBetView", 0, "CTKombKBSnittGrafFrame"},
    {3, "CSammenFeltKBResultView", 0, "CSammenKBSnittGrafFrame"},
    {4, "CNodvKBResultView", QV_VIEW_PASS_THROUGH, "CSammenKBSnittGrafFrame"},
    {5, "CMomentKBAlfaView", QV_VIEW_PASS_THROUGH, "CSammenKBSnittGrafFrame"},
    {6, "CSkjaerKBAlfaView", QV_VIEW_PASS_THROUGH, "CSammenKBSnittGrafFrame"},
    {7, "CRissKBAlfaView", QV_VIEW_PASS_THROUGH, "CSammenKBSnittGrafFrame"},
    {8, nullptr, 0, "CArmGrafFrame"}, // the minimum view of the model kind
    {9, "CMinArBoyKBView", 0, "CArmGrafFrame"},
    {10, "CKFlensKBView", 0, "CTKombKBSnittGrafFrame"},
};

// The table flags of the span tables, and the first of several
// displacement tables (the only one with the explanations).
constexpr int kSpanTableFlags = TABLE_NUMBERED_TITLE | TABLE_ROW_NUMBERS;
constexpr int kLaterDisplacementFlags = kSpanTableFlags | TABLE_NO_EXPLANATIONS;

// The int field of a print choice that chooses each section table.
enum SectionTableChoice : int {
    // These numbers are passed straight to GetInt on the selection's records, so they must match
    // the field order of those records.
    kChooseRequired = 0,
    kChooseSummary = 1,
    kChooseMoment = 2,
    kChooseShear = 3,
    kChooseCrack = 4
};

// A source without a run record counts as a pure statics model, which leaves the displacement
// views of place 2 as the statics list made them.
int ModelKindOf(const CQvDataSource* source)
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(source);
    return run ? run->GetModelKind() : QB_MODEL_STATICS;
}

// A table of every span under the title, one level down, its layout shown
// from the beam's run record.
template <class Layout>
void PrintSpanTable(CVrkPrintFile& file, CBetBjelkeQvRec* run, BeamTable table, UINT title)
{
    Layout layout;
    layout.SetMainSource(run);
    WriteBeamTable(file, layout, table, title, 1, IDS_QB_SPAN_HEADING, kSpanTableFlags);
    layout.SetSource(nullptr);
}

} // namespace

// Number 0 and numbers above the count give null, so callers may ask for the neighbour of an end
// span without testing first.
CStavQvElem* CBetStavKBList::SpanAt(int spanNumber) const
{
    return spanNumber >= 1 && spanNumber <= GetCount() ? dynamic_cast<CStavQvElem*>(GetAt(spanNumber - 1)) : nullptr;
}

CStatikkBetStavKB* CBetStavKBList::GetStatikkObjectAt(int spanNumber, bool previous) const
{
    CStavQvElem* span = SpanAt(previous ? spanNumber - 1 : spanNumber);
    return span ? dynamic_cast<CStatikkBetStavKB*>(span->GetStaticsBar()) : nullptr;
}

// Support n lies between spans n - 1 and n. With three spans, support 4 has span 3 on its left and
// nothing on its right, while support 1 asks for span 0 on its left and gets null.
CStatikkBetStavKB* CBetStavKBList::GetMemberAtSupport(int support, bool left) const
{
    return GetStatikkObjectAt(left ? support - 1 : support, false);
}

// The limits reach one step outside the span where a neighbour exists, so that a control bound to
// them can produce the value StepSection reads as a change of span. With 11 sections a middle span
// gives -1 to 11, the first of several 0 to 11 and the last of several -1 to 10. When the answer
// is 0, none of the reference arguments has been changed.
int CBetStavKBList::GetSectionRange(CStavQvElem* span, int& index, int& last, int& first, float& position) const
{
    CQvRecordList* sections = span ? span->GetStations() : nullptr;
    const int count = sections ? sections->GetCount() : 0;
    if (count == 0)
        return 0;
    // The return above must come first: with no sections the upper bound would be -1, below the
    // lower one, which std::clamp doesn't allow.
    index = std::clamp(index, 0, count - 1);
    const int spanIndex = IndexOf(span);
    last = spanIndex == GetCount() - 1 ? count - 1 : count;
    first = spanIndex > 0 ? -1 : 0;
    const CQvRecord* section = sections->GetAt(index);
    position = section ? section->GetFloat(TV_POSITION) : 0.0f;
    return 1;
}

int CBetStavKBList::GetSectionRangeAt(int spanNumber, int& index, int& last, int& first, float& position) const
{
    CStavQvElem* span = SpanAt(spanNumber);
    return span ? GetSectionRange(span, index, last, first, position) : 0;
}

// Takes an index that may lie one step outside the span and changes both index and span to the
// place reached. From a first span of 11 sections, index 11 becomes section 0 of span 2, and -1
// from there leads back to section 10 of span 1. An index inside the span is left alone and only
// gets its limits and position.
int CBetStavKBList::StepSection(int& index, CStavQvElem*& span, int& last, int& first, float& position) const
{
    CQvRecordList* sections = span ? span->GetStations() : nullptr;
    if (!sections)
        return 0;
    const int count = sections->GetCount();
    const int spanIndex = IndexOf(span);
    if (index >= count) {
        if (auto* next = dynamic_cast<CStavQvElem*>(GetAt(spanIndex + 1))) {
            span = next;
            index = 0;
        } else {
            // No span follows, so the index stays on the last section.
            index = count - 1;
        }
    } else if (index < 0) {
        auto* previous = spanIndex > 0 ? dynamic_cast<CStavQvElem*>(GetAt(spanIndex - 1)) : nullptr;
        if (previous && previous->GetStations()) {
            span = previous;
            index = previous->GetStations()->GetCount() - 1;
        } else {
            index = 0;
        }
    }
    return GetSectionRange(span, index, last, first, position);
}

// The span number is written back from the span reached, so the caller's number and index keep
// belonging together after a border is crossed.
int CBetStavKBList::StepSectionAt(int& spanNumber, int& index, int& last, int& first, float& position) const
{
    CStavQvElem* span = SpanAt(spanNumber);
    if (!span)
        return 0;
    const int answer = StepSection(index, span, last, first, position);
    spanNumber = IndexOf(span) + 1;
    return answer;
}

// The two numbers count differently: the section index starts at 0, the span number at 1.
int CBetStavKBList::DrawSection(CQvDrawing& drawing, int sectionIndex, int spanNumber) const
{
    CStavQvElem* span = SpanAt(spanNumber);
    CQvRecordList* sections = span ? span->GetStations() : nullptr;
    auto* section = sections ? dynamic_cast<CZavudaTverr*>(sections->GetAt(sectionIndex)) : nullptr;
    if (!section)
        return 0;
    section->DrawSection(drawing, 1);
    return 1;
}

// The answer is the masked state, not 0 or 1, so it is nonzero once the step's bit is set. Without
// a document it is 0. Relations not listed, such as the displacements at 2, get the whole state.
int CBetStavKBList::QueryForSource(int relation) const
{
    const CQvRecordDocument* document = GetDocument();
    const int state = document ? document->GetCalcState() : 0;
    switch (relation) {
    case 3:
    case 5:
    case 6:
    case 10:
        return state & QB_CALC_ULS_CHECK;
    case 4:
        return state & QB_CALC_REQUIRED;
    case 7:
        return state & QB_CALC_CRACKS;
    case 8:
    case 9:
        return state & QB_CALC_MINIMUM;
    default:
        return state;
    }
}

namespace {

// The last place of the spans' list that the statics gives, and the last
// of the program's.
constexpr int kLastStaticsPlace = 2;
constexpr int kLastOwnPlace = 10;

} // namespace

// Places 3 to 10 skip the direct base class and go to the record list below it; other indexes take
// the statics route. A plain lookup returns the view as found, and only a call that may create one
// sets its views from kPlaces.
CQvChangeView* CBetStavKBList::GetChangeView(int index, bool lookupOnly)
{
    // The places of the design results are the program's own: the statics
    // list has none beyond its displacements.
    const bool own = index > kLastStaticsPlace && index <= kLastOwnPlace;
    CQvChangeView* view =
        own ? CQvRecordList::GetChangeView(index, lookupOnly) : CStavKBList::GetChangeView(index, lookupOnly);
    if (!view || lookupOnly)
        return view;
    const int model = ModelKindOf(this);
    for (const SpanPlace& place : kPlaces) {
        if (place.index != index)
            continue;
        if (index == 2 && model == QB_MODEL_STATICS)
            break; // the statics list's displacements
        LPCSTR upper = place.upper ? place.upper : (model == QB_MODEL_BEAM ? "CMinArBjeKBView" : "CMinArDekKBView");
        SetBeamViews(view, upper, place.flags, place.lower, QB_LOWER_FLAGS);
        break;
    }
    return view;
}

// A null view gets relation -1 and so falls through to the statics list, as do places 8 to 10.
CObject* CBetStavKBList::CreateTreeNode(CQvChangeView* view)
{
    const int relation = view ? view->GetIndexInSource() : -1;
    if (relation >= 3 && relation <= 7)
        return CreateBeamTreeNode("CVrkFeltNode");
    return CStavKBList::CreateTreeNode(view);
}

// The span tables.

void CBetStavKBList::PrintDisplacements(CVrkPrintFile& file, bool& first, CQvRecord* combination)
{
    // A single combination is titled one level down, while the table of all combinations stands at
    // level 0. The caller must pass the same flag to each call of a series, since it is cleared
    // here after the first table.
    CForskyFeltKBetInfo layout;
    layout.Bind(CBetBjelkeQvRec::Of(this), combination);
    const UINT title = combination ? IDS_QB_DISPLACEMENTS : IDS_QB_ALL_SLS_DISPLACEMENTS;
    const int level = combination ? 1 : 0;
    WriteBeamTable(file, layout, BeamTable::kDisplacements, title, level, IDS_QB_SPAN_HEADING,
                   first ? kSpanTableFlags : kLaterDisplacementFlags);
    first = false;
    layout.SetSource(nullptr);
}

void CBetStavKBList::PrintMinimumBeam(CVrkPrintFile& file)
{
    PrintSpanTable<CMinArBjeKBInfo>(file, CBetBjelkeQvRec::Of(this), BeamTable::kMinimumBeam, IDS_QB_MINIMUM_LONGITUDINAL);
}

// The model kind isn't tested here or in PrintMinimumBeam, so the caller picks the table that
// fits.
void CBetStavKBList::PrintMinimumSlab(CVrkPrintFile& file)
{
    PrintSpanTable<CMinArDekKBInfo>(file, CBetBjelkeQvRec::Of(this), BeamTable::kMinimumSlab, IDS_QB_MINIMUM_LONGITUDINAL);
}

void CBetStavKBList::PrintMinimumStirrups(CVrkPrintFile& file)
{
    PrintSpanTable<CMinArBoyKBInfo>(file, CBetBjelkeQvRec::Of(this), BeamTable::kMinimumStirrups, IDS_QB_MINIMUM_STIRRUPS);
}

void CBetStavKBList::PrintCapacitySummary(CVrkPrintFile& file)
{
    PrintSpanTable<CSammenFeltKBResultInfo>(file, CBetBjelkeQvRec::Of(this), BeamTable::kCapacitySummary, IDS_QB_CAPACITY_SUMMARY);
}

// One T-beam among the spans is enough for the table, which then goes through the same span
// printing as the others. The search ends at the first one found.
void CBetStavKBList::PrintFlangeWidths(CVrkPrintFile& file)
{
    bool tbeam = false;
    for (POSITION pos = GetHeadPosition(); pos && !tbeam;)
        tbeam = GetNextRecord(pos)->GetInt(SB_KIND) == QB_KIND_TBEAM;
    if (!tbeam)
        return;
    PrintSpanTable<CKFlensKBInfo>(file, CBetBjelkeQvRec::Of(this), BeamTable::kFlangeWidths, IDS_QB_FLANGE_WIDTHS);
}

// The section tables of the chosen spans.

template <class Print>
void CBetStavKBList::PrintChosenSpans(CVrkPrintFile& file, CQvRecordList* selection, int choiceField, UINT heading,
                                      Print print)
{
    // Stays true until a table is really printed, so skipped spans don't use up the heading. With
    // choices 0, 1, 1 the heading comes before span index 1, which prints as first, and index 2
    // follows without it.
    bool first = true;
    int index = 0;
    // The index advances in the loop head so that a continue counts too; otherwise the choices
    // after a skipped span would be read for the wrong spans.
    for (POSITION pos = GetHeadPosition(); pos; ++index) {
        auto* span = dynamic_cast<CStavQvElem*>(GetNextRecord(pos));
        const CQvRecord* choice = selection ? selection->GetAt(index) : nullptr;
        auto* sections = span ? dynamic_cast<CBetTverrKBList*>(span->GetStations()) : nullptr;
        if (!choice || !choice->GetInt(choiceField) || !sections)
            continue;
        if (first) {
            file.WriteHeadingId(heading, 1);
            file.NewLines(1);
        }
        print(*sections, index, first);
        first = false;
    }
}

// The print function runs before PrintChosenSpans returns, so capturing the file by reference is
// enough here and in the four functions below.
void CBetStavKBList::PrintRequiredTables(CVrkPrintFile& file, CQvRecordList* selection)
{
    PrintChosenSpans(file, selection, kChooseRequired, IDS_QB_REQUIRED_AREAS,
                     [&](CBetTverrKBList& sections, int index, bool first) { sections.PrintRequired(file, index, first); });
}

void CBetStavKBList::PrintSummaryTables(CVrkPrintFile& file, CQvRecordList* selection)
{
    PrintChosenSpans(file, selection, kChooseSummary, IDS_QB_EXTENDED_SUMMARY,
                     [&](CBetTverrKBList& sections, int index, bool first) {
                         sections.PrintSectionSummary(file, index, first);
                     });
}

void CBetStavKBList::PrintMomentTables(CVrkPrintFile& file, CQvRecordList* selection)
{
    PrintChosenSpans(file, selection, kChooseMoment, IDS_QB_MOMENT_CHECK,
                     [&](CBetTverrKBList& sections, int index, bool first) { sections.PrintMoment(file, index, first); });
}

void CBetStavKBList::PrintShearTables(CVrkPrintFile& file, CQvRecordList* selection)
{
    PrintChosenSpans(file, selection, kChooseShear, IDS_QB_SHEAR_CHECK,
                     [&](CBetTverrKBList& sections, int index, bool first) { sections.PrintShear(file, index, first); });
}

// With no selection, or no span chosen for cracks, nothing is written, not even the heading.
void CBetStavKBList::PrintCrackTables(CVrkPrintFile& file, CQvRecordList* selection)
{
    PrintChosenSpans(file, selection, kChooseCrack, IDS_QB_CRACK_CHECK,
                     [&](CBetTverrKBList& sections, int index, bool first) { sections.PrintCrack(file, index, first); });
}
