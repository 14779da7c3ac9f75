/*
 * Fills the About box when the dialog is initialised: the caption is completed with the program's
 * title, and the other fields come from string resources and the application class.
 */
#include "framework/ui/CAboutDialog.h"

#include "framework/app/CQvWinApp.h"
#include "framework/ui/UiResources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNCREATE(CAboutDialog, CQvDialog)

namespace {

// The caption format and the texts are cut as the dialog's buffers do.
constexpr int kCaptionFormatLength = 49;
constexpr int kTextLength = 99;

} // namespace

CAboutDialog::CAboutDialog(CWnd* pParentWnd) : CQvDialog(IDD_QV_ABOUT, pParentWnd) {}

BOOL CAboutDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    CString format;
    GetWindowText(format);
    CString caption;
    // The dialog's own caption serves as the format, so it must keep its single %s for the title:
    // "Om %s" becomes "Om " followed by the title, and the result is then cut to 99 characters.
    caption.Format(format.Left(kCaptionFormatLength), static_cast<LPCTSTR>(LoadStringText(AFX_IDS_APP_TITLE)));
    SetWindowText(caption.Left(kTextLength));

    SetDlgItemText(IDC_QV_ABOUT_PRODUCT, LoadStringText(IDS_QV_ABOUT_PRODUCT));
    SetDlgItemText(IDC_QV_ABOUT_PROGRAM, LoadStringText(IDS_QV_ABOUT_PROGRAM));
    SetDlgItemText(IDC_QV_ABOUT_PURPOSE, LoadStringText(IDS_QV_ABOUT_PURPOSE));
    const CQvWinApp* app = QvGetApp();
    CString module;
    // Without an application object the module number is shown as 0.
    module.Format(LoadStringText(IDS_QV_ABOUT_MODULE), app ? app->GetModuleId() : 0);
    SetDlgItemText(IDC_QV_ABOUT_MODULE, module.Left(kTextLength));
    SetDlgItemText(IDC_QV_ABOUT_LANGUAGE, CQvWinApp::GetLanguageName());
    SetDlgItemText(IDC_QV_ABOUT_NORM, CQvWinApp::GetNormName());
    return TRUE;
}
