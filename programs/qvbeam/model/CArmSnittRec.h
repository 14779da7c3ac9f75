// A reinforcement section: a named station of a span at which the
// reinforcement drawing shows the cross-section with its bars (list 1316
// of the root record). Its changes never lower the calculation state.
//
// The record keeps its distance (field 3) equal to the position of the
// station its span and station number name; a station number one past
// either end of the span moves the section into the neighbouring span.
#pragma once

#include "framework/model/CQvRecord.h"

class CStavQvElem;
class CVrkPrintFile;

// Field ids.
enum ArmSnittField : int {
    AS_SPAN = 0,     // pointer to the span
    AS_STATION = 1,  // int, the station's index in the span
    AS_NAME = 2,     // string
    AS_POSITION = 3, // float, the station's distance from the span's left support, mm
    AS_DRAWN = 4     // bool: the section is drawn
};

// The state of a section: why it cannot be drawn (0 when it can).
enum ArmSnittState : int {
    AS_STATE_NO_SPANS = 0x01,       // (list) the beam has no spans
    AS_STATE_NO_SPAN = 0x02,        // the section has no span
    AS_STATE_NO_STATIONS = 0x04,    // the span has no stations (no calculation data)
    AS_STATE_BAD_STATION = 0x08,    // the station number is outside the span
    AS_STATE_NOT_DESIGNED = 0x10    // the section reinforcement is not evaluated
};

class CArmSnittRec : public CQvRecord {
    DECLARE_SERIAL(CArmSnittRec)
    DECLARE_FIELD_MAP()
public:
    CArmSnittRec() = default;

    CStavQvElem* GetSpan() const;
    int GetStation() const { return m_station; }
    const CString& GetName() const { return m_name; }
    float GetPosition() const { return m_position; }
    bool IsDrawn() const { return m_drawn != 0; }

    // Why the section cannot be drawn (ArmSnittState bits), 0 when it can.
    int GetSectionState() const;

    // The station number limits of this record: from -1 (0 in the first
    // span) to the span's station count (less 1 in the last span). Sets
    // them and answers the upper one (0 without a span).
    int UpdateStationLimits();
    // The same as if the section stood in the span given (one of the
    // beam's spans; null sets the limits of a section without a span):
    // what a dialog shows while the user chooses another span.
    int UpdateStationLimits(const CStavQvElem* span);
    int GetStationLower() const { return m_stationLower; }
    int GetStationUpper() const { return m_stationUpper; }

    // Moves the section to the station of its span nearest to the distance
    // (the later one on a tie), as the user sets it.
    void PlaceAtDistance(float x);

    // What draws a section into the report; false when it could not.
    using SectionPrinter = bool (*)(CVrkPrintFile& file, CArmSnittRec& section);
    static void SetSectionPrinter(SectionPrinter printer);
    // A drawn section in the report: "Snitt: <name>", its span and
    // distance, then its drawing, or the text that it cannot be drawn.
    // A section left out of the drawing is left out here too.
    void Print(CVrkPrintFile& file, int level);

    void DefineFields(CQvDataExchange& dx) override;
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // The form of the section; its drawing is the reinforcement window's.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;
    CObject* CreateTreeNode(CQvChangeView* view) override;

private:
    bool ValidateStation(int value) const;
    bool ValidateSpan(const CQvRecord* span) const;
    // Brings span and station number into a valid pair and sets the fields
    // that follow from it (span, station, limits, distance). A station one
    // past an end of the span moves into the neighbouring span when
    // crossesSpans; else it is clamped into the span.
    void SettleStation(bool crossesSpans, CObject* sender);

    CQvRecordPtr m_span;
    int m_station = 0;
    CString m_name;
    float m_position = 0.0f;
    int m_drawn = 0;
    int m_stationLower = -1;
    int m_stationUpper = 100;
};

// The name of the section number index of a list: "A", "B", ..., "Z",
// then "AA", "AB", ...
CString SectionLetterName(int index);
