// The window of the corner editor of an arbitrary beam section: its draw
// view with rulers and a status bar that shows the cursor's z and y (whole
// millimetres), and the two modes: edit (2016: select, move, delete and
// open corners) and new point (2100: each click inserts a corner after the
// selected one).
#pragma once

#include "framework/ui/CCoorEditFrame.h"

class CBVBjeTGB1GrafView;

// The commands of the two modes.
constexpr UINT ID_QB_EDIT_MODE = 2016;
constexpr UINT ID_QB_NEW_POINT_MODE = 2100;

class CBVBjeTGB1GrafFrame : public CCoorEditFrame {
    DECLARE_DYNCREATE(CBVBjeTGB1GrafFrame)
public:
    CBVBjeTGB1GrafFrame() = default;

    CBVBjeTGB1GrafView* GetCornerView() const;
    CCoorFigure* GetEditedFigure() const override;
    // 0 until the window is made or first activated, 1 edit, 2 new point.
    int GetMode() const { return GetToolMode(); }

    // Made as a child of the window (the document window's graphic pane).
    BOOL CreateInPane(CDocument* document, CWnd* parent) override;
    // The view centres its drawing after the frame's activation.
    void ActivateFrame(int nCmdShow = -1) override;
    // The view became active or inactive: the first activation starts the
    // edit mode.
    void OnViewActivated(bool active);

    void OnEditMode();
    // The insert tool; with several corners selected the selection is
    // cleared, so that a single selected corner stays the insertion point.
    void OnInsertPointMode();

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnUpdateEditMode(CCmdUI* pCmdUI);
    void OnUpdateInsertPointMode(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
