/*
 * Keeps the visible items of a combo box in step with its map of choices. New choices go into the
 * map alone, and the list is rebuilt from it at drop-down once the map reports a change. The bind
 * messages end in virtual calls that the subclasses supply.
 */
#include "framework/ui/CQvComboBox.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvControlSource.h"
#include "framework/ui/CQvStringMap.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNAMIC(CQvComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CQvComboBox, CComboBox)
    ON_MESSAGE(WM_QV_BIND, OnBind)
    ON_MESSAGE(WM_QV_UNBIND, OnUnbind)
    ON_MESSAGE(WM_QV_REBIND, OnRebind)
END_MESSAGE_MAP()

CQvComboBox::~CQvComboBox()
{
    delete m_pStringMap;
}

void CQvComboBox::RefillOnDropDown()
{
    if (!(m_bOptions & QV_COMBO_REFILL) || !m_pStringMap || !m_pStringMap->IsChanged())
        return;
    // ResetContent drops the selection, so it is remembered as text; a position could point at
    // another item after the rebuild.
    CString selected;
    GetWindowText(selected);
    ResetContent();
    for (int i = 0; i < m_pStringMap->GetCount(); ++i)
        AddString(m_pStringMap->TextAt(i));
    m_pStringMap->SetChanged(FALSE);
    // Starting at -1 searches the whole list; if the text is gone, nothing is selected.
    const int index = FindStringExact(-1, selected);
    if (index >= 0)
        SetCurSel(index);
}

void CQvComboBox::AddChoice(int value, LPCTSTR text)
{
    if (!m_pStringMap) {
        m_pStringMap = new CQvStringMap;
        m_bOptions |= QV_COMBO_REFILL;
    }
    m_pStringMap->Add(value, text);
}

void CQvComboBox::AddStringIds(UINT firstId, int count)
{
    // With firstId 100 and count 3 this loads strings 100, 101 and 102.
    for (int i = 0; i < count; ++i)
        AddString(LoadStringText(firstId + static_cast<UINT>(i)));
}

int CQvComboBox::GetSelectedValue() const
{
    if (!m_pStringMap)
        return -1;
    CString text;
    GetWindowText(text);
    return m_pStringMap->ValueOfText(text);
}

LRESULT CQvComboBox::OnBind(WPARAM wParam, LPARAM lParam)
{
    Bind(reinterpret_cast<CQvSpreadInfo*>(lParam), static_cast<int>(wParam), 0);
    return 1;
}

LRESULT CQvComboBox::OnUnbind(WPARAM, LPARAM)
{
    Unbind();
    return 1;
}

LRESULT CQvComboBox::OnRebind(WPARAM, LPARAM)
{
    CQvControlSource* source = GetControlSource();
    if (!source)
        return 0;
    source->Register();
    return 1;
}
