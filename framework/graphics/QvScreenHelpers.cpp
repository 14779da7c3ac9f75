/*
 * Scales points by the screen's resolution: at 96 dpi, 12 points give 16 pixels.
 */
#include "framework/graphics/QvScreenHelpers.h"

#include "platform/base/GdiTypes.h"
#include "platform/gdi/CClientDC.h"

int PointsToPixels(int points)
{
    CClientDC screen(nullptr);
    return MulDiv(points, screen.GetDeviceCaps(LOGPIXELSY), 72);
}
