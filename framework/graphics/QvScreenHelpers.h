// Helpers of the framework that measure on the screen.
#pragma once

// Points (1/72 inch) as pixels of the screen: points times the screen's
// vertical pixels per logical inch divided by 72, rounded as the system's
// multiply-divide rounds (halves away from zero).
int PointsToPixels(int points);
