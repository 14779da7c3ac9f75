// The rules of NS 3473 for the minimum reinforcement of slabs and beams:
// tension bars of a slab face and of a beam face, the largest spacings of
// the distribution bars of a slab, the stirrups of a beam and the flange
// bars of a T-beam. Each is an object made for one evaluation, with its
// results as members; its calculation answers 1.
#pragma once

class CBMatQvRec;
class CBetTGQvRec;

// kw = max(1.0, 1.5 - h / 1000), h in mm.
double MinimumHeightFactor(double height);

// The tension bars of a slab face: area per metre and spacing.
class CMinStrekkDekke {
public:
    // full: the whole minimum; else with half: half the area at twice the
    // spacing; with neither: nothing.
    int Calculate(CBetTGQvRec& geometry, const CBMatQvRec& material, double diameter, bool full, bool half);

    double m_diameter = 0.0;
    double m_area = 0.0;    // mm2 per metre
    double m_spacing = 0.0; // mm
};

// The largest spacings of the distribution bars of a slab, computed when
// the object is made.
class CMinFordelDekke {
public:
    CMinFordelDekke(CBetTGQvRec& geometry, const CBMatQvRec& material);

    double m_spacing[3] = {}; // min(2h, 300), min(4h, 600), min(3h, 500)
};

// The tension bars of a beam face: area, bars and the side reinforcement of
// deep beams.
class CMinStrekkBjelke {
public:
    int Calculate(CBetTGQvRec& geometry, const CBMatQvRec& material, double diameter, bool full);

    double m_diameter = 0.0;
    double m_area = 0.0; // mm2
    int m_bars = 0;
    double m_side = 0.0; // mm2 per metre of each side face of a web deeper than 1200 mm
};

// The stirrups of a beam.
class CMinSkjaerBjelke {
public:
    int Calculate(CBetTGQvRec& geometry, const CBMatQvRec& material, double diameter);

    double m_diameter = 0.0;
    double m_area = 0.0;       // mm2 per metre of beam
    double m_spacing = 0.0;    // of two legs of the diameter for the area, mm
    double m_maxSpacing = 0.0; // mm
    double m_height = 0.0;     // mm
};

// The flange bars of a T-beam.
class CMinFlensTBjelke {
public:
    // full: the whole minimum; else a quarter of it.
    int Calculate(CBetTGQvRec& geometry, const CBMatQvRec& material, double diameter, bool full);

    double m_diameter = 0.0;
    double m_area = 0.0; // mm2
    int m_bars = 0;
};
