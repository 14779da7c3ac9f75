// The minimum reinforcement of the design sections of a geotechnical model
// (the first record of a section's list 261), by the section's kind: slab
// strips (CBTMinArmDekkeGeoRec), the punching plate (CBTMinArmPlateGeoRec),
// the rectangular and the circular column (CBTMinArmRSoylGeoRec,
// CBTMinArmSSoylGeoRec) and any other kind (CBTMinArmGeoRec, the library's
// record as it is). Before the rules are applied each refreshes the bar
// diameters they depend on: the first group laid in the face, or, where
// none is laid, the diameter of the part's general reinforcement data.
#pragma once

#include "concrete/members/CBTMinArmQvRec.h"
#include "concrete/plates/CBTMinArmPlateRec.h"
#include "concrete/plates/CBTMinArmR_SoyRec.h"
#include "concrete/plates/CBTMinArmS_SoyRec.h"

class CKGenArmQvRec;
class CZavudaTverr;

class CBTMinArmGeoRec : public CBTMinArmQvRec {
    DECLARE_SERIAL(CBTMinArmGeoRec)
public:
    CBTMinArmGeoRec() = default;
};

class CBTMinArmDekkeGeoRec : public CBTMinArmDekkeRec {
    DECLARE_SERIAL(CBTMinArmDekkeGeoRec)
public:
    CBTMinArmDekkeGeoRec() = default;

    // The general data of the part the section's geometry names, for the
    // face (1 bottom, 0 top).
    CKGenArmQvRec* GetReinforcementData(int face) const;
    // Field 1 from the section's bottom bars, else the bottom data's
    // bottom diameter; field 3 likewise from the top.
    void SetBottomDiameter();
    void SetTopDiameter();

protected:
    void RefreshBottomDiameter(int mode) override;
    void RefreshTopDiameter(int mode) override;
};

class CBTMinArmPlateGeoRec : public CBTMinArmPlateRec {
    DECLARE_SERIAL(CBTMinArmPlateGeoRec)
public:
    CBTMinArmPlateGeoRec() = default;

    CKGenArmQvRec* GetReinforcementData(int face) const;
    // The bottom data of the section's direction: the footing keeps the
    // punching bars of each direction in its own general data.
    CKGenArmQvRec* GetPunchingData() const override { return GetReinforcementData(1); }
    void SetBottomDiameter();
    void SetTopDiameter();
    // Field 11 from the plate section's punching reinforcement, else the
    // stirrup diameter of the bottom data.
    using CBTMinArmPlateRec::SetStirrupDiameter;
    void SetStirrupDiameter();

    // The stirrup diameter first, then the plate's minimum.
    void Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int mode, int faceCase) override;

protected:
    void RefreshBottomDiameter(int mode) override;
    void RefreshTopDiameter(int mode) override;
};

class CBTMinArmRSoylGeoRec : public CBTMinArmR_SoyRec {
    DECLARE_SERIAL(CBTMinArmRSoylGeoRec)
public:
    CBTMinArmRSoylGeoRec() = default;

    // The general data of the column bars (list 1052).
    CKGenArmQvRec* GetReinforcementData() const override;
    // Field 4 from the first side's bars, else the data's bottom diameter;
    // field 7 from the second side's, else the data's top diameter; field 2
    // from the stirrups, else the data's stirrup diameter.
    void SetSide0Diameter();
    void SetSide1Diameter();
    using CBTMinArmSoyleRec::SetStirrupDiameter;
    void SetStirrupDiameter();

    // The stirrup diameter first, then the column's minimum.
    void Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int kind, int faces) override;

protected:
    void RefreshBottomDiameter(int mode) override;
    void RefreshTopDiameter(int mode) override;
};

class CBTMinArmSSoylGeoRec : public CBTMinArmS_SoyRec {
    DECLARE_SERIAL(CBTMinArmSSoylGeoRec)
public:
    CBTMinArmSSoylGeoRec() = default;

    CKGenArmQvRec* GetReinforcementData() const override;
    // Field 4 from the column's bars, else the data's bottom diameter.
    void SetSide0Diameter();
    using CBTMinArmSoyleRec::SetStirrupDiameter;
    void SetStirrupDiameter();

    void Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int kind, int faces) override;

protected:
    void RefreshBottomDiameter(int mode) override;
};
