// The help pane of the main window: a docking bar of three rows that shows
// the drawing description of the dialog or form view the user works in: a
// sketch with the focused field's element highlighted, the field's help
// text and the title text. The rows keep their proportions when the bar is
// resized, and their heights are kept in the user's settings.
#pragma once

#include "framework/ui/CViewExSplitWnd.h"
#include "framework/ui/IQvHelpPane.h"
#include "platform/window/CControlBar.h"

class CHelpDockingWnd : public CControlBar, public IQvHelpPane {
    DECLARE_DYNCREATE(CHelpDockingWnd)
public:
    CHelpDockingWnd() = default;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    // IQvHelpPane.
    void ShowDrawingInfo(CTegneInfo* info, UINT templateId, int titleId, int focusedId, int helpId) override;
    void ForgetDrawingInfo(CTegneInfo* info) override { ForgetDescription(info); }
    void Refresh() override;

    CTegneInfo* GetDescription() const { return m_pDescription; }
    UINT GetTemplateId() const { return m_nTemplateId; }
    void ForgetDescription(CTegneInfo* info);
    // Once: the saved row heights ("Deling" of section Oppsett1), then the
    // bar is redrawn.
    void RestoreRowHeights();
    // The width the pane takes docked at a side (a program may give its
    // own before the pane is docked).
    void SetBarWidth(int width) { m_nBarWidth = width; }
    int GetBarWidth() const { return m_nBarWidth; }
    CViewExSplitWnd& GetSplitter() { return m_wndSplitter; }
    CWnd* GetRowView(int row) { return m_wndSplitter.GetSafeHwnd() ? m_wndSplitter.GetPane(row, 0) : nullptr; }

    // The three row heights for a new total, in the proportions of the
    // current ones (200 : 20 : 80 when they are all 0), at least 10 each.
    static void ProportionalHeights(const int current[3], int total, int heights[3]);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void RepaintRow(int row);

    CViewExSplitWnd m_wndSplitter;
    CTegneInfo* m_pDescription = nullptr; // not owned
    UINT m_nTemplateId = 0;
    int m_nBarWidth = 260; // docked at a side
    BOOL m_bRestorePending = TRUE;

    DECLARE_MESSAGE_MAP()
};
