// A view made from a dialog template: its controls are laid out as in a
// dialog, it scrolls when its window is smaller than the form, and it takes
// the dialog keys (after the frame's accelerators). OnInitialUpdate shows
// the members in the controls (UpdateData(FALSE)).
#pragma once

#include "platform/window/CScrollView.h"

class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT nIDTemplate);

    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnDraw(CDC* pDC) override;
    void MapDialogRect(LPRECT lpRect) const;

    UINT m_nIDTemplate;
    UINT m_nIDHelp;

protected:
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    CSize m_baseUnits{6, 13};
    HWND m_hWndFocus = nullptr; // the control that had the focus last

    DECLARE_MESSAGE_MAP()
};
