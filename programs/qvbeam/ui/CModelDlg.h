// "Beregningsmodell", the model dialog of File New: the statics beam, the
// concrete beam or the concrete slab as one group of radio buttons, and
// "Innhold", the content text of the new document, which a click on a
// model fills with the model's name. OK hands both to the application.
#pragma once

#include "framework/ui/CQvDialog.h"

class CBjelkeApp;

class CModelDlg : public CQvDialog {
    DECLARE_DYNAMIC(CModelDlg)
public:
    explicit CModelDlg(CWnd* parent = nullptr);

    // 0, 1 or 2; -1 when none is preset.
    void SetModelKind(int kind) { m_nModelKind = kind >= 0 && kind <= 2 ? kind : -1; }
    int GetModelKind() const { return m_nModelKind; }
    const CString& GetContent() const { return m_strContent; }

    // File New's question: the dialog over the application's main window,
    // preset with its remembered kind; OK makes the chosen kind (none
    // checked: the statics) with its name the application's next, Cancel
    // changes nothing. Whether OK was chosen.
    static BOOL ChooseModel(CBjelkeApp& app);
    // The names of the beam's model kinds 1 to 3 ("Dimensjonering av
    // rarizevideza" ...); FALSE for any other kind.
    static BOOL GetBeamModelName(int kind, CString& name);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnModelButton(UINT id);

    int m_nModelKind = -1;
    CString m_names[3];
    CString m_strContent;

    DECLARE_MESSAGE_MAP()
};
