// The cross-section of a reinforced-concrete column (kind 8), the base of
// the rectangular and the circular column section, and its design to NS
// 3473: for every combination of its capacity list the capacity for axial
// force and moment with creep, additional eccentricity and the second-order
// moment of slender columns, the required longitudinal bars, the shear
// check with the stirrups, and for every combination of its crack list the
// crack width; and the N-M interaction diagram and the table of cracked
// stiffnesses built on the same engine.
//
// It owns two sets of reinforcement: set 1 the required reinforcement that
// the design fills, set 2 the chosen reinforcement that the checks use; one
// set is active at a time. Its lists come from the program's run record;
// one the run record does not make stays absent.
//
// Moments: a positive moment puts the bottom side (the bottom bars of a
// rectangular section) in tension. Compression is negative. The engine
// works in N and N mm; the records hold kN and kNm.
#pragma once

#include "concrete/members/CZavudaTverr.h"

#include <initializer_list>
#include <utility>
#include <vector>

class CBTArmBoyleRec;
class CBTArmSQvRec;
class CBTArmStrekk;
class CBTKapSResult;
class CBTMinArmSoyleRec;
class CBTRisSResult;
class CTKapSSnittRec;
class CTRisSSnittRec;
struct ColumnLoads;

// The modes of the shear check.
enum ColumnShearMode : int {
    CS_GIVEN = 0,  // the stirrups in place, no required area
    CS_DESIGN = 1, // the required stirrups are designed
    CS_CHECK = 2   // the required area is reported, the stirrups in place checked
};

// The document warnings of the column checks, each shown once.
enum ColumnWarning : int {
    CW_STRUTS = 32,           // the compression struts are overloaded
    CW_MOMENT = 1024,         // the capacity for moment and axial force is exceeded
    CW_SHEAR = 2048,          // the shear capacity is exceeded
    CW_CRACKS = 4096,         // the crack width is exceeded
    CW_UNEQUAL_FACES = 32768, // the larger bars lie on the compressed side
    CW_TENSION_SHEAR = 4194304 // axial tension leaves the concrete no shear capacity
};

class CBSoyleTverr : public CZavudaTverr {
    DECLARE_SERIAL(CBSoyleTverr)
public:
    CBSoyleTverr() { m_nKindCode = 8; }

    // Mechanical slots.

    // Set 2 into set 1, set 1 into set 2 (the stirrups here); the answer of
    // the last copy.
    virtual int CopySetTwoToOne();
    virtual int CopySetOneToTwo();
    // Empties the bars of set 1; 1.
    virtual int ClearSetOne();
    virtual int IsColumnSection() { return 1; }
    // The second moment of area, the height of the centroid and the area of
    // the section with the bars counted (n - 1) times; the plain section
    // here.
    virtual void TransformedProperties(double& inertia, double& centroid, double& area);
    // The bar diameter of the minimum record for a side; 0 here.
    virtual double GetMinBarDiameter(int side) const;
    // The geometry's figure; in mode 1 with the bars and stirrups of set 2.
    virtual void Draw(CQvDrawing& drawing, int mode);

    // The design engine, in the order of its operations.

    // The required bars for the capacity combinations (mode 0 all, -1 the
    // key's); 1, or 0 after a failure that went to the report.
    virtual int DesignReinforcement(CQvRecord* key, int mode);
    virtual int CheckCapacities(CQvRecord* key, int mode);
    // Mode -1 the key's crack combinations, any other mode all of them.
    virtual int CheckCrackWidths(CQvRecord* key, int mode);
    // Set 1 (kind 1) or set 2 active, the effective length and the creep
    // number taken anew, the warning of opposite signs allowed again;
    // whether the active bars hold any group.
    virtual bool SelectReinforcementSet(int kind);
    using CZavudaTverr::DesignStirrups;
    virtual int DesignStirrups(CQvRecord* key, int mode);
    virtual int CheckStirrups(CQvRecord* key, int mode);
    // The faces that some capacity combination puts in tension: 1 face 1,
    // 2 face 2, 3 both, 0 none.
    virtual int FindTensionFaces();
    virtual void ComputeAdditionalEccentricity(double n);
    // The slender flag for the axial force with the active bars; with
    // report the slenderness message, else 0.
    virtual int UpdateSlenderness(double n, bool report);
    // Stage 0 the long-term stage, 1 the short-term stage, -1 the moment of
    // the present curvature alone.
    virtual void ComputeSecondOrderMoment(double n, int stage);
    // d of the bottom bars (flag) or of the top bars; h without bar area.
    double GetEffectiveDepth(int flag) override;
    // The strain state for the loads with the second-order effects; 0 or a
    // message id.
    virtual int SolveColumnStrainState(bool ulsMode, bool longOnly, double mLong, double nLong, double mShort,
                                       double nShort, double creep, bool withSlenderness);
    // The moment capacity at the axial force in the direction (+1, -1),
    // found within half a per cent; 0 or the message of the last trial.
    virtual int FindMomentCapacity(double creep, double n, int direction, double& m);
    // The axial capacity at the moment: the largest compression the section
    // was seen to carry, within half a per cent; 0 or a message id.
    virtual int FindAxialCapacity(double creep, double m, double& n);
    virtual int CalculateCapacity(CTKapSSnittRec& combination, CBTKapSResult& result);
    virtual int CheckShear(CTKapSSnittRec& combination, CBTKapSResult& result, int mode, double& vc);
    // mm2 per mm of the active stirrups.
    virtual double GetStirrupArea() const;
    virtual double GetStirrupDiameter() const;
    // Raises the active stirrups to the area per length and caps their
    // spacing; 0 or a message id.
    virtual int SetStirrups(double area, double maxSpacing);
    virtual int FindRequiredReinforcement(CTKapSSnittRec& combination);
    virtual int CrackCheck(CTRisSSnittRec& combination, CBTRisSResult& result);
    // The bars in tension under the combination and their side (0 the
    // bottom, 1 the top); null here.
    virtual CBTArmStrekk* GetTensionBars(const CQvRecord& combination, int& side) const;
    // The characteristic crack spacing of the present strain state for the
    // side, mm.
    virtual double CrackWidth(int side, double kb);
    // The minimum as the starting reinforcement (faces as FindTensionFaces
    // answers them); with reset the bars and stirrups of set 1 start anew.
    int PrepareReinforcement(int faces, bool reset, bool longOnly) override;
    // 50 mm2 more bars; 0 or a message id.
    virtual int AddReinforcementStep();
    // The lists 271 and 272; 1, or 0 when they cannot be made.
    virtual int ComputeInteractionDiagram();
    virtual int ComputeStiffnesses();
    virtual bool HasUnequalFaces() const;
    virtual void CheckUnequalFaces(double m);
    // Places the area on a bar list of the section; 20006 for a list that
    // is not one of its active ones.
    virtual int PlaceBars(double area, CBTArmStrekk* list);

    // What the engine uses besides.

    // Moment plus (positive sign reference) or minus the moments of the
    // additional eccentricity and the second order; the reference is the
    // moment itself when below 1 N mm.
    double ApplyEccentricities(double m, double reference) const;
    // Whether the column is slender under the axial force with the bar
    // area; with report the message (20056, 20057) in message.
    virtual bool CheckSlenderness(double n, double barArea, bool report, int& message) const;
    // The geometric and the load-dependent slenderness.
    void SlendernessOf(double n, double barArea, double& lambda, double& loadLambda) const;
    // The area of the active bars.
    virtual double ActiveBarArea() const;
    CBTMinArmSoyleRec* GetColumnMinimum() const;
    // The general data of the column's bars that its minimum record names,
    // else the material's.
    CKGenArmQvRec* GetReinforcementData() const override;
    CBTArmBoyleRec* GetStirrupList() const override { return m_activeStirrups; }
    CQvRecordList* GetColumnList(int typeId) { return *GetChildList(typeId); }

    // The design state of a run.
    double GetEffectiveLength() const { return m_le; }
    double GetEccentricityMoment() const { return m_ma; }
    double GetSecondOrderMoment() const { return m_m2; }
    double GetLongTermSecondOrderMoment() const { return m_m2Long; }
    double GetCreep() const { return m_creep; }
    bool IsSlender() const { return m_slender; }

    // The base slots: the design, the checks and the lists of the column.
    int DesignUltimate(CQvRecord* key, int mode) override;
    int CheckCapacity(CQvRecord* key, int mode) override;
    int CheckCracks(CQvRecord* key, int mode) override;
    bool SelectBarLists(int kind) override;
    bool ClearFirstPair() override { return ClearSetOne() != 0; }
    int DesignStirrups(double required, double maxSpacing) override { return SetStirrups(required, maxSpacing); }
    bool ComputeMinReinforcement(int faces) override;

    void Initialize() override;
    // A new section gets a stirrup record in each stirrup list; the faces
    // of the bar lists are marked every time.
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    void CopyFrom(CQvRecord* other) override;

protected:
    CBTMinArmQvRec* CreateMinimumRecord() override;
    // The column's lists: the id the section addresses a list by and the id
    // the run record makes it as, in the order of the file.
    virtual std::vector<std::pair<int, int>> GetColumnLists() const;
    // The bar lists of the active set as the strain state takes them: the
    // bottom list (the circular section's one list) and the top list.
    virtual CBTArmStrekk* GetEngineBottomList() const { return nullptr; }
    virtual CBTArmStrekk* GetEngineTopList() const { return nullptr; }
    // The shape's part of the selection of a set.
    virtual void SelectBars(bool required) { (void)required; }
    // The shape's part of the preparation: the bar lists cut to one group
    // each, set up for their faces; then the minimum placed.
    virtual void ResetBarGroups(const CBTMinArmSoyleRec& minimum) { (void)minimum; }
    virtual int PlaceMinimumBars(const CBTMinArmSoyleRec& minimum) { (void)minimum; return 0; }
    // The depth of the tension bars of the side from the compression face.
    virtual double DepthForTension(int side);
    // Empties the bar lists of the types; 1.
    int ClearBarLists(std::initializer_list<int> typeIds);
    // The list cut to one bar group (made when it has none).
    static CBTArmSQvRec* OneGroup(CBTArmStrekk& list);

    // The sections with bars at a bottom and a top face (the engine's two
    // lists): the section values with the bars of both faces counted
    // n - 1 times about the transformed centroid; the bars in tension, the
    // bottom (side 0) when Mg + 0.6 Mp is above 0, else the top (side 1);
    // 50 mm2 more on the top face, then on the bottom face; whether the
    // bar areas of the faces differ by more than 10 mm2, and the warning
    // when the larger bars lie on the compressed face.
    void TwoFaceTransformedProperties(double& inertia, double& centroid, double& area);
    CBTArmStrekk* TwoFaceTensionBars(const CQvRecord& combination, int& side) const;
    int TwoFaceReinforcementStep();
    bool HasUnequalTwoFaces() const;
    void CheckUnequalTwoFaces(double m);

    // The tension zone of the present strain state that the crack spacing
    // of a side takes.
    struct CrackZone {
        CBTArmStrekk* bars = nullptr; // the tension bars
        double cover = 0.0;           // c, their smallest cover
        double diameter = 0.0;        // the equivalent diameter of their first group
        double a = 0.0;               // c + diameter / 2
        double face = 0.0;            // the height of the tension face: 0 or h
        double x = 0.0;               // the depth of the tension zone from that face
        bool wholly = false;          // the whole section in tension
        double depth = 0.0;           // hz, the depth of the effective zone
    };
    bool FindCrackZone(int side, CrackZone& zone);
    // The height of the tension face of the side: h for side 1, else 0.
    virtual double TensionFaceHeight(int side) const;
    // The bars whose cracks the side's zone holds; none here.
    virtual CBTArmStrekk* CrackBars(int side) const;
    // hz of the side's zone; the zone's depth here.
    virtual double EffectiveZoneDepth(int side, const CrackZone& zone);
    // The effective concrete area of the zone and the bond perimeter of the
    // bars that lie in it; none here.
    virtual void EffectiveTensionArea(const CrackZone& zone, double& area, double& bond);

    // The capacity and crack combinations of the range.
    std::vector<CTKapSSnittRec*> CapacityRange(CQvRecord* key, int mode) const;
    std::vector<CTRisSSnittRec*> CrackRange(CQvRecord* key, int mode) const;
    // Frees the strain state and reports the failure as an error; 0.
    int EndRunWith(UINT status);
    // The shrinkage strain of the geometry's long-term record (a strain).
    double ShrinkageStrain() const;
    // The strain state bound for the loads: its tension side from the sign
    // of mLong + 0.6 mShort; 0 or a message id.
    int SetupStrainState(bool design, double mLong, double nLong, double mShort, double creep, double shrinkage);
    // The load iteration towards the moment with its eccentricities, anew
    // while the second-order moment changes; 0 or a message id.
    int IterateSecondOrder(double m, double n, double reference, int stage);
    // The moment of the present plane (N mm, positive: the bottom side in
    // tension) and its axial force.
    void InternalForces(double& m, double& n);
    // The warning of permanent and variable loads of opposite signs.
    void WarnOppositeSigns(const ColumnLoads& loads);
    // The utilisation of the loads: they are scaled until the section just
    // carries them; 0 or a message id.
    int FindUtilisation(const ColumnLoads& loads, double& lambda);
    // The creep number of the tables: the section's, times the program's
    // long-term share when it gives one.
    double TableCreep() const;
    // The axial capacity of the tables (the smaller of both directions for
    // unequal faces); false when it cannot be found.
    bool TableAxialCapacity(double creep, double& nmax);
    // The moment capacity of a point of the N-M diagram; at the axial
    // capacity, below the smallest moment the search looks for, the moment
    // at which the capacity was found.
    int DiagramMoment(double creep, double n, bool atCapacity, int direction, double& m);
    void WarnOnce(int bit);

    CQvRecordList* m_requiredStirrups = nullptr; // 257
    CQvRecordList* m_givenStirrups = nullptr;    // 258
    CQvRecordList* m_capacityResults = nullptr;  // 273 (made as 275)
    CQvRecordList* m_crackResults = nullptr;     // 274 (made as 276)
    CQvRecordList* m_interaction = nullptr;      // 271
    CQvRecordList* m_stiffness = nullptr;        // 272

    // The design state of a run, not stored.
    CBTArmBoyleRec* m_activeStirrups = nullptr;
    double m_le = 0.0;      // effective length, mm
    double m_ma = 0.0;      // moment of the additional eccentricity, N mm
    double m_m2 = 0.0;      // second-order moment, N mm
    double m_creep = 0.0;   // creep number
    double m_kappa0 = 0.0;  // curvature of the long-term stage
    double m_n0 = 0.0;      // axial force of the long-term stage
    double m_m2Long = 0.0;  // second-order moment of the long-term stage
    bool m_slender = false;
    bool m_warnedSigns = false;
};
