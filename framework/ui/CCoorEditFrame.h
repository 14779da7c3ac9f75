// The window of a coordinate editor: a draw view with rulers and a status
// bar whose panes show the cursor's model coordinates (a label and a value
// each, whole units, never "-0"), and two tools: the select tool (mode 1)
// and the coordinate tool that places new points (mode 2). A program's
// editor names the view class, the point figure and the commands of the
// two modes.
#pragma once

#include "framework/ui/CDrawMDIChildWnd.h"

class CCoorFigure;
class CQvDrawTool;

// The status panes: the label and value of the first coordinate, then of
// the second.
constexpr UINT ID_QV_COOR_X_LABEL = 5040;
constexpr UINT ID_QV_COOR_X_VALUE = 5041;
constexpr UINT ID_QV_COOR_Y_LABEL = 5042;
constexpr UINT ID_QV_COOR_Y_VALUE = 5043;

class CCoorEditFrame : public CDrawMDIChildWnd {
    DECLARE_DYNAMIC(CCoorEditFrame)
public:
    // 0 before a tool was chosen, 1 the select tool, 2 the coordinate tool.
    int GetToolMode() const { return m_nToolMode; }
    // The figure of the edited points; none in the base.
    virtual CCoorFigure* GetEditedFigure() const { return nullptr; }

    // The cursor's coordinates in the status bar, after the rulers.
    void UpdateRulers(UINT flags, int x, int y) override;

protected:
    CCoorEditFrame() = default;

    // The status bar with the four panes (the labels without border, the
    // values empty in the width of their indicators' text) and both
    // rulers; false when one of them could not be made.
    BOOL CreateCoordinateBars();
    // The tool of the mode becomes the view's (owned by it).
    void SetSelectMode(CQvDrawTool* tool);
    void SetInsertMode(CQvDrawTool* tool);
    // A mode's button: enabled as asked, checked while its mode is on.
    void UpdateModeButton(CCmdUI* pCmdUI, int mode, BOOL enabled);
    void OnUpdatePane(CCmdUI* pCmdUI);

    int m_nToolMode = 0;

    DECLARE_MESSAGE_MAP()

private:
    void SetMode(CQvDrawTool* tool, int mode);
};
