// The cross-sections of the walls: column sections of a strip 1000 mm long
// (kind 12), per metre of wall, without stirrups (a wall section makes no
// stirrup records, its shear passes do nothing and its stirrups cannot be
// adapted). The double-reinforced wall (13) has bars at its left and its
// right face, required (251, 252) and given (254, 255), as a rectangular
// column has; the single-reinforced wall (14) has one layer in the middle,
// required (251) and given (254), and carries only loads that keep the
// whole thickness in compression.
//
// Each wall designs its bars per metre, starting from the minimum of its
// minimum record, and adds 50 mm2 per metre to its bars until the strain
// state carries the loads.
#pragma once

#include "concrete/plates/CBSoyleTverr.h"

class CBTMinArmVeggRec;

class CBVeggTverr : public CBSoyleTverr {
    DECLARE_SERIAL(CBVeggTverr)
public:
    CBVeggTverr() { m_nKindCode = 12; }

    // The bar lists of the set that the checks and the design work on.
    CBTArmStrekk* GetBarListById(int typeId) const;
    // The faces that some capacity section puts in tension, as the wall's
    // minimum counts them: 1 the left face (N + 6 M / h not below 0; a
    // positive moment pulls the left face), 2 the right face (N - 6 M / h),
    // 3 both, 0 none.
    int FindTensionFaces() override;
    // The section's wall minimum record (the first of list 261); null
    // without one.
    CBTMinArmVeggRec* GetWallMinimum() const;

    // No record for the stirrup lists; group records for the bar lists.
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

    // The set is chosen as a column's, with no stirrups; the bar lists of
    // the set are then sorted by cover.
    bool SelectReinforcementSet(int kind) override;
    bool SelectBarLists(int kind) override;
    // The given bars into the required set and back; nothing here.
    int CopySetTwoToOne() override { return 1; }
    int CopySetOneToTwo() override { return 1; }
    // Walls have no shear reinforcement: both shear passes succeed without
    // work, and stirrups cannot be adapted (20029).
    int DesignStirrups(CQvRecord* key, int mode) override;
    int CheckStirrups(CQvRecord* key, int mode) override;
    using CBSoyleTverr::DesignStirrups;
    int SetStirrups(double area, double maxSpacing) override;
    // The slender flag for the axial force with the area of the active
    // bars; with report the slenderness message, else 20028 when the wall
    // is slender (it must be taken as a column).
    int UpdateSlenderness(double n, bool report) override;
    // The design of one capacity section: the strain state for the loads,
    // and 50 mm2 more bars per metre as long as it fails, without the
    // minimum first; 20042 when it fails under modest strains (beyond the
    // limit strain of the material section, below the yield strain).
    int FindRequiredReinforcement(CTKapSSnittRec& combination) override;
    // Whether a strain solution that failed with the status (the section
    // yielding, 20002, or no convergence, 20003) at the strains of the
    // tension face and the tension steel failed under modest strains:
    // both beyond the limit strain and below the yield strain.
    static bool IsModestFailure(int status, double faceStrain, double steelStrain, double limit, double yield);
    // The bars of a list of the active set per metre of wall; 20006 for
    // another list.
    int PlaceBars(double area, CBTArmStrekk* list) override;

protected:
    // The bar lists of the kind, in the order the section makes them.
    virtual std::vector<int> GetBarListTypes() const { return {}; }
    std::vector<std::pair<int, int>> GetColumnLists() const override;
    // The working lists, both faces in the double wall.
    std::vector<CBTArmStrekk*> ActiveBarLists() const;
    // The list cut to one group with the diameter (when above 1 mm), no
    // bars, the centre distance 1000, one bar per bundle and the cover, all
    // stored without notification; then topped up to the minimum area of
    // the face; 0 or a message id.
    int SetUpFace(CBTArmStrekk* list, double diameter, double cover, double minimum, bool reset);
    // The tension zone of the side: the band at its face, the bars whose
    // level lies at a from that face.
    double EffectiveZoneDepth(int side, const CrackZone& zone) override;
    void EffectiveTensionArea(const CrackZone& zone, double& area, double& bond) override;
    // The level of the bars of the side's zone: the distance from the
    // zone's face to the bar axis is h less this.
    virtual double BarLevel(int side);
    // The given bars in the section drawing, without stirrups.
    bool DrawReinforcement(CQvDrawing& drawing) override;
};

class CBVeggDobbelTverr : public CBVeggTverr {
    DECLARE_SERIAL(CBVeggDobbelTverr)
public:
    CBVeggDobbelTverr() { m_nKindCode = 13; }

    // The left face (the second working list) for the flag, else the right
    // face (the first).
    CBTArmStrekk* GetBarList(bool left) const override { return left ? m_activeLeft : m_activeRight; }
    // The diameter of the minimum record: side 1 its left face (field 2),
    // side 2 its right face (field 5); 0 for another side.
    double GetMinBarDiameter(int side) const override;

    int CopySetTwoToOne() override;
    int CopySetOneToTwo() override;
    int ClearSetOne() override;
    // The bars counted n - 1 times about the transformed centroid.
    void TransformedProperties(double& inertia, double& centroid, double& area) override;
    // The left bars when Mg + 0.6 Mp is above 0, else the right bars.
    CBTArmStrekk* GetTensionBars(const CQvRecord& combination, int& side) const override;
    // The minimum record computes for kind 13 with the tension sides.
    bool ComputeMinReinforcement(int faces) override;
    // The minimum, and with reset each face of the required set cut to one
    // group; then each face topped up to its minimum.
    int PrepareReinforcement(int faces, bool reset, bool longOnly) override;
    // 50 mm2 per metre on the right face, then on the left face.
    int AddReinforcementStep() override;
    bool HasUnequalFaces() const override;
    void CheckUnequalFaces(double m) override;

    // The faces of the bar lists: 251 and 254 the left (1), 252 and 255 the
    // right (0).
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;

protected:
    CBTMinArmQvRec* CreateMinimumRecord() override;
    std::vector<int> GetBarListTypes() const override;
    CBTArmStrekk* GetEngineBottomList() const override { return m_activeLeft; }
    CBTArmStrekk* GetEngineTopList() const override { return m_activeRight; }
    void SelectBars(bool required) override;
    CBTArmStrekk* CrackBars(int side) const override;
    double BarLevel(int side) override;

    CQvRecordList* m_requiredRight = nullptr; // 252
    CQvRecordList* m_requiredLeft = nullptr;  // 251
    CQvRecordList* m_givenRight = nullptr;    // 255
    CQvRecordList* m_givenLeft = nullptr;     // 254
    CBTArmStrekk* m_activeRight = nullptr;    // not stored
    CBTArmStrekk* m_activeLeft = nullptr;     // not stored
};

class CBVeggEnkelTverr : public CBVeggTverr {
    DECLARE_SERIAL(CBVeggEnkelTverr)
public:
    CBVeggEnkelTverr() { m_nKindCode = 14; }

    // The one layer of the working set, whatever the face.
    CBTArmStrekk* GetBarList(bool bottom) const override
    {
        (void)bottom;
        return m_activeLayer;
    }
    // Field 2 of the minimum record, whatever the side.
    double GetMinBarDiameter(int side) const override;

    int CopySetTwoToOne() override;
    int CopySetOneToTwo() override;
    int ClearSetOne() override;
    // The layer counted n - 1 times about the transformed centroid.
    void TransformedProperties(double& inertia, double& centroid, double& area) override;
    // The one layer, side 1.
    CBTArmStrekk* GetTensionBars(const CQvRecord& combination, int& side) const override;
    // The minimum record computes for kind 14, always without a face in
    // tension.
    bool ComputeMinReinforcement(int faces) override;
    int PrepareReinforcement(int faces, bool reset, bool longOnly) override;
    int AddReinforcementStep() override;
    // The design: the minimum first; a load that puts a face in tension
    // ends it with 20030; then each section in turn.
    int DesignReinforcement(CQvRecord* key, int mode) override;
    // Both checks ask first that the loads keep the whole thickness in
    // compression (20030 else).
    int CalculateCapacity(CTKapSSnittRec& combination, CBTKapSResult& result) override;
    int CrackCheck(CTRisSSnittRec& combination, CBTRisSResult& result) override;
    // Whether N + 6 M / h and N - 6 M / h (N and N mm, the whole loads) are
    // both compressive.
    bool IsWhollyCompressed(const CQvRecord& combination) const;

    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;

protected:
    CBTMinArmQvRec* CreateMinimumRecord() override;
    std::vector<int> GetBarListTypes() const override;
    CBTArmStrekk* GetEngineBottomList() const override { return m_activeLayer; }
    void SelectBars(bool required) override;
    CBTArmStrekk* CrackBars(int side) const override;
    double TensionFaceHeight(int side) const override;
    double BarLevel(int side) override;

    CQvRecordList* m_requiredLayer = nullptr; // 251
    CQvRecordList* m_givenLayer = nullptr;    // 254
    CBTArmStrekk* m_activeLayer = nullptr;    // not stored
};
