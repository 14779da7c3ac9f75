// Dragging data with the mouse from a window to a window that takes it, in
// this program or another: the data travel as the clipboard carries them
// (the program's own formats by name, and text), and the target chooses
// what the drop does. The platform's back end installs the screen's drag;
// without it no drag starts.
#pragma once

#include "platform/base/Clipboard.h"

using DROPEFFECT = DWORD;

constexpr DROPEFFECT DROPEFFECT_NONE = 0;
constexpr DROPEFFECT DROPEFFECT_COPY = 1;
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
constexpr DROPEFFECT DROPEFFECT_LINK = 4;

class IDragDropService {
public:
    virtual ~IDragDropService() = default;
    // Drags the contents until the user drops them or gives up; answers
    // what the target did with them (one of the allowed effects), or
    // DROPEFFECT_NONE when nothing took them.
    virtual DROPEFFECT DoDragDrop(const ClipboardContents& contents, DROPEFFECT allowed) = 0;
};

// Installs the drag (null: none); answers the one it replaces.
IDragDropService* SetDragDropService(IDragDropService* service);
IDragDropService* GetDragDropService();
