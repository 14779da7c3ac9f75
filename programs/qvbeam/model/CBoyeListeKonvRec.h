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

// The stirrup shapes: closed, double (an open stirrup with a cap) and open,
// each also with end hooks.
enum BoyeListeStirrupShape : int {
    BL_STIRRUP_CLOSED = 0,
    BL_STIRRUP_DOUBLE = 1,
    BL_STIRRUP_OPEN = 2,
    BL_STIRRUP_CLOSED_HOOKS = 3,
    BL_STIRRUP_DOUBLE_HOOKS = 4,
    BL_STIRRUP_OPEN_HOOKS = 5
};
// The main-bar shapes: bent up, straight with end hooks, bent up with hooks.
enum BoyeListeMainBarShape : int { BL_BAR_BENT = 0, BL_BAR_STRAIGHT_HOOKS = 1, BL_BAR_BENT_HOOKS = 2 };
// The hairpin shapes: horizontal, vertical, and the two with end hooks.
enum BoyeListeHairpinShape : int {
    BL_HAIRPIN_HORIZONTAL = 0,
    BL_HAIRPIN_VERTICAL = 1,
    BL_HAIRPIN_HORIZONTAL_HOOKS = 2,
    BL_HAIRPIN_VERTICAL_HOOKS = 3
};

class CBoyeListeKonvRec : public CQvRecord {
    DECLARE_SERIAL(CBoyeListeKonvRec)
    DECLARE_FIELD_MAP()
public:
    CBoyeListeKonvRec() = default;

    // The shapes: stirrups 0 to 5, main bars 0 to 2, hairpins 0 to 3.
    int GetStirrupShape() const { return m_stirrupShape; }
    int GetMainBarShape() const { return m_mainBarShape; }
    int GetHairpinShape() const { return m_hairpinShape; }
    // The anchorage factor above which hairpins replace the bent main bar.
    float GetHairpinLimit() const { return m_hairpinLimit; }
    // The slab width the bars of a slab are counted for, mm.
    float GetSlabWidth() const { return m_slabWidth; }
    // The steel grades as stored (written behind "NS-").
    const CString& GetStirrupGrade() const { return m_stirrupGrade; }
    const CString& GetMainBarGrade() const { return m_mainBarGrade; }
    const CString& GetHairpinGrade() const { return m_hairpinGrade; }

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
