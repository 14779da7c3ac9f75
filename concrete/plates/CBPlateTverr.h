// A section of a plate (kind 11) in the X or the Z direction, or along a
// diagonal perimeter: a slab section that also carries punching
// reinforcement, set 1 required (317) and set 2 chosen (318), and the
// results of the control-perimeter sides it serves (314). It checks the
// punching capacity of one side of a perimeter and the compression at the
// load area's own perimeter.
//
// The sections of the plate's list 113 are the X direction; those of its
// statics model's lists 113 (Z direction) and 324 (diagonal) answer the
// plate as their parent too.
#pragma once

#include "concrete/members/CBDekkeTverr.h"

class CBPlate;
class CBTArmNodvSkjaer;
class CBTArmSkjaer;
class CTGPResult;

// The modes of the punching capacity: the utilisation only, with more
// tension bars, and with punching reinforcement besides.
enum PunchingMode : int { PC_CHECK = 0, PC_TENSION_BARS = 1, PC_REINFORCEMENT = 2 };

// The document warning of an exceeded compression capacity (shown once).
constexpr int PC_WARN_COMPRESSION = 32;

class CBPlateTverr : public CBDekkeTverr {
    DECLARE_SERIAL(CBPlateTverr)
public:
    CBPlateTverr() { m_nKindCode = 11; }

    CBPlate* GetPlate() const;
    CBTArmNodvSkjaer* GetRequiredPunching() const;
    CBTArmSkjaer* GetGivenPunching() const;
    // The punching list of the active set.
    CBTArmSkjaer* GetPunchingList() const { return m_activePunching; }
    // The punching data its minimum record names, else the material's
    // general data.
    CKGenArmQvRec* GetReinforcementData() const override;
    CQvRecordList* GetResults() const { return m_results; }

    // The side of a perimeter the section serves (0 to 4), its length L
    // and its extent along the section.
    void SetSide(int side, double length, double lower, double upper);
    void SetSideLength(double length) { m_sideLength = length; }
    double GetSideLength() const { return m_sideLength; }
    int GetSide() const { return m_side; }
    void GetSideExtent(double& lower, double& upper) const;

    // The section takes the position, the other's geometry and copies of
    // its bars (255, 254) and chosen punching reinforcement (318).
    void CopyFromSection(CBPlateTverr& section, double position);
    // The punching capacity of the side under the force v (N) into the
    // result; mode 1 adds tension bars where they may be added, mode 2
    // punching reinforcement besides (list 317). 0 or a message id.
    int PunchingCapacity(double v, CTGPResult& result, int mode, double& utilisation);
    // The compression at the load area's own perimeter with punching
    // reinforcement at the angle (degrees; 0 none); 0, or 20021 when
    // exceeded (shown once per document).
    int CompressionCheck(double v, CTGPResult& result, double angle, double& ratio);
    // The angle of the first required group when it has bars.
    bool GetPunchingAngle(double& angle) const;

    // The slots of the two sets: each also copies, selects or clears the
    // punching reinforcement; a selection empties the results and keeps the
    // bar area the section has then.
    int CopySecondPairToFirst() override;
    int CopyFirstPairToSecond() override;
    bool SelectBarLists(int kind) override;
    bool ClearFirstPair() override;
    // The minimum takes the diameter of the first bar group of list 255 for
    // both faces and the punching diameter of the reinforcement data.
    bool ComputeMinReinforcement(int faceCase) override;

    // The plate also for the sections of its statics model.
    CStavQvElem* GetParent() const override;
    void Initialize() override;
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    void CopyFrom(CQvRecord* other) override;

protected:
    CBTMinArmQvRec* CreateMinimumRecord() override;
    // The plate's bars of the punching checks lie at the bottom face.
    bool OnBottomFace() const;

    CQvRecordList* m_requiredPunching = nullptr; // 317
    CQvRecordList* m_givenPunching = nullptr;    // 318
    CQvRecordList* m_results = nullptr;          // 314
    // The design state, not stored.
    CBTArmSkjaer* m_activePunching = nullptr;
    int m_side = 0;
    // The bar area per metre of the plate's direction as the section was
    // chosen for its checks, before any check added bars (-1: none yet).
    double m_selectedArea = -1.0;
    double m_sideLength = 0.0;
    double m_lower = 0.0;
    double m_upper = 0.0;
};
