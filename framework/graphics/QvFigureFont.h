// The small font in which figures number their points on the screen: 6
// points high, variable pitch, Swiss family, no face name. Made on first
// use and kept for the program.
#pragma once

#include "platform/base/GdiHandles.h"

HFONT QvFigureNumberFont();
