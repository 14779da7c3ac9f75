// A plain window's client area: the canvas its device contexts draw on,
// which the widget shows, and WM_PAINT for the canvas's invalid area.
#include "platform/qt/QtWindow.h"
#include "platform/qt/QtWindowWidgets.h"

#include "platform/qt/WindowCanvasPixels.h"
#include "platform/window/CWindowCanvas.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"
#include "platform/window/WinMessages.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

using namespace vkalo::qt;
using namespace vkalo::peer;

namespace vkalo::qt {
namespace {

struct PaintInProgress {
    HWND hWnd;
    const QRegion* region;
};

PaintInProgress g_paint{nullptr, nullptr};

// Delivers WM_PAINT when the window's canvas has an invalid area; a window
// that handles it without painting is left valid all the same.
void PaintInvalidArea(HWND hWnd, CWindowCanvas& canvas, const QRegion* qtRegion)
{
    if (!canvas.IsInvalid() || !hWnd->redraw)
        return;
    const QRegion invalidRegion = canvas.GetPixels().invalid;
    const PaintInProgress previous = g_paint;
    g_paint = PaintInProgress{hWnd, qtRegion ? qtRegion : &invalidRegion};
    const int paintsBefore = canvas.GetPaintCount();
    DeliverMessage(hWnd, WM_PAINT, 0, 0);
    g_paint = previous;
    if (canvas.GetPaintCount() == paintsBefore)
        canvas.Validate();
}

// A plain window's client area. Its pixels are a canvas that the window's
// device contexts draw on; the invalid part of it is painted by the
// window's WM_PAINT, and the widget shows the canvas.
class ClientWidget : public QWidget {
public:
    explicit ClientWidget(QWidget* parent) : QWidget(parent), m_canvas(PeerScreenPixelsPerInch().cx)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::ClickFocus);
        m_canvas.SetOnChanged([this](const CRect& area) { Show(area); });
    }

    // The canvas at the widget's size.
    CWindowCanvas& Canvas()
    {
        m_canvas.Resize(width(), height());
        return m_canvas;
    }

    // The canvas while it has the widget's size, else null: a canvas that
    // takes a new size is all invalid then, so what is invalidated before
    // needs no pixels of a size the window may not keep.
    CWindowCanvas* CanvasAtWidgetSize()
    {
        const CSize size = m_canvas.GetClientSize();
        return size.cx == std::max(1, width()) && size.cy == std::max(1, height()) ? &m_canvas : nullptr;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        CWindowCanvas& canvas = Canvas();
        HWND hWnd = HwndOfWidget(this);
        m_shownInPaint = QRegion();
        m_inPaint = true;
        if (IsLiveWindow(hWnd) && QtWidgetOf(hWnd) == this)
            PaintInvalidArea(hWnd, canvas, &event->region());
        m_inPaint = false;
        QPainter painter(this);
        const QImage& image = canvas.GetPixels().image;
        for (const QRect& part : event->region())
            painter.drawImage(part.topLeft(), image, part);
        // What the painting drew outside this event's region shows next time.
        const QRegion later = m_shownInPaint - event->region();
        if (!later.isEmpty())
            update(later);
    }

private:
    void Show(const CRect& area)
    {
        const QRect rect(area.left, area.top, area.Width(), area.Height());
        if (m_inPaint)
            m_shownInPaint += rect;
        else
            update(rect);
    }

    CWindowCanvas m_canvas;
    bool m_inPaint = false;
    QRegion m_shownInPaint;
};

} // namespace

const QRegion* QtPaintRegion(HWND hWnd)
{
    return g_paint.hWnd == hWnd ? g_paint.region : nullptr;
}

QWidget* CreateClientWidget(HWND, QWidget* parent)
{
    return new ClientWidget(parent);
}

CWindowCanvas* WindowCanvasOf(HWND hWnd)
{
    auto* client = dynamic_cast<ClientWidget*>(QtWidgetOf(hWnd));
    return client ? &client->Canvas() : nullptr;
}

namespace {

// The window's canvas when it has the window's size already; null when it
// has none or has yet to take the size.
CWindowCanvas* WindowCanvasAtSizeOf(HWND hWnd)
{
    auto* client = dynamic_cast<ClientWidget*>(QtWidgetOf(hWnd));
    return client ? client->CanvasAtWidgetSize() : nullptr;
}

} // namespace

} // namespace vkalo::qt

namespace vkalo::peer {

void PeerInvalidate(HWND hWnd, const RECT* rect, bool erase)
{
    if (!hWnd->widget)
        return;
    if (CWindowCanvas* canvas = WindowCanvasAtSizeOf(hWnd))
        canvas->Invalidate(rect, erase);
    if (rect)
        hWnd->widget->update(ToQRect(*rect).normalized());
    else
        hWnd->widget->update();
}

void PeerValidate(HWND hWnd, const RECT* rect)
{
    if (CWindowCanvas* canvas = WindowCanvasOf(hWnd))
        canvas->Validate(rect);
}

bool PeerUpdateRect(HWND hWnd, CRect& invalid)
{
    CWindowCanvas* canvas = WindowCanvasOf(hWnd);
    invalid = canvas ? canvas->GetUpdateRect() : CRect();
    return !invalid.IsRectEmpty();
}

void PeerUpdate(HWND hWnd)
{
    if (!hWnd->widget || !hWnd->widget->isVisible())
        return;
    if (CWindowCanvas* canvas = WindowCanvasOf(hWnd))
        PaintInvalidArea(hWnd, *canvas, nullptr);
    else
        hWnd->widget->repaint();
}

void PeerScroll(HWND hWnd, int dx, int dy)
{
    if (CWindowCanvas* canvas = WindowCanvasOf(hWnd))
        canvas->Scroll(dx, dy);
    else if (hWnd->widget)
        hWnd->widget->update();
}

} // namespace vkalo::peer
