// The window of a table layout: the control's parent when that is a view,
// dialog, control bar or frame (they answer the layout's messages for their
// controls), else the control itself. The window is held by its handle, so
// a window that is gone answers 0.
#pragma once

#include "framework/model/IQvLayoutWindow.h"
#include "platform/base/WinHandles.h"

class CQvSpreadInfo;
class CWnd;

class CQvLayoutWindow : public IQvLayoutWindow {
public:
    void SetFromControl(CWnd* control);
    void SetWindow(CWnd* window);
    // The window, while it exists; null otherwise.
    CWnd* GetWnd() const;

    LRESULT SendLayoutMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The window that answers for the control.
    static CWnd* WindowOfControl(CWnd* control);
    // The one layout window of a window, kept for the rest of the program
    // (it answers nothing once its window is gone); null for no window.
    static CQvLayoutWindow* OfWindow(CWnd* window);
    // The window a layout sends its messages to; null when none or gone.
    static CWnd* WindowOfLayout(const CQvSpreadInfo* layout);

private:
    HWND m_hWnd = nullptr;
};
