// The statics member of a slab strip or wall part of a geotechnical model
// (the one record of the member's list 146): the rotation between the
// global axes and the member's own, built once from its end points, and the
// positions of the member ends along its axis with the support extents of
// the end nodes taken off or added. The design cases it writes for the
// concrete checks come with the statics of the members.
#pragma once

#include "statics/model/CQvMatrise.h"
#include "statics/model/CStatikkStav.h"

class CKombQvRec;

// Flag bits of the end positions.
constexpr int SG_GLOBAL = 0x02;        // the node's coordinate along the axis is added
constexpr int SG_NO_EXTENT = 0x08;     // the support extent is not taken into account
constexpr int SG_EXTENT_OUTSIDE = 0x10; // the end lies outside the support (start - e, end + e)
constexpr int SG_EXTENT_INSIDE = 0x20;  // the end lies at the inner face (start + e, end - e)

class CStatikkStavGeo : public CStatikkStav {
    DECLARE_SERIAL(CStatikkStavGeo)
public:
    CStatikkStavGeo() = default;

    // T, the rotation of global row vectors into the member's axes (local
    // axis 1 along the member), and its transpose T'; null for a member
    // that is neither in the x-y plane nor parallel to z, or whose end
    // points are missing.
    CQvMatrise* GetTransform() override;
    CQvMatrise* GetInverseTransform();
    // The position of the member start or end along its axis (flags above).
    double GetStartPosition(int flags);
    double GetEndPosition(int flags);

    // The design cases of the sections: emptied before a calculation, one
    // or two per section and combination added by it.
    int ClearCapacityCases();
    int ClearCrackCases();
    virtual int AddCapacityCases(CKombQvRec* combination, int index);
    virtual int AddCrackCases(CKombQvRec* combination, int index);

private:
    bool BuildTransforms();
    // Row 0 of the node's row times T, first component.
    double AlongAxis(bool end, bool extent);

    CQvMatrise m_transform;        // T, not stored
    CQvMatrise m_inverseTransform; // T', not stored
    bool m_bComputed = false;
    bool m_bRotates = false;
};
