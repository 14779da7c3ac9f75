/*
 * Carries five settings values through the dialog: they are loaded into the members before the
 * base initialisation, exchanged with the edits, and written back by the destructor once OnOK has
 * set the confirmed flag.
 */
#include "framework/ui/CFirmaDataDialog.h"

#include "framework/model/CVkaloIniFile.h"
#include "framework/ui/UiResources.h"
#include "platform/dialog/CDataExchange.h"

IMPLEMENT_DYNCREATE(CFirmaDataDialog, CQvDialog)

CFirmaDataDialog::CFirmaDataDialog(CWnd* pParentWnd) : CQvDialog(IDD_QV_COMPANY_DATA, pParentWnd) {}

CFirmaDataDialog::~CFirmaDataDialog()
{
    // The settings still hold the old values when DoModal returns; they change when the dialog
    // object is destroyed.
    if (!m_bConfirmed)
        return;
    CVkaloIniFile settings;
    settings.SetUserName(m_strName);
    settings.SetAddress1(m_strAddress);
    settings.SetPostalPlace(m_strPostalPlace);
    settings.SetPhone(m_strPhone);
    settings.SetFax(m_strFax);
}

void CFirmaDataDialog::DoDataExchange(CDataExchange* pDX)
{
    CQvDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_QV_COMPANY_NAME, m_strName);
    DDX_Text(pDX, IDC_QV_COMPANY_ADDRESS, m_strAddress);
    DDX_Text(pDX, IDC_QV_COMPANY_PLACE, m_strPostalPlace);
    DDX_Text(pDX, IDC_QV_COMPANY_PHONE, m_strPhone);
    DDX_Text(pDX, IDC_QV_COMPANY_FAX, m_strFax);
}

BOOL CFirmaDataDialog::OnInitDialog()
{
    const CVkaloIniFile settings;
    // Filled before the base call, whose first data exchange copies the members into the edits.
    m_strName = settings.GetUserName();
    m_strAddress = settings.GetAddress1();
    m_strPostalPlace = settings.GetPostalPlace();
    m_strPhone = settings.GetPhone();
    m_strFax = settings.GetFax();
    return CQvDialog::OnInitDialog();
}

void CFirmaDataDialog::OnOK()
{
    m_bConfirmed = TRUE;
    CQvDialog::OnOK();
}
