// The main window of the concrete beam design program: the statics main
// frame with the tool bars "Kontinuerlig bjelke" (33 slots) and "Grafiske
// inndata" (24 slots, the tools of the graphic windows), a status bar of
// four panes and the help pane "Hjelpeinfo" docked at the right, 160 wide;
// the bars come back as the user left them ("MainToolBar"). A step that
// fails makes the creation fail.
#pragma once

#include "statics/ui/CBjelkeMainFrame.h"

class CMainFrame : public CBjelkeMainFrame {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame() = default;

    CToolBar& GetGraphicsToolBar() { return m_wndGraphicsToolBar; }
    // The flag is set when the frame deletes itself with its window (a
    // creation that failed half-way does so); none: null.
    void WatchDeletion(bool* deleted) { m_pDeleted = deleted; }
    void PostNcDestroy() override;

protected:
    // The steps of the creation, in this order; -1 when one fails.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Makes a tool bar of the resource's slots, titled, dockable on every
    // side and docked at the top.
    virtual BOOL CreateToolBar(CToolBar& bar, UINT id, UINT resource, UINT titleId);
    virtual BOOL CreateStatusPanes();
    virtual BOOL CreateHelpPane();
    // The print button and "Skriv ut" print the active document, the
    // preview shows it page by page; both need a document.
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    void OnUpdateFilePrintDirect(CCmdUI* pCmdUI);
    void OnUpdateFilePrintSetup(CCmdUI* pCmdUI);

    CToolBar m_wndGraphicsToolBar;
    bool* m_pDeleted = nullptr;

    DECLARE_MESSAGE_MAP()
};
