// "Firmaopplysninger": the name, address, postal place, telephone and
// telefax of the user's firm, kept in the company-and-user settings. The
// values are written when the dialog goes after OK; Cancel writes nothing.
#pragma once

#include "framework/ui/CQvDialog.h"

class CFirmaDataDialog : public CQvDialog {
    DECLARE_DYNCREATE(CFirmaDataDialog)
public:
    explicit CFirmaDataDialog(CWnd* pParentWnd = nullptr);
    // Writes the five values (empty ones too) when the user pressed OK.
    ~CFirmaDataDialog() override;

    CString m_strName;
    CString m_strAddress;
    CString m_strPostalPlace;
    CString m_strPhone;
    CString m_strFax;
    BOOL m_bConfirmed = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
