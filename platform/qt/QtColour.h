// Colours between the platform's COLORREF values and Qt (platform sources
// only).
#pragma once

#include "platform/base/WinTypes.h"

#include <QColor>

namespace vkalo::qt {

inline QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

} // namespace vkalo::qt
