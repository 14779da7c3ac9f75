// The minimum tension reinforcement of a wall, per metre of wall, for one
// face (or the one layer) and one bar diameter: the basic area A_0 =
// beta A_c ftk / fsk, raised to 0.25 k_w A_c ftk / fsk for a face in
// tension (k_w = 1.5 - t / 1000, at least 1), each with the centre distance
// of the bars that gives it, at most 300 mm. The double-reinforced wall
// takes beta = 0.15 per face, the single-reinforced wall 0.30.
#pragma once

class CBMatQvRec;
class CBetTGQvRec;

class CMinStrekkVegg {
public:
    virtual ~CMinStrekkVegg() = default;

    // The rule for the geometry, the material, the bar diameter and the
    // face's tension.
    void Compute(const CBetTGQvRec& geometry, const CBMatQvRec& material, float diameter, bool tension);

    // The centre distance of bars of the diameter that gives the area per
    // metre, at most 300 mm (300 without an area).
    static float CentreDistanceFor(float diameter, float area);

    float diameter = 0.0f;
    float requiredArea = 0.0f;    // A_min, mm2/m
    float requiredSpacing = 0.0f; // its centre distance, mm
    float basicArea = 0.0f;       // A_0, mm2/m
    float basicSpacing = 0.0f;    // its centre distance, mm

protected:
    virtual double Beta() const = 0;
};

class CMinStrekkVeggDobbel : public CMinStrekkVegg {
protected:
    double Beta() const override { return 0.15; }
};

class CMinStrekkVeggEnkel : public CMinStrekkVegg {
protected:
    double Beta() const override { return 0.30; }
};
