// A node of the structural model: in the continuous beam each support and
// each free end. It keeps its coordinates and, for every load case, every
// combination and the two envelopes, a displacement record (lists 139, 140
// and 143). The solver reaches the node results only through these
// operations. CKnuteOpplElem adds the support forces.
#pragma once

#include "statics/model/CQvElemData.h"
#include "statics/model/NodeResultTable.h"
#include "statics/model/StaticsLinks.h"

#include <vector>

class CEnkKombQvRec;
class CKombQvRec;
struct CQvEntryFactors;
class CLastQvRec;

// Field ids.
enum KnuteField : int {
    KN_X = 0, // float, mm from the beam start
    KN_Y = 1, // float, mm
    KN_Z = 2  // float, mm
};

class CKnuteQvElem : public CQvElemData {
    DECLARE_SERIAL(CKnuteQvElem)
    DECLARE_FIELD_MAP()
public:
    CKnuteQvElem() = default;

    // The support type; 0 (no support) here.
    virtual int GetSupportType() { return 0; }
    // Record management of the load cases and combinations: a new record at
    // the end (index -1) or before the record at the index, linked to the
    // load case or combination; removal of the linked record (index -1) or
    // of the record at the index.
    virtual void AddLoadCaseRecords(CLastQvRec* loadCase, int index);
    virtual void RemoveLoadCaseRecords(CLastQvRec* loadCase, int index);
    virtual void RemoveAllLoadCaseRecords();
    virtual void AddCombinationRecords(CKombQvRec* combination, int index);
    virtual void RemoveCombinationRecords(CKombQvRec* combination, int index);
    virtual void RemoveAllCombinationRecords();
    // The load case's displacement record resets itself.
    virtual void ResetLoadCase(CLastQvRec* loadCase);
    // Index -1: the combination's record resets; else envelope record
    // number index. 1 when a record was reset.
    virtual int ResetCombination(CKombQvRec* combination, int index);
    // What a combination's evaluation asks of the node: the target's record
    // adds the source's (1 when all succeeded).
    virtual int AddCombinationToCombination(CKombQvRec* target, CKombQvRec* source, float factor, UINT flags);
    virtual int AddLoadCaseToCombination(CKombQvRec* target, CLastQvRec* loadCase, int kind, float factor,
                                         UINT flags);
    virtual int AddSpanwiseCombination(CKombQvRec* target, CKombQvRec* generated, CEnkKombQvRec* entry,
                                       UINT flags);
    virtual int AddLoadCaseEntry(CKombQvRec* target, CLastQvRec* loadCase, CEnkKombQvRec* entry, UINT flags);
    // The combination's entries in turn, each as AddLoadCaseEntry adds it or,
    // with a generated combination, as AddSpanwiseCombination does; the
    // records of each kind of result found once for all entries, the
    // targets' indices found once for all nodes (LinkTargetOf), the entry's
    // factors (if any) worked out once for all nodes. A term's load case
    // with a column of the table (ColumnOf) takes its record and values from
    // the table's row of the node (number node) where the table has one.
    struct CombinationTerm {
        CEnkKombQvRec* entry;
        LinkTarget loadCase;
        LinkTarget generated; // a record: the span-wise combination instead
        const CQvEntryFactors* factors = nullptr;
        size_t column = NodeResultTable::kNoColumn;
    };
    int AddCombinationTerms(const LinkTarget& target, const std::vector<CombinationTerm>& terms,
                            const NodeResultTable* table = nullptr, size_t node = 0);
    // Envelope record number index gathers the combination's record.
    virtual int GatherEnvelope(int index, CKombQvRec* combination);
    // The node's input check: a message id, 0 when it passes.
    virtual int CheckNode() { return 0; }

    int GetCoordinates(float& x, float& y, float& z) const;
    float GetX() const { return m_x; }
    // The displacement record of list 139 linked to the load case.
    CQvRecord* GetLoadCaseRecord(CLastQvRec* loadCase) const;

    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    CQvRecordList** GetChildList(int typeId) override;
    int GetChildListType(CQvRecordList* list) const override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    // A new node takes its envelope records and a record for every load
    // case and combination of the model.
    void ResetState(bool loading) override;
    // A moved node makes the spans that meet there compute their length.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

public:
    // The three result lists of one kind of result: per load case, per
    // combination, and the envelopes.
    struct ResultLists {
        CQvRecordList* loadCases;
        CQvRecordList* combinations;
        CQvRecordList* envelopes;
    };
    // The kinds of result the node keeps, the displacements first. The
    // operations above run on each kind in turn; those that answer give 1
    // only when every kind succeeded (a kind whose lists are missing fails,
    // and after a failure the other kinds are not asked).
    virtual std::vector<ResultLists> GetResultLists() const;

protected:
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_z = 0.0f;

    CQvRecordList* m_caseRotations = nullptr;        // 139
    CQvRecordList* m_combinationRotations = nullptr; // 140
    CQvRecordList* m_rotationEnvelopes = nullptr;    // 143
    CQvRecordList* m_companion = nullptr;            // 146
};
