// The document window of rozezud: its client area is split into the input
// pages and the plot side by side above, and the report tables below. It
// routes the Plot and Tabell commands to the panes that carry them, decides
// which pane the print commands print, and keeps its placement in the
// profile (one placement for every document window).
#pragma once

#include "platform/base/WinHandles.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/CSplitterWnd.h"

class CInputView;
class CPlotView;
class CTableView;

class CInputFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CInputFrame)
public:
    CInputFrame() = default;

    // The panes; null when missing.
    CInputView* GetInputPane() const;
    CPlotView* GetPlotPane() const;
    CTableView* GetTablePane() const;
    CSplitterWnd& GetOuterSplitter() { return m_wndSplitter; }
    CSplitterWnd& GetTopSplitter() { return m_wndTopSplitter; }

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // The print command as it reaches the frame (the input or the plot pane
    // active): the plot after its preview was asked for, else the report.
    void OnFilePrint();
    void OnFilePrintPreview();
    bool IsPlotPrintPending() const { return m_bPlotPrintPending != FALSE; }

protected:
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);

    BOOL OnPlotMode(UINT nID);
    void OnUpdatePlotMode(CCmdUI* pCmdUI);
    BOOL OnPlotTool(UINT nID);
    void OnUpdatePlotTool(CCmdUI* pCmdUI);
    void OnPlotShowAll();
    void OnUpdatePlotShowAll(CCmdUI* pCmdUI);
    void OnPlotPrint();
    void OnPlotPreview();
    BOOL OnTableMode(UINT nID);
    void OnUpdateTableMode(CCmdUI* pCmdUI);

    CSplitterWnd m_wndSplitter;
    CSplitterWnd m_wndTopSplitter;
    BOOL m_bPlacementPending = FALSE;
    WINDOWPLACEMENT m_placement{};
    BOOL m_bPlotPrintPending = FALSE;
    BOOL m_bRowsShared = FALSE; // the window is too low for the full upper row: the rows share its height

    DECLARE_MESSAGE_MAP()
};
