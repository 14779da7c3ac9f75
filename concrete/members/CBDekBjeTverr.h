// The section of slabs and beams (kind 2). It owns two pairs of bar lists:
// the first (top 252, bottom 251) for the design, the second (top 255,
// bottom 254) for the checks, which the spans fill with the given bars; one
// pair is active at a time. It also owns the results of its capacity
// sections (275) and crack sections (276). Its analyses: the effective
// depth, the transformed section, the strain solutions under service loads,
// the moment capacity, the design moment with the shift from shear, the
// bending design, the shear check and the crack check.
#pragma once

#include "concrete/members/CZavudaTverr.h"
#include "framework/model/CQvPoint.h"

#include <vector>

class CBTArmStrekk;
class CBTKapBDResult;
class CBTRisBDResult;
class CTKapBDSnittRec;
class CTRisBDSnittRec;

// The modes of the shear check.
enum ShearCheckMode : int {
    SC_GIVEN = 0,  // the stirrups in place; no required area
    SC_DESIGN = 1, // the required stirrups are designed
    SC_CHECK = 2   // the required area is reported, the stirrups in place checked
};

class CBDekBjeTverr : public CZavudaTverr {
    DECLARE_SERIAL(CBDekBjeTverr)
public:
    CBDekBjeTverr() { m_nKindCode = 2; }

    CBTArmStrekk* GetBarListById(int typeId) const;
    CBTArmStrekk* GetBarList(bool bottom) const override { return bottom ? m_activeBottom : m_activeTop; }

    // The ultimate design of a slab (bending only) and the capacity check
    // of the given bars over the capacity sections.
    int DesignUltimate(CQvRecord* key, int mode) override;
    int CheckCapacity(CQvRecord* key, int mode) override;

    // The lists.
    bool SelectBarLists(int kind) override;
    bool SortBarLists() override;
    bool ClearFirstPair() override;
    // The given bars into the lists of the design, or back; the answer of
    // the second copy.
    virtual int CopySecondPairToFirst();
    virtual int CopyFirstPairToSecond();
    int SuppressCapacityWarnings() override;
    // Field 1 (face 1) or field 3 (face 2) of the minimum record; 0 else.
    double GetFaceBarDiameter(int face) const;

    // Depths and the transformed section.
    // 0.9 h without active lists; from the bottom bars (flag) or the top
    // bars as the area-weighted distance from the compression face; h
    // without bar area.
    double EffectiveDepth(bool bottomBars) const;
    // The effective depth of the face in tension under the record's moment.
    double EffectiveDepthFor(const CTKapBDSnittRec& record) const;
    // 0.9 h, or h less the level of the first bottom group; with the flag
    // at most a quarter of the bar's length.
    double BottomEffectiveDepth(bool limitToBar) const;
    // The station's depth for the zones of deductible shear near the
    // supports (flag 1): to the bottom bars, at most a quarter of the bar.
    double GetEffectiveDepth(int flag) override;
    virtual void TransformedProperties(double& inertia, double& centroid, double& area);
    virtual double SecondMomentOfArea() const;
    virtual double CentroidHeight() const;

    // The design key of the capacity sections' moments: 0 none, 1
    // negative, 2 positive, 3 both (also at the ends of the beam).
    int MomentSignCase();
    // The statics companion's answer whether the section is at an end of
    // the beam; false without a companion.
    bool IsAtBeamEnd() const;

    // The strain state under the moment M1 and then the further moment M2
    // (N mm); 0 or a message id. The buffers are freed on success.
    int SolveStrainState(double m1, double m2, double creep, bool longTerm);
    int SolveLongTerm(double m1, double m2, double creep) { return SolveStrainState(m1, m2, creep, true); }
    // The curvature (1/mm) under M1 and then M2, long-term with the creep
    // of the material section; holder 1 on success. After a failure the
    // code receives the message id, the holder the answer of its report,
    // and the curvature is 0.
    double ComputeCurvature(double m1, double m2, bool longTerm, int& holder, int& code);
    // The moment capacity (N mm) of the active bars for the sign of the
    // target moment; 0 or a message id.
    int CapacityMoment(double& capacity, double target);
    // The design moment of the record (N mm), shifted for shear and capped
    // at its limit moment.
    double DesignMoment(const CTKapBDSnittRec& record);
    // Bars are added until the capacity carries the design moment; 0 or a
    // message id.
    virtual int BendingDesign(const CTKapBDSnittRec& record);
    // Bars for the moment deficit (N mm); 0 or a message id.
    virtual int AddTensionArea(double deficit);
    // The shear check of the record into its result; the concrete's shear
    // capacity (N) in vcd; 0 or a message id.
    virtual int ShearCheck(const CTKapBDSnittRec& record, CBTKapBDResult& result, int mode, double& vcd);
    virtual double StirrupAreaPerLength() const { return 0.0; }
    virtual double StirrupDiameter() const { return 0.0; }
    // The crack check of the record into its result; 0 or a message id.
    virtual int CrackCheck(const CTRisBDSnittRec& record, CBTRisBDResult& result);
    // The characteristic crack spacing of the present strain state, mm.
    virtual double CrackSpacing(bool tensionAtBottom, double bondFactor);
    int CheckCracks(CQvRecord* key, int mode) override;
    // Frees the strain buffers and hands the failure on; 1 when the run
    // goes on.
    int ReportStatus(UINT code);
    // Adds the area to the active list, or tops it up to the total; 0 or a
    // message id.
    virtual int PlaceRequiredBars(double area, CBTArmStrekk* list);
    virtual int TopUpBars(double total, CBTArmStrekk* list);

    // The four face marks of the bar lists, every time the section is put
    // into its list.
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    void CopyFrom(CQvRecord* other) override;

protected:
    CBTMinArmQvRec* CreateMinimumRecord() override;
    std::vector<int> GetOwnListTypes() const override;
    // The record of a capacity section of the kind.
    virtual CQvRecord* CreateCapacitySection();
    // The sections's capacity sections of the range (mode 0 all, -1 the
    // key's).
    std::vector<CTKapBDSnittRec*> CapacityRange(CQvRecord* key, int mode) const;
    // The bars of the second pair (and, for the kinds with them, the
    // stirrups and flange bars).
    bool DrawReinforcement(CQvDrawing& drawing) override;
    // Where the bars and the stirrups of the drawing start.
    virtual double BarDrawingOffset() const { return 0.0; }
    virtual double StirrupDrawingOffset() const { return BarDrawingOffset(); }

    // The bar area of both active lists.
    double PlacedArea() const;
    // 0 when the results of the capacity sections of the range, the active
    // bar lists and the stirrups hold finite numbers only; else "Iterasjonen
    // konvergerer ikke" (20003): a design or check that left a number
    // beyond the range of the numbers has found no answer.
    int CheckFiniteResults(const std::vector<CTKapBDSnittRec*>& range) const;
    // One iteration towards the moment; 0 or a message id.
    int IterateLoad(double moment, bool smallForces);

    // The tension zone of the present strain state, which the crack
    // spacing of slabs and beams shares.
    struct CrackZone {
        CBTArmStrekk* bars = nullptr; // the tension bars
        double cover = 0.0;           // their smallest cover c
        double diameter = 0.0;        // the equivalent diameter of the first group
        double barDistance = 0.0;     // yb: bar centres from the tension face
        double depth = 0.0;           // t: height of the tension zone
        double effectiveHeight = 0.0; // hef
        double k2 = 1.0;
    };
    CrackZone GetCrackZone(bool tensionAtBottom);
    // 1.7 (c + k2 k1 Ac,ef / sum u), bounded by 2 t and (bars inside the
    // zone) 2.5 c.
    static double CrackSpacingOf(const CrackZone& zone, double effectiveArea, double bondSum, double bondFactor);

    CQvRecordList* m_requiredTop = nullptr;    // 252
    CQvRecordList* m_requiredBottom = nullptr; // 251
    CQvRecordList* m_givenTop = nullptr;       // 255
    CQvRecordList* m_givenBottom = nullptr;    // 254
    CQvRecordList* m_capacityResults = nullptr; // 275
    CQvRecordList* m_crackResults = nullptr;    // 276
    CBTArmStrekk* m_activeTop = nullptr;        // not stored
    CBTArmStrekk* m_activeBottom = nullptr;     // not stored
};
