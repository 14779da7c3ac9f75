// The dialog base of every framework dialog. It owns the form data, which
// wraps the dialog's controls when the dialog is initialised and carries
// the framework messages between them and the dialog; it centres the
// dialog over its owner, answers the controls' tool-tip requests with the
// string of their id, shows the status text of the focused control, and
// passes the focus to the help pane through its drawing description.
#pragma once

#include "framework/ui/CQvFormData.h"
#include "platform/dialog/CDialog.h"

class CDataExchange;
class CQvRecord;
class CTegneInfo;
class CVrkDocument;

class CQvDialog : public CDialog {
    DECLARE_DYNAMIC(CQvDialog)
public:
    CQvDialog();
    explicit CQvDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // The grid option passes to every grid of the dialog (form flag 0x08).
    CQvDialog(UINT nIDTemplate, BOOL gridOption, CWnd* pParentWnd);
    // Deletes the drawing description.
    ~CQvDialog() override;

    CQvFormData& GetFormData() { return m_formData; }
    // The root record of the owning document; null without one.
    CQvRecord* GetRootRecord() const;
    CVrkDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CVrkDocument* document) { m_pDocument = document; }
    CTegneInfo* GetDrawingInfo() const { return m_pDrawingInfo; }
    // The dialog owns the description from now on.
    void SetDrawingInfo(CTegneInfo* info);
    int GetDrawingTitleId() const { return m_nDrawingTitleId; }
    void SetDrawingTitleId(int id) { m_nDrawingTitleId = id; }

    // Binds the controls, centres the dialog, turns on the tool tips and
    // shows the drawing description; answers 1.
    BOOL OnInitDialog() override;
    // An event of a grid control goes to that grid first.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // The status-line text of a status kind: 0 the text lParam points to,
    // 1 to 7 the prompts of the standard buttons, any other kind the string
    // of that id; a string that is not there shows the idle prompt.
    static void ShowStatusMessage(WPARAM kind, LPARAM lParam);

protected:
    // The form's answers to its bound controls (CQvFormData) after the
    // message maps.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The focused window's id when this dialog owns it (else the id given).
    int FocusedControlId(int otherwise) const;

    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDestroy();
    BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    LRESULT OnSubclassControl(WPARAM wParam, LPARAM lParam);
    LRESULT OnControlFocus(WPARAM wParam, LPARAM lParam);

    CQvFormData m_formData;
    CVrkDocument* m_pDocument = nullptr; // not owned
    int m_nDrawingTitleId = 0;
    CTegneInfo* m_pDrawingInfo = nullptr; // owned

    DECLARE_MESSAGE_MAP()
};

// Centres the dialog over its owner, else its parent, else the main window,
// else the desktop.
void CenterDialogOnOwner(CWnd* dialog);

// Data exchange of a framework edit holding a whole number or a real: the
// value formatted into the edit, or the text parsed and checked against the
// edit's limits (a bad text fails the exchange on that edit). Nothing for a
// control that is no framework edit.
void DDX_QvEditInt(CDataExchange* pDX, int nIDC, int& value);
void DDX_QvEditFloat(CDataExchange* pDX, int nIDC, float& value);
