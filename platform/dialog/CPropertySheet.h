// A property sheet: tabs in one row above the pages, and (for a sheet of
// its own window) OK, Avbryt and Bruk. Pages are made when their tab is
// first shown; leaving a page asks it first (OnKillActive), OK applies
// every page made, Avbryt resets them. A sheet can also be a child window
// of a view, without buttons, its pages following its size.
#pragma once

#include "platform/window/CWnd.h"

#include <vector>

class CPropertyPage;

constexpr UINT AFX_IDC_TAB_CONTROL = 0x3020;
constexpr UINT ID_APPLY_NOW = 0x3021;
constexpr int PSBTN_OK = 1;
constexpr int PSBTN_CANCEL = 2;
constexpr int PSBTN_APPLYNOW = 3;
constexpr DWORD PSH_NOAPPLYNOW = 0x00000080;

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_nActive; }
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }
    CWnd* GetTabControl() const;
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    // FALSE keeps the tabs in one row (they always are).
    void EnableStackedTabs(BOOL bStacked) { m_bStacked = bStacked; }

    virtual INT_PTR DoModal();
    // A modeless sheet; with WS_CHILD in dwStyle a child of the parent.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1), DWORD dwExStyle = 0);
    virtual BOOL OnInitDialog();
    void EndDialog(int nEndID);
    BOOL PressButton(int nButton);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    DWORD m_psh_dwFlags = 0; // PSH_ flags
    CWnd* m_pParentWnd = nullptr;

protected:
    void OnOK();
    void OnCancel();
    void OnApplyNow();
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnTabChanging(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTabChanged(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnPageChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTabControl(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDefID(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCurSel(WPARAM wParam, LPARAM lParam);

    BOOL CreateSheetWindow(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle, bool modal);
    void LayOut();
    CRect PageArea() const;
    BOOL ActivatePage(int nPage);
    BOOL ApplyAll();

    std::vector<CPropertyPage*> m_pages;
    CString m_strCaption;
    int m_nActive = 0;
    UINT m_nStartPage = 0;
    bool m_bChild = false;
    bool m_bModal = false;
    bool m_bEndRequested = false;
    int m_nResult = IDCANCEL;
    void* m_pModalLoop = nullptr;
    BOOL m_bStacked = TRUE;
    HWND m_hTab = nullptr;
    CSize m_pageSize;
    CSize m_baseUnits{6, 13};

    DECLARE_MESSAGE_MAP()
};
