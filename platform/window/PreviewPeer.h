// The Qt side of the print preview window (platform sources only).
#pragma once

#include "platform/window/WindowHandle.h"

namespace vkalo::peer {

// The widget of a preview window: its buttons, the page label and the
// pages at the zoom.
WidgetFactory PrintPreviewWidgetFactory();
// The page, the number of pages shown or the zoom changed.
void PeerPreviewChanged(HWND preview);

} // namespace vkalo::peer
