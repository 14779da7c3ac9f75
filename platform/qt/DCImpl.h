// What a device context keeps and how it paints with QPainter (platform
// sources only). Everything painted is first turned into whole device
// pixels; the painter itself works untransformed in device pixels.
#pragma once

#include "platform/gdi/CDC.h"
#include "platform/qt/GdiObjectData.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>

#include <functional>
#include <vector>

namespace vkalo::qt {

struct DeviceMetrics {
    int horzRes = 0;
    int vertRes = 0;
    int horzSize = 0; // mm
    int vertSize = 0;
    int logPixelsX = 96;
    int logPixelsY = 96;
    int physicalWidth = 0;
    int physicalHeight = 0;
    int physicalOffsetX = 0;
    int physicalOffsetY = 0;
    int technology = DT_RASDISPLAY;
    // The fixed mapping modes take the logical inch (LOGPIXELSX/Y) as an
    // inch, as on a screen, instead of the size in millimetres.
    bool logicalInch = false;

    // Metrics of a raster of the size at the resolution.
    static DeviceMetrics ForRaster(int width, int height, int dpiX, int dpiY, int technology);
};

struct DCState {
    int mapMode = MM_TEXT;
    POINT windowOrg{0, 0};
    SIZE windowExt{1, 1};
    POINT viewportOrg{0, 0};
    SIZE viewportExt{1, 1};
    POINT position{0, 0};
    UINT textAlign = TA_LEFT | TA_TOP;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int fillMode = ALTERNATE;
    int rop2 = R2_COPYPEN;
    int arcDirection = AD_COUNTERCLOCKWISE;
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    HGDIOBJ bitmap = nullptr;
    GdiObjectPtr penData;
    GdiObjectPtr brushData;
    GdiObjectPtr fontData;
    GdiObjectPtr bitmapData;
    bool clipped = false;
    QRegion clip; // device pixels
};

// Qt's font for a logical font at a character height in device pixels.
QFont MakeQtFont(const LOGFONT& logFont, int emPixels);

} // namespace vkalo::qt

struct CDC::Impl {
    Impl();
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    vkalo::qt::DeviceMetrics metrics;
    vkalo::qt::DCState state;
    std::vector<vkalo::qt::DCState> saved;

    // Where painting goes: the device of the context, or the bitmap
    // selected into a memory context.
    QPaintDevice* device = nullptr;
    bool memory = false;
    bool printing = false;
    bool documentOpen = false;
    int pagesStarted = 0;
    std::unique_ptr<QPainter> painter;
    // Starts a new page of a printer (pages after the first).
    std::function<bool()> newPage;

    bool inPath = false;
    bool pathReady = false;
    QPainterPath path;

    // The painter, begun on the device when needed; null when nothing can
    // be painted now (no device, or a printer outside a document).
    // Only one painter can work on a device at a time: another context's
    // painter on the same device is ended first (it begins again when that
    // context draws next).
    QPainter* Painter();
    void EndPainting();
    // The one way to change the device, so that a device going away can
    // detach the contexts that draw on it.
    void SetDevice(QPaintDevice* newDevice);
    QImage* RasterImage() const;

    // Mapping between logical and device units.
    QPoint ToDevice(POINT p) const;
    POINT ToLogical(QPoint p) const;
    QRect ToDeviceRect(int left, int top, int right, int bottom) const;
    int DeviceWidthOf(int logical) const;
    int DeviceHeightOf(int logical) const;
    int LogicalWidthOf(int device) const;
    int LogicalHeightOf(int device) const;
    void ApplyMapMode(int mode);
    void AdjustIsotropic();

    // Qt's versions of the selected objects. The font made last is kept
    // with what it was made of: texts drawn one after another in the same
    // font and mapping share it, and with it Qt's font engine.
    QPen MakePen() const;
    QFont MakeFont() const;
    int FontPixels() const;
    struct MadeFont {
        bool made = false;
        LOGFONT logFont{};
        int heightPixels = 0;
        int widthPixels = 0;
        QFont font;
    };
    mutable MadeFont lastFont;
    QColor QtColor(COLORREF color) const;

    // Painting of device shapes with the selected pen and brush, or adding
    // them to the path being made.
    void PaintShape(const QPainterPath& shape, bool fill, bool stroke);
    void FillWithBrush(QPainter& p, const QPainterPath& shape, const LOGBRUSH& brush);
    void StrokeWithPen(QPainter& p, const QPainterPath& shape);
    void SetupPainter(QPainter& p);
    QPainter::CompositionMode RasterMode() const;
    QPainterPath ArcPath(const QRect& box, QPoint start, QPoint end, int closing, bool moveToStart) const;

    // Text at a device point with the text alignment, escapement, colours
    // and background mode; leaves its advance in device pixels in advance
    // when given one. The text is measured only when the alignment, the
    // background or the caller needs its advance.
    void PaintText(QPoint at, const QString& text, UINT align, double* advance = nullptr);
    double TextWidth(const QString& text) const;
};

namespace vkalo::qt {

// Ends the painters of all contexts on the device (before its pixels are
// replaced).
void EndPaintingOn(QPaintDevice* device);
// Leaves every context on the device without a device (the device is going
// away); they draw nothing from then on.
void DetachPaintDevice(QPaintDevice* device);

} // namespace vkalo::qt
