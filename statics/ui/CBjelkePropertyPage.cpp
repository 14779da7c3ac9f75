/*
 * Keeps the storing of a property page within one undo action. A derived page calls BeginAction,
 * then StoreControls, then EndAction, or leaves the last call to its caller in multi edit.
 * m_bActionOpen pairs the calls, so a repeated begin or end does nothing.
 */
#include "statics/ui/CBjelkePropertyPage.h"

#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/ui/CQvFormData.h"
#include "framework/ui/CTegneInfo.h"

IMPLEMENT_DYNAMIC(CBjelkePropertyPage, CBjelkeDialog)

CBjelkePropertyPage::CBjelkePropertyPage(UINT templateId, CQvRecord* record, BOOL multiEdit, CTegneInfo* helpDrawing,
                                         CWnd* parent)
    : CBjelkeDialog(templateId, 0, parent), m_pRecord(record), m_bMultiEdit(multiEdit)
{
    SetDrawingInfo(helpDrawing);
    m_formData.SetFlag(QV_FORM_STORE_SUSPENDED, TRUE);
}

CBjelkePropertyPage::~CBjelkePropertyPage()
{
    if (m_hWnd)
        DestroyWindow();
}

CQvRecord* CBjelkePropertyPage::GetRecord() const
{
    // The layout's source comes first, because a replacement record is set there; m_pRecord serves
    // while the layout has no record.
    auto* bound = dynamic_cast<CQvRecord*>(m_layout.GetSource());
    return bound ? bound : m_pRecord;
}

void CBjelkePropertyPage::BeginAction()
{
    CVrkDocument* document = GetDocument();
    CQvUndoList* undo = document ? document->GetUndoList() : nullptr;
    if (!undo || m_bActionOpen)
        return;
    undo->BeginAction(IDS_QV_ACTION_PROPERTIES);
    // Raised inside the action, so EndAction must lower it before it ends the action.
    undo->RaiseNesting();
    m_bActionOpen = TRUE;
}

void CBjelkePropertyPage::EndAction()
{
    CVrkDocument* document = GetDocument();
    CQvUndoList* undo = document ? document->GetUndoList() : nullptr;
    if (!undo || !m_bActionOpen)
        return;
    undo->LowerNesting();
    undo->EndAction();
    m_bActionOpen = FALSE;
}

BOOL CBjelkePropertyPage::StoreControls()
{
    if (!m_formData.ValidateControls(FALSE))
        return FALSE;
    // Named by class, so that the call does not come back to the derived OnOK that called
    // StoreControls.
    CQvDialog::OnOK();
    return TRUE;
}

void CBjelkePropertyPage::EnableControl(int id, BOOL enable)
{
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enable);
}
