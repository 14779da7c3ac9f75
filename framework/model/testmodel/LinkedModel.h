// A model whose records point to each other along the model, as a beam's
// nodes and members do: nodes with a field of every type and a pointer to
// the next node, members between two nodes with a list of parts of their
// own, and a run record with a list of each. Members answer the rules of
// older files: before 600 a spare 16-bit value follows the start node,
// before 610 the pointer ids of back-references are one lower, before 500
// there are no parts, and files newer than 612 that a newer program wrote
// are refused.
#pragma once

#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvRecordPtr.h"

// Field ids of a node.
enum LinkedNodeField : int { kNodeByte = 0, kNodeBool = 1, kNodeInt = 2, kNodeLong = 3, kNodeFloat = 4,
                             kNodeDouble = 5, kNodeText = 6, kNodeTime = 7, kNodeNext = 20 };
// Field ids of a member.
enum LinkedMemberField : int { kMemberStart = 0, kMemberEnd = 1, kMemberLength = 2, kMemberKind = 18 };
// The run record's own field.
constexpr int kLinkedRunCount = 40;

class CLinkedNode : public CQvRecord {
    DECLARE_SERIAL(CLinkedNode)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;

    BYTE m_byte = 0;
    int m_bool = 0;
    int m_int = 0;
    LONG m_long = 0;
    float m_float = 0;
    double m_double = 0;
    CString m_string;
    CTime m_time;
    CQvRecordPtr m_next;
};

class CLinkedMember : public CQvRecord {
    DECLARE_SERIAL(CLinkedMember)
    DECLARE_FIELD_MAP()
public:
    ~CLinkedMember() override;
    void Initialize() override;
    void DefineFields(CQvDataExchange& dx) override;
    int GetFileFormatFlags(int& flags) override;
    void OnFieldRead(int fieldId, CArchive& ar) override;
    int GetFieldIdShift(int) const override { return 1; }
    bool IsMemberInFile(CObject* member) const override;

    CQvRecordPtr m_start;
    CQvRecordPtr m_end;
    float m_length = 0;
    int m_kind = 0;
    CQvRecordList m_parts;
};

class CLinkedRun : public CKjoringRecord {
    DECLARE_DYNCREATE(CLinkedRun)
    DECLARE_FIELD_MAP()
public:
    void Initialize() override;
    void DefineFields(CQvDataExchange& dx) override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

    CLinkedNode* AddNode();
    CLinkedMember* AddMember(CLinkedNode* start, CLinkedNode* end);

    int m_count = 0;
    CQvRecordList* m_nodes = nullptr;
    CQvRecordList* m_members = nullptr;
};
