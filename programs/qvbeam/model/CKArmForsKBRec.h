// One option of the reinforcement proposal (list 1322 of the general
// reinforcement data): its kind 1 to 6, whether it is used, and the spans
// or supports it applies to (list 1323).
//   1 bottom bars over several spans (span ranges)
//   2 bottom bars curtailed in spans
//   3 bottom bars staggered in long spans
//   4 extra top bars over supports
//   5 extra top bars over several supports (support ranges)
//   6 lap splices of the top bars in spans
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum KArmForsKBField : int {
    AO_KIND = 0,   // int, 1 to 6
    AO_ACTIVE = 1, // bool: "Ja"
    AO_COLUMNS = 2 // int: number columns of an entry, 2 for ranges, else 1
};

// The option kinds.
enum GenerationOption : int {
    GO_BOTTOM_RANGES = 1,
    GO_BOTTOM_CURTAILED = 2,
    GO_BOTTOM_STAGGERED = 3,
    GO_TOP_EXTRA = 4,
    GO_TOP_EXTRA_RANGES = 5,
    GO_TOP_LAPS = 6
};

class CKArmForsKBRec : public CQvRecord {
    DECLARE_SERIAL(CKArmForsKBRec)
    DECLARE_FIELD_MAP()
public:
    CKArmForsKBRec() = default;

    // Whether an option of the kind holds ranges (two number columns) and
    // whether its numbers are supports.
    static bool HoldsRanges(int kind) { return kind == GO_BOTTOM_RANGES || kind == GO_TOP_EXTRA_RANGES; }
    static bool NamesSupports(int kind) { return kind == GO_TOP_EXTRA || kind == GO_TOP_EXTRA_RANGES; }

    CQvRecordList* GetEntries() const { return m_entries; }

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

private:
    int m_kind = 0;
    int m_active = 0;
    int m_columns = 1;
    CQvRecordList* m_entries = nullptr; // 1323
};
