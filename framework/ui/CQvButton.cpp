/*
 * Ties a button to a record field by messages: bind makes the control source, unbind drops it and
 * rebind registers it anew. Values go to the field through StoreClick or StoreShownValue, each
 * writing inside an undo action scope and then refreshing the source. The push and bitmap buttons
 * add just the focus notice to their owner.
 */
#include "framework/ui/CQvButton.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvControlSource.h"
#include "framework/ui/CQvWndDestination.h"

IMPLEMENT_DYNAMIC(CQvButton, CButton)
IMPLEMENT_DYNAMIC(CPushButton, CQvButton)
IMPLEMENT_DYNAMIC(CQvBitmapButton, CQvButton)

BEGIN_MESSAGE_MAP(CQvButton, CButton)
    ON_MESSAGE(WM_QV_BIND, OnBind)
    ON_MESSAGE(WM_QV_UNBIND, OnUnbind)
    ON_MESSAGE(WM_QV_REBIND, OnRebind)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CPushButton, CQvButton)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CQvBitmapButton, CQvButton)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CQvButton::~CQvButton()
{
    delete m_pSource;
}

void CQvButton::AnnounceFocus(LPARAM lParam)
{
    CWnd* owner = QvControlOwner(this);
    // During a commit the owner is not told about focus changes; a button without an owner has no
    // one to tell.
    if (!owner || owner->SendMessage(WM_QV_ISCOMMITTING))
        return;
    owner->SendMessage(WM_QV_CONTROLFOCUS, static_cast<WPARAM>(GetDlgCtrlID()), lParam);
}

LRESULT CQvButton::FieldChanged(LPARAM lParam)
{
    return QvTakeFieldChange(this, m_pSource, lParam);
}

void CQvButton::StoreClick(int value, UINT flags)
{
    CWnd* owner = QvControlOwner(this);
    // A button without an owner counts as not suspended and stores at once.
    if (!m_pSource || (owner && owner->SendMessage(WM_QV_ISSTORESUSPENDED)))
        return;
    CQvRecordDocument* document = m_pSource->GetLayout()->GetDocument();
    CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, IDS_QV_ACTION_WRITE_DATA);
    CQvWndDestination sender(this, m_pSource->GetColumn());
    m_pSource->SetInt(value, flags, &sender);
    // Leaving the scope before this line, for example by an exception in SetInt, would leave the
    // action uncommitted.
    action.Commit();
    m_pSource->SetModified();
    m_pSource->Refresh();
}

void CQvButton::StoreShownValue(int value, UINT flags)
{
    int stored = 0;
    // A failed read counts as a difference, so a value of 0 is then written too, although the
    // local starts at 0. A stored 1 with 1 shown returns here and makes no undo action.
    if (!m_pSource || (m_pSource->GetInt(stored) && stored == value))
        return;
    CQvRecordDocument* document = m_pSource->GetLayout()->GetDocument();
    CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, IDS_QV_ACTION_WRITE_DATA);
    CQvWndDestination sender(this, m_pSource->GetColumn());
    m_pSource->SetInt(value, flags, &sender);
    action.Commit();
    m_pSource->Refresh();
}

LRESULT CQvButton::OnBind(WPARAM wParam, LPARAM lParam)
{
    delete m_pSource;
    // The message carries the column in wParam and the layout in lParam; the row is fixed at 0.
    m_pSource = new CQvControlSource(reinterpret_cast<CQvSpreadInfo*>(lParam), static_cast<int>(wParam), 0, this);
    return 1;
}

LRESULT CQvButton::OnUnbind(WPARAM, LPARAM)
{
    delete m_pSource;
    // The pointer must not outlive the source, as the store methods and the destructor still use
    // it.
    m_pSource = nullptr;
    return 1;
}

LRESULT CQvButton::OnRebind(WPARAM, LPARAM)
{
    if (!m_pSource)
        return 0;
    // Keeps the existing source with its layout and column; an unbound button has nothing to
    // register and answers 0.
    m_pSource->Register();
    return 1;
}

void CPushButton::OnSetFocus(CWnd* pOldWnd)
{
    CQvButton::OnSetFocus(pOldWnd);
    AnnounceFocus(1);
}

void CQvBitmapButton::OnSetFocus(CWnd* pOldWnd)
{
    CQvButton::OnSetFocus(pOldWnd);
    AnnounceFocus(0);
}
