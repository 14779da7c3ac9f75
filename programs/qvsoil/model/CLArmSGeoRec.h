// The tension-bar groups laid along a part of a wall, base slab or strip
// (CLArmSGeoRec, formats of record type 1047), of the rectangular footing
// with their lateral extent (CLArmFGeoRec, type 1041 besides), and the
// column splice bars (CSArmSGeoRec, type 1052).
//
// A new group takes the diameter and the cover of its face from the part's
// general reinforcement data; start, end and length of a group stay
// consistent as the user edits one of them; the generator sets a group's
// values rounded to whole tens; and before the checks each group is laid
// onto the statics members of its part as a tension bar, which places
// itself into the member's sections.
#pragma once

#include "statics/model/CQvElemData.h"

class CKGenArmQvRec;
class CStavQvElem;

// Field ids of a tension-bar group.
enum LArmSGeoField : int {
    LA_DIAMETER = 0,     // float, mm
    LA_COUNT = 1,        // int, number of bars (0: the spacing is given)
    LA_COVER = 2,        // float, mm
    LA_SPACING = 3,      // float, centre spacing, mm (0: the count is given)
    LA_START = 4,        // float, X1 (Y1 on the stem), mm
    LA_END = 5,          // float, X2 (Y2), mm
    LA_LENGTH = 6,       // float, X3 = X2 - X1, mm
    LA_START_FACTOR = 7, // float, anchorage factor at the start
    LA_END_FACTOR = 8,   // float, anchorage factor at the end
    LA_MARKER = 9,       // int, generated groups carry 0
    LA_REFERENCE = 10,   // record pointer
    LA_LATERAL_START = 11, // float, Z1 (X1 for the lists of the Z direction), mm
    LA_LATERAL_END = 12    // float, Z2 (X2), mm
};

// Field ids of the splice bars.
enum SArmSGeoField : int {
    SA_DIAMETER = 0, // float, mm
    SA_COUNT = 1,    // int
    SA_COVER = 2     // float, mm
};

// The weight of steel, kg per mm3.
constexpr double GT_STEEL_WEIGHT = 7.85e-6;

class CLArmSGeoRec : public CQvElemData {
    DECLARE_SERIAL(CLArmSGeoRec)
    DECLARE_FIELD_MAP()
public:
    CLArmSGeoRec() = default;

    // 1 in a bottom or back-face list, 0 in a top or front-face list.
    int GetFaceFlag() const { return m_faceFlag; }

    // Copies the group onto the member that covers [start, end] of the part
    // as a tension bar of the group's face (positions from the member's
    // start), and with sections into its sections; 1 when the group does not
    // reach the member or the copy succeeded.
    int TransferToMember(bool withSections, CStavQvElem* member, float start, float end);
    // The steel of the group, kg per metre of wall or strip: the bars per
    // metre of the spacing, or the count of bars where no spacing is given.
    virtual double GetWeight() const;
    // The generator's values of a new group: the spacing rounded down to
    // whole tens (unless less than 0.8 mm short of the next), the start down
    // (unless less than 2 mm short), the end up (unless less than 2 mm
    // past), the length between them; plain stores.
    void SetRoundedFields(float diameter, int count, float cover, float spacing, float start, float end, int marker,
                          float startFactor, float endFactor);
    // The roundings, in single precision.
    static float RoundSpacing(float spacing);
    static float RoundStart(float start);
    static float RoundEnd(float end);

    // The general reinforcement data of the group's list; null without.
    CKGenArmQvRec* GetReinforcementData() const;

    void DefineFields(CQvDataExchange& dx) override;
    // Takes its list's face; a new group its face's diameter and cover.
    void ResetState(bool loading) override;
    // After a change of X1, X2 or X3 the other two follow. 1.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

protected:
    // The fields 0 to 10, then the program's formats of the type.
    void DefineGroupFields(CQvDataExchange& dx, int typeId);
    // The copy onto the member with the spacing given.
    int CopyToMember(bool withSections, CStavQvElem* member, float start, float end, float spacing);
    // pi/4 d^2 X3 of steel: kg of one bar.
    double BarWeight() const;

    float m_diameter = 0.0f;
    int m_count = 0;
    float m_cover = 0.0f;
    float m_spacing = 0.0f;
    float m_start = 0.0f;
    float m_end = 0.0f;
    float m_length = 0.0f;
    float m_startFactor = 0.0f;
    float m_endFactor = 0.0f;
    int m_marker = 0;
    CQvRecordPtr m_reference;
    int m_faceFlag = 1;         // not stored
    bool m_bAdjusting = false; // not stored
};

class CLArmFGeoRec : public CLArmSGeoRec {
    DECLARE_SERIAL(CLArmFGeoRec)
    DECLARE_FIELD_MAP()
public:
    CLArmFGeoRec() = default;

    // As the wall's, with the spacing referred to the section width: a
    // group given by spacing (no count) over a lateral extent narrower than
    // the section spreads its bars over the whole width.
    int TransferToMember(bool withSections, CStavQvElem* member, float start, float end, float sectionWidth);
    // The steel of the whole group, kg: the bars over the lateral extent at
    // the spacing, or the count of bars where no spacing is given.
    double GetWeight() const override;
    // The rounded values and the lateral extent, start down and end up to
    // whole tens.
    void SetValues(float diameter, int count, float cover, float spacing, float start, float end, int marker,
                   float startFactor, float endFactor, float lateralStart, float lateralEnd);

    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_lateralStart = 0.0f;
    float m_lateralEnd = 0.0f;
};

class CSArmSGeoRec : public CQvElemData {
    DECLARE_SERIAL(CSArmSGeoRec)
    DECLARE_FIELD_MAP()
public:
    CSArmSGeoRec() = default;

    void DefineFields(CQvDataExchange& dx) override;
    // A new record takes the diameter and the cover of the column bars'
    // general data.
    void ResetState(bool loading) override;

private:
    float m_diameter = 0.0f;
    int m_count = 0;
    float m_cover = 0.0f;
};
