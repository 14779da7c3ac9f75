// One vertex of a section of arbitrary shape: its horizontal ("Z") and
// vertical ("Y") coordinate. Its changes are also validated by the
// geometry that owns it.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum BTGPunktField : int {
    PT_Z = 0, // float, horizontal, mm
    PT_Y = 1  // float, vertical, mm
};

class CBTGPunktQvRec : public CQvRecord {
    DECLARE_SERIAL(CBTGPunktQvRec)
    DECLARE_FIELD_MAP()
public:
    CBTGPunktQvRec() = default;

    void GetPoint(float& z, float& y) const
    {
        z = m_z;
        y = m_y;
    }

    void DefineFields(CQvDataExchange& dx) override;
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

private:
    float m_z = 0.0f;
    float m_y = 0.0f;
};
