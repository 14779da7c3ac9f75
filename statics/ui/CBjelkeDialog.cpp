/*
 * Connects a dialog's controls with the records of one document. The document has to be set before
 * the dialog runs, since binding and GetStatBjelkRec go through it. Opening binds and then fills
 * the controls, and OK closes only after validation. The calculation dialogs suspend storing from
 * construction on and paint their marks straight onto the controls.
 */
#include "statics/ui/CBjelkeDialog.h"

#include "framework/app/CVrkDocument.h"
#include "framework/ui/CQvFormData.h"
#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CBrush.h"
#include "platform/window/WinMessages.h"
#include "platform/gdi/CPen.h"
#include "statics/model/CStatBjelkQvRec.h"

IMPLEMENT_DYNAMIC(CBjelkeDialog, CQvDialog)
IMPLEMENT_DYNAMIC(CBjeBerDial, CBjelkeDialog)

CBjelkeDialog::CBjelkeDialog(UINT templateId, int mode, CWnd* parent)
    : CQvDialog(templateId, parent ? parent : AfxGetMainWnd()), m_nMode(mode)
{
}

CStatBjelkQvRec* CBjelkeDialog::GetStatBjelkRec() const
{
    CVrkDocument* document = GetDocument();
    return document ? CStatBjelkQvRec::AsStatBjelkRec(document->GetRootRecord()) : nullptr;
}

BOOL CBjelkeDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    // The order matters: the base initialises the dialog, the override binds its layouts to the
    // controls, and only controls bound by then are reached by the broadcast.
    InitDialogData();
    m_formData.BroadcastUpdate();
    return TRUE;
}

void CBjelkeDialog::OnOK()
{
    if (!m_formData.ValidateControls(FALSE))
        return;
    CQvDialog::OnOK();
}

// Calculation dialogs.

CBjeBerDial::CBjeBerDial(UINT templateId, CVrkDocument* document, CWnd* parent)
    : CBjelkeDialog(templateId, 1, parent)
{
    SetDocument(document);
    // Set in the constructor, so it is in force before OnInitDialog binds and fills the controls.
    m_formData.SetFlag(QV_FORM_STORE_SUSPENDED, TRUE);
}

void CBjeBerDial::DrawCheckMark(int controlId)
{
    CWnd* control = GetDlgItem(controlId);
    if (!control)
        return;
    CClientDC dc(control);
    CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    // Black ink combined with the control's background (an AND).
    const int previous = dc.SetROP2(R2_MASKPEN);
    dc.MoveTo(1, 6);
    dc.LineTo(4, 10);
    dc.LineTo(11, 1);
    dc.SetROP2(previous);
    // The old pen goes back before the local one is destroyed, as a GDI pen must not be deleted
    // while a DC holds it.
    dc.SelectObject(old);
}

void CBjeBerDial::PaintMark(int controlId, bool shown)
{
    CWnd* control = GetDlgItem(controlId);
    if (!control)
        return;
    // The control's own painting is forced through now; left pending, it would later wipe out the
    // mark. The fill then covers the old mark, so with shown false only the background remains.
    control->Invalidate();
    control->UpdateWindow();
    {
        // The background the dialog gives its statics.
        CRect client;
        control->GetClientRect(&client);
        CClientDC dc(control);
        // Sends the dialog the message a static control sends before painting, so the fill has the
        // brush the dialog would give that control.
        const auto brush = reinterpret_cast<HBRUSH>(
            SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(control->m_hWnd)));
        if (brush)
            dc.FillRect(&client, CBrush::FromHandle(brush));
    }
    if (shown)
        DrawCheckMark(controlId);
}
