// The statics member of a slab strip or wall part of a geotechnical model
// (the one record of the member's list 146): the rotation between the
// global axes and the member's own, built once from its end points; the
// positions of the member ends along its axis with the support extents of
// the end nodes taken off or added; and the design cases of the concrete
// checks, one or two per section and combination: the capacity cases
// (list 135: moment, shear and reduced shear) and the crack cases (list
// 136: the moment of the permanent load and the increment).
#pragma once

#include "statics/model/CQvMatrise.h"
#include "statics/model/CStatikkStav.h"

#include <vector>

class CKombQvRec;
class CKombSnittGeoRec;
class CKnuteOpplGeoElem;
class CQvTverrElem;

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
    CQvMatrise* GetInverseTransform() override;
    // The position of the member start or end along its axis (flags above).
    double GetStartPosition(int flags);
    double GetEndPosition(int flags);

    // Over the member's sections, the greatest largest moment (field 1 of
    // the combination's envelope) and the smallest smallest moment (field
    // 4), each with the section's position; the first of equal values wins.
    // Without sections: -1e19 and +1e19 at 0.
    void FindExtremeMoments(CKombQvRec* combination, double& largest, double& largestAt, double& smallest,
                            double& smallestAt);

    // The design cases of the sections: emptied before a calculation (1),
    // one or two per section and combination added (1, also without
    // sections).
    int ClearCapacityCases() override;
    int ClearCrackCases() override;
    int AddCapacityCases(CKombQvRec* combination) override;
    int AddCrackCases(CKombQvRec* combination) override;

    // The combination's envelope at the section (list 134); null without
    // one.
    static CKombSnittGeoRec* EnvelopeOf(CQvTverrElem* section, CKombQvRec* combination);
    // A new record at the end of the section's list 135 or 136, linked to
    // the combination with the case index; null when the section makes none.
    static CQvRecord* AppendCase(CQvTverrElem* section, int typeId, CKombQvRec* combination, int index);

protected:
    std::vector<CQvTverrElem*> Sections() const;

private:
    bool BuildTransforms();
    // Row 0 of the node's row times T, first component.
    double AlongAxis(bool end, bool extent);
    CKnuteOpplGeoElem* EndNode(bool end) const;
    // The reduced shear of a section's governing shear V with its
    // reduced-shear term u, where the support allows the reduction on the
    // side V acts.
    static double ReducedShear(double V, double u, bool positiveAllowed, bool negativeAllowed);

    CQvMatrise m_transform;        // T, not stored
    CQvMatrise m_inverseTransform; // T', not stored
    bool m_bComputed = false;
    bool m_bRotates = false;
};
