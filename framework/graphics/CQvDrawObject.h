// A piece of a figure: something the user points at, selects, drags by its
// body or by one of its eight handles, and whose properties he opens. Its
// place on the screen is what it drew there last (the surface's extents
// while it drew), so a hit test is one rectangle test. Program pieces draw
// themselves (OnDraw) and turn a move or a resize, given in model units,
// into changes of their record (OnMoved, OnResized).
#pragma once

#include "framework/model/CQvRect.h"
#include "framework/model/CQvSize.h"
#include "platform/base/CRect.h"
#include "platform/base/WinHandles.h"

class CDC;
class CQvDrawing;
class CQvFigure;
class CQvFigureObject;
class CQvRecord;
class CQvRecordDocument;
class IQvFigureView;

// Behaviour flags of a piece.
constexpr DWORD QV_PIECE_HANDLES = 0x00FF;     // bit n: handle n may be dragged
constexpr DWORD QV_PIECE_MOVE_LEFT = 0x0100;
constexpr DWORD QV_PIECE_MOVE_RIGHT = 0x0200;
constexpr DWORD QV_PIECE_MOVE_UP = 0x0400;     // negative client y
constexpr DWORD QV_PIECE_MOVE_DOWN = 0x0800;
constexpr DWORD QV_PIECE_MOVABLE = 0x0F00;
constexpr DWORD QV_PIECE_SELECTABLE = 0x1000;  // by Tab and by a dragged rectangle
constexpr DWORD QV_PIECE_LIVE = 0x2000;        // moves itself during a drag

// Snapping requests of the piece's value.
constexpr int QV_PIECE_SNAP_MOVE_X = 0x1;
constexpr int QV_PIECE_SNAP_RESIZE_X = 0x4;
constexpr int QV_PIECE_SNAP_RESIZE_Y = 0x8;

// The body: the whole client rectangle.
constexpr int QV_HANDLE_BODY = 8;

// The program's cursor of a piece's body.
constexpr UINT IDC_QV_PIECE_BODY = 999;

// The four values of the screen that the marks and the rulers size by.
struct CQvScreenSize {
    int widthMm = 0;
    int heightMm = 0;
    int widthPx = 0;
    int heightPx = 0;
};

class CQvDrawObject : public CObject {
    DECLARE_DYNAMIC(CQvDrawObject)
public:
    CQvDrawObject(DWORD flags = 0, int value = 0);
    // Leaves the selection of its figure.
    ~CQvDrawObject() override;
    CQvDrawObject(const CQvDrawObject&) = delete;
    CQvDrawObject& operator=(const CQvDrawObject&) = delete;

    // The size of a handle square in pixels, from the system settings
    // ([windows] oleinplaceborderwidth, default 5), read once.
    static int GetHandleSize();
    // The screen's size in millimetres and pixels, read once.
    static const CQvScreenSize& GetScreenSize();

    virtual CPoint GetHandlePoint(int handle) const;
    virtual HCURSOR GetHandleCursor(int handle) const;
    // Writes a float into the figure's layout at the row of the piece's
    // part, as the figure's own change; extra marks that further values of
    // the same change follow.
    virtual void SetFloatField(float value, int column, BOOL extra);
    // On a device surface of a view, the client rectangle becomes what
    // OnDraw drew; on the print file it stays.
    virtual void Draw(CQvDrawing* surface);
    virtual void OnDraw(CQvDrawing* surface);
    virtual void DrawTracker(CDC* dc);
    virtual void DrawFeedback(CDC* dc);
    // Takes the rectangle as feedback and draws it on the view at once
    // (drawn again, it is gone).
    virtual void ShowFeedback(const RECT& rect);
    // Moves the top-left corner to the client point.
    virtual void MoveTo(POINT point);
    virtual void ResizeTo(const RECT& rect);
    virtual void MoveBy(const CQvSize& modelSize);
    virtual void MoveByDevice(SIZE offset);
    virtual void OnMoved(const CQvSize& modelOffset);
    virtual void OnResized(const CQvSize& topLeftOffset, const CQvSize& bottomRightOffset);
    // With all, the first draggable handle (0 to 8) under the point; else
    // 8 for a point on the body. -1 for none.
    virtual int HitTestHandle(POINT point, BOOL all) const;
    virtual BOOL IntersectsRect(const RECT& rect) const;
    virtual BOOL HitTest(POINT point) const;
    virtual void DragHandle(int handle, POINT point);
    virtual BOOL CanShowProperties();
    virtual void ShowProperties();
    // Tells the other panes of the three-pane frame that the piece's record
    // is selected.
    virtual void AnnounceSelection();
    virtual CQvRecord* GetSourceRecord();
    virtual CQvDrawObject* Clone(CQvFigureObject* part);
    virtual CQvDrawObject* CreateInstance();
    virtual const CRuntimeClass* GetObjectClass() const { return GetRuntimeClass(); }

    int GetIndex() const;
    CQvFigureObject* GetPart() const { return m_pPart; }
    void SetPart(CQvFigureObject* part) { m_pPart = part; }
    CQvFigure* GetFigure() const;
    IQvFigureView* GetView() const;
    CQvRecord* GetDocumentRoot() const;
    BOOL IsHandleEnabled(int handle) const;
    CRect GetHandleRect(int handle) const;
    BOOL SetHandleCursor(int handle) const;
    BOOL SetCursorAt(POINT point) const;
    void SetFigureExtents(const CQvRect& rect) const;
    void SetFeedbackRect(const RECT& rect) { m_feedback = rect; }

    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD flags) { m_dwFlags = flags; }
    int GetValue() const { return m_nValue; }
    const CRect& GetClientRect() const { return m_rect; }
    void SetClientRect(const RECT& rect) { m_rect = rect; }
    const CRect& GetFeedbackRect() const { return m_feedback; }
    BOOL IsNotifying() const { return m_bNotifying; }
    void SetNotifying(BOOL notifying) { m_bNotifying = notifying; }
    BOOL IsMovable() const { return (m_dwFlags & QV_PIECE_MOVABLE) != 0; }
    BOOL IsSelectable() const { return (m_dwFlags & QV_PIECE_SELECTABLE) != 0; }

protected:
    void Invalidate();
    // A copy's rectangle and state taken from this piece.
    void CopyStateTo(CQvDrawObject* copy) const;

    DWORD m_dwFlags;
    int m_nValue;
    CRect m_rect;
    CRect m_feedback;
    CQvFigureObject* m_pPart = nullptr;
    BOOL m_bNotifying = FALSE;
};
