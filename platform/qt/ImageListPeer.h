// The pictures of an image list (platform's Qt sources only).
#pragma once

#include "platform/base/WinHandles.h"

#include <QPixmap>

namespace vkalo::qt {

// The picture of an image, or a null pixmap.
QPixmap ImageListPixmap(HIMAGELIST himl, int index);
// Adds a picture; answers its index, or -1.
int ImageListAddPixmap(HIMAGELIST himl, const QPixmap& picture);

} // namespace vkalo::qt
