// The soil behind a retaining wall (list 903): sand or clay, with the
// friction, the undrained shear strength, the roughness between the wall
// and the soil, and whether the passive earth pressure in front of the wall
// is taken into account.
#pragma once

#include "programs/qvsoil/model/CGJordMatRec.h"

// Field ids of the backfill (besides those of every soil).
enum JordBakField : int {
    JB_PASSIVE = 3,  // bool: passive earth pressure in front of the wall ("Inkl. Kp?")
    JB_FRICTION = 4, // float, tan of the friction angle
    JB_SHEAR_STRENGTH = 5, // float, undrained shear strength, kN/m2
    JB_ROUGHNESS = 6 // float, roughness ratio between the wall back and the soil
};

class CGJordBakRec : public CGJordMatRec {
    DECLARE_SERIAL(CGJordBakRec)
    DECLARE_FIELD_MAP()
public:
    CGJordBakRec() = default;

    bool HasPassiveFront() const { return m_passive == 1; }

    // The backfill and the foundation soil of the wall.
    bool Print(CVrkPrintFile& file, bool footing) override;
    void DefineFields(CQvDataExchange& dx) override;
    // Both soils of the wall ("VRKS Geotek Jorddata Støttemur").
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;

protected:
    int m_passive = 0;
    float m_friction = 0.0f;
    float m_shearStrength = 0.0f;
    float m_roughness = 0.0f;
};

class CGSandBakRec : public CGJordBakRec {
    DECLARE_SERIAL(CGSandBakRec)
public:
    CGSandBakRec() { m_kind = GJ_SAND; }

    // What the last soil-weight generation found: the vertical friction
    // force on the wall and the heel length that went with it (not stored).
    double GetFrictionForce() const { return m_frictionForce; }
    double GetHeelLength() const { return m_heelLength; }
    void SetFriction(double force, double heel)
    {
        m_frictionForce = force;
        m_heelLength = heel;
    }

private:
    double m_frictionForce = 0.0;
    double m_heelLength = 0.0;
};

class CGLeireBakRec : public CGJordBakRec {
    DECLARE_SERIAL(CGLeireBakRec)
public:
    CGLeireBakRec() { m_kind = GJ_CLAY; }
};

// The backfill of the kind: 1 clay, any other sand.
CGJordBakRec* CreateBackfill(int kind);
