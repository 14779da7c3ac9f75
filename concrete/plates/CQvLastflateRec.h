// A load area of a plate (a column on the slab, list 320): an area with
// its loads (list 315).
#pragma once

#include "concrete/plates/CQvFlateRec.h"

class CQvLastflateRec : public CQvFlateRec {
    DECLARE_SERIAL(CQvLastflateRec)
public:
    CQvLastflateRec() = default;

    CQvRecordList* GetLoads() const { return m_loads; }

    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

protected:
    CQvRecordList* m_loads = nullptr; // 315
};
