/*
 * Maps logical coordinates to device pixels and paints shapes and text there with a QPainter that
 * is begun on first use and kept for later calls. Each context is listed under its device, so that
 * the painters on a device can be ended, or its contexts detached, before it changes or goes away.
 * A paint call gets the painter, sets it up anew from the state, then fills, strokes or writes
 * with Qt objects made from the selected pen, brush and font. While a path is being recorded,
 * shapes are added to it instead.
 */
#include "platform/qt/DCImpl.h"

#include "platform/gdi/CGdiObject.h"
#include "platform/gdi/MapModes.h"
#include "platform/qt/QtText.h"

#include <QFontMetricsF>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// The contexts that draw on each device. Never destroyed, so that contexts
// that live until the program ends can still leave it.
std::unordered_multimap<const QPaintDevice*, CDC::Impl*>& DeviceUsers()
{
    static auto* users = new std::unordered_multimap<const QPaintDevice*, CDC::Impl*>;
    return *users;
}

template <class Action>
void ForEachUser(QPaintDevice* device, Action action)
{
    // The users are copied out before the action runs, because an action such as
    // SetDevice(nullptr) erases entries from the map and would invalidate the iterators of the
    // range.
    auto [first, last] = DeviceUsers().equal_range(device);
    std::vector<CDC::Impl*> users;
    for (auto it = first; it != last; ++it)
        users.push_back(it->second);
    for (CDC::Impl* user : users)
        action(*user);
}

// Wide enough for every product of a coordinate and an extent.
using Wide = __int128;

Wide FloorDiv(Wide a, Wide b)
{
    // C++ division cuts toward zero, so a quotient with a remainder and unlike signs is one too
    // high: -7 / 2 gives -3 and is lowered to -4.
    Wide q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// num / den to the nearest whole number, halves upward, as GDI rounds
// logical units to device pixels.
int RoundDiv(Wide num, Wide den)
{
    // A zero extent maps everything to 0 instead of dividing by zero.
    if (den == 0)
        return 0;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Adding half the divisor before the floor rounds halves upward for both signs: 5 / 2 gives
    // floor(12 / 4) = 3, and -5 / 2 gives floor(-8 / 4) = -2.
    const Wide q = FloorDiv(2 * num + den, 2 * den);
    // Limited to plus or minus INT32_MAX, so that callers can take std::abs of the result without
    // overflow.
    return static_cast<int>(q < -INT32_MAX ? -INT32_MAX : q > INT32_MAX ? INT32_MAX : q);
}

int Sign(int v)
{
    // Zero counts as positive, so a product with the sign never vanishes.
    return v < 0 ? -1 : 1;
}

const char* SubstituteFace(const char* face)
{
    struct Pair {
        const char* asked;
        const char* drawn;
    };
    static const Pair faces[] = {
        {"Arial", "Liberation Sans"},       {"Helvetica", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"}, {"MS Shell Dlg", "Liberation Sans"},
        {"System", "Liberation Sans"},      {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},      {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
    };
    // Names are compared without regard to case. A name not in the table is returned as the
    // caller's own pointer, so the result must not outlive the argument.
    for (const Pair& pair : faces)
        if (CString(face).CompareNoCase(pair.asked) == 0)
            return pair.drawn;
    return *face ? face : "Liberation Sans";
}

Qt::BrushStyle HatchPattern(std::uintptr_t hatch)
{
    switch (hatch) {
    case HS_HORIZONTAL:
        return Qt::HorPattern;
    case HS_VERTICAL:
        return Qt::VerPattern;
    case HS_FDIAGONAL:
        return Qt::FDiagPattern;
    case HS_BDIAGONAL:
        return Qt::BDiagPattern;
    case HS_CROSS:
        return Qt::CrossPattern;
    // HS_DIAGCROSS and unknown values both end here.
    default:
        return Qt::DiagCrossPattern;
    }
}

// Parametric angle in degrees, counter-clockwise on the device, of the
// point where the radial through p meets the ellipse in the box.
double ParametricAngle(const QRectF& box, QPointF p)
{
    // Dividing by the radii turns the ellipse into a unit circle. In a box of 200 by 100, a point
    // 50 right of and 50 above the centre gives atan2(1, 0.5), about 63 degrees, not 45. The lower
    // limit of 0.5 prevents a division by zero in a flat box, and the minus sign is there because
    // y grows downward on the device.
    const double rx = std::max(box.width() / 2, 0.5);
    const double ry = std::max(box.height() / 2, 0.5);
    const QPointF c = box.center();
    return std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx) * 180.0 / M_PI;
}

} // namespace

DeviceMetrics DeviceMetrics::ForRaster(int width, int height, int dpiX, int dpiY, int technology)
{
    DeviceMetrics m;
    m.horzRes = width;
    m.vertRes = height;
    m.logPixelsX = dpiX;
    m.logPixelsY = dpiY;
    // An inch is 25.4 mm, written as 254 / 10 to stay in whole numbers: 960 pixels at 96 dpi give
    // 960 * 254 / 960 = 254 mm.
    m.horzSize = MulDiv(width, 254, dpiX * 10);
    m.vertSize = MulDiv(height, 254, dpiY * 10);
    m.physicalWidth = width;
    m.physicalHeight = height;
    m.technology = technology;
    return m;
}

QFont MakeQtFont(const LOGFONT& logFont, int emPixels)
{
    // One byte longer than the field and zeroed, so the name is terminated even when it fills all
    // of lfFaceName.
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, logFont.lfFaceName, LF_FACESIZE);
    QFont font(QString::fromLatin1(SubstituteFace(face)));
    // Qt accepts only pixel sizes above zero, so a height that rounds to 0 is drawn at 1.
    font.setPixelSize(std::max(1, emPixels));
    // A weight of 0 means no preference and leaves Qt's default.
    if (logFont.lfWeight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(logFont.lfWeight, 1, 1000)));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    // Without kerning and hinting, advances follow the font's own widths and scale evenly with the
    // pixel size, so text keeps its proportions between screen and printer.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    if ((logFont.lfPitchAndFamily & 0x03) == FIXED_PITCH)
        font.setFixedPitch(true);
    return font;
}

} // namespace vkalo::qt

CDC::Impl::Impl()
{
    // A new context starts with stock objects selected. Their data is looked up at once because
    // MakePen, MakeFont and PaintShape use it without a null check.
    state.pen = GetStockObject(BLACK_PEN);
    state.brush = GetStockObject(WHITE_BRUSH);
    state.font = GetStockObject(SYSTEM_FONT);
    state.penData = GdiLookup(state.pen);
    state.brushData = GdiLookup(state.brush);
    state.fontData = GdiLookup(state.font);
}

CDC::Impl::~Impl()
{
    // Ends the painter and takes this context off the device's list, which would otherwise keep a
    // pointer to a destroyed object.
    SetDevice(nullptr);
}

QPainter* CDC::Impl::Painter()
{
    if (!device || (printing && !documentOpen))
        return nullptr;
    if (!painter) {
        // This context has no painter yet, so a painter active on the device is another one's; Qt
        // would refuse a second, and begin would fail.
        if (device->paintingActive())
            EndPaintingOn(device);
        painter = std::make_unique<QPainter>();
        // A failed begin leaves no painter behind, so the next call tries again.
        if (!painter->begin(device)) {
            painter.reset();
            return nullptr;
        }
    }
    return painter.get();
}

void CDC::Impl::EndPainting()
{
    if (painter) {
        painter->end();
        painter.reset();
    }
}

void CDC::Impl::SetDevice(QPaintDevice* newDevice)
{
    // Ended before anything else, while the old device still exists, and also when the device
    // stays the same.
    EndPainting();
    if (device == newDevice)
        return;
    if (device) {
        // Several contexts can be listed under one device, so the entry is found by its context;
        // erasing by key would drop the others too.
        auto [first, last] = DeviceUsers().equal_range(device);
        for (auto it = first; it != last; ++it) {
            if (it->second == this) {
                DeviceUsers().erase(it);
                break;
            }
        }
    }
    device = newDevice;
    if (device)
        DeviceUsers().emplace(device, this);
}

namespace vkalo::qt {

void EndPaintingOn(QPaintDevice* device)
{
    // The contexts stay on the device and begin a new painter when they next draw.
    ForEachUser(device, [](CDC::Impl& user) { user.EndPainting(); });
}

void DetachPaintDevice(QPaintDevice* device)
{
    // Must run while the device still exists, since SetDevice ends a running painter on it first.
    ForEachUser(device, [](CDC::Impl& user) { user.SetDevice(nullptr); });
}

} // namespace vkalo::qt

QImage* CDC::Impl::RasterImage() const
{
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

QPoint CDC::Impl::ToDevice(POINT p) const
{
    // Device coordinates stay within 27 bits, as in GDI, so sizes taken
    // from them never overflow.
    constexpr std::int64_t limit = 1 << 27;
    const DCState& s = state;
    // The offset from the window origin is scaled by viewport over window extent, then moved by
    // the viewport origin. With window origin 100, extents 254 to 96 and viewport origin 10,
    // logical 354 becomes 254 * 96 / 254 + 10 = 106. The sum is made in 64 bits because the
    // rounded part alone may already be INT32_MAX.
    const std::int64_t x = RoundDiv((static_cast<Wide>(p.x) - s.windowOrg.x) * s.viewportExt.cx, s.windowExt.cx);
    const std::int64_t y = RoundDiv((static_cast<Wide>(p.y) - s.windowOrg.y) * s.viewportExt.cy, s.windowExt.cy);
    return QPoint(static_cast<int>(std::clamp(x + s.viewportOrg.x, -limit, limit)),
                  static_cast<int>(std::clamp(y + s.viewportOrg.y, -limit, limit)));
}

POINT CDC::Impl::ToLogical(QPoint p) const
{
    const DCState& s = state;
    // The inverse of ToDevice with the extents swapped. Both directions round, so a logical point
    // sent to the device and back can differ where one pixel covers several units.
    const int x = RoundDiv((static_cast<Wide>(p.x()) - s.viewportOrg.x) * s.windowExt.cx, s.viewportExt.cx);
    const int y = RoundDiv((static_cast<Wide>(p.y()) - s.viewportOrg.y) * s.windowExt.cy, s.viewportExt.cy);
    return POINT{static_cast<LONG>(std::clamp<std::int64_t>(static_cast<std::int64_t>(x) + s.windowOrg.x, INT32_MIN, INT32_MAX)),
                 static_cast<LONG>(std::clamp<std::int64_t>(static_cast<std::int64_t>(y) + s.windowOrg.y, INT32_MIN, INT32_MAX))};
}

QRect CDC::Impl::ToDeviceRect(int left, int top, int right, int bottom) const
{
    // Corners are sorted after the mapping, since a negative extent swaps them. QRect's second
    // corner is inclusive, hence the - 1: device edges 10 and 20 cover pixels 10 to 19, and equal
    // edges give an empty rectangle.
    const QPoint a = ToDevice(POINT{left, top});
    const QPoint b = ToDevice(POINT{right, bottom});
    // Right and bottom are outside the rectangle, as in GDI.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

int CDC::Impl::DeviceWidthOf(int logical) const
{
    // Lengths ignore the origins, and the absolute value removes the sign that a flipped axis or a
    // negative font height brings in.
    return std::abs(RoundDiv(static_cast<Wide>(logical) * state.viewportExt.cx, state.windowExt.cx));
}

int CDC::Impl::DeviceHeightOf(int logical) const
{
    return std::abs(RoundDiv(static_cast<Wide>(logical) * state.viewportExt.cy, state.windowExt.cy));
}

int CDC::Impl::LogicalWidthOf(int deviceUnits) const
{
    return std::abs(RoundDiv(static_cast<Wide>(deviceUnits) * state.windowExt.cx, state.viewportExt.cx));
}

int CDC::Impl::LogicalHeightOf(int deviceUnits) const
{
    return std::abs(RoundDiv(static_cast<Wide>(deviceUnits) * state.windowExt.cy, state.viewportExt.cy));
}

void CDC::Impl::ApplyMapMode(int mode)
{
    // The fixed modes scale by the device's size in millimetres against its
    // size in pixels; y grows upward in all of them.
    const int hs = std::max(1, metrics.horzSize);
    const int vs = std::max(1, metrics.vertSize);
    const int hr = std::max(1, metrics.horzRes);
    const int vr = std::max(1, metrics.vertRes);
    DCState& s = state;
    s.mapMode = mode;
    // One logical inch is set against the dots per inch directly. MM_ISOTROPIC starts from the
    // MM_LOMETRIC units here too, and a mode without a unit count falls through to the switch.
    if (metrics.logicalInch && mode != MM_ANISOTROPIC && mode != MM_TEXT) {
        const int unitsPerInch = mode == MM_ISOTROPIC ? LogicalUnitsPerInch(MM_LOMETRIC) : LogicalUnitsPerInch(mode);
        if (unitsPerInch > 0) {
            s.windowExt = {unitsPerInch, unitsPerInch};
            s.viewportExt = {std::max(1, metrics.logPixelsX), -std::max(1, metrics.logPixelsY)};
            if (mode == MM_ISOTROPIC)
                AdjustIsotropic();
            return;
        }
    }
    switch (mode) {
    case MM_LOMETRIC:
        s.windowExt = {hs * 10, vs * 10};
        s.viewportExt = {hr, -vr};
        break;
    case MM_HIMETRIC:
        s.windowExt = {hs * 100, vs * 100};
        s.viewportExt = {hr, -vr};
        break;
    case MM_LOENGLISH:
        // The factor 254 on both sides avoids fractions of an inch. A device 254 mm wide has
        // 254000 units over hr * 254 pixels, which is 1000 units over its width, or 100 to the
        // inch.
        s.windowExt = {hs * 1000, vs * 1000};
        s.viewportExt = {hr * 254, -vr * 254};
        break;
    case MM_HIENGLISH:
        s.windowExt = {hs * 10000, vs * 10000};
        s.viewportExt = {hr * 254, -vr * 254};
        break;
    case MM_TWIPS:
        s.windowExt = {hs * 14400, vs * 14400};
        s.viewportExt = {hr * 254, -vr * 254};
        break;
    case MM_ISOTROPIC:
        // Starts from the extents of MM_LOMETRIC, made equal in scale.
        s.windowExt = {hs * 10, vs * 10};
        s.viewportExt = {hr, -vr};
        AdjustIsotropic();
        break;
    case MM_ANISOTROPIC:
        // Keeps the extents the previous mode had.
        break;
    default:
        // An unknown mode is stored as MM_TEXT, so the recorded mode agrees with the extents.
        s.mapMode = MM_TEXT;
        s.windowExt = {1, 1};
        s.viewportExt = {1, 1};
        break;
    }
}

void CDC::Impl::AdjustIsotropic()
{
    DCState& s = state;
    // Widened before negating, because the lowest LONG has no positive counterpart in its own
    // type.
    auto magnitude = [](LONG v) { return v < 0 ? -static_cast<Wide>(v) : static_cast<Wide>(v); };
    const Wide wx = magnitude(s.windowExt.cx), wy = magnitude(s.windowExt.cy);
    const Wide vx = magnitude(s.viewportExt.cx), vy = magnitude(s.viewportExt.cy);
    // A zero extent has no scale to compare, so the extents are left as they are.
    if (!wx || !wy || !vx || !vy)
        return;
    // Equal physical scale on both axes: the larger one is brought down to
    // the smaller, with the device's pixel aspect taken into account.
    const Wide px = metrics.logPixelsX, py = metrics.logPixelsY;
    // Compares vx / (wx * px) with vy / (wy * py) by cross-multiplying, which needs no division.
    // With a window of 100 by 100, a viewport of 200 by 100 and equal resolutions, x has the
    // larger scale and its viewport extent drops to 100. Only the viewport changes; its sign, and
    // so the direction of the axis, is kept.
    const Wide xScale = vx * wy * py;
    const Wide yScale = vy * wx * px;
    if (xScale > yScale)
        s.viewportExt.cx = Sign(s.viewportExt.cx) * std::max(1, RoundDiv(wx * vy * px, wy * py));
    else if (yScale > xScale)
        s.viewportExt.cy = Sign(s.viewportExt.cy) * std::max(1, RoundDiv(wy * vx * py, wx * px));
}

QColor CDC::Impl::QtColor(COLORREF color) const
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

QPen CDC::Impl::MakePen() const
{
    const LOGPEN& lp = state.penData->pen;
    const int style = static_cast<int>(lp.lopnStyle);
    if (style == PS_NULL)
        return QPen(Qt::NoPen);
    // A logical width of 0, or one that rounds to 0, draws one pixel wide.
    const int width = std::max(1, DeviceWidthOf(lp.lopnWidth.x));
    QPen pen(QtColor(lp.lopnColor), width);
    // Flat caps on thin pens keep the dashes from growing into the gaps.
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    // Styled pens are one pixel of a screen of 96 dpi wide (wider ones
    // draw solid), and their dashes keep the length they have there: on a
    // printer's page they read as on the screen, not a dot of the printer
    // thin.
    if (width == 1 && style >= PS_DASH && style <= PS_DASHDOTDOT) {
        static const QList<qreal> dashes[] = {{18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
        QList<qreal> pattern = dashes[style - PS_DASH];
        // At 300 dpi the scale is 3.125 and the pen 3 pixels thick. A dash of 18 becomes 18 *
        // 3.125 / 3 = 18.75 pen widths, or 56.25 pixels, the same length as 18 pixels at 96 dpi.
        // Below 96 dpi nothing shrinks.
        const qreal scale = std::max(1.0, metrics.logPixelsX / 96.0);
        const int thick = std::max(1, static_cast<int>(std::lround(scale)));
        pen.setWidth(thick);
        // The pattern counts in widths of the pen.
        for (qreal& d : pattern)
            d *= scale / thick;
        pen.setDashPattern(pattern);
    }
    return pen;
}

int CDC::Impl::FontPixels() const
{
    const LOGFONT& lf = state.fontData->font;
    // A height of 0 asks for the default size, taken as 10 points: 13 pixels at 96 dpi.
    if (lf.lfHeight == 0)
        return MulDiv(10, metrics.logPixelsY, 72);
    const int pixels = DeviceHeightOf(lf.lfHeight);
    if (lf.lfHeight < 0)
        return pixels;
    // A positive height is the cell height: ascent and descent together.
    const QFont probe = MakeQtFont(lf, 1000);
    const QFontMetricsF fm(probe);
    const double cell = fm.ascent() + fm.descent();
    return cell > 0 ? static_cast<int>(std::lround(pixels * 1000.0 / cell)) : pixels;
}

QFont CDC::Impl::MakeFont() const
{
    const LOGFONT& lf = state.fontData->font;
    // The font depends on the logical font and on the device sizes of its
    // height (the resolution for a height of 0) and width alone.
    const int heightPixels = lf.lfHeight == 0 ? metrics.logPixelsY : DeviceHeightOf(lf.lfHeight);
    const int widthPixels = lf.lfWidth > 0 ? DeviceWidthOf(lf.lfWidth) : 0;
    // The whole LOGFONT is compared byte by byte, so a difference in unused bytes only costs
    // making the font again; it never yields a wrong one.
    if (lastFont.made && lastFont.heightPixels == heightPixels && lastFont.widthPixels == widthPixels &&
        std::memcmp(&lastFont.logFont, &lf, sizeof lf) == 0)
        return lastFont.font;
    QFont font = MakeQtFont(lf, FontPixels());
    if (lf.lfWidth > 0) {
        const QFontMetricsF fm(font);
        // Stretch is a percentage of the natural width: 9 pixels wanted where the average
        // character has 6 gives 150. The limits are those Qt accepts.
        const double natural = fm.averageCharWidth();
        if (natural > 0)
            font.setStretch(std::clamp(static_cast<int>(std::lround(widthPixels * 100.0 / natural)), 1, 4000));
    }
    lastFont = MadeFont{true, lf, heightPixels, widthPixels, font};
    return font;
}

QPainter::CompositionMode CDC::Impl::RasterMode() const
{
    // The bitwise modes are used on images alone; on other devices every drawing mode paints over
    // what is there.
    if (!RasterImage())
        return QPainter::CompositionMode_SourceOver;
    switch (state.rop2) {
    case R2_BLACK:
        return QPainter::RasterOp_ClearDestination;
    case R2_WHITE:
        return QPainter::RasterOp_SetDestination;
    case R2_NOTMERGEPEN:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case R2_MASKNOTPEN:
        return QPainter::RasterOp_NotSourceAndDestination;
    case R2_NOTCOPYPEN:
        return QPainter::RasterOp_NotSource;
    case R2_MASKPENNOT:
        return QPainter::RasterOp_SourceAndNotDestination;
    case R2_NOT:
        return QPainter::RasterOp_NotDestination;
    case R2_XORPEN:
        return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTMASKPEN:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case R2_MASKPEN:
        return QPainter::RasterOp_SourceAndDestination;
    case R2_NOTXORPEN:
        return QPainter::RasterOp_NotSourceXorDestination;
    case R2_MERGENOTPEN:
        return QPainter::RasterOp_NotSourceOrDestination;
    case R2_MERGEPENNOT:
        return QPainter::RasterOp_SourceOrNotDestination;
    case R2_MERGEPEN:
        return QPainter::RasterOp_SourceOrDestination;
    // R2_COPYPEN comes here. R2_NOP does as well, which is why PaintShape and PaintText return
    // before painting in that mode.
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

void CDC::Impl::SetupPainter(QPainter& p)
{
    // The painter is kept between calls, so each setting is made again. The transform is reset
    // before the clip is set, because Qt reads a clip region in the current coordinates and this
    // one is in device pixels.
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setCompositionMode(RasterMode());
    if (state.clipped)
        p.setClipRegion(state.clip);
    else
        p.setClipping(false);
}

void CDC::Impl::FillWithBrush(QPainter& p, const QPainterPath& shape, const LOGBRUSH& brush)
{
    if (brush.lbStyle == BS_NULL)
        return;
    const Qt::FillRule rule = state.fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    QPainterPath area = shape;
    area.setFillRule(rule);
    if (brush.lbStyle == BS_SOLID) {
        p.fillPath(area, QtColor(brush.lbColor));
        return;
    }
    // Hatches are drawn at the size they have on a 96 dpi screen: the
    // pattern is scaled with the painter, not kept in device pixels.
    const qreal scale = std::max(1.0, metrics.logPixelsX / 96.0);
    p.save();
    // In opaque mode the gaps between the hatch lines show the background colour, so it is laid
    // down before the hatch; in transparent mode they are left alone.
    if (state.bkMode == OPAQUE)
        p.fillPath(area, QtColor(state.bkColor));
    p.setRenderHint(QPainter::NonCosmeticBrushPatterns, true);
    // The painter is enlarged and the area shrunk by the same factor, so the area stays in place
    // and only the pattern grows: at a scale of 3.125, x = 625 is mapped to 200 and painted at 625
    // again. The fixed brush origin lets the hatches of adjoining shapes line up.
    p.setTransform(QTransform::fromScale(scale, scale));
    p.setBrushOrigin(0, 0);
    p.fillPath(QTransform::fromScale(1 / scale, 1 / scale).map(area), QBrush(QtColor(brush.lbColor), HatchPattern(brush.lbHatch)));
    p.restore();
}

void CDC::Impl::StrokeWithPen(QPainter& p, const QPainterPath& shape)
{
    const QPen pen = MakePen();
    if (pen.style() == Qt::NoPen)
        return;
    p.strokePath(shape, pen);
}

void CDC::Impl::PaintShape(const QPainterPath& shape, bool fill, bool stroke)
{
    // A recorded shape goes in whatever fill and stroke say, and neither the painter nor the
    // drawing mode is touched.
    if (inPath) {
        path.addPath(shape);
        return;
    }
    if (state.rop2 == R2_NOP)
        return;
    QPainter* p = Painter();
    if (!p)
        return;
    SetupPainter(*p);
    // The fill comes first, so that the outline lies on top of its edge.
    if (fill)
        FillWithBrush(*p, shape, state.brushData->brush);
    if (stroke)
        StrokeWithPen(*p, shape);
}

QPainterPath CDC::Impl::ArcPath(const QRect& box, QPoint start, QPoint end, int closing, bool moveToStart) const
{
    // closing is 0 for an open arc, 1 for a chord back to the start and 2 for a pie through the
    // centre. A flat box is given a size of at least 1.
    const QRectF r(box.left(), box.top(), std::max(box.width(), 1), std::max(box.height(), 1));
    const double a0 = ParametricAngle(r, start);
    const double a1 = ParametricAngle(r, end);
    double sweep = a1 - a0;
    // Qt sweeps counter-clockwise for positive angles, so the sign is forced to match the
    // direction. From 90 to 0 degrees the difference is -90: clockwise keeps it, counter-clockwise
    // makes it 270. Equal angles give a full turn, not an empty arc.
    if (state.arcDirection == AD_CLOCKWISE) {
        while (sweep >= 0)
            sweep -= 360;
    } else {
        while (sweep <= 0)
            sweep += 360;
    }
    QPainterPath arc;
    if (closing == 2) {
        arc.moveTo(r.center());
        arc.arcTo(r, a0, sweep);
        arc.closeSubpath();
        return arc;
    }
    if (moveToStart)
        arc.arcMoveTo(r, a0);
    arc.arcTo(r, a0, sweep);
    if (closing == 1)
        arc.closeSubpath();
    return arc;
}

double CDC::Impl::TextWidth(const QString& text) const
{
    const QFontMetricsF fm(MakeFont(), device);
    return fm.horizontalAdvance(text);
}

void CDC::Impl::PaintText(QPoint at, const QString& text, UINT align, double* advance)
{
    const QFont font = MakeFont();
    const QFontMetricsF fm(font, device);
    // The share of its advance the text stands left of the point.
    const double shift = (align & TA_CENTER) == TA_CENTER ? 0.5 : (align & TA_RIGHT) ? 1.0 : 0.0;
    const bool measured = advance || shift > 0 || state.bkMode == OPAQUE;
    const double width = measured ? fm.horizontalAdvance(text) : 0.0;
    // Stored before the early return, so the caller can move on by the advance even when nothing
    // is painted.
    if (advance)
        *advance = width;
    QPainter* p = Painter();
    if (!p || state.rop2 == R2_NOP)
        return;
    const double dx = -width * shift;
    // The baseline's distance below the point. With an ascent of 12 and a descent of 3 it is 12
    // for top, 0 for baseline and -3 for bottom alignment.
    double baseline = fm.ascent();
    if ((align & TA_BASELINE) == TA_BASELINE)
        baseline = 0;
    else if (align & TA_BOTTOM)
        baseline = -fm.descent();
    SetupPainter(*p);
    p->save();
    // Moved to the point before turning, so the text turns about its reference point. Escapement
    // counts tenths of a degree counter-clockwise while Qt turns clockwise, so 900 becomes -90 and
    // the text runs upward. The background is filled after this and turns with it.
    p->translate(at);
    p->rotate(-state.fontData->font.lfEscapement / 10.0);
    if (state.bkMode == OPAQUE)
        p->fillRect(QRectF(dx, baseline - fm.ascent(), width, fm.ascent() + fm.descent()), QtColor(state.bkColor));
    p->setFont(font);
    p->setPen(QtColor(state.textColor));
    p->drawText(QPointF(dx, baseline), text);
    p->restore();
}
