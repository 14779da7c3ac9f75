// The segments of one control perimeter of a plate (lists 310, 311, 322,
// 323), and what the punching check asks of the perimeter: its building
// at a distance from the load area (rectangular, or diagonal across a
// plate corner), its cut by openings, its centroid and second moments, the
// linear shear distribution v(x, z) = v0 + a x + b z (N/mm) of a load, and
// the forces, lengths and places of its sides. The distribution of the
// governing load is kept and written after the segments (data version 604
// on).
//
// The list belongs to a plate (CBPlate), whose current load area and
// statics model (its edges) the building reads. Coordinates are the
// plate's, with the load area's centre at the origin.
#pragma once

#include "framework/model/CQvRecordList.h"

class CBGjenLinjeRec;
class CBPlate;
class CBPlateUtsparing;
class CQvTextPlaces;
class CQvDrawing;
class CQvRecord;

// A perimeter side nearer to a plate edge than this does not exist, and a
// perimeter is checked only when longer than this, mm.
constexpr double GL_EDGE_CLEARANCE = 60.0;

class CBGjenLinjeList : public CQvRecordList {
    DECLARE_SERIAL(CBGjenLinjeList)
public:
    CBGjenLinjeList() = default;

    CBGjenLinjeRec* GetSegment(int index) const;
    CBPlate* GetPlate() const;

    // Empties the list and builds the perimeter at the distance t: the
    // rectangle around the load area, reaching the plate edge on the free
    // sides (whose edge must lie within the limit of the origin), or with
    // diagonal the segment across the plate corner (whose edges must both
    // lie within the limit). Answers the total length, 0 when the variant
    // does not exist.
    double Build(double t, double limit, bool diagonal, bool freeLeft, bool freeRight, bool freeTop, bool freeBottom);
    // Cuts every segment by the opening's shadow from the load centre,
    // unless the opening lies more than 5 d clear of the load area.
    void CutByOpenings(CBPlateUtsparing& opening);
    // The centroid (relative to the load centre) and the second moments
    // about it.
    void ComputeProperties();
    // The shear distribution of the load (fields 1 V, 2 and 3 moments, 4
    // distributed load) with the moment factor k; without moments
    // (noMoments) uniform. 0, or 20050 for a perimeter without extent.
    int ComputeShearDistribution(CQvRecord* load, double k, bool noMoments);

    // The largest |v| at the ends of the side's segments times the side's
    // length, under the present distribution (of the load given); with an
    // inset, the ends' values are the means over t.
    double SideShear(CQvRecord* load, int side) const;
    double SideShearInset(CQvRecord* load, double t, int side) const;
    double SideLength(int side) const;
    double TotalLength() const;
    // Min and max of z (sides 0 and 2) or of x (1 and 3).
    void SideExtent(int side, double& lower, double& upper) const;
    // x of a side 0 or 2, z of a side 1 or 3; of the diagonal its distance
    // from the origin (0 when it is parallel to an axis).
    double SidePosition(int side) const;
    double SideAngle(int side) const;
    bool HasDiagonal() const;

    // The present distribution and its load.
    double GetV0() const { return m_v0; }
    double GetA() const { return m_a; }
    double GetB() const { return m_b; }
    CQvRecord* GetLoad() const { return m_load; }
    // The present distribution becomes the governing one.
    void KeepGoverningDistribution();
    void GetGoverningDistribution(double& v0, double& a, double& b) const;
    CQvRecord* GetGoverningLoad() const { return m_governingLoad; }

    void GetCentroid(double& xc, double& zc) const;
    void GetSecondMoments(double& jz, double& jx, double& jxz) const;
    void GetExtents(double& xl, double& xr, double& zt, double& zb) const;

    // Every segment shifted by the offset; with the values, its diagram of
    // the governing distribution at the scale.
    void Draw(CQvDrawing& drawing, double dx, double dz) const;
    void DrawValues(CQvDrawing& drawing, double dx, double dz, double scale, bool negate,
                    CQvTextPlaces* places = nullptr) const;
    // The largest |v| at the segment ends under the governing distribution.
    double LargestGoverningValue() const;
    // Widens the box (figure coordinates, y = -z) by every segment and the
    // outer points of its diagram at the scale.
    void WidenBox(double scale, bool negate, double& xMin, double& yMin, double& xMax, double& yMax) const;

    // The governing distribution follows the segments (data version 604
    // on).
    void Serialize(CArchive& ar) override;

private:
    CBGjenLinjeRec* AddSegment(int side, double x1, double z1, double x2, double z2);
    double BuildRectangle(double t, double limit, bool freeLeft, bool freeRight, bool freeTop, bool freeBottom);
    double BuildDiagonal(double t, double limit);
    template <class Visit>
    void ForEachSegment(Visit visit) const;

    double m_xc = 0.0; // centroid, relative to the load centre
    double m_zc = 0.0;
    double m_jz = 0.0;
    double m_jx = 0.0;
    double m_jxz = 0.0;
    double m_v0 = 0.0; // N/mm
    double m_a = 0.0;  // N/mm per mm
    double m_b = 0.0;
    CQvRecord* m_load = nullptr;
    double m_xl = 0.0; // the control rectangle
    double m_xr = 0.0;
    double m_zt = 0.0;
    double m_zb = 0.0;
    float m_governing[3] = {}; // v0, a, b of the governing load
    CQvRecord* m_governingLoad = nullptr;
};
