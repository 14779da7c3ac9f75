// The standard mouse tool of a draw view: a click selects a piece (with Ctrl
// it adds to the selection), dragging a selected piece moves the selection,
// dragging a handle of the one selected piece resizes it, dragging on
// empty space draws a rubber band that selects what it meets, Tab and
// Shift+Tab walk through the pieces, a double click opens the properties
// and Shift+double click deselects the piece.
#pragma once

#include "framework/ui/CQvDrawTool.h"

class CDC;
class CQvFigure;

class CSelectDrawTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CSelectDrawTool)
public:
    // What a press followed by a move does.
    enum Mode { kNone = 0, kRubberBand = 1, kMove = 2, kHandle = 3 };

    CSelectDrawTool() = default;

    void OnButtonDown(UINT flags, CPoint point) override;
    void OnButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnKeyDown(UINT virtualKey, UINT repeat, UINT flags) override;
    BOOL SetCursor(CPoint point) override;

    // Normalises the rectangle and draws it as a focus rectangle (drawn
    // twice, it is gone).
    static void DrawRubberBand(CDC* dc, CRect& rect);

    int GetMode() const { return m_nMode; }
    int GetHandle() const { return m_nHandle; }

protected:
    // The first move after a press decides the mode.
    void StartDrag();
    void DrawBand(CPoint to);

    int m_nMode = kNone;
    int m_nHandle = -1;
    BOOL m_bPressPending = FALSE;
    CSize m_handleOffset{0, 0};
    CQvFigure* m_pWorkingFigure = nullptr;
};
