/*
 * Shows a running calculation in a modeless window that the constructor itself creates, so making
 * the object puts the window up. Whether the user may cancel freely is settled before that,
 * because OnInitDialog runs inside Create and already reads the answer to hide the button.
 */
#include "framework/ui/CQvCalcDialog.h"

#include "framework/model/CAppUserFile.h"
#include "framework/model/CQvRecord.h"
#include "framework/app/CQvWinApp.h"
#include "framework/model/CoreStrings.h"
#include "framework/ui/UiResources.h"
#include "platform/app/CWinApp.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNCREATE(CQvCalcDialog, CQvDialog)

namespace {

BOOL CancelModeAllowsCancel()
{
    const CQvWinApp* app = QvGetApp();
    const int mode = app ? app->GetCancelMode() : CAppUserFile().GetCancelMode();
    return mode >= 2 ? TRUE : FALSE;
}

} // namespace

CQvCalcDialog::CQvCalcDialog() : CQvCalcDialog(CancelModeAllowsCancel()) {}

CQvCalcDialog::CQvCalcDialog(BOOL cancelAllowed) : CQvDialog(IDD_QV_CALC_DIALOG), m_bCancelAllowed(cancelAllowed)
{
    RegisterFrameworkUiResources();
    Create(IDD_QV_CALC_DIALOG, AfxGetMainWnd());
}

BOOL CQvCalcDialog::OnInitDialog()
{
    if (!m_bCancelAllowed) {
        if (CWnd* button = GetDlgItem(IDCANCEL))
            button->ShowWindow(SW_HIDE);
    }
    SetDlgItemText(IDC_QV_CALC_TEXT, LoadStringText(IDS_QV_CALCULATING));
    SetWindowText(AfxGetAppName());
    CenterWindow();
    return CQvDialog::OnInitDialog();
}

void CQvCalcDialog::OnCancel()
{
    // The message box runs its own message loop, so this method can be entered again before an
    // answer is given; the flag keeps a second question from opening.
    if (m_bAsking)
        return;
    if (!m_bCancelAllowed) {
        m_bAsking = true;
        const int answer = AfxMessageBox(LoadStringText(IDS_QV_CANCEL_CALCULATION), MB_YESNO | MB_ICONQUESTION);
        m_bAsking = false;
        if (answer != IDYES)
            return;
    }
    // CDialog's own OnCancel is left out on purpose: it ends a modal dialog and would only hide a
    // modeless one, leaving its window alive.
    RequestCancel();
    DestroyWindow();
}
