// A frame whose panes show one record each (the three-pane child frame):
// what one pane selects, it tells the others through the frame.
#pragma once

#include "platform/base/WinTypes.h"

class CWnd;

class IQvPaneBroadcast {
public:
    virtual ~IQvPaneBroadcast() = default;
    // Sends the framework message to every pane but the sender; answers the
    // last answer.
    virtual LRESULT BroadcastToPanes(UINT message, WPARAM wParam, LPARAM lParam, CWnd* sender) = 0;
};
