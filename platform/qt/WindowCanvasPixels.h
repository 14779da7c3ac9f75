// The image behind a window canvas (platform sources only): the window's
// paint event draws it, the device contexts paint into it.
#pragma once

#include "platform/window/CWindowCanvas.h"
#include "platform/qt/DCImpl.h"

#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QScreen>

struct CWindowCanvas::Pixels {
    QImage image;
    QRegion invalid;  // what needs painting
    QRegion painting; // what the last painting begun paints
};

namespace vkalo::qt {

// A window's device context has the metrics of the screen, as on Windows
// (HORZRES is the screen's width, not the window's), at the canvas's
// resolution; its fixed mapping modes take the logical inch as an inch, so
// a scroll view's pixel sizes and the drawing agree to the pixel.
inline DeviceMetrics ScreenMetrics(int dotsPerInch)
{
    QSize screen(1024, 768);
    if (QGuiApplication::instance()) {
        if (const QScreen* primary = QGuiApplication::primaryScreen())
            screen = primary->geometry().size();
    }
    DeviceMetrics metrics = DeviceMetrics::ForRaster(std::max(screen.width(), 1), std::max(screen.height(), 1),
                                                     dotsPerInch, dotsPerInch, DT_RASDISPLAY);
    metrics.logicalInch = true;
    return metrics;
}

// A device context draws on the canvas.
inline void PaintOnCanvas(CDC::Impl& d, CWindowCanvas& canvas)
{
    d.metrics = ScreenMetrics(canvas.GetDotsPerInch());
    d.SetDevice(&canvas.GetPixels().image);
}

// Ends drawing and has the window show the area.
inline void EndPaintOnCanvas(CDC::Impl& d, CWindowCanvas& canvas, const CRect& area)
{
    d.SetDevice(nullptr);
    canvas.Changed(area);
}

} // namespace vkalo::qt
