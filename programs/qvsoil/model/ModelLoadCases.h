// The load cases of the three models: the retaining wall's (N, M, H on the
// top of the wall, H shown with the opposite sign, and the surcharge p on
// the ground behind the wall), the rectangular footing's (N, Mx, Mz, Hx,
// Hz) and the strip footing's (N, Mz, Hx); and the calculated load cases of
// each model, which add nothing. At a calculation a user load case writes
// its resultants as single loads on a member.
#pragma once

#include "programs/qvsoil/model/CLastGeoRec.h"

class CStavQvElem;

// Field ids of the models' load cases.
enum ModelLoadField : int {
    LW_SURCHARGE = 8, // wall: float, p, kN/m2
    LF_MX = 8,        // footing: float, moment about the X axis
    LF_HZ = 9         // footing: float, horizontal force in the Z direction
};

class CLastStotteRec : public CLastGeoRec {
    DECLARE_SERIAL(CLastStotteRec)
    DECLARE_FIELD_MAP()
public:
    CLastStotteRec() = default;

    // The resultants as loads at the position (the top of the wall) of the
    // member: a point load -N in direction 2, a point load H in direction
    // 1, a moment M about axis 3; then the moments about a and b.
    void CreateLoads(CStavQvElem* member, CKnuteQvElem* a, CKnuteQvElem* b, float position);
    bool Print(CVrkPrintFile& file) override;
    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_surcharge = 0.0f;
};

// Moment sums about the footing's nodes c and d in the other plane, and the
// summed force in direction 3 (kN).
struct FootingLoadSums : LoadSums {
    double positiveC = 0.0;
    double negativeC = 0.0;
    double positiveD = 0.0;
    double negativeD = 0.0;
    double horizontalZ = 0.0;
};

class CLastFundRec : public CLastGeoRec {
    DECLARE_SERIAL(CLastFundRec)
    DECLARE_FIELD_MAP()
public:
    CLastFundRec() = default;

    // Point load -N in direction 2, point load Hx in direction 1, moment Mz
    // about axis 3, point load Hz in direction 3, moment Mx about axis 1;
    // then the moments about a and b, and c and d. The forces summed are
    // those entered (N, Hx and Hz).
    void CreateLoads(CStavQvElem* member, CKnuteQvElem* a, CKnuteQvElem* b, CKnuteQvElem* c, CKnuteQvElem* d,
                     float position);
    int SumMoments(CKnuteQvElem* a, CKnuteQvElem* b, CKnuteQvElem* c, CKnuteQvElem* d, bool moments, bool forces);
    FootingLoadSums GetFootingSums() const;
    bool Print(CVrkPrintFile& file) override;
    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_mx = 0.0f;
    float m_hz = 0.0f;
    FootingLoadSums m_otherSums; // not stored
};

class CLastStripeRec : public CLastGeoRec {
    DECLARE_SERIAL(CLastStripeRec)
public:
    CLastStripeRec() = default;
    // The resultants at the position of the wall member, as the retaining
    // wall's.
    void CreateLoads(CStavQvElem* member, CKnuteQvElem* a, CKnuteQvElem* b, float position);
    bool Print(CVrkPrintFile& file) override;
};

// The calculated load cases of the models.
class CBerLastStotteRec : public CLastStotteRec {
    DECLARE_SERIAL(CBerLastStotteRec)
public:
    CBerLastStotteRec() = default;
    bool Print(CVrkPrintFile& file) override { return CLastGeoRec::Print(file); }
};

class CBerLastFundRec : public CLastFundRec {
    DECLARE_SERIAL(CBerLastFundRec)
public:
    CBerLastFundRec() = default;
    bool Print(CVrkPrintFile& file) override { return CLastGeoRec::Print(file); }
};

class CBerLastStripeRec : public CLastStripeRec {
    DECLARE_SERIAL(CBerLastStripeRec)
public:
    CBerLastStripeRec() = default;
    bool Print(CVrkPrintFile& file) override { return CLastGeoRec::Print(file); }
};
