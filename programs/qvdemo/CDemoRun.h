// QvDemo's run record: a simply supported beam of one span with point
// loads, and the results of its calculation. A new beam is 6 m long with
// three loads.
#pragma once

#include "framework/model/CKjoringRecord.h"

class CDemoLoad;
class CDemoResult;

// The span length (float, mm), a field of the run record's own.
constexpr int DEMO_SPAN = 40;

class CDemoRun : public CKjoringRecord {
    DECLARE_DYNCREATE(CDemoRun)
    DECLARE_FIELD_MAP()
public:
    CDemoRun() = default;

    void Initialize() override;
    void DefineFields(CQvDataExchange& dx) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    void InitNewModel() override;

    CQvRecordList& Loads() { return *m_loads; }
    CQvRecordList& Results() { return *m_results; }
    CDemoLoad* AddLoad(LPCTSTR name, float value, float position);
    // The result record, made on first use.
    CDemoResult* GetResult();

    // The reactions of the supports from the loads; false (after telling
    // the user, and with the results as they were) when the beam cannot be
    // calculated: a beam without a length, or a load that is no number or
    // stands off the beam.
    bool Calculate();

    // A length in mm as the messages give it.
    static CString FormatLength(float length);

private:
    // Every load a number and on the beam; else false, after telling the user.
    bool CheckLoads() const;

    float m_span = 6000.0f;
    CQvRecordList* m_loads = nullptr;
    CQvRecordList* m_results = nullptr;
};
