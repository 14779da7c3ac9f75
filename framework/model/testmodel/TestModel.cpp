/*
 * Maps the members of the test records to numbered fields, lets a test script how the records
 * answer change and removal requests, and logs the flags of those requests. A root has no lists
 * until Initialize has run; the model's constructor runs it after giving the root its document and
 * before handing the root to that document. CreateChild then picks the class of a new record by
 * its list and kind.
 */
#include "framework/model/testmodel/TestModel.h"

#include "framework/model/CQvUndoList.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTestItem, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTestItem)
IMPLEMENT_SERIAL(CTestItemB, CTestItem, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTestItemB)
IMPLEMENT_SERIAL(CTestChild, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTestChild)
IMPLEMENT_SERIAL(CTestRoot, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTestRoot)

int CTestItem::s_keptCalcState = 0;

CTestDocument::~CTestDocument()
{
    // Torn down here and not left to a base class: virtual calls made meanwhile still reach this
    // class's overrides, and the message list is still alive.
    DeleteModel();
}

LRESULT CTestDocument::SendToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject*)
{
    messages.push_back({message, wParam, lParam});
    return 0;
}

int CTestDocument::GetFileFormatFlags(int& flags)
{
    // Version 0 gives the oldest-format flag and returns 1; version -1 gives no flag and returns
    // 0, with flags written all the same.
    flags = m_nDataVersion == 0 ? QV_FILE_OLDEST_FORMAT : 0;
    return m_nDataVersion >= 0 ? 1 : 0;
}

int CTestDocument::CountOf(UINT message) const
{
    return static_cast<int>(
        std::count_if(messages.begin(), messages.end(), [&](const Message& m) { return m.message == message; }));
}

void CTestItem::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineIntField(dx, m_value, kValue);
    DefineFloatField(dx, m_length, kLength, {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, .format = "%.1f",
                                             .lower = 0.0f, .upper = 1e6f});
    DefineStringField(dx, m_name, kName, {.flags = QV_FIELD_HAS_DEFAULT, .initial = "A"});
    DefinePtrField(dx, m_link, kLink);
    DefineIntField(dx, m_kind, kKind, {.flags = QV_FIELD_KIND});
    DefineByteField(dx, m_count, kCount, {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, .lower = 1, .upper = 9});
    DefineBoolField(dx, m_active, kActive, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
    DefineIntField(dx, m_moment, kMoment, {.flags = QV_FIELD_NEGATED});
    DefineFloatField(dx, m_util, kUtil, {.flags = QV_FIELD_ABOVE_ONE, .mask = 0x2, .format = "%.2f"});
    DefineDoubleField(dx, m_amount, kAmount, {.format = "%.3lf"});
}

bool CTestItem::OnChanged(void* value, UINT flags, CObject*, int fieldId)
{
    // Logged before the switches are tried, so a refused request leaves its flags too.
    m_askedFlags.push_back(flags);
    if (flags & QV_CHANGE_VALIDATE) {
        if (m_refuse)
            return false;
        // The value is read as an int only once the field is known to be kValue. With a limit of
        // 100, a proposed 150 is rewritten to 100 through the pointer and accepted.
        if (fieldId == kValue && *static_cast<int*>(value) > m_clampValueAbove)
            *static_cast<int*>(value) = m_clampValueAbove;
    }
    if ((flags & QV_CHANGE_POST_HOOK) && m_refusePostHook)
        return false;
    return true;
}

int CTestItem::GetKeptCalcState(int fieldId) const
{
    // The state is static: items of all models share it, and it outlives a test that sets it.
    return fieldId == kValue ? s_keptCalcState : CQvRecord::GetKeptCalcState(fieldId);
}

bool CTestItem::CanBeRemoved(int, UINT flags, CObject*)
{
    m_removalFlags.push_back(flags);
    return !m_refuseRemoval;
}

void CTestItemB::DefineFields(CQvDataExchange& dx)
{
    CTestItem::DefineFields(dx);
    DefineIntField(dx, m_extra, kKindBExtra, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 7});
}

void CTestChild::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_VALIDATE_PARENTS);
    DefineIntField(dx, m_value, 0);
    DefineIntField(dx, m_gapped, 5);
}

void CTestRoot::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineIntField(dx, m_total, 0);
}

void CTestRoot::Initialize()
{
    CQvRecord::Initialize();
    m_items = new CQvRecordList;
    m_items->SetOwned(true);
    AddChildList(m_items);
    m_children = new CQvRecordList;
    m_children->SetOwned(true);
    AddChildList(m_children);
}

CQvRecord* CTestRoot::CreateChild(CQvRecordList* list, int kind, int)
{
    // The kind counts only outside m_children: 1 gives the record with the extra field, any other
    // number a plain item.
    if (list == m_children)
        return new CTestChild;
    return kind == 1 ? new CTestItemB : new CTestItem;
}

bool CTestRoot::OnChanged(void*, UINT flags, CObject*, int)
{
    m_askedFlags.push_back(flags);
    return !m_refuseChildren;
}

CQvRecordList** CTestRoot::GetChildList(int typeId)
{
    // The address of the member goes out, so a caller could replace the list pointer itself.
    if (typeId == 1)
        return &m_items;
    if (typeId == 2)
        return &m_children;
    return CQvRecord::GetChildList(typeId);
}

TestModel::TestModel() : root(new CTestRoot)
{
    root->SetDocument(&doc);
    root->Initialize();
    doc.SetRootRecord(root);
}

CTestItem* TestModel::AddItem()
{
    return static_cast<CTestItem*>(Items().GetRecordAt(Items().AddTail(nullptr)));
}
