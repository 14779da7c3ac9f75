// The rules of NS 3473 for the minimum reinforcement of columns and of the
// shear reinforcement of plates. Each is an object made for one
// evaluation, with its two results as members; its calculation answers 1.
#pragma once

class CBMatQvRec;
class CBetTGQvRec;

// The whole minimum of the longitudinal bars of a column:
// max(0.2 A fcn / fsk, 0.01 A).
double ColumnMinimumArea(CBetTGQvRec& geometry, const CBMatQvRec& material);

// The bars of diameter d for the area: trunc(area / (pi/4 d2) + 0.995), at
// least the count given.
int ColumnBarsForArea(double area, double diameter, int atLeast);

// The longitudinal bars of a circular column, all round.
class CMinStrekkSirkSoyle {
public:
    int Calculate(CBetTGQvRec& geometry, const CBMatQvRec& material, double diameter);

    double m_area = 0.0; // mm2
    int m_bars = 0;      // at least 4
};

// The longitudinal bars of one side of a rectangular column: half the
// minimum of the column.
class CMinStrekkRektSoyle {
public:
    int Calculate(CBetTGQvRec& geometry, const CBMatQvRec& material, double diameter);

    double m_area = 0.0; // mm2
    int m_bars = 0;      // at least 2
};

// The stirrups of a column: two legs of the stirrup diameter at the
// largest spacing, 15 bar diameters (10 above concrete grade 65, where the
// stirrups are at least 10 mm).
class CMinSkjaerSoyle {
public:
    int Calculate(const CBMatQvRec& material, double stirrupDiameter, double barDiameter);

    double m_area = 0.0;            // mm2 per metre
    double m_spacing = 0.0;         // mm
    double m_stirrupDiameter = 0.0; // the diameter the area is of, mm
};

// The shear reinforcement of a plate.
class CMinSkjaerDekke {
public:
    int Calculate(const CBMatQvRec& material, double diameter);

    double m_ratio = 0.0; // 0.2 ftk / fsk of the stirrups
    int m_bars = 0;       // bars of the diameter for 1000 x the ratio
};

class CQvRecord;

// The field ids that the minimum records of columns share, at section and
// at geometry level.
enum ColumnMinimumField : int {
    CM_MIN_STIRRUP_AREA = 0,     // float, mm2 per metre
    CM_MIN_STIRRUP_SPACING = 1,  // float, the largest spacing, mm
    CM_MIN_STIRRUP_DIAMETER = 2, // float, mm (input)
    CM_MIN_AREA = 3,             // float, mm2: all round (circular), side 0 (rectangular)
    CM_MIN_DIAMETER = 4,         // float, mm (input)
    CM_MIN_BARS = 5,             // int
    CM_MIN_AREA_1 = 6,           // float, mm2: side 1 (rectangular)
    CM_MIN_DIAMETER_1 = 7,       // float, mm (input)
    CM_MIN_BARS_1 = 8            // int
};

// The minimum of a circular column into fields 0, 1, 3 and 5 of the record,
// from its diameters in fields 2 and 4.
void ComputeRoundColumnMinimum(CQvRecord& record, CBetTGQvRec& geometry, const CBMatQvRec& material);
// The minimum of a rectangular column into fields 0, 1, 3, 5, 6 and 8, from
// its diameters in fields 2, 4 and 7.
void ComputeRectColumnMinimum(CQvRecord& record, CBetTGQvRec& geometry, const CBMatQvRec& material);
// The area the bars of a side must reach: the larger of its minimum area
// and its bars at their diameter, less 0.3 mm2 (side 1 of a rectangular
// column's record: fields 6 to 8, else fields 3 to 5).
double ColumnRequiredArea(const CQvRecord& record, int side);
