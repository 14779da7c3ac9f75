// The soil under a foundation (list 902): sand, clay or rock, with the
// friction, the attraction, the undrained shear strength and the greatest
// mobilised roughness. Rock uses only its material factor, read as the
// safety factor against overturning.
//
// The soil checks one factor set of a combination against the ground: it
// takes the summed forces from the combination's stability result, derives
// the effective width, computes the bearing capacity (sand drained with
// friction, attraction and roughness; clay undrained) and hands the figures
// back to the result, which keeps the governing values. Rock is checked
// for overturning only, with the anchor force that it may need.
#pragma once

#include "programs/qvsoil/model/CGJordMatRec.h"
#include "programs/qvsoil/model/SoilStrings.h"

class CStabilEnveisRec;
class CStabilToveisRec;

// Messages of the foundation soil.
constexpr UINT IDS_GT_OVERTURNING_MOMENT = 3402; // "For stort veltende moment."
constexpr UINT IDS_GT_ROUGHNESS = 3404;          // "Største mobiliserte ruhet overskredet."
// IDS_GT_NO_CAPACITY, the program's own text, stands in SoilStrings.h.

// Field ids of the foundation soil (besides those of every soil).
enum JordUnderField : int {
    JU_FRICTION = 3,       // float, tan of the friction angle
    JU_ATTRACTION = 4,     // float, kN/m2
    JU_SHEAR_STRENGTH = 5, // float, undrained shear strength, kN/m2
    JU_ROUGHNESS = 6       // float, greatest mobilised roughness
};

class CGJordUnderRec : public CGJordMatRec {
    DECLARE_SERIAL(CGJordUnderRec)
    DECLARE_FIELD_MAP()
public:
    CGJordUnderRec() = default;

    // Whether the document's model is the retaining wall.
    bool IsWallModel() const;

    // One direction (the wall and the strip footing): D the depth of the
    // underside below the ground, B the width, w the water level above the
    // underside (mm); the combination kind. In the wall's stability and
    // bearing kinds a resultant behind the middle first asks the result for
    // the passive share, which comes back through passive (when it went in
    // as 0). 1 on success; else 0 with a message id. The base checks
    // nothing and answers 0.
    virtual int CheckBearingOneWay(float D, float B, float w, CStabilEnveisRec* result, int kind, UINT& message,
                                   double& passive);
    // Both directions of the rectangular footing; 0 in the base and on rock.
    virtual int CheckBearingTwoWay(float D, float Bx, float Bz, float w, CStabilToveisRec* result, int kind,
                                   UINT& message);

    // The soil table of a footing (footing set) or of the wall.
    bool Print(CVrkPrintFile& file, bool footing) override;
    void DefineFields(CQvDataExchange& dx) override;
    // The foundation soil alone ("VRKS Geotek Jorddata Fundament").
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;

protected:
    // The check of one direction with the design capacity of the soil's
    // kind.
    int CheckOneWay(float D, float B, float w, CStabilEnveisRec* result, int kind, UINT& message, double& passive);
    // The design bearing capacity on the effective width B0 of the full
    // width B under V and H per metre (kN/m2), with the sliding capacity
    // (kN per metre); 0 in the base.
    virtual double DesignCapacity(float B0, float B, double V, double H, float D, float w, double& sliding,
                                  UINT& message) const;

    float m_friction = 0.0f;
    float m_attraction = 0.0f;
    float m_shearStrength = 0.0f;
    float m_roughness = 0.0f;
};

class CGSandUnderRec : public CGJordUnderRec {
    DECLARE_SERIAL(CGSandUnderRec)
public:
    CGSandUnderRec() { m_kind = GJ_SAND; }

    // The drained design bearing capacity q_u (kN/m2) on the effective
    // width B0 (mm) under V and H per metre (V negative downwards), at the
    // depth D with the water level w (mm); 0 with 3404 when the mobilised
    // roughness exceeds the greatest (or 1), 0 with 3406 when N-gamma
    // cannot be found.
    double BearingCapacity(float B0, double V, double H, float D, float w, UINT& message) const;
    // The bearing factors of the last capacity (for the printout and the
    // tests): the mobilised roughness, Nq and N-gamma.
    struct Factors {
        double f = 0.0;
        double Nq = 0.0;
        double Ngamma = 0.0;
    };
    Factors BearingFactors(float B0, double V, double H, UINT& message) const;

    int CheckBearingOneWay(float D, float B, float w, CStabilEnveisRec* result, int kind, UINT& message,
                           double& passive) override;
    int CheckBearingTwoWay(float D, float Bx, float Bz, float w, CStabilToveisRec* result, int kind,
                           UINT& message) override;

protected:
    double DesignCapacity(float B0, float B, double V, double H, float D, float w, double& sliding,
                          UINT& message) const override;
};

class CGLeireUnderRec : public CGJordUnderRec {
    DECLARE_SERIAL(CGLeireUnderRec)
public:
    CGLeireUnderRec() { m_kind = GJ_CLAY; }

    // The undrained design bearing capacity (kN/m2) on the width L (mm)
    // under H in kN per metre of the other direction, at the depth D; the
    // sliding capacity s_ud x L / 1000 through sliding.
    double BearingCapacity(double H, float D, float L, double& sliding, UINT& message) const;

    int CheckBearingOneWay(float D, float B, float w, CStabilEnveisRec* result, int kind, UINT& message,
                           double& passive) override;
    int CheckBearingTwoWay(float D, float Bx, float Bz, float w, CStabilToveisRec* result, int kind,
                           UINT& message) override;

protected:
    double DesignCapacity(float B0, float B, double V, double H, float D, float w, double& sliding,
                          UINT& message) const override;
};

class CGFjellUnderRec : public CGJordUnderRec {
    DECLARE_SERIAL(CGFjellUnderRec)
public:
    CGFjellUnderRec() { m_kind = GJ_ROCK; }

    // Rock is printed with the wall only.
    bool Print(CVrkPrintFile& file, bool footing) override;
    // Overturning only, with its safety factor (field 1) and the anchor
    // force that it needs 100 mm inside the back end of the base; the
    // bearing kind is not checked on rock (0).
    int CheckBearingOneWay(float D, float B, float w, CStabilEnveisRec* result, int kind, UINT& message,
                           double& passive) override;
};

// The foundation soil of the kind: 1 clay, 2 rock where rock is allowed (the
// wall), any other sand.
CGJordUnderRec* CreateFoundationSoil(int kind, bool rockAllowed);
