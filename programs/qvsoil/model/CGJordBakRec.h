// The soil behind a retaining wall (list 903): sand or clay, with the
// friction, the undrained shear strength, the roughness between the wall
// and the soil, and whether the passive earth pressure in front of the wall
// is taken into account.
//
// The backfill turns the wall's geometry into line loads on its bar model:
// active earth pressure with the water in the backfill, the passive or
// at-rest pressure in front, the earth pressure at rest, the weight of the
// soil on the base with the uplift under it, the friction on the back of the
// wall and the earth pressure of a surcharge. Horizontal loads act in
// global direction 1 (from the front towards the backfill), vertical loads
// in direction 2 (upwards); values in kN/m2, positions and lengths in mm.
// The correction use of an operation (the difference between the pressure
// at rest and the active pressure) writes every value with the opposite
// sign.
#pragma once

#include "programs/qvsoil/model/CGJordMatRec.h"

class CGStotteProblem;
class CLastGeoRec;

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
    // tan phi / gamma_m.
    double GetDesignFriction() const;

    // Each answers 1 on success and 0 on failure. The base adds nothing.
    // The active earth pressure on the stem (the case emptied first).
    virtual int AddActivePressure(CLastGeoRec* loadCase, CQvRecord* stem, CGStotteProblem* wall, bool correction);
    // The soil on the toe and the heel and the uplift under the base (not
    // in the correction use; the case emptied first).
    virtual int AddSoilWeight(CLastGeoRec* loadCase, CLastGeoRec* activeCase, CQvRecord* toe, CQvRecord* heel,
                              CGStotteProblem* wall, bool correction);
    // -(gamma x field 1 of the record / 1000): the weight per area of a soil
    // column as high as that field; 1.
    int GetColumnWeight(const CQvRecord* record, float& weight) const;
    // K0: 0 here, 0.45 for sand, 0.55 for clay.
    virtual double GetRestCoefficient() const;
    // The earth pressure of the surcharge q on the soil Z high (mm) behind
    // the wall (the case emptied first); a message id through message.
    virtual int AddSurchargePressure(CLastGeoRec* loadCase, CQvRecord* stem, float q, float Z, float tanBeta,
                                     UINT& message, CGStotteProblem* wall, bool correction);
    // The earth pressure at rest on the stem with the water below the
    // backfill and, with the passive option, at rest in front; the
    // correction use only keeps the case's loads.
    int AddRestPressure(CLastGeoRec* loadCase, CQvRecord* stem, CGStotteProblem* wall, bool correction);
    // The pressure at rest of the case's surcharge (its field 8) on the
    // stem and, unless in the correction use, the surcharge on the heel;
    // -q through surcharge.
    int AddRestSurchargePressure(CLastGeoRec* loadCase, CQvRecord* stem, CQvRecord* heel, CGStotteProblem* wall,
                                 float& surcharge, bool correction);

    // The backfill and the foundation soil of the wall.
    bool Print(CVrkPrintFile& file, bool footing) override;
    void DefineFields(CQvDataExchange& dx) override;
    // Both soils of the wall ("VRKS Geotek Jorddata Støttemur").
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;

protected:
    // Adds the soil on the base and the uplift under it; the case emptied
    // first.
    int AddBaseSoilAndUplift(CLastGeoRec* loadCase, CQvRecord* toe, CQvRecord* heel, CGStotteProblem* wall);
    // The moment sums of the case's loads about the toe end of the wall:
    // the positive and the negative sum.
    static void FrontMoments(CLastGeoRec* loadCase, CGStotteProblem* wall, double& positive, double& negative);

    int m_passive = 0;
    float m_friction = 0.0f;
    float m_shearStrength = 0.0f;
    float m_roughness = 0.0f;
};

class CGSandBakRec : public CGJordBakRec {
    DECLARE_SERIAL(CGSandBakRec)
public:
    CGSandBakRec() { m_kind = GJ_SAND; }

    // KA of the slope; 0 with 3401 when the slope is not below tan phi /
    // gamma_m.
    double ActiveCoefficient(double tanBeta, UINT& message) const;
    // KP of a level surface without roughness.
    double PassiveCoefficient(UINT& message) const;

    int AddActivePressure(CLastGeoRec* loadCase, CQvRecord* stem, CGStotteProblem* wall, bool correction) override;
    // Without the correction use the soil and the uplift; always the wall
    // friction.
    int AddSoilWeight(CLastGeoRec* loadCase, CLastGeoRec* activeCase, CQvRecord* toe, CQvRecord* heel,
                      CGStotteProblem* wall, bool correction) override;
    double GetRestCoefficient() const override { return 0.45; }
    int AddSurchargePressure(CLastGeoRec* loadCase, CQvRecord* stem, float q, float Z, float tanBeta, UINT& message,
                             CGStotteProblem* wall, bool correction) override;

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

    // Clay gives no active pressure of its own: the case is emptied.
    int AddActivePressure(CLastGeoRec* loadCase, CQvRecord* stem, CGStotteProblem* wall, bool correction) override;
    // Nothing in the correction use.
    int AddSoilWeight(CLastGeoRec* loadCase, CLastGeoRec* activeCase, CQvRecord* toe, CQvRecord* heel,
                      CGStotteProblem* wall, bool correction) override;
    double GetRestCoefficient() const override { return 0.55; }
    // Undrained, with a tension crack full of water where the surcharge is
    // smaller than the cohesion, and the passive option in front.
    int AddSurchargePressure(CLastGeoRec* loadCase, CQvRecord* stem, float q, float Z, float tanBeta, UINT& message,
                             CGStotteProblem* wall, bool correction) override;
};

// Messages of the backfill.
constexpr UINT IDS_GT_SLOPE_TOO_STEEP = 3401; // "For stor hellning bak muren."

// The backfill of the kind: 1 clay, any other sand.
CGJordBakRec* CreateBackfill(int kind);
