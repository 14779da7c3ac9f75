// Keys between Qt and the virtual-key codes of the windows' messages
// (platform's Qt sources only).
#pragma once

#include "platform/base/WinTypes.h"

#include <Qt>

namespace vkalo::qt {

// The virtual-key code of a Qt key, 0 for a key without one.
UINT QtKeyToVirtualKey(int key, Qt::KeyboardModifiers modifiers);
// The Qt key of a virtual-key code, 0 for none.
int VirtualKeyToQtKey(UINT virtualKey);

} // namespace vkalo::qt
