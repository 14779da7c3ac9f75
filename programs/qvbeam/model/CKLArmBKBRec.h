// Equally spaced stirrups over a range of one span (the records of the
// root record's list 1326). With the reinforcement editor's automatic
// recalculation on, the sections of the old and new range are updated at
// once.
#pragma once

#include "statics/model/CQvElemData.h"

class CArchive;
class CBoyeListeKonvRec;
class CStavQvElem;

// Field ids.
enum KLArmBKBField : int {
    BO_SPAN = 0,     // pointer to the span
    BO_DIAMETER = 1, // float, mm
    BO_LEGS = 2,     // int, legs in one section: 2, 4, 6 or 8
    BO_COVER = 3,    // float, cover to the stirrup, mm
    BO_SPACING = 4,  // float, cc, mm
    BO_START = 5,    // float, x1, mm from the span's left node
    BO_END = 6,      // float, x2, mm from the span's left node
    BO_LINK = 7      // pointer, kept in the file, never set
};

class CKLArmBKBRec : public CQvElemData {
    DECLARE_SERIAL(CKLArmBKBRec)
    DECLARE_FIELD_MAP()
public:
    CKLArmBKBRec() = default;

    CStavQvElem* GetSpan() const;
    float GetStart() const { return m_start; }
    float GetEnd() const { return m_end; }

    // Values of the reinforcement generation, stored as given (with undo,
    // without validation or notification); cc rounded down to whole 10 mm
    // after adding 0.8 mm.
    void SetFromGenerator(CStavQvElem* span, float diameter, int legs, float cover, float spacing, float start,
                          float end);
    // The steel weight of the stirrups, kg; 0 without a span.
    double GetWeight(int modelKind) const;
    // The bending-schedule entries of the stirrups, by the number of legs
    // one or two sets (each set a bar line and a shape line, a double
    // stirrup also its cap), the stirrup grade of the options behind each
    // bar line. The sets share the mark; the caps take the next one. The
    // mark is raised past the record's marks. False, and nothing written,
    // without a span section or the general reinforcement data.
    bool WriteBendingSchedule(CArchive& ar, const CBoyeListeKonvRec& options, int steelCode, int& mark) const;

    void DefineFields(CQvDataExchange& dx) override;
    // A new record takes the stirrup diameter and the cover of the general
    // reinforcement data.
    void ResetState(bool loading) override;
    void OnRelatedChanged(CQvUndoItem* item, int kind) override;
    int GetKeptCalcState(int fieldId) const override;
    // The span read as an index of the root record's span list.
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

private:
    CQvRecordPtr m_span;
    float m_diameter = 0.0f;
    int m_legs = 0;
    float m_cover = 0.0f;
    float m_spacing = 0.0f;
    float m_start = 0.0f;
    float m_end = 0.0f;
    CQvRecordPtr m_link;

    // Not stored.
    float m_savedStart = 0.0f;
    float m_savedEnd = 0.0f;
    // One guard for every stirrup record: the recalculation of one change
    // runs once.
    static bool s_guard;
};
