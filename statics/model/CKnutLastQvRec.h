// One load on a node of a load case (not used by the beam statics).
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum KnutLastField : int {
    NL_TYPE = 0,    // int, selects the record's kind: the load type
    NL_NODE = 1,    // pointer to the node
    NL_VALUE_2 = 2, // int
    NL_VALUE_3 = 3, // int
    NL_VALUE_4 = 4  // float
};

class CKnutLastQvRec : public CQvRecord {
    DECLARE_SERIAL(CKnutLastQvRec)
    DECLARE_FIELD_MAP()
public:
    CKnutLastQvRec() = default;

    // The load's input check: a message id, 0 when it passes.
    virtual int Check() { return 0; }

    void DefineFields(CQvDataExchange& dx) override;
    // A node read as an index: node number index of the node list.
    CQvRecord* GetRelatedRecord(int kind, int index) override;

protected:
    int m_type = 0;
    CQvRecordPtr m_node;
    int m_value2 = 0;
    int m_value3 = 0;
    float m_value4 = 0.0f;
};
