// The statics companion of a section of the concrete beam or slab (the
// first record of the section's list 146). It owns the section's five
// result records (required reinforcement, summary, moment, shear and
// cracks), one in each of its lists 1341 and 1343 to 1346, and fills them
// from the section's reinforcement lists and its capacity and crack
// results.
#pragma once

#include "statics/model/CStatikkTverr.h"

class CQvTverrElem;

class CStatikkBetTverrKB : public CStatikkTverr {
    DECLARE_SERIAL(CStatikkBetTverrKB)
public:
    CStatikkBetTverrKB() = default;

    // The list of a result type (1341, 1343 to 1346) and its first record.
    CQvRecordList* GetResultList(int typeId) { return *GetChildList(typeId); }
    CQvRecord* GetResult(int typeId);
    // The section that owns the companion.
    CQvTverrElem* GetSection() const;

    // The section's laid-in and required reinforcement; 1.
    virtual int UpdateRequiredReinforcement();
    // One value of the required-reinforcement record, by the kind of
    // reinforcement changed (1 required bottom, 2 required top, 4 bottom
    // bars, 5 top bars, 7 required stirrups, 8 stirrups); 1.
    virtual int UpdateReinforcementKind(int kind);
    // The moment, shear and summary records from the section's capacity
    // results; 1.
    int BuildCapacitySummary();
    // The crack record from the crack results of the serviceability
    // combinations (kinds 1 and 7) with the largest utilisation; 1.
    int UpdateCrackResult();
    // The largest required shear reinforcement of the capacity results;
    // -1e19 without results.
    float GetMaxRequiredShearReinforcement() const;

    // Whether the section is the first of the first span or the last of the
    // last span.
    int IsBeamEnd() const;
    int IsAtBeamEnd() override { return IsBeamEnd(); }
    // The smallest level of the section's active top (face not 0) or bottom
    // bars less the stirrup diameter; 0 without bars of the face. The
    // section asked of is the own one unless another is given.
    float GetOuterBarLevel(int face, CQvTverrElem* section = nullptr) const;

    // The phase of a calculation run: 0 before the reinforcement is
    // generated, 1 after.
    static int GetCalcPhase() { return s_calcPhase; }
    static void SetCalcPhase(int phase) { s_calcPhase = phase; }
    static int IsBeforeGeneration() { return s_calcPhase == 0 ? 1 : 0; }

    void Initialize() override;
    // A new companion holds one record in each list.
    void ResetState(bool loading) override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

private:
    // The total (first) or effective (third) area of a reinforcement list of
    // the section; false without the list.
    bool ListArea(int listType, bool effective, float& area) const;
    // The smallest of fields 1 and 2 over the section's displacements; 0
    // without any.
    float LongTermDeflection() const;

    static inline int s_calcPhase = 0;

    CQvRecordList* m_required = nullptr; // 1341
    CQvRecordList* m_summary = nullptr;  // 1343
    CQvRecordList* m_moment = nullptr;   // 1344
    CQvRecordList* m_shear = nullptr;    // 1345
    CQvRecordList* m_crack = nullptr;    // 1346
};
