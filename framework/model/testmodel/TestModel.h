// A small model for the record-model tests: a document without windows that
// records what it sends to its views, a root record with two lists, item
// records of two kinds with fields of every type, and a destination that
// counts what it hears.
#pragma once

#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvDataDestination.h"
#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvProgram.h"
#include "framework/model/QvWindowMessages.h"

#include <climits>
#include <vector>

// Field ids of CTestItem.
enum TestField : int {
    kValue = 0,     // int, no limits
    kLength = 1,    // float, 0 .. 1e6
    kName = 2,      // string, default "A"
    kLink = 3,      // pointer
    kKind = 4,      // int, selects the record's kind
    kCount = 5,     // byte, 1 .. 9
    kActive = 6,    // bool, default 1
    kMoment = 7,    // int shown negated
    kUtil = 8,      // float result (calculation mask 0x2), values above 1 marked
    kAmount = 9,    // double
    kKindBExtra = 10 // int of the kind-1 records only
};

// A document without windows: it keeps what it would send to its views. It
// is an object, as a program's document is, so that archives can carry it.
class CTestDocument : public CObject, public CQvRecordDocument {
public:
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    ~CTestDocument() override;
    LRESULT SendToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject*) override;
    BOOL IsModified() override { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) override { m_bModified = bModified; }
    int GetFileDataVersion() const override { return m_nDataVersion; }
    // Like a document's: 16-bit values in the oldest format (version 0);
    // a version below 0 is refused.
    int GetFileFormatFlags(int& flags) override;
    int CountOf(UINT message) const;

    std::vector<Message> messages;
    BOOL m_bModified = FALSE;
    int m_nDataVersion = QV_PROGRAM_VERSION;
};

class CTestItem : public CQvRecord {
    DECLARE_SERIAL(CTestItem)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    int GetKeptCalcState(int fieldId) const override;
    bool CanBeRemoved(int index, UINT flags, CObject* sender) override;
    // A record of another kind takes over the values of the one it replaces.
    void CopyFrom(CQvRecord* other) override { CopyFieldsFrom(other, -1, false); }

    int m_value = 0;
    float m_length = 0.0f;
    CString m_name;
    CQvRecordPtr m_link;
    int m_kind = 0;
    BYTE m_count = 0;
    int m_active = 0;
    int m_moment = 0;
    float m_util = 0.0f;
    double m_amount = 0.0;

    // Test behaviour of OnChanged.
    bool m_refuse = false;         // refuse every validation
    int m_clampValueAbove = INT_MAX; // validation of kValue lowers larger values to this
    bool m_refusePostHook = false;
    bool m_refuseRemoval = false;
    std::vector<UINT> m_removalFlags;
    std::vector<UINT> m_askedFlags;
    static int s_keptCalcState; // what a change of kValue leaves valid
};

// The record of kind 1: an extra field.
class CTestItemB : public CTestItem {
    DECLARE_SERIAL(CTestItemB)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;

    int m_extra = 0;
};

// A record whose field changes are also validated by its parents.
class CTestChild : public CQvRecord {
    DECLARE_SERIAL(CTestChild)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;

    int m_value = 0;
    int m_gapped = 0; // field 5: the ids of the class have a gap
};

class CTestRoot : public CQvRecord {
    DECLARE_SERIAL(CTestRoot)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;
    void Initialize() override;
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    CQvRecordList** GetChildList(int typeId) override;

    int m_total = 0;
    CQvRecordList* m_items = nullptr;    // type 1: CTestItem / CTestItemB
    CQvRecordList* m_children = nullptr; // type 2: CTestChild
    bool m_refuseChildren = false;
    std::vector<UINT> m_askedFlags;
};

// A document with a root record, as a program's document makes it.
struct TestModel {
    TestModel();
    CQvRecordList& Items() { return *root->m_items; }
    CTestItem* Item(int index) { return static_cast<CTestItem*>(root->m_items->GetAt(index)); }
    CTestItem* AddItem();
    CQvUndoList& Undo() { return *doc.GetUndoList(); }

    CTestDocument doc;
    CTestRoot* root;
};

class CCountingDestination : public CQvDataDestination {
public:
    CObject* GetTarget() override { return this; }
    void OnChange(CQvDataCell& cell) override { changes.push_back(cell.GetFieldId()); }
    void OnRecordInserted(CQvRecordRow& row) override { inserted.push_back(row.m_nKind); }
    void OnRecordsRemoved(CQvRecordRange& range) override { removed.push_back(range.m_nCount); }
    void OnSelectionChanged(CQvSelectRange&) override { ++selections; }
    void OnSourceNotify(LPARAM) override { ++notices; }

    std::vector<int> changes;
    std::vector<int> inserted;
    std::vector<int> removed;
    int selections = 0;
    int notices = 0;
};
