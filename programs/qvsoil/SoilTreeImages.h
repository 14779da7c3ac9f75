// The pictures of the geotechnics project tree: 54 of 16 x 16 pixels, in
// pairs of an item's picture and the picture of the item selected, at the
// numbers the tree's items name (model 1/2, material 10/11, geometry
// 13/14, reinforcement 16 to 26, loads 28/29 and 34/35, results 43 to 53).
#pragma once

#include "platform/base/WinTypes.h"

class CImageList;

BOOL CreateSoilTreeImages(CImageList& images);
