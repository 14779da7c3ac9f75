// The pictures of the geotechnics project tree: 54 of 16 x 16 pixels,
// three per kind of item: complete, incomplete (or not calculated) and
// selected. The tree's items name the last two (model 1/2, material 10/11,
// geometry 13/14, reinforcement 16 to 26, loads 28/29 and 34/35, soil
// 40/41, results 43 to 53); an item complete shows the first.
#pragma once

#include "platform/base/WinTypes.h"

class CImageList;

BOOL CreateSoilTreeImages(CImageList& images);
