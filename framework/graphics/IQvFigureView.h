// The draw view as its figures see it: the window a figure shows in, the
// visible part of the view's world, its grid and snapping, the lock that
// holds back painting while a change is made, and the scrolling. The user
// interface's draw view answers it; a figure that only prints has none.
#pragma once

#include "framework/model/CQvRect.h"
#include "platform/base/CRect.h"

class CQvRecordDocument;
class CWnd;
class IQvLayoutWindow;

// Capability flags of a draw view.
constexpr DWORD QV_VIEW_HORZ_GRID = 0x01;  // horizontal grid lines, y snaps
constexpr DWORD QV_VIEW_VERT_GRID = 0x02;  // vertical grid lines, x snaps
constexpr DWORD QV_VIEW_HORZ_CROSS = 0x10; // a horizontal crosshair line
constexpr DWORD QV_VIEW_VERT_CROSS = 0x20; // a vertical crosshair line

class IQvFigureView {
public:
    virtual ~IQvFigureView() = default;

    // The view's window; null once it is gone.
    virtual CWnd* GetViewWnd() = 0;
    virtual CQvRecordDocument* GetRecordDocument() = 0;
    // The window a layout the figure binds tells of its sources.
    virtual IQvLayoutWindow* GetLayoutWindow() = 0;
    virtual DWORD GetViewFlags() const = 0;
    virtual BOOL IsViewActive() const = 0;

    // The visible part of the world: left, top, right, bottom, y upwards.
    virtual CQvRect GetVisibleArea() const = 0;
    virtual void UpdateVisibleArea() = 0;
    virtual CQvPoint ClientToWorld(POINT point) = 0;
    virtual CPoint WorldToClient(const CQvPoint& point) = 0;
    virtual CSize GetViewClientSize() = 0;
    virtual CPoint GetLastMousePoint() const = 0;

    virtual float GetGridStep() const = 0;
    virtual BOOL IsGridShown() const = 0;
    virtual float SnapValue(float value) const = 0;
    virtual CQvPoint SnapPoint(const CQvPoint& point) const = 0;

    // Painting waits while an update is open; the last end paints at once.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;

    // Makes the world at least this wide and high.
    virtual void EnsureWorldSize(float width, float height) = 0;
    // The scroll area and the window in logical units (magnitudes), and the
    // scroll position (the logical point at the window's top left).
    virtual CSize GetTotalLogicalSize() = 0;
    virtual CSize GetClientSizeLogical() = 0;
    virtual void ScrollToLogical(POINT position) = 0;

    // A framework message to the views of the document: all of them, or
    // all but this one.
    virtual void NotifyDocument(UINT message, WPARAM wParam, LPARAM lParam, BOOL includeSelf) = 0;
};
