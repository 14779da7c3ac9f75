// Text between the platform's Windows-1252 strings and Qt (platform sources
// only).
#pragma once

#include "platform/base/CString.h"

#include <QString>

namespace vkalo::qt {

QString ToQString(const char* text);
inline QString ToQString(const CString& text) { return ToQString(text.c_str()); }
CString FromQString(const QString& text);

} // namespace vkalo::qt
