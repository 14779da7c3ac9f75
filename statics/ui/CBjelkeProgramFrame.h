// The main window of a beam program: the statics main frame with the
// program's main tool bar and its tool bar of the graphic windows, a status
// bar of four panes and the help pane "Hjelpeinfo" docked at the right; the
// bars come back as the user left them ("MainToolBar"). The program names
// its bars' ids, resources, titles and styles. A step that fails makes the
// creation fail. The print button and "Skriv ut" print the active document,
// the preview shows it page by page; both need a document.
#pragma once

#include "statics/ui/CBjelkeMainFrame.h"

class CBjelkeProgramFrame : public CBjelkeMainFrame {
    DECLARE_DYNAMIC(CBjelkeProgramFrame)
public:
    // What is the program's own in the frame.
    struct Bars {
        UINT mainToolBarId;
        UINT mainToolBarResource;
        UINT mainToolBarTitle;
        UINT graphicsToolBarId;
        UINT graphicsToolBarResource;
        UINT graphicsToolBarTitle;
        DWORD toolBarStyle;
        UINT statusBarId;
        DWORD statusBarStyle;
        UINT helpPaneId;
        int helpPaneWidth; // 0: the pane's own width
    };

    explicit CBjelkeProgramFrame(const Bars& bars) : m_bars(bars) {}

    CToolBar& GetGraphicsToolBar() { return m_wndGraphicsToolBar; }

protected:
    // The steps of the creation, in this order; -1 when one fails.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Makes a tool bar of the resource's slots, titled, dockable on every
    // side and docked at the top.
    virtual BOOL CreateToolBar(CToolBar& bar, UINT id, UINT resource, UINT titleId);
    virtual BOOL CreateStatusPanes();
    // The help pane, docked at the right.
    virtual BOOL CreateHelpPane();
    // The active statics document.
    CDocument* GetDocumentToPrint() override;

    CToolBar m_wndGraphicsToolBar;

private:
    Bars m_bars;

    DECLARE_MESSAGE_MAP()
};
