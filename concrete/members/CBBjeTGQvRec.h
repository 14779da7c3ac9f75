// The common base of the beam section geometries (kind 4). A beam owns its
// minimum stirrups (list 292) and its minimum longitudinal bars (list 291).
#pragma once

#include "concrete/members/CBDeBjTGQvRec.h"

class CMinArmBjeRec;
class CMinArmBoyRec;

class CBBjeTGQvRec : public CBDeBjTGQvRec {
    DECLARE_SERIAL(CBBjeTGQvRec)
public:
    CBBjeTGQvRec() { m_nKindCode = 4; }

    CQvRecordList* GetBeamMinimumList() const { return m_beamMinimum; }
    CMinArmBjeRec* GetBeamMinimum() const;
    CMinArmBoyRec* GetStirrupMinimum() const;

    // The stirrup minimum, then the beam minimum, with the model's first
    // material; 0 without a record or the material.
    int ComputeMinimumReinforcement(int mode) override;
    // The records once computed.
    CQvRecord* GetMinimumRecord() override;
    CQvRecord* GetStirrupMinimumRecord() override;

    void Initialize() override;
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

protected:
    // The beam minimum record of the kind.
    virtual CMinArmBjeRec* CreateBeamMinimum();

    CQvRecordList* m_stirrupMinimum = nullptr; // 292
    CQvRecordList* m_beamMinimum = nullptr;    // 291
};
