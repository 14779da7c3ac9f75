// The window of a table layout as the layout sees it: the one that hears
// when a record the layout shows goes or is replaced by a record of
// another kind. The user interface gives the layout its window.
#pragma once

#include "platform/base/WinTypes.h"

class IQvLayoutWindow {
public:
    virtual ~IQvLayoutWindow() = default;
    // Sends a framework message to the window; answers its answer (0 when
    // the window is gone).
    virtual LRESULT SendLayoutMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};
