// The model dialog of File New: the three models as one group of radio
// buttons and "Innhold", the title of the new document, which a click on a
// model fills with the model's title. OK hands both to the application.
#pragma once

#include "framework/ui/CQvDialog.h"

class CModelDlg : public CQvDialog {
    DECLARE_DYNAMIC(CModelDlg)
public:
    // Starts with the application's model of the next new document (-1
    // counts as the wall).
    explicit CModelDlg(CWnd* parent = nullptr);

    // 1 and 2 stay, anything else is the wall (0).
    void SetModel(int model);
    int GetModel() const { return m_model; }
    const CString& GetTitle() const { return m_title; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnModelButton(UINT id);

    int m_model = 0;
    CString m_titles[3];
    CString m_title;

    DECLARE_MESSAGE_MAP()
};
