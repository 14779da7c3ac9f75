// Icon resources on the screen: the picture drawn with QPainter at each
// size the desktop asks for, on a window and, for a program's main window,
// on every window of the program.
#include "platform/app/IconResource.h"
#include "platform/qt/QtBackEnd.h"
#include "platform/qt/QtWindow.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <map>

namespace vkalo::qt {
namespace {

// A COLORREF keeps red in its lowest byte, unlike QRgb, so the parts are taken out one by one:
// 0x000000FF is pure red.
QColor ColourOf(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// CLR_INVALID stands for no colour: such a fill or stroke is left out. Brush and pen are set anew
// for each shape, so nothing carries over from the one before.
void DrawShape(QPainter& painter, const IconShape& shape)
{
    painter.setBrush(shape.fill == CLR_INVALID ? QBrush(Qt::NoBrush) : QBrush(ColourOf(shape.fill)));
    if (shape.stroke == CLR_INVALID) {
        painter.setPen(Qt::NoPen);
    } else {
        QPen pen(ColourOf(shape.stroke), static_cast<qreal>(shape.strokeWidth));
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
    }
    QPolygonF points;
    // The points are a flat list of x and y in turn. An odd value at the end is dropped: five
    // values give two points. Writing the test as i + 1 also keeps a count of 0 from wrapping
    // round.
    for (std::size_t i = 0; i + 1 < shape.count; i += 2)
        points << QPointF(shape.points[i], shape.points[i + 1]);
    // Rectangles and ellipses take their first four values as two opposite corners; with fewer,
    // nothing is drawn.
    const bool box = shape.count >= 4;
    const QRectF rect = box ? QRectF(QPointF(shape.points[0], shape.points[1]), QPointF(shape.points[2], shape.points[3]))
                            : QRectF();
    switch (shape.kind) {
    case IconShape::Polygon: painter.drawPolygon(points); break;
    case IconShape::Polyline: painter.drawPolyline(points); break;
    case IconShape::Rectangle:
        if (box)
            painter.drawRoundedRect(rect, shape.cornerRadius, shape.cornerRadius);
        break;
    case IconShape::Ellipse:
        if (box)
            painter.drawEllipse(rect);
        break;
    }
}

} // namespace

// Shapes are given on a grid of 48 by 48 and scaled to the size asked for, strokes included: at
// size 24 the scale is 0.5, so a stroke 2 wide comes out 1 wide. Size must be at least 1, or there
// is no image to paint on.
QImage IconImage(const IconResource& icon, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before shapes that cover only part
    // of it are drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 48.0, size / 48.0);
    // The order matters: later shapes cover earlier ones.
    for (std::size_t i = 0; i < icon.count; ++i)
        DrawShape(painter, icon.shapes[i]);
    return image;
}

namespace {

// An icon drawn at a size only when that size is asked for (and kept): a
// window's icon costs nothing until the desktop shows it.
class ShapeIconEngine : public QIconEngine {
public:
    explicit ShapeIconEngine(const IconResource& icon) : m_icon(icon) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // The picture is square, on the shorter side: a request for 32 by 16 gives 16 by 16. An
        // empty size still gives one pixel.
        const int side = std::max(1, std::min(size.width(), size.height()));
        // Kept by side alone, in the normal look. The disabled and selected looks are made from
        // that picture by the style at each request and are not kept.
        auto found = m_drawn.find(side);
        if (found == m_drawn.end())
            found = m_drawn.emplace(side, QPixmap::fromImage(IconImage(m_icon, side))).first;
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return found->second;
        QStyleOption option;
        return QApplication::style()->generatedIconPixmap(mode, found->second, &option);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // These are only the sizes offered to the desktop; pixmap draws any other size as well.
        QList<QSize> sizes;
        for (const int side : {16, 22, 24, 32, 48, 64})
            sizes << QSize(side, side);
        return sizes;
    }

    // The copy refers to the same resource and takes along the pictures already drawn.
    QIconEngine* clone() const override { return new ShapeIconEngine(*this); }
    QString key() const override { return QStringLiteral("vkalo-shape-icon"); }

private:
    const IconResource& m_icon; // a registered resource: it lives as long as the program
    std::map<int, QPixmap> m_drawn;
};

} // namespace

// The QIcon owns the engine, but the engine only refers to the resource, so a temporary
// IconResource must not be passed.
QIcon IconOf(const IconResource& icon)
{
    return QIcon(new ShapeIconEngine(icon));
}

} // namespace vkalo::qt

namespace vkalo::peer {

void PeerSetIcon(HWND hWnd, UINT iconId, bool forWholeProgram)
{
    const IconResource* icon = FindIconResource(iconId);
    // An unknown id leaves the present icon as it is. The cast also fails for a program that runs
    // without a QApplication, where there is no window to set.
    if (!icon || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const QIcon qicon = vkalo::qt::IconOf(*icon);
    if (QWidget* outer = vkalo::qt::QtOuterWidgetOf(hWnd))
        outer->setWindowIcon(qicon);
    if (forWholeProgram)
        QApplication::setWindowIcon(qicon);
}

} // namespace vkalo::peer
