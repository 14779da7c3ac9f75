// The frame of every graphic window: one draw view with up to five bars
// around it (a tool field, a tool bar, a status bar and two rulers). The
// frame owns the bars, shows and hides them on command, keeps the rulers'
// markers in step with the mouse, and removes the crosshair and the markers
// when the mouse leaves the view or the window was repainted. Program frames
// create the bars they want in their creation handler.
#pragma once

#include "platform/window/CFrameWnd.h"

class CControlBar;
class CDocument;
class CHorzRuler;
class CQvDrawView;
class CQvStatusBar;
class CVertRuler;

// Commands of the graphic frames (tool bar buttons only).
constexpr UINT ID_QV_TOGGLE_TOOL_FIELD = 26064;
constexpr UINT ID_QV_TOGGLE_TOOL_BAR = 26065;
constexpr UINT ID_QV_TOGGLE_STATUS_BAR = 26066;
constexpr UINT ID_QV_TOGGLE_RULERS = 26067;

// The bars' ids and styles.
constexpr UINT ID_QV_DRAW_STATUS_BAR = 59645;
constexpr UINT ID_QV_HORZ_RULER = 59644;
constexpr UINT ID_QV_VERT_RULER = 59643;
constexpr DWORD QV_DRAW_STATUS_BAR_STYLE = 0x50008200;
constexpr DWORD QV_HORZ_RULER_STYLE = 0x2780;
constexpr DWORD QV_VERT_RULER_STYLE = 0x1980;

class CDrawMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CDrawMDIChildWnd)
public:
    CDrawMDIChildWnd() = default;
    // Deletes the bars that are still there.
    ~CDrawMDIChildWnd() override;

    // A program frame makes itself a child window of the parent, with its
    // view class and the document; FALSE in the base.
    virtual BOOL CreateInPane(CDocument* document, CWnd* parent);
    // The view was pressed, and the view's mouse moved (client pixels).
    virtual void OnViewButtonDown(UINT flags, int x, int y);
    virtual void OnViewHook(UINT flags, int x, int y);
    // Passes the mouse position to the rulers (x to the horizontal one, y
    // to the vertical one).
    virtual void UpdateRulers(UINT flags, int x, int y);
    virtual void RedrawHorzRuler(int value);
    virtual void RedrawVertRuler(int value);

    // Each makes a new bar of its class for null, creates its window and
    // keeps it; a bar whose window cannot be made is deleted. Answers
    // whether the frame has the bar now.
    BOOL CreateStatusBar(CQvStatusBar* bar = nullptr);
    BOOL CreateHorzRuler(CHorzRuler* ruler = nullptr);
    BOOL CreateVertRuler(CVertRuler* ruler = nullptr);
    // Program frames hand over the bars they made (owned from now on).
    void SetToolField(CControlBar* bar) { m_pToolField = bar; }
    void SetToolBar(CControlBar* bar) { m_pToolBar = bar; }

    void SetView(CQvDrawView* view) { m_pView = view; }
    CQvDrawView* GetView() const { return m_pView; }
    CControlBar* GetToolField() const { return m_pToolField; }
    CControlBar* GetToolBar() const { return m_pToolBar; }
    CQvStatusBar* GetStatusBar() const { return m_pStatusBar; }
    CHorzRuler* GetHorzRuler() const { return m_pHorzRuler; }
    CVertRuler* GetVertRuler() const { return m_pVertRuler; }

    // Removes the crosshair and the rulers' markers (drawn again by
    // inverting), or forgets them after a repaint (nothing to remove).
    void EraseTrackingMarks();
    void ForgetTrackingMarks();

protected:
    void DeleteBars();
    // Shows a hidden bar or hides a shown one, then lays the frame out.
    void ToggleBar(CWnd* bar);

    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnDestroy();
    void OnToggleToolField();
    void OnUpdateToggleToolField(CCmdUI* pCmdUI);
    void OnToggleToolBar();
    void OnUpdateToggleToolBar(CCmdUI* pCmdUI);
    void OnToggleStatusBar();
    void OnUpdateToggleStatusBar(CCmdUI* pCmdUI);
    void OnToggleRulers();
    void OnUpdateToggleRulers(CCmdUI* pCmdUI);

    int m_nShowState = 0;
    CControlBar* m_pToolField = nullptr;
    CControlBar* m_pToolBar = nullptr;
    CQvStatusBar* m_pStatusBar = nullptr;
    CHorzRuler* m_pHorzRuler = nullptr;
    CVertRuler* m_pVertRuler = nullptr;
    CQvDrawView* m_pView = nullptr;
    CWnd* m_pCursorWnd = nullptr;

    DECLARE_MESSAGE_MAP()
};

// Hides a visible window or shows a hidden one; false for none.
BOOL ToggleWindowVisible(CWnd* window);
// "-0" becomes "0"; any other text stays.
void FixNegativeZero(CString& text);
