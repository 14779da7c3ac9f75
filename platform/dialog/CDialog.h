// A dialog made from a template: its controls are created at their places
// in dialog units, OnInitDialog fills them (usually through
// DoDataExchange), and OK takes their values back (UpdateData) before the
// dialog ends. The dialog keys work as users know them: Tab and Shift+Tab
// between controls, arrows within a group, Enter for the default button,
// Escape for Cancel (also when Cancel is hidden or missing).
#pragma once

#include "platform/window/CWnd.h"
#include "platform/dialog/DialogTemplate.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // A modeless dialog: made, shown (when its template says WS_VISIBLE) and
    // answered at once.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const DialogTemplate* pTemplate, CWnd* pParentWnd = nullptr);
    // A modal dialog: its owner takes no input until EndDialog; answers the
    // result given to EndDialog, or -1 when the dialog could not be made.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);
    BOOL IsModal() const { return m_bModal; }

    virtual BOOL OnInitDialog();
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    // Dialog units to pixels in this dialog's font.
    void MapDialogRect(LPRECT lpRect) const;
    // The dialog keys of a key message for this dialog or its controls;
    // answers whether the dialog took it.
    BOOL IsDialogMessage(LPMSG lpMsg);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    UINT m_nIDTemplate = 0;
    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    virtual void OnOK();
    virtual void OnCancel();
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDefID(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetDefID(WPARAM wParam, LPARAM lParam);
    LRESULT OnNextDlgCtl(WPARAM wParam, LPARAM lParam);
    void OnClose();

    // Makes the dialog's window and its controls from the template.
    BOOL CreateFromTemplate(const DialogTemplate* pTemplate, CWnd* pParentWnd, bool modal);
    // Whether the window's top-left corner is still at that point (its
    // initialisation did not move it).
    bool StillAt(CPoint topLeft) const;

    CSize m_baseUnits{6, 13};
    UINT m_nDefID = IDOK;
    bool m_bModal = false;
    bool m_bEndRequested = false;
    int m_nModalResult = -1;
    void* m_pModalLoop = nullptr;

    DECLARE_MESSAGE_MAP()
};

// Dialog units of a window's font to pixels.
BOOL MapDialogRect(HWND hDlg, LPRECT lpRect);
// The dialog base units (average character width and height) of a font.
CSize DialogBaseUnits(LPCTSTR fontName, int pointSize);
// Sets the focus to a control; an edit gets all its text selected.
void GotoDialogControl(HWND control);
// Makes the controls of a template in a window, at their places in the
// dialog units given; the default push button's id goes to *defaultId.
void CreateDialogControls(CWnd* host, const DialogTemplate* pTemplate, CSize baseUnits, UINT* defaultId);
// The dialog keys (Tab, arrows in groups, Enter, Escape, Alt and a
// mnemonic) of a key message for a window holding controls.
BOOL HandleDialogKey(CWnd* dialog, LPMSG lpMsg);
