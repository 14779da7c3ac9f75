// A node of the continuous beam with its support: the support type, the
// support width and the deviation from the support centre, an additional
// rotational spring, the columns above and below, and the span to its
// right. Adding or removing a node in the node list relinks the chain of
// spans (the run record does it); the node's rules keep cantilever ends and
// fixed supports at the beam ends.
#pragma once

#include "statics/model/CKnuteOpplElem.h"

// Field ids (0 to 2: the position, CKnuteQvElem).
enum KnuteOpplField : int {
    KO_FLAG_3 = 3,        // bool, default 1
    KO_FLAG_4 = 4,        // bool, default 0
    KO_SPRING = 5,        // float, additional spring constant, Nmm per radian
    KO_OFFSET = 6,        // float, deviation from the support centre, mm
    KO_WIDTH = 7,         // float, support width, mm
    KO_TYPE = 8,          // int, support type
    KO_SPAN_RIGHT = 9,    // pointer to the span to the right of the node
    KO_COLUMN_ABOVE = 10, // pointer to the column geometry above the support
    KO_COLUMN_BELOW = 11  // pointer to the column geometry below the support
};

// Support types.
enum SupportType : int {
    ST_CANTILEVER_END = 0, // "Utkrager"
    ST_FREE = 1,           // "Fri"
    ST_SPRING = 2,         // "Fjær"
    ST_COLUMN_BELOW = 3,   // "Søyle under"
    ST_COLUMN_ABOVE = 4,   // "Søyle over"
    ST_COLUMN_BOTH = 5,    // "Søyle under/over"
    ST_FIXED = 6           // "Innspent"
};

// The declared support width.
constexpr float KO_DEFAULT_WIDTH = 300.0f;

class CKnuteOpplKBElem : public CKnuteOpplElem {
    DECLARE_SERIAL(CKnuteOpplKBElem)
    DECLARE_FIELD_MAP()
public:
    CKnuteOpplKBElem() = default;

    int GetSupportType() override { return m_type; }
    // The node's total rotational spring: field 5 plus the column below
    // (types 3 and 5) and the column above (types 4 and 5).
    float GetSpringValue();
    // The same, with the shares of the own spring, the column below and the
    // column above (0, 1, 0 without any spring).
    float GetSpringShares(float& own, float& below, float& above);
    // 5171 for a cantilever end or fixed support inside the beam, 1808
    // without a span to the right at a node that is not the last, 1809 for
    // a column support without its column; else 0.
    int CheckNode() override;
    // Whether the support type is one of 0 to 6 and the position, the
    // width, the deviation, the spring and the stiffness values of the
    // columns that the type takes are numbers their fields allow (a file,
    // a paste or a program may have stored others).
    bool HasValidValues();
    // 1 for the first and the last node of the list.
    int IsEndNode() const;
    // At a node inside the beam of type 0 or 6: 1 with fix 0; with fix not
    // 0 the type becomes 1 ("Fri") and the answer is -1. Else 0.
    int FixInnerEndType(int fix);

    void DefineFields(CQvDataExchange& dx) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // A new node inside a beam of several nodes gets its span.
    void ResetState(bool loading) override;
    // A node that goes takes the span to its left with it.
    void OnClose(bool quiet) override;
    // The support-type rules.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // Field 9 read as an index: a span; fields 10 and 11: a column geometry.
    CQvRecord* GetRelatedRecord(int kind, int index) override;

protected:
    int m_flag3 = 0;
    int m_flag4 = 0;
    float m_spring = 0.0f;
    float m_offset = 0.0f;
    float m_width = 0.0f;
    int m_type = 0;
    CQvRecordPtr m_spanRight;
    CQvRecordPtr m_columnAbove;
    CQvRecordPtr m_columnBelow;
};
