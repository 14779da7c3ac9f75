// A row of the minimum reinforcement of a punching document (list 1018):
// the direction and face ("X, OK" and so on), the diameter, the largest
// spacing and the smallest area of the minimum reinforcement, the spacing
// and the area chosen, and the smallest area of punching reinforcement.
// All results of the calculation.
#pragma once

#include "framework/model/CQvRecord.h"
#include "platform/base/CString.h"

class CBPlateTverr;

// Field ids.
enum BTMinArmSkGjField : int {
    MG_DIRECTION = 0,      // string: direction and face
    MG_DIAMETER = 1,       // float, mm
    MG_MAX_SPACING = 2,    // float, mm
    MG_MIN_AREA = 3,       // float, mm2/m
    MG_CHOSEN_SPACING = 4, // float, mm
    MG_CHOSEN_AREA = 5,    // float, mm2/m
    MG_MIN_SHEAR_AREA = 6  // float, mm2/m
};

class CBTMinArmSkGjRec : public CQvRecord {
    DECLARE_SERIAL(CBTMinArmSkGjRec)
    DECLARE_FIELD_MAP()
public:
    CBTMinArmSkGjRec() = default;

    // The row of the face (1 bottom, 0 top) and the direction (0 X, 1 Z)
    // from the section's minimum record and its bars of that face.
    void FillFromSection(CBPlateTverr& section, int bottom, int direction);

    void DefineFields(CQvDataExchange& dx) override;

private:
    CString m_direction;
    float m_values[6] = {};
};
