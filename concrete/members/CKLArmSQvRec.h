// Longitudinal bars of a span (lists 302 bottom, 303 top, 304 flange): a
// group of bars of one diameter over a range of the span, with the
// anchorage factors at its two ends. It places itself into every section
// of its range as a bar group.
#pragma once

#include "statics/model/CQvElemData.h"

// Field ids.
enum KLArmSField : int {
    LS_DIAMETER = 0,    // float, mm
    LS_BARS = 1,        // int
    LS_COVER = 2,       // float, clear cover from the face, mm
    LS_SPACING = 3,     // float, mm (slabs)
    LS_START = 4,       // float, mm from the span's left node
    LS_END = 5,         // float, mm from the span's left node
    LS_START_FACTOR = 6, // float, anchorage factor at the start
    LS_END_FACTOR = 7    // float, anchorage factor at the end
};

class CKLArmSQvRec : public CQvElemData {
    DECLARE_SERIAL(CKLArmSQvRec)
    DECLARE_FIELD_MAP()
public:
    CKLArmSQvRec() = default;

    int GetFaceFlag() const { return m_face; }
    int GetFlangeFlag() const { return m_flange; }

    // A bar group in every section of the span from start to end (both
    // included), with the anchorage of the governing end; answers 1.
    int PlaceInSections();

    void DefineFields(CQvDataExchange& dx) override;
    // Takes the face and flange marks of its list.
    void ResetState(bool loading) override;

private:
    float m_diameter = 0.0f;
    int m_bars = 0;
    float m_cover = 0.0f;
    float m_spacing = 0.0f;
    float m_start = 0.0f;
    float m_end = 0.0f;
    float m_startFactor = 0.0f;
    float m_endFactor = 0.0f;
    int m_face = 1;   // not stored
    int m_flange = 0; // not stored
};
