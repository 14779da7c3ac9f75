// The options of the bending schedule (the one record of the root record's
// list 1315): the shapes of stirrups, main bars and hairpins, the anchorage
// limit between main bars and hairpins, the slab width the bars of a slab
// are counted for, the bending angles of end hooks and the steel grades.
// Its changes never lower the calculation state.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum BoyeListeKonvField : int {
    BL_STIRRUP_SHAPE = 0,   // int, 0 to 5
    BL_MAIN_BAR_SHAPE = 1,  // int, 0 to 2
    BL_HAIRPIN_SHAPE = 2,   // int, 0 to 3
    BL_HAIRPIN_LIMIT = 3,   // float, "Grense S/N"
    BL_SLAB_WIDTH = 4,      // float, "Arm.bredde", mm
    BL_STIRRUP_ANGLE = 5,   // float, "AlfaB"
    BL_MAIN_BAR_ANGLE = 6,  // float, "AlfaS"
    BL_HAIRPIN_ANGLE = 7,   // float, "AlfaN"
    BL_STIRRUP_GRADE = 8,   // string, "ArmB"
    BL_MAIN_BAR_GRADE = 9,  // string, "ArmS"
    BL_HAIRPIN_GRADE = 10   // string, "ArmN"
};

class CBoyeListeKonvRec : public CQvRecord {
    DECLARE_SERIAL(CBoyeListeKonvRec)
    DECLARE_FIELD_MAP()
public:
    CBoyeListeKonvRec() = default;

    void DefineFields(CQvDataExchange& dx) override;
    // Every field keeps the bits 0x0C12.
    int GetKeptCalcState(int fieldId) const override;

private:
    int m_stirrupShape = 0;
    int m_mainBarShape = 0;
    int m_hairpinShape = 0;
    float m_hairpinLimit = 0.0f;
    float m_slabWidth = 0.0f;
    float m_stirrupAngle = 0.0f;
    float m_mainBarAngle = 0.0f;
    float m_hairpinAngle = 0.0f;
    CString m_stirrupGrade;
    CString m_mainBarGrade;
    CString m_hairpinGrade;
};
