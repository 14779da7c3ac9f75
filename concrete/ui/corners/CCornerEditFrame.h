// The window of the corner editor of an arbitrary section: its draw view
// with rulers and a status bar that shows the cursor's z and y (whole
// millimetres), and the two modes: edit (select, move, delete and open
// corners) and new point (each click inserts a corner after the selected
// one). A program's editor names its view class and binds the commands of
// the two modes.
#pragma once

#include "framework/ui/CCoorEditFrame.h"

class CCornerEditView;

class CCornerEditFrame : public CCoorEditFrame {
    DECLARE_DYNAMIC(CCornerEditFrame)
public:
    CCornerEditView* GetCornerView() const;
    CCoorFigure* GetEditedFigure() const override;
    // 0 until the window is made or first activated, 1 edit, 2 new point.
    int GetMode() const { return GetToolMode(); }

    // Made as a child of the window (a document window's graphic pane).
    BOOL CreateInPane(CDocument* document, CWnd* parent) override;
    // The view places its corners after the frame's activation.
    void ActivateFrame(int nCmdShow = -1) override;
    // The view became active or inactive: the first activation starts the
    // edit mode.
    void OnViewActivated(bool active);

    void OnEditMode();
    // The insert tool; with several corners selected the selection is
    // cleared, so that a single selected corner stays the insertion point.
    void OnInsertPointMode();

protected:
    CCornerEditFrame() = default;

    // The run-time class of the program's editor view.
    virtual CRuntimeClass* GetCornerViewClass() const = 0;

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Edit always enabled; new point while the view shows a section's
    // corners.
    void OnUpdateEditMode(CCmdUI* pCmdUI);
    void OnUpdateInsertPointMode(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
