// The crack data of a concrete material: the allowed crack width, the crack
// width factor and the minimum cover that the environment demands (the
// exposure class of the 6th edition of NS 3473 or the environment class of
// the 5th, the corrosion sensitivity of the steel and the design working
// life), and the user's own three values for the classes the user defines.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum RissdataField : int {
    RD_CRACK_WIDTH = 0,      // float, allowed crack width, mm
    RD_FACTOR = 1,           // float, crack width factor of the environment
    RD_COVER = 2,            // float, minimum cover, mm
    RD_USER_CRACK_WIDTH = 3, // float, the user's allowed crack width
    RD_USER_FACTOR = 4,      // float, the user's factor
    RD_USER_COVER = 5        // float, the user's minimum cover, mm
};

class CRissdataQvRec : public CQvRecord {
    DECLARE_SERIAL(CRissdataQvRec)
    DECLARE_FIELD_MAP()
public:
    CRissdataQvRec() = default;

    // Fills fields 0 to 2 from the environment; false (and zeros) for a
    // class that is neither a table row nor one the user defines.
    bool SetFromEnvironment(bool useExposureClasses, int environmentClass, int exposureClass, int sensitivity,
                            float designLife);
    void GetCrackData(float& allowedWidth, float& cover, float& factor) const;
    float GetMinimumCover() const { return m_cover; }

    void DefineFields(CQvDataExchange& dx) override;
    // Values outside the limits are refused; a value the user gives the
    // allowed width, the factor or the cover is also kept as the user's own.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

private:
    void StoreValues(float width, float factor, float cover);

    float m_crackWidth = 0.0f;
    float m_factor = 0.0f;
    float m_cover = 0.0f;
    float m_userCrackWidth = 0.0f;
    float m_userFactor = 0.0f;
    float m_userCover = 0.0f;
    bool m_bFilling = false; // not stored
};
