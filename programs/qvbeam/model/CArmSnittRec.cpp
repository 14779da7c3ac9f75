/*
 * Keeps a named section on a valid station of a beam span and prints it with its drawing.
 * OnChanged checks a proposed span, station or name under the validate flag; under the post-hook
 * flag it calls SettleStation, which writes span, station and distance as one matching set. Those
 * writes carry flags 0, so they do not start the settling again. PlaceAtDistance turns a distance
 * into a station number and enters the same path. Print draws through the function held in
 * g_printer, shared by all sections; until one is set, a section gets only the text that it cannot
 * be drawn.
 */
#include "programs/qvbeam/model/CArmSnittRec.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/StringTable.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CArmSnittListInfo.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsPrintStrings.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CArmSnittRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CArmSnittRec)

namespace {

CQvRecordList* SpansOf(const CQvRecord* record)
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(record);
    return run ? run->GetSpans() : nullptr;
}

int StationCount(const CStavQvElem* span)
{
    const CQvRecordList* stations = span ? span->GetStations() : nullptr;
    return stations ? stations->GetCount() : 0;
}

// Answers 0 for a null span or a station number outside 0 to count - 1, so callers may pass a
// number that has not been checked.
float StationPosition(const CStavQvElem* span, int station)
{
    const CQvTverrElem* record = span && station >= 0 && station < StationCount(span) ? span->GetStation(station)
                                                                                        : nullptr;
    return record ? record->GetPosition() : 0.0f;
}

} // namespace

namespace {

CArmSnittRec::SectionPrinter g_printer = nullptr;

constexpr UINT kSectionCaption = 4454;  // "Snitt"
constexpr UINT kCannotBeDrawn = 4459;   // "Dette snittet ligger feil, og kan ikke tegnes."
constexpr UINT kSpanHelp = 1480;
constexpr UINT kSpanHeading = 1482;     // "Feltnr"
constexpr UINT kDistanceHelp = 1490;
constexpr UINT kDistanceHeading = 1492; // "x(mm)"

} // namespace

void CArmSnittRec::SetSectionPrinter(SectionPrinter printer)
{
    g_printer = printer;
}

void CArmSnittRec::Print(CVrkPrintFile& file, int level)
{
    if (!IsDrawn())
        return;
    file.WriteHeading(LoadStringText(kSectionCaption) + ": " + m_name, level);
    CArmSnittInfo layout;
    // The table reads its cells through the layout, so the record is released only after
    // WriteTables.
    layout.BindRecord(this);
    const int table = file.AddTable(&layout, 0, level, 0, 0, 0, 0);
    file.AddTableColumn(table, ASC_SPAN, kSpanHelp, kSpanHeading, 0, 0, 0, 0, 0);
    file.AddTableColumn(table, ASC_POSITION, kDistanceHelp, kDistanceHeading, 0, 0, 0, 0, 0);
    file.WriteTables();
    layout.BindRecord(nullptr);
    // The state is tested first, so the printer is called only for a section with a span, a
    // station in range and evaluated reinforcement. A false answer from the printer also leads to
    // the text below.
    const bool drawn = GetSectionState() == 0 && g_printer && g_printer(file, *this);
    if (!drawn) {
        file.WriteTextId(kCannotBeDrawn);
        file.NewLines(1);
    }
}

CString SectionLetterName(int index)
{
    CString name;
    // Counts in base 26 without a zero digit, last letter first, hence the - 1 in both steps.
    // Index 25 gives rest 26, "Z", then 0; index 26 gives rest 27, "A", then rest 1, "A", so "AA".
    // A negative index is taken as 0.
    for (int rest = std::max(index, 0) + 1; rest > 0; rest = (rest - 1) / 26)
        name.Insert(0, static_cast<char>('A' + (rest - 1) % 26));
    return name;
}

void CArmSnittRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefinePtrField(dx, m_span, AS_SPAN);
    // These limits are fixed for the field; the narrower ones that depend on the span are kept in
    // m_stationLower and m_stationUpper.
    constexpr WORD limited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER |
                             QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
    DefineIntField(dx, m_station, AS_STATION,
                   {.flags = limited, .lower = -1, .upper = 100, .userLower = -1, .userUpper = 100});
    DefineFloatField(dx, m_position, AS_POSITION, {.format = "%.0f"});
    DefineStringField(dx, m_name, AS_NAME, {.flags = QV_FIELD_HAS_DEFAULT, .initial = "A"});
    DefineBoolField(dx, m_drawn, AS_DRAWN, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
        run->DefineChildFields(dx, this, QB_LIST_DRAWN_SECTIONS);
}

CStavQvElem* CArmSnittRec::GetSpan() const
{
    return dynamic_cast<CStavQvElem*>(m_span.m_pTarget);
}

// Answers the first reason found, not a combination of bits. The order matters: the station number
// can be judged only once the span is known to have stations.
int CArmSnittRec::GetSectionState() const
{
    const CStavQvElem* span = GetSpan();
    if (!span)
        return AS_STATE_NO_SPAN;
    const int count = StationCount(span);
    if (count == 0)
        return AS_STATE_NO_STATIONS;
    if (m_station >= count || m_station < 0)
        return AS_STATE_BAD_STATION;
    const CQvRecordDocument* document = GetDocument();
    const bool designed = document && (document->GetCalcState() & QB_CALC_SECTION_REINFORCEMENT) != 0;
    return designed ? 0 : AS_STATE_NOT_DESIGNED;
}

int CArmSnittRec::UpdateStationLimits()
{
    return UpdateStationLimits(GetSpan());
}

// The extra number at either end is what lets a user step into the neighbouring span. With 11
// stations a middle span gets -1 to 11, the first of several 0 to 11 and the last -1 to 10. A span
// that is not in the beam's list counts as no span.
int CArmSnittRec::UpdateStationLimits(const CStavQvElem* span)
{
    const CQvRecordList* spans = SpansOf(this);
    if (!span || !spans || spans->IndexOf(span) < 0) {
        m_stationLower = -1;
        m_stationUpper = 100;
        return 0;
    }
    const int index = spans->IndexOf(span);
    const int count = StationCount(span);
    m_stationLower = index > 0 ? -1 : 0;
    m_stationUpper = index + 1 < spans->GetCount() ? count : std::max(count - 1, 0);
    return m_stationUpper;
}

// Relies on station positions that rise along the span. The loop stops at the first station beyond
// x, or at the last one, and the step back compares it with the one before. With stations at 0,
// 500 and 1000, x = 700 stops at 1000 and steps back to 500; x = 750 is a tie and stays at 1000.
void CArmSnittRec::PlaceAtDistance(float x)
{
    const CStavQvElem* span = GetSpan();
    const int count = StationCount(span);
    if (count == 0)
        return;
    int station = 0;
    while (station + 1 < count && StationPosition(span, station) <= x)
        ++station;
    if (station > 0 &&
        std::fabs(x - StationPosition(span, station - 1)) < std::fabs(StationPosition(span, station) - x))
        --station;
    if (station != m_station)
        SetInt(station, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK, nullptr, AS_STATION);
}

// Wider than the limits at the beam's ends: -1 in the first span passes here and is clamped to 0
// by SettleStation.
bool CArmSnittRec::ValidateStation(int value) const
{
    return value >= -1 && value <= StationCount(GetSpan());
}

bool CArmSnittRec::ValidateSpan(const CQvRecord* span) const
{
    const CQvRecordList* spans = SpansOf(this);
    return span && spans && spans->IndexOf(span) >= 0;
}

void CArmSnittRec::SettleStation(bool crossesSpans, CObject* sender)
{
    CStavQvElem* span = GetSpan();
    CQvRecordList* spans = SpansOf(this);
    if (!span || !spans) {
        UpdateStationLimits();
        return;
    }
    const int index = spans->IndexOf(span);
    CStavQvElem* target = span;
    int station = m_station;
    // With 11 stations, number 11 becomes station 0 of the next span; -1 becomes the last station
    // of the span before. At the ends of the beam neither case applies and the clamp below takes
    // over.
    if (crossesSpans && station >= StationCount(span) && index + 1 < spans->GetCount()) {
        target = static_cast<CStavQvElem*>(spans->GetAt(index + 1));
        station = 0;
    } else if (crossesSpans && station < 0 && index > 0) {
        target = static_cast<CStavQvElem*>(spans->GetAt(index - 1));
        station = StationCount(target) - 1;
    }
    // The inner max keeps the upper bound at 0 for a span without stations; std::clamp must not
    // get an upper bound below the lower one.
    station = std::clamp(station, 0, std::max(StationCount(target) - 1, 0));
    if (target != span)
        SetRecordPtr(target, 0, sender, AS_SPAN);
    if (station != m_station)
        SetInt(station, 0, sender, AS_STATION);
    UpdateStationLimits();
    const float position = StationPosition(target, station);
    if (position != m_position)
        SetFloat(position, 0, sender, AS_POSITION);
}

bool CArmSnittRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // A call with the validate flag returns from this block and changes nothing, even when the
    // post-hook flag is set too.
    if (flags & QV_CHANGE_VALIDATE) {
        switch (fieldId) {
        case AS_STATION:
            return value && ValidateStation(*static_cast<const int*>(value));
        case AS_SPAN:
            return value && ValidateSpan(*static_cast<CQvRecord* const*>(value));
        // The section's own present name passes, so confirming it unchanged is not taken as a
        // duplicate.
        case AS_NAME: {
            const CString* name = static_cast<const CString*>(value);
            const CQvRecordList* list = GetOwnerList();
            return !name || !list || name->Compare(m_name) == 0 || list->IsNameUnique(this, AS_NAME, *name);
        }
        default:
            return true;
        }
    }
    // Only a changed station number may cross into another span. After a change of span the number
    // is clamped instead: station 8 becomes 4 in a span with 5 stations.
    if ((flags & QV_CHANGE_POST_HOOK) && (fieldId == AS_STATION || fieldId == AS_SPAN))
        SettleStation(fieldId == AS_STATION, sender);
    return true;
}

CQvChangeView* CArmSnittRec::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CQvRecord::GetChangeView(index, lookupOnly);
    if (!view || lookupOnly)
        return view;
    SetBeamViews(view, "CArmSnittView", 0, nullptr, 0);
    return view;
}

CObject* CArmSnittRec::CreateTreeNode(CQvChangeView*)
{
    return CreateBeamTreeNode("CVrkListItemNode");
}
