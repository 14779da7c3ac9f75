// The handles of the graphics device interface's objects (pens, brushes,
// fonts, bitmaps, regions): one kind of handle for all of them, as the device
// context selects any of them through the same call.
#pragma once

struct GdiObjectData;
using HGDIOBJ = GdiObjectData*;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HBITMAP = HGDIOBJ;
using HRGN = HGDIOBJ;
