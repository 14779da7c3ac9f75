// Text between the platform's Windows-1252 strings and Qt (platform sources
// only).
#pragma once

#include "platform/base/CString.h"

#include <QString>

namespace vkalo::qt {

QString ToQString(const char* text);
inline QString ToQString(const CString& text) { return ToQString(text.c_str()); }
CString FromQString(const QString& text);
// The text when Windows-1252 holds every character of it; false, with out
// untouched, when it does not (a name of a file would become another).
bool FromQStringExact(const QString& text, CString& out);

} // namespace vkalo::qt
