// The project dialog ("Prosjektopplysninger"): the project and done-by texts
// of the report headings, written into the document data at every
// keystroke; closing it in any way keeps what was typed.
#pragma once

#include "platform/dialog/CDialog.h"

class CDiskDoc;

class CProjDlg : public CDialog {
public:
    CProjDlg(CDiskDoc* pDiskDoc, CWnd* pParent = nullptr);

    CString m_strDoneBy;
    CString m_strProject;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeDoneBy();
    void OnChangeProject();

    CDiskDoc* m_pDiskDoc;

    DECLARE_MESSAGE_MAP()
};

// The longest texts the dialog takes.
constexpr int kDoneByLength = 30;
constexpr int kProjectLength = 40;
