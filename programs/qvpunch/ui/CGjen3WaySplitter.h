// The workspace window of a punching document: the project tree on the
// left and the record panes on the right. Its window commands show a part
// of the model by selecting its tree item, each enabled while the part
// exists (the oblique shear reinforcement only once a calculation found an
// oblique failure line); the graphic window's edit modes go to the graphic
// window embedded in the lower pane, and are disabled without one.
#pragma once

#include "framework/ui/C3WaySplitterFrame.h"

class CGjenGrafiskFrame;
class CQvDataSource;
class CQvGjennomKjor;

class CGjen3WaySplitter : public C3WaySplitterFrame {
    DECLARE_DYNCREATE(CGjen3WaySplitter)
public:
    CGjen3WaySplitter() = default;

    // The tree document's run record; null without one.
    CQvGjennomKjor* GetRun() const;
    // The embedded frame when it is the graphic window; null otherwise.
    CGjenGrafiskFrame* GetGraphicFrame() const;
    // The record panes at first: the geometry's table and the result graph.
    CRuntimeClass* GetUpperPaneClass() override;
    CRuntimeClass* GetLowerPaneClass() override;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // The data source a window command shows; null for another command or
    // without a document.
    CQvDataSource* SourceOf(UINT command) const;

protected:
    BOOL OnWindowCommand(UINT nID);
    void OnUpdateWindowCommand(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};

// The child frame of the program's table windows; it adds nothing to the
// framework's child frame.
class CGjennomAlfaFrame : public CQvMDIChildWnd {
    DECLARE_DYNCREATE(CGjennomAlfaFrame)
public:
    CGjennomAlfaFrame() = default;
};
