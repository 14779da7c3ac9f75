// The hint the beam statics gives its views when the section geometries of
// the spans changed (a span took another section, or the standard one):
// sent to the views as a message and broadcast as an update hint.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT ST_HINT_SECTIONS_CHANGED = 32871;
