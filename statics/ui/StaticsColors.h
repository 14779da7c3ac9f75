// The colour of a slot of the statics programs' colour table (the user's
// colours, else the defaults), as the figures draw with it; black without
// an application.
#pragma once

#include "platform/base/GdiTypes.h"

COLORREF BjelkeColor(int slot);
