// The soil under a foundation (list 902): sand, clay or rock, with the
// friction, the attraction, the undrained shear strength and the greatest
// mobilised roughness. Rock uses only its material factor, read as the
// safety factor against overturning.
#pragma once

#include "programs/qvsoil/model/CGJordMatRec.h"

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

    // The soil table of a footing (footing set) or of the wall.
    bool Print(CVrkPrintFile& file, bool footing) override;
    void DefineFields(CQvDataExchange& dx) override;
    // The foundation soil alone ("VRKS Geotek Jorddata Fundament").
    COleDataSource* CopyToClipboard() override;
    void PasteFromClipboard(COleDataObject* data) override;

protected:
    float m_friction = 0.0f;
    float m_attraction = 0.0f;
    float m_shearStrength = 0.0f;
    float m_roughness = 0.0f;
};

class CGSandUnderRec : public CGJordUnderRec {
    DECLARE_SERIAL(CGSandUnderRec)
public:
    CGSandUnderRec() { m_kind = GJ_SAND; }
};

class CGLeireUnderRec : public CGJordUnderRec {
    DECLARE_SERIAL(CGLeireUnderRec)
public:
    CGLeireUnderRec() { m_kind = GJ_CLAY; }
};

class CGFjellUnderRec : public CGJordUnderRec {
    DECLARE_SERIAL(CGFjellUnderRec)
public:
    CGFjellUnderRec() { m_kind = GJ_ROCK; }

    // Rock is printed with the wall only.
    bool Print(CVrkPrintFile& file, bool footing) override;
};

// The foundation soil of the kind: 1 clay, 2 rock where rock is allowed (the
// wall), any other sand.
CGJordUnderRec* CreateFoundationSoil(int kind, bool rockAllowed);
