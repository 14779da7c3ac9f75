// The graphic window of the punching geometry: a draw frame with a status
// bar of the cursor's plan coordinates ("X-koord:", "Z-koord:"), both
// rulers, and seven edit modes, each installing its tool in the view:
// select and move (2032), plate edges parallel to the Z axis (2033) and to
// the X axis (2034), a rectangular (2035) or circular (2036) load area, and
// rectangular (2037) or circular (2038) openings. It opens as a window of
// its own through the graphic template, or in the lower pane of the
// workspace.
#pragma once

#include "framework/ui/CDrawMDIChildWnd.h"

class CGjenGrafiskView;

// The draw frame of the program; it adds nothing to its base.
class CGjennomGraphicsFrame : public CDrawMDIChildWnd {
    DECLARE_DYNCREATE(CGjennomGraphicsFrame)
public:
    CGjennomGraphicsFrame() = default;
};

class CGjenGrafiskFrame : public CGjennomGraphicsFrame {
    DECLARE_DYNCREATE(CGjenGrafiskFrame)
public:
    CGjenGrafiskFrame() = default;

    // The edit mode, 1 to 7 (0 before the frame is made).
    int GetMode() const { return m_nMode; }
    // Installs the mode's tool in the view.
    void SetMode(int mode);
    CGjenGrafiskView* GetGrafiskView() const;

    // Makes itself a child window of the parent with a view of the
    // document.
    BOOL CreateInPane(CDocument* document, CWnd* parent) override;
    // After the rulers: the cursor's model x and z (z = minus the drawing
    // y) in the status panes, "%.0f" without a negative zero.
    void UpdateRulers(UINT flags, int x, int y) override;
    void ActivateFrame(int nCmdShow = -1) override;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnModeCommand(UINT nID);
    void OnUpdateModeCommand(CCmdUI* pCmdUI);
    void OnUpdateStatusPane(CCmdUI* pCmdUI);

    int m_nMode = 0;

    DECLARE_MESSAGE_MAP()
};
