// The concrete section base: a station of a concrete bar. Its kind code is
// 1; the concrete section kinds derive from it. It owns one
// minimum-reinforcement record (list 261) of the class its kind asks for,
// and finds its material (the bar's), its geometry and its general
// reinforcement data (the material's).
#pragma once

#include "statics/model/CQvTverrElem.h"

#include <vector>

class CBMatQvRec;
class CBTMinArmQvRec;
class CBetTGQvRec;
class CKGenArmQvRec;

class CZavudaTverr : public CQvTverrElem {
    DECLARE_SERIAL(CZavudaTverr)
public:
    CZavudaTverr() { m_nKindCode = 1; }

    CQvRecordList* GetMinimumList() const { return m_minimum; }
    // The material of the bar that holds the section.
    CBMatQvRec* GetMaterial() const;
    // The section geometry at the section's position.
    CBetTGQvRec* GetGeometry() const;
    // The first record of list 261; null when it is empty.
    CBTMinArmQvRec* GetMinReinforcement() const;
    // The material's general reinforcement data; null without them.
    CKGenArmQvRec* GetReinforcementData() const;

    void Initialize() override;
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

protected:
    // The minimum record of the section kind.
    virtual CBTMinArmQvRec* CreateMinimumRecord();
    // The record-type ids of the lists of the kind, in the order the
    // section makes them.
    virtual std::vector<int> GetOwnListTypes() const;

    CQvRecordList* m_minimum = nullptr; // 261
};
