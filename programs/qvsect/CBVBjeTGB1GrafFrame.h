// The window of the corner editor of an arbitrary beam section: its draw
// view with rulers and a status bar that shows the cursor's coordinates
// (z and y, whole millimetres), and the two tools: move or delete marked
// corners (2064) and place new corners (2065).
#pragma once

#include "framework/ui/CDrawMDIChildWnd.h"

class CBVBjeTGB1GrafView;

// The tool commands of the corner editor.
constexpr UINT ID_QS_EDIT_CORNERS = 2064;
constexpr UINT ID_QS_NEW_CORNERS = 2065;
// The status panes: "Z-koord:", its value, "Y-koord:", its value.
constexpr UINT ID_QS_Z_LABEL = 5040;
constexpr UINT ID_QS_Z_VALUE = 5041;
constexpr UINT ID_QS_Y_LABEL = 5042;
constexpr UINT ID_QS_Y_VALUE = 5043;

class CBVBjeTGB1GrafFrame : public CDrawMDIChildWnd {
    DECLARE_DYNCREATE(CBVBjeTGB1GrafFrame)
public:
    CBVBjeTGB1GrafFrame() = default;

    CBVBjeTGB1GrafView* GetCornerView() const;
    // 1 while the select tool is on, 2 while the corner tool is.
    int GetToolMode() const { return m_nToolMode; }

    // The cursor's coordinates in the status bar, after the rulers.
    void UpdateRulers(UINT flags, int x, int y) override;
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
    void OnUpdatePane(CCmdUI* pCmdUI);

    int m_nToolMode = 0;

    DECLARE_MESSAGE_MAP()
};
