// The window of the corner editor of an arbitrary beam section: its draw
// view with rulers and a status bar that shows the cursor's coordinates
// (z and y, whole millimetres), and the two tools: move or delete marked
// corners (2064) and place new corners (2065).
#pragma once

#include "framework/ui/CCoorEditFrame.h"

class CBVBjeTGB1GrafView;

// The tool commands of the corner editor.
constexpr UINT ID_QS_EDIT_CORNERS = 2064;
constexpr UINT ID_QS_NEW_CORNERS = 2065;
// The status panes: "Z-koord:", its value, "Y-koord:", its value.
constexpr UINT ID_QS_Z_LABEL = ID_QV_COOR_X_LABEL;
constexpr UINT ID_QS_Z_VALUE = ID_QV_COOR_X_VALUE;
constexpr UINT ID_QS_Y_LABEL = ID_QV_COOR_Y_LABEL;
constexpr UINT ID_QS_Y_VALUE = ID_QV_COOR_Y_VALUE;

class CBVBjeTGB1GrafFrame : public CCoorEditFrame {
    DECLARE_DYNCREATE(CBVBjeTGB1GrafFrame)
public:
    CBVBjeTGB1GrafFrame() = default;

    CBVBjeTGB1GrafView* GetCornerView() const;
    CCoorFigure* GetEditedFigure() const override;
    // The view's activation hook after the frame's.
    void ActivateFrame(int nCmdShow = -1) override;

    void OnEditCorners();
    void OnNewCorners();

protected:
    // The editor's view in the client area.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnUpdateEditCorners(CCmdUI* pCmdUI);
    void OnUpdateNewCorners(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
