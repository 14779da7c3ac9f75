// "Beregningsmodell", the model dialog of File New: the statics beam, the
// concrete beam or the concrete slab as one group of radio buttons, and
// "Innhold", the content text of the new document, which a click on a
// model fills with the model's name. OK hands both to the application.
#pragma once

#include "framework/ui/CQvDialog.h"

class CModelDlg : public CQvDialog {
    DECLARE_DYNAMIC(CModelDlg)
public:
    explicit CModelDlg(CWnd* parent = nullptr);

    // 0, 1 or 2; -1 when none is preset.
    void SetModelKind(int kind) { m_nModelKind = kind >= 0 && kind <= 2 ? kind : -1; }
    int GetModelKind() const { return m_nModelKind; }
    const CString& GetContent() const { return m_strContent; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnModelButton(UINT id);

    int m_nModelKind = -1;
    CString m_names[3];
    CString m_strContent;

    DECLARE_MESSAGE_MAP()
};
