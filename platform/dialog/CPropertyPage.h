// A page of a property sheet: a child dialog from a template, made when its
// tab is first shown. It shows its members when it becomes active (after
// the first time) and takes them back when it is left; a page that changed
// something enables the sheet's Apply button.
#pragma once

#include "platform/dialog/CDialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    void SetModified(BOOL bChanged = TRUE);
    BOOL IsModified() const { return m_bModified; }
    // The text of its tab: the caption id's string, else the template's caption.
    CString GetCaption() const;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    void OnCancel() override;

    // Makes the page's window in the sheet.
    BOOL CreatePage(CWnd* pSheetWnd);

    CPropertySheet* m_pSheet = nullptr;
    CString m_strCaption;

protected:
    BOOL m_bFirstSetActive = TRUE;
    BOOL m_bModified = FALSE;
};
