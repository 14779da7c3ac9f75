// A load case: its name, its loads on the spans (list 118), the parts of
// loads split at span ends during a calculation (list 151) and its node
// loads (list 125, not used by the beam statics). It announces itself to the
// run record when it is added and removed, so that every span and node
// keeps its result records for it, and it computes its own end forces and
// section forces when the solver asks.
#pragma once

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"

#include <functional>
#include <vector>

class CEnkLastQvRec;
class CStavQvElem;

// Field ids.
enum LastField : int {
    LCF_GENERATED = 0, // pointer: the generated span-wise combination while the solver runs
    LCF_SOURCE = 1,    // pointer: for a temporary load case, the load case it was split from
    LCF_NAME = 2       // string
};

class CLastQvRec : public CQvRecord {
    DECLARE_SERIAL(CLastQvRec)
    DECLARE_FIELD_MAP()
public:
    CLastQvRec() = default;

    CQvRecordList* GetLoads() const { return m_loads; }
    CQvRecordList* GetSplitLoads() const { return m_splitLoads; }
    CQvRecordList* GetNodeLoads() const { return m_nodeLoads; }
    // The generated combination (field 0) for the span-wise criterion 2,
    // else null.
    CQvRecord* GetGeneratedCombination(int criterion);

    // Asks a bar for stations at its concentrated loads; nothing here.
    virtual void AddLoadStations(CStavQvElem* bar, float step, int flag);
    // The fixed-end forces of every load (or of each part of a split load)
    // into the end-force records of this load case; 1.
    virtual int ComputeEndForces();
    // Every station of the loaded spans starts from its span's end forces,
    // then every load adds its own section forces; 1.
    virtual int ComputeSections();
    // The same walk without the resets: the deductible shear near supports.
    virtual int AddShearReductions();
    // Hands the span end forces to the nodes; 0 here.
    virtual int AddBarEndForcesToNodes() { return 0; }
    // Empties the target's loads and copies into it the loads (or parts)
    // that lie on the span; the target's field 1 then points here.
    virtual int CopyLoadsOnSpan(CQvRecord* span, CLastQvRec* target);
    // The first message id of the loads' and node loads' checks; 0 when all
    // pass.
    virtual int CheckLoads();

    // Each load of list 118 in order, or in its place the parts it splits
    // into at its span end. The parts stay in the split list (151) until
    // ForgetLoadParts, so that the loads of several load cases can be held
    // at once.
    std::vector<CEnkLastQvRec*> CollectLoadParts();
    void ForgetLoadParts();

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // A new load case announces itself to the run record.
    void ResetState(bool loading) override;
    void OnClose(bool quiet) override;
    // Field 0 read as an index: a combination; field 1: a load case.
    CQvRecord* GetRelatedRecord(int kind, int index) override;

protected:
    // Each load part in the order of CollectLoadParts; the split list is
    // emptied afterwards.
    void ForEachLoadPart(const std::function<void(CEnkLastQvRec*)>& visit);

    CQvRecordPtr m_generated;
    CQvRecordPtr m_source;
    CString m_name;

    CQvRecordList* m_loads = nullptr;      // 118
    CQvRecordList* m_splitLoads = nullptr; // 151
    CQvRecordList* m_nodeLoads = nullptr;  // 125
};
