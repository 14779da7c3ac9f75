// Running a dialog window modally over its owner: the owner takes no input
// while the window runs and gets it back, active, afterwards; the window is
// hidden and destroyed when its loop ends, and the window of the owner that
// had the focus has it again.
#pragma once

#include <functional>

class CWnd;

// The window a modal window is run over: the top-level window of its parent,
// or the main window; null when that window is gone.
CWnd* ModalOwnerFor(CWnd* parent);

// Makes the window with create (over the owner), runs its loop until an end
// is requested, and destroys it. False when create failed.
bool RunModalWindow(CWnd& window, CWnd* owner, const std::function<bool()>& create, const bool& endRequested,
                    void*& modalLoop);
