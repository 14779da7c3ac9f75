/*
 * Shows a bound value as the list's selection and writes the user's choice back. WM_QV_BIND
 * creates the source, reload messages lead to ShowValue, and a selection change, a paste or
 * WM_QV_STORE leads to StoreSelection. Both directions work from the same source, choice map and
 * index mode option. Without a source, reloads and stores end early.
 */
#include "framework/ui/CQvListBox.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvControlSource.h"
#include "framework/ui/CQvStringMap.h"
#include "framework/ui/CQvWndDestination.h"
#include "framework/ui/QvClipboardText.h"
#include "framework/ui/QvListChoice.h"
#include "framework/ui/CQvComboBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNAMIC(CQvListBox, CListBox)

BEGIN_MESSAGE_MAP(CQvListBox, CListBox)
    ON_MESSAGE(WM_QV_BIND, OnBind)
    ON_MESSAGE(WM_QV_UNBIND, OnUnbind)
    ON_MESSAGE(WM_QV_REBIND, OnRebind)
    ON_MESSAGE(WM_QV_RELOAD, OnReload)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, OnReload)
    ON_MESSAGE(WM_QV_FIELDCHANGED, OnFieldChanged)
    ON_MESSAGE(WM_QV_STORE, OnStore)
    ON_MESSAGE(WM_QV_CANCOPY, OnCanCopy)
    ON_MESSAGE(WM_QV_CANPASTE, OnCanPaste)
    ON_COMMAND(ID_EDIT_COPY, OnCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnPaste)
    ON_WM_SETFOCUS()
    ON_CONTROL_REFLECT_EX(LBN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

CQvListBox::~CQvListBox()
{
    delete m_pSource;
    delete m_pStringMap;
}

void CQvListBox::AddChoice(int value, LPCTSTR text)
{
    if (!m_pStringMap) {
        m_pStringMap = new CQvStringMap;
        m_bOptions |= QV_COMBO_REFILL;
    }
    // Tested before Add, which would make the value known. A value added twice, say 3, gets one
    // list row, though the map is given both texts.
    if (m_pStringMap->IndexOfValue(value) == QV_NO_CHOICE)
        AddString(text);
    m_pStringMap->Add(value, text);
}

void CQvListBox::AddStringIds(UINT firstId, int count)
{
    for (int i = 0; i < count; ++i)
        AddString(LoadStringText(firstId + static_cast<UINT>(i)));
}

void CQvListBox::ShowValue()
{
    CQvListBoxItems items(this);
    QvShowChoice(items, m_pSource, m_pStringMap, (m_bOptions & QV_COMBO_INDEX_MODE) != 0);
}

void CQvListBox::StoreSelection()
{
    if (!m_pSource)
        return;
    // Lives on the stack, so the sender is good only for the length of this store.
    CQvWndDestination sender(this, m_pSource->GetColumn());
    QvStoreChoice(CQvListBoxItems(this), m_pSource, m_pStringMap, (m_bOptions & QV_COMBO_INDEX_MODE) != 0, false,
                  QV_FROM_LIST_BOX, &sender);
}

LRESULT CQvListBox::OnBind(WPARAM wParam, LPARAM lParam)
{
    // Binding again replaces the source but leaves the choice map as it is.
    delete m_pSource;
    m_pSource = new CQvControlSource(reinterpret_cast<CQvSpreadInfo*>(lParam), static_cast<int>(wParam), 0, this);
    return 1;
}

LRESULT CQvListBox::OnUnbind(WPARAM, LPARAM)
{
    delete m_pSource;
    m_pSource = nullptr;
    // The choices go with the source: after an unbind the next AddChoice starts a new map and sets
    // QV_COMBO_REFILL again.
    delete m_pStringMap;
    m_pStringMap = nullptr;
    return 1;
}

LRESULT CQvListBox::OnRebind(WPARAM, LPARAM)
{
    if (!m_pSource)
        return 0;
    m_pSource->Register();
    return 1;
}

LRESULT CQvListBox::OnReload(WPARAM, LPARAM)
{
    if (!m_pSource)
        return 0;
    ShowValue();
    return 1;
}

LRESULT CQvListBox::OnFieldChanged(WPARAM, LPARAM lParam)
{
    return QvTakeFieldChange(this, m_pSource, lParam);
}

LRESULT CQvListBox::OnStore(WPARAM, LPARAM)
{
    StoreSelection();
    return 0;
}

LRESULT CQvListBox::OnCanCopy(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CQvListBox::OnCanPaste(WPARAM, LPARAM)
{
    return QvHasClipboardText() ? 1 : 0;
}

void CQvListBox::OnCopy()
{
    QvCopyChoice(CQvListBoxItems(this));
}

void CQvListBox::OnPaste()
{
    CQvListBoxItems items(this);
    // Stores only after a successful paste and, as in OnSelChange, not while stores are suspended.
    if (QvPasteChoice(items) && !QvStoresSuspended(this))
        StoreSelection();
}

void CQvListBox::OnSetFocus(CWnd* pOldWnd)
{
    CListBox::OnSetFocus(pOldWnd);
    QvNoteControlFocus(this);
}

BOOL CQvListBox::OnSelChange()
{
    if (!QvStoresSuspended(this))
        StoreSelection();
    // FALSE lets the parent window handle the same notification too.
    return FALSE;
}
