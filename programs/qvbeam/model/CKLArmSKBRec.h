// A group of equal straight longitudinal bars over a range of the beam, in
// the bottom face, the top face or the flange (the records of the root
// record's lists 1324, 1325 and 1327). The range runs from X1 to X2 along
// the beam; X3 is its length. Editing one of the three keeps the other two
// in step, a group that gets a length finds its layer, a new diameter keeps
// the cover, and with the reinforcement editor's automatic recalculation on
// the sections it touches are updated at once.
#pragma once

#include "statics/model/CQvElemData.h"

// Field ids.
enum KLArmSKBField : int {
    LA_DIAMETER = 0,     // float, mm
    LA_BARS = 1,         // int, number of bars (beams)
    LA_DEPTH = 2,        // float, c: depth of the bars' centre line below the beam's reference level, mm
    LA_SPACING = 3,      // float, cc: bar spacing (slabs), mm
    LA_START = 4,        // float, X1, mm from the beam's left end
    LA_END = 5,          // float, X2, mm from the beam's left end
    LA_LENGTH = 6,       // float, X3, mm
    LA_START_FACTOR = 7, // float, F1: anchorage factor at the start
    LA_END_FACTOR = 8,   // float, F2: anchorage factor at the end
    LA_LAYER = 9,        // int, layer of the group; -1 not yet assigned
    LA_SPAN = 10         // pointer, kept in the file, never set
};

class CArchive;
class CBoyeListeKonvRec;
class CKLArmSKBListe;

class CKLArmSKBRec : public CQvElemData {
    DECLARE_SERIAL(CKLArmSKBRec)
    DECLARE_FIELD_MAP()
public:
    CKLArmSKBRec() = default;

    // The face of the list (1 bottom, 0 top) and its flange mark, taken
    // whenever the record is reset.
    int IsBottom() const { return m_face; }
    int IsFlange() const { return m_flange; }
    CKLArmSKBListe* GetList() const;

    // Values of the reinforcement generation, stored as given (with undo,
    // without validation or notification) but rounded: cc down to whole
    // 10 mm after adding 0.8 mm, X1 after adding 2 mm and X2 after adding
    // 8 mm; X3 = X2 - X1.
    void SetFromGenerator(float diameter, int bars, float depth, float spacing, float start, float end, int layer,
                          float startFactor, float endFactor);
    // The steel weight of the group, kg: n bars, or 1000 / cc bars per
    // metre of a slab.
    double GetWeight(int modelKind) const;

    // The number of bars in the bending schedule: n, or in a slab the bars
    // of the strip width at cc (one more at the edge); 0 without a spacing.
    int CountScheduleBars(int modelKind, float stripWidth) const;
    // The bars of the group whose end (the start with atStart set) lies
    // less than 50 mm from the position with an anchorage factor above the
    // limit: the bars of the strip width (at least 1 mm: a slab), else n;
    // 0 otherwise.
    int CountHairpinBars(float position, float limit, float stripWidth, bool atStart) const;
    // The bending-schedule entry of the group: a bar line with its shape
    // line, by the anchorage factors and the options straight, bent or
    // hooked, or hairpins in place of the bent ends. The mark is raised by
    // one, except for bottom-face vertical hairpins that the top bars carry
    // (nothing is written). False, and nothing written, without the general
    // reinforcement data.
    bool WriteBendingSchedule(CArchive& ar, const CBoyeListeKonvRec& options, int steelCode, int& mark) const;

    void DefineFields(CQvDataExchange& dx) override;
    // A new record takes the diameter and depth of its face from the
    // general reinforcement data.
    void ResetState(bool loading) override;
    void OnRelatedChanged(CQvUndoItem* item, int kind) override;
    int GetKeptCalcState(int fieldId) const override;
    // The length X3 is always X2 - X1: the generation of the bars stores it
    // beyond the limit a typed length has, and a file holding it is sound.
    bool IsDerivedField(int fieldId) const override;
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

private:
    // Before a change: the range and the diameter as they are.
    void SaveBeforeChange(int fieldId);
    // After a change of X1, X2 or X3: the other two follow; a group with a
    // length takes a layer.
    void KeepRangeInStep(int fieldId);
    // With automatic recalculation on: the face and the sections of the old
    // and new range.
    void RecalculateRange(int fieldId);
    // A derived value through the full setter.
    void StoreDerived(float value, int fieldId);

    float m_diameter = 0.0f;
    int m_bars = 0;
    float m_depth = 0.0f;
    float m_spacing = 0.0f;
    float m_start = 0.0f;
    float m_end = 0.0f;
    float m_length = 0.0f;
    float m_startFactor = 0.0f;
    float m_endFactor = 0.0f;
    int m_layer = -1;
    CQvRecordPtr m_span;

    // Not stored.
    int m_face = 1;
    int m_flange = 0;
    float m_savedStart = 0.0f;
    float m_savedEnd = 0.0f;
    float m_savedDiameter = -1.0f;
    bool m_guard = false;
};
