// A load case of the beam statics: besides the name it holds a value kept
// in the file (field 3, from data version 613), its load category of NS
// 3490 appendix E (field 4) and whether it may act as the dominant action
// when combinations are generated (field 5; both from data version 617).
// Its loads are the four load types.
#pragma once

#include "statics/model/CLastQvRec.h"

// Field ids (0 to 2: CLastQvRec).
enum LastKBField : int {
    LK_KEPT = 3,      // int
    LK_CATEGORY = 4,  // int, 0 to 12
    LK_DOMINANT = 5   // bool
};

class CLastKBRec : public CLastQvRec {
    DECLARE_SERIAL(CLastKBRec)
    DECLARE_FIELD_MAP()
public:
    CLastKBRec() = default;

    // 1 for the self-weight case only.
    virtual int IsSelfWeightCase() const { return 0; }
    // Before a span goes: the loads on it, with one question for the whole
    // removal ("asked" and "remove" are shared by the load cases): Yes
    // removes them, No keeps them, Cancel answers 0 (the span stays).
    int RemoveLoadsOnSpan(CQvRecord* span, bool& asked, bool& remove);

    void DefineFields(CQvDataExchange& dx) override;
    // A load of the type asked for (uniform for any other).
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

protected:
    int m_kept = 0;
    int m_category = 0;
    int m_dominant = 0;
};
