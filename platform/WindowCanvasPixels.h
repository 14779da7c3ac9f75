// The image behind a window canvas (platform sources only): the window's
// paint event draws it, the device contexts paint into it.
#pragma once

#include "platform/CWindowCanvas.h"
#include "platform/DCImpl.h"

#include <QImage>

struct CWindowCanvas::Pixels {
    QImage image;
};

// A device context draws on the canvas at the canvas's size and resolution.
inline void PaintOnCanvas(CDC::Impl& d, CWindowCanvas& canvas)
{
    const CSize size = canvas.GetClientSize();
    d.metrics = DeviceMetrics::ForRaster(size.cx, size.cy, canvas.GetDotsPerInch(), canvas.GetDotsPerInch(),
                                         DT_RASDISPLAY);
    d.SetDevice(&canvas.GetPixels().image);
}

// Ends drawing and has the window show the area.
inline void EndPaintOnCanvas(CDC::Impl& d, CWindowCanvas& canvas, const CRect& area)
{
    d.EndPainting();
    d.device = nullptr;
    canvas.Changed(area);
}
