// The base of the mouse tools a draw view hands its input to. It keeps the
// press, release and last positions every tool reads (one set for the whole
// program), and turns Enter, Insert, Delete and a double click into the
// view's Properties, Insert and Delete commands, each carried out only when
// the view enables it at that moment.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CRect.h"
#include "platform/base/WinHandles.h"

class CQvDrawView;

// Commands of the draw views.
constexpr UINT ID_QV_DRAW_DELETE = 26016;     // "Sl&ett\tAlt+Del"
constexpr UINT ID_QV_DRAW_INSERT = 26017;     // "Se&tt inn\tAlt+Ins"
constexpr UINT ID_QV_DRAW_PROPERTIES = 26019; // Enter and double click

// The program's cursor of the tools.
constexpr UINT IDC_QV_DRAW_TOOL = 997;

class CQvDrawTool : public CObject {
    DECLARE_DYNAMIC(CQvDrawTool)
public:
    CQvDrawTool();
    ~CQvDrawTool() override = default;
    CQvDrawTool(const CQvDrawTool&) = delete;
    CQvDrawTool& operator=(const CQvDrawTool&) = delete;

    virtual void OnButtonDown(UINT flags, CPoint point);
    virtual void OnHook(UINT flags, CPoint point)
    {
        (void)flags;
        (void)point;
    }
    virtual void OnButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnKeyDown(UINT virtualKey, UINT repeat, UINT flags);
    virtual void OnIdleHook() {}
    // Sets the cursor for the point; false leaves it to the view.
    virtual BOOL SetCursor(CPoint point);

    CQvDrawView* GetView() const { return m_pView; }
    void SetView(CQvDrawView* view) { m_pView = view; }

    // The keyboard now: no Ctrl, Shift or Alt held; Shift alone.
    static BOOL IsPlainKey();
    static BOOL IsShiftOnly();

    static UINT GetPressFlags() { return s_pressFlags; }
    static CPoint GetPressPoint() { return s_pressPoint; }
    static CPoint GetReleasePoint() { return s_releasePoint; }
    static CPoint GetLastPoint() { return s_lastPoint; }
    static HCURSOR GetToolCursor() { return s_cursor; }

protected:
    // Sends the view a command as a menu would.
    BOOL SendCommand(UINT id) const;

    CQvDrawView* m_pView = nullptr;

    static UINT s_pressFlags;
    static CPoint s_pressPoint;
    static CPoint s_releasePoint;
    static CPoint s_lastPoint;
    static HCURSOR s_cursor;
};

// One left-button press on its way from the view's button handler to its
// posted handler.
class CQvMouseData : public CObject {
    DECLARE_DYNAMIC(CQvMouseData)
public:
    CQvMouseData(UINT flags, int x, int y) : m_nFlags(flags), m_x(x), m_y(y) {}

    UINT m_nFlags;
    int m_x;
    int m_y;
};
