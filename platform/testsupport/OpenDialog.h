// The modal dialog the user sees, when it is of the class: the focus or
// the first window above it that is; null when none is.
#pragma once

#include "platform/window/CWnd.h"

template <class Dialog>
Dialog* OpenDialog()
{
    for (CWnd* window = CWnd::GetFocus(); window; window = window->GetParent()) {
        if (auto* dialog = dynamic_cast<Dialog*>(window))
            return dialog;
    }
    return nullptr;
}
