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
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QWidget>

namespace vkalo::qt {
namespace {

QColor ColourOf(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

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
    for (std::size_t i = 0; i + 1 < shape.count; i += 2)
        points << QPointF(shape.points[i], shape.points[i + 1]);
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

QImage IconImage(const IconResource& icon, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 48.0, size / 48.0);
    for (std::size_t i = 0; i < icon.count; ++i)
        DrawShape(painter, icon.shapes[i]);
    return image;
}

QIcon IconOf(const IconResource& icon)
{
    QIcon result;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        result.addPixmap(QPixmap::fromImage(IconImage(icon, size)));
    return result;
}

} // namespace vkalo::qt

namespace vkalo::peer {

void PeerSetIcon(HWND hWnd, UINT iconId, bool forWholeProgram)
{
    const IconResource* icon = FindIconResource(iconId);
    if (!icon || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const QIcon qicon = vkalo::qt::IconOf(*icon);
    if (QWidget* outer = vkalo::qt::QtOuterWidgetOf(hWnd))
        outer->setWindowIcon(qicon);
    if (forWholeProgram)
        QApplication::setWindowIcon(qicon);
}

} // namespace vkalo::peer
