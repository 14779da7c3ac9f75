#include "framework/model/testmodel/TestModel.h"

#include "framework/model/CQvUndoList.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTestItem, CQvRecord)
IMPLEMENT_FIELD_MAP(CTestItem)
IMPLEMENT_DYNAMIC(CTestItemB, CTestItem)
IMPLEMENT_FIELD_MAP(CTestItemB)
IMPLEMENT_DYNAMIC(CTestChild, CQvRecord)
IMPLEMENT_FIELD_MAP(CTestChild)
IMPLEMENT_DYNAMIC(CTestRoot, CQvRecord)
IMPLEMENT_FIELD_MAP(CTestRoot)

int CTestItem::s_keptCalcState = 0;

CTestDocument::~CTestDocument()
{
    DeleteModel();
}

LRESULT CTestDocument::SendToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject*)
{
    messages.push_back({message, wParam, lParam});
    return 0;
}

int CTestDocument::GetFileFormatFlags(int& flags)
{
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
    DefineIntField(dx, m_value, kValue, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DefineFloatField(dx, m_length, kLength, QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, 0, "%.1f", 0.0f, 0.0f, 1e6f,
                     0.0f, 0.0f);
    DefineStringField(dx, m_name, kName, QV_FIELD_HAS_DEFAULT, 0, "A");
    DefinePtrField(dx, m_link, kLink, 0);
    DefineIntField(dx, m_kind, kKind, QV_FIELD_KIND, 0, nullptr, 0, 0, 0, 0, 0);
    DefineByteField(dx, m_count, kCount, QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, 0, nullptr, 0, 1, 9, 0, 0);
    DefineBoolField(dx, m_active, kActive, QV_FIELD_HAS_DEFAULT, 0, 1);
    DefineIntField(dx, m_moment, kMoment, QV_FIELD_NEGATED, 0, nullptr, 0, 0, 0, 0, 0);
    DefineFloatField(dx, m_util, kUtil, QV_FIELD_ABOVE_ONE, 0x2, "%.2f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    DefineDoubleField(dx, m_amount, kAmount, 0, 0, "%.3lf", 0.0, 0.0, 0.0, 0.0, 0.0);
}

bool CTestItem::OnChanged(void* value, UINT flags, CObject*, int fieldId)
{
    m_askedFlags.push_back(flags);
    if (flags & QV_CHANGE_VALIDATE) {
        if (m_refuse)
            return false;
        if (fieldId == kValue && *static_cast<int*>(value) > m_clampValueAbove)
            *static_cast<int*>(value) = m_clampValueAbove;
    }
    if ((flags & QV_CHANGE_POST_HOOK) && m_refusePostHook)
        return false;
    return true;
}

int CTestItem::GetKeptCalcState(int fieldId) const
{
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
    DefineIntField(dx, m_extra, kKindBExtra, QV_FIELD_HAS_DEFAULT, 0, nullptr, 7, 0, 0, 0, 0);
}

void CTestChild::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_VALIDATE_PARENTS);
    DefineIntField(dx, m_value, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
    DefineIntField(dx, m_gapped, 5, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

void CTestRoot::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineIntField(dx, m_total, 0, 0, 0, nullptr, 0, 0, 0, 0, 0);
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
