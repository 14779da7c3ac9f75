// The statics member of the rectangular footing's punching plate (the one
// record of the plate member's list 146): the plate statics of the
// punching check. It turns the column forces of each ultimate combination
// into loads of the load area with the ground pressure against the slab,
// gives its control sections the bars and depth of the footing's strip
// sections, and gathers the punching results of the two directions into
// the footing's lists 325/1055 (X) and 1054/1056 (Z). The plate has no
// rotation and no crack cases; its tension bars are the bottom ones.
#pragma once

#include "concrete/plates/CBStatikkPlate.h"
#include "concrete/plates/CBTArmSkGjRec.h"

class CGFundProblem;
class CKombQvRec;
class CQvLastflateRec;
class CStavQvElem;

// A row of a direction's table of control sections (lists 325 and 1054)
// keeps where the side of its governing result lies along the side, in the
// plate's coordinates about the column's centre (z for a side in X, x for
// one in Z), so that the figure draws the side the row reports. It keeps
// them in the two fields that the common record of a direction gives the
// chosen punching reinforcement, which a section's row has no use for;
// both 0 in a row calculated without them.
constexpr int GP_SIDE_LOWER = PS_DIAMETER;
constexpr int GP_SIDE_UPPER = PS_ANGLE;

class CGeoPlateStatikk : public CBStatikkPlate {
    DECLARE_SERIAL(CGeoPlateStatikk)
public:
    CGeoPlateStatikk() = default;

    // The first load area of list 320; null when there is none.
    CQvLastflateRec* GetLoadArea() const;
    // List 1027 (its records come from the run's factory).
    CQvRecordList* GetGeoResults() const { return m_geoResults; }

    // The column on the plate: the shape of the first load area becomes of
    // the kind (0 rectangle, 1 circle); a rectangle takes size1 as its
    // width (field 2) and size2 as its length (field 1), a circle size1 as
    // its diameter (field 3); the centre is (x, z).
    void SetPlateValues(int kind, double size1, double size2, double x, double z);
    // A new section before the first one beyond the position (appended when
    // none is), at the position and with the geometry; null when none could
    // be made.
    CQvRecord* InsertByPosition(float position, CQvRecord* geometry);

    // The loads of the load area (list 315) emptied; 1.
    int ClearLoadCases();
    // The column forces of the combination as loads of the load area: one
    // per combination of the extremes of N, Ma and Mb that differ, each
    // with the ground pressure -N / A. 0 without the column section, else 1.
    int AddLoadCases(CKombQvRec* combination);
    // The plate's first sections take copies of the bottom bars of the last
    // sections of member A (the X direction, into the plate member's first
    // section) and member B (Z, into the plate model's first section); the
    // other sections of both lists go. 0, changing nothing, when a member
    // or a first section is missing.
    int SyncSectionRecords(CStavQvElem* memberA, CStavQvElem* memberB);
    // The punching results of both directions into the footing's lists,
    // each section's row with where its governing side lies; 1.
    int FillPunchingResults();

    // The plate's capacity cases are its load cases.
    int ClearCapacityCases() override { return ClearLoadCases(); }
    int AddCapacityCases(CKombQvRec* combination) override { return AddLoadCases(combination); }
    // The plate has no crack cases; 1.
    int ClearCrackCases() override { return 1; }
    int AddCrackCases(CKombQvRec*) override { return 1; }

    // The tension bars of a footing lie at the bottom (list 254).
    int GetDirection() override { return 1; }
    // A new side section: the first of its list at 0 with the model's first
    // section geometry, any other a copy of the first at the position.
    void InitControlSection(CBPlateTverr* section, double position) override;
    // A new diagonal section at the angle (radians): the first takes the
    // first section of the direction with the smaller tension-bar area and
    // the area the angle adds to it; the others copy the first. 0, or the
    // answer of the bar placing that failed.
    int PrepareControlSection(CBPlateTverr* section, double position, double angle) override;

    // The area the diagonal section at the angle needs beyond the smaller
    // of the X (asX) and Z (asZ) tension areas, per metre.
    static double AddedDiagonalArea(double asX, double asZ, double angle);

    void Initialize() override;
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

private:
    CGFundProblem* GetFooting() const;
    // The direction's results: a common record in the common list, a row
    // per section beyond the face of the load area.
    static void CollectDirection(const CQvRecordList* sections, double face, CQvRecordList* perSection,
                                 CQvRecordList* common);

    CQvRecordList* m_geoResults = nullptr; // 1027
};
