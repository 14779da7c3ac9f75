/*
 * Moves a field's value between its control source and the items of the list. ShowValue brings the
 * value into the list on a reload, and StoreSelection writes the selected item back after a
 * selection change, a paste or WM_QV_STORE. Both use the same source, string map and index mode,
 * so an item is stored by the rule it was shown by. A selection change and a paste first ask
 * QvStoresSuspended; WM_QV_STORE stores without asking.
 */
#include "framework/ui/CListComboBox.h"

#include "framework/model/QvCommandIds.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvControlSource.h"
#include "framework/ui/CQvStringMap.h"
#include "framework/ui/CQvWndDestination.h"
#include "framework/ui/QvClipboardText.h"
#include "framework/ui/QvListChoice.h"
#include "framework/ui/UiResources.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"

IMPLEMENT_DYNAMIC(CListComboBox, CQvComboBox)

BEGIN_MESSAGE_MAP(CListComboBox, CQvComboBox)
    ON_MESSAGE(WM_QV_RELOAD, OnReload)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, OnReload)
    ON_MESSAGE(WM_QV_FIELDCHANGED, OnFieldChanged)
    ON_MESSAGE(WM_QV_STORE, OnStore)
    ON_MESSAGE(WM_QV_CANCOPY, OnCanCopy)
    ON_MESSAGE(WM_QV_CANPASTE, OnCanPaste)
    ON_MESSAGE(WM_QV_CANEDITLIMITS, OnCanEditLimits)
    ON_COMMAND(ID_EDIT_COPY, OnCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnPaste)
    ON_COMMAND(ID_QV_EDIT_LIMITS, OnEditLimits)
    ON_WM_KEYDOWN()
    ON_WM_SETFOCUS()
    ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, OnSelChange)
    ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, OnDropDown)
END_MESSAGE_MAP()

CListComboBox::~CListComboBox()
{
    delete m_pSource;
}

void CListComboBox::Bind(CQvSpreadInfo* layout, int column, int row)
{
    // Binding again replaces the source, but the map of choices stays until Unbind.
    delete m_pSource;
    m_pSource = new CQvControlSource(layout, column, row, this);
}

void CListComboBox::Unbind()
{
    delete m_pSource;
    // The null keeps the destructor from deleting the source twice and tells the handlers that the
    // control is unbound.
    m_pSource = nullptr;
    delete m_pStringMap;
    m_pStringMap = nullptr;
}

CQvSpreadInfo* CListComboBox::GetLayout() const
{
    return m_pSource ? m_pSource->GetLayout() : nullptr;
}

void CListComboBox::ShowValue()
{
    // The refill comes first, so that the value is matched against the list as it stands
    // afterwards.
    RefillOnDropDown();
    CQvComboItems items(this);
    QvShowChoice(items, m_pSource, m_pStringMap, IsIndexMode());
}

void CListComboBox::StoreSelection()
{
    // The column is read from the source below, so an unbound control has to leave here.
    if (!m_pSource)
        return;
    CQvWndDestination sender(this, m_pSource->GetColumn());
    QvStoreChoice(CQvComboItems(this), m_pSource, m_pStringMap, IsIndexMode(), true, QV_FROM_LIST_COMBO, &sender);
}

LRESULT CListComboBox::OnReload(WPARAM, LPARAM)
{
    if (!m_pSource)
        return 0;
    ShowValue();
    return 1;
}

LRESULT CListComboBox::OnFieldChanged(WPARAM, LPARAM lParam)
{
    return QvTakeFieldChange(this, m_pSource, lParam);
}

LRESULT CListComboBox::OnStore(WPARAM, LPARAM)
{
    StoreSelection();
    return 0;
}

LRESULT CListComboBox::OnCanCopy(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CListComboBox::OnCanPaste(WPARAM, LPARAM)
{
    return QvHasClipboardText() ? 1 : 0;
}

LRESULT CListComboBox::OnCanEditLimits(WPARAM, LPARAM)
{
    return 0;
}

void CListComboBox::OnCopy()
{
    QvCopyChoice(CQvComboItems(this));
}

void CListComboBox::OnPaste()
{
    CQvComboItems items(this);
    // Windows sends no CBN_SELCHANGE for a selection made by the program, so a paste has to store
    // by itself. While stores are suspended, the field keeps its old value.
    if (QvPasteChoice(items) && !QvStoresSuspended(this))
        StoreSelection();
}

void CListComboBox::OnEditLimits()
{
    AfxMessageBox(IDS_QV_CANNOT_CHANGE_LIMITS, MB_OK | MB_ICONERROR);
}

void CListComboBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // GetKeyState is negative while a key is down: Ctrl+F1 matches, Ctrl+Shift+F1 and Ctrl+Alt+F1
    // go on to the base.
    if (nChar == VK_F1 && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_MENU) >= 0) {
        OnEditLimits();
        return;
    }
    CQvComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CListComboBox::OnSetFocus(CWnd* pOldWnd)
{
    CQvComboBox::OnSetFocus(pOldWnd);
    QvNoteControlFocus(this);
}

BOOL CListComboBox::OnSelChange()
{
    if (!QvStoresSuspended(this))
        StoreSelection();
    // FALSE from a reflected handler lets the parent window receive the notification too.
    return FALSE;
}

BOOL CListComboBox::OnDropDown()
{
    RefillOnDropDown();
    return FALSE;
}
