// The self-weight load case of the beam statics: one uniform load per span,
// q = rho A 1e-8 kN/m from the specific weight rho (kg/m3) of the model's
// first material and the area A (mm2) of the section geometry at the start
// of the span (gravity taken as 10 m/s2). Its loads are made and kept up to
// date by the load-case list when spans, sections or the material change.
#pragma once

#include "statics/model/CLastKBRec.h"

class CTGeomQvRec;

class CEgenLastKBRec : public CLastKBRec {
    DECLARE_SERIAL(CEgenLastKBRec)
public:
    CEgenLastKBRec() = default;

    int IsSelfWeightCase() const override { return 1; }

    // Reads the specific weight of the first material; valid when above 0.
    // Answers the validity.
    int RefreshWeight();
    // The weight read last (read now when none is valid yet); answers its
    // validity.
    int GetWeight(float& weight);
    // The self weight of the span (kN/m); 0 without a section at its start or
    // a valid weight.
    int GetBarLoad(CQvRecord* span, float& q);
    // The case's load on the span, null when it has none.
    CQvRecord* FindBarLoad(CQvRecord* span) const;
    // add 1: a new uniform load with the span's self weight; add 0: the
    // load on the span goes. 0 when nothing could be done.
    int SetBarLoad(CQvRecord* span, int add);
    // The load on the span takes the span's self weight again.
    int UpdateBarLoad(CQvRecord* span);
    // UpdateBarLoad for every span whose section at its start is the
    // geometry; 1 only when all succeed (also when there is none).
    int UpdateForSection(CTGeomQvRec* geometry);

protected:
    // Not stored.
    float m_weight = 0.0f;
    int m_valid = 0;
};
