// The pictures of the statics project tree: three per kind of item, the
// item's own picture marked complete (green), the same marked incomplete
// or not calculated (red), and the picture of the selected item.
#pragma once

#include "platform/base/WinTypes.h"

class CImageList;

// The 48 pictures of 16 x 16 pixels; FALSE when they could not be made.
BOOL CreateStaticsTreeImages(CImageList& images);

// The check boxes of a tree of choices: no box (0), unchecked (1) and
// checked (2), 16 x 16 pixels; FALSE when they could not be made.
BOOL CreateStaticsCheckImages(CImageList& images);
