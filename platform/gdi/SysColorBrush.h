// The brushes of the system colours.
#pragma once

#include "platform/base/GdiHandles.h"
#include "platform/base/SysColor.h"

// A solid brush of the colour of the index, owned by the system (deleting it
// does nothing); null for an index outside the table.
HBRUSH GetSysColorBrush(int index);
