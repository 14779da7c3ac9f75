// The statics companion of a section of the concrete beam or slab (the
// first record of the section's list 146). It owns the section's five
// result records (required reinforcement, summary, moment, shear and
// cracks), one in each of its lists 1341 and 1343 to 1346; how the design
// steps fill them comes with the capacity checks.
#pragma once

#include "statics/model/CStatikkTverr.h"

class CStatikkBetTverrKB : public CStatikkTverr {
    DECLARE_SERIAL(CStatikkBetTverrKB)
public:
    CStatikkBetTverrKB() = default;

    // The list of a result type (1341, 1343 to 1346) and its first record.
    CQvRecordList* GetResultList(int typeId) { return *GetChildList(typeId); }
    CQvRecord* GetResult(int typeId);

    // The section's laid-in and required reinforcement; 1 on success.
    virtual int UpdateRequiredReinforcement() { return 1; }
    // The section's reinforcement of the kind (0 all, 4 bottom, 5 top, 8
    // stirrups, 10 flange); 1 on success.
    virtual int UpdateReinforcementKind(int kind)
    {
        (void)kind;
        return 1;
    }

    void Initialize() override;
    // A new companion holds one record in each list.
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

private:
    CQvRecordList* m_required = nullptr; // 1341
    CQvRecordList* m_summary = nullptr;  // 1343
    CQvRecordList* m_moment = nullptr;   // 1344
    CQvRecordList* m_shear = nullptr;    // 1345
    CQvRecordList* m_crack = nullptr;    // 1346
};
