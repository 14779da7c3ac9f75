// The statics companion of a span of the concrete beam or slab (the one
// record of the span's list 146). It owns the span's summary record (list
// 1342) and answers what the design steps ask of a span; the steps that
// move the end sections, build the design section forces and gather the
// summaries come with the capacity checks.
#pragma once

#include "statics/model/CStatikkStavKB.h"

class CStatikkBetTverrKB;

class CStatikkBetStavKB : public CStatikkStavKB {
    DECLARE_SERIAL(CStatikkBetStavKB)
public:
    CStatikkBetStavKB() = default;

    // Every section's companion evaluates its required and laid-in
    // reinforcement; the AND of the answers.
    int UpdateRequiredReinforcement();
    // The sections whose position along the beam (the span's left node
    // plus the section's position) lies in [x1, x2] evaluate the
    // reinforcement of the kind; 1 at once when the span lies outside.
    int UpdateReinforcementInRange(float x1, float x2, int kind);

    // The span's summary record; null before the first reset.
    CQvRecord* GetSummary() const;

    void Initialize() override;
    // A new companion holds one summary record.
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

private:
    template <class Visit>
    int ForEachSectionCompanion(Visit visit) const;

    CQvRecordList* m_summary = nullptr; // 1342
};
