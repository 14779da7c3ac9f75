// The cursor a window shows: the standard cursors as Qt's cursor shapes.
#include "platform/qt/QtWindow.h"

#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <QCursor>
#include <QWidget>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// Turns a standard cursor's number into Qt's shape, so 32644 gives SizeHorCursor. A number not
// listed, 0 included, gives the arrow.
Qt::CursorShape ShapeOf(UINT standardCursor)
{
    switch (standardCursor) {
    case 32513: return Qt::IBeamCursor;
    case 32514: return Qt::WaitCursor;
    case 32515: return Qt::CrossCursor;
    case 32516: return Qt::UpArrowCursor;
    case 32642: return Qt::SizeFDiagCursor;
    case 32643: return Qt::SizeBDiagCursor;
    case 32644: return Qt::SizeHorCursor;
    case 32645: return Qt::SizeVerCursor;
    case 32646: return Qt::SizeAllCursor;
    case 32648: return Qt::ForbiddenCursor;
    case 32649: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

// A window that is no longer live, or has no Qt widget, is left alone.
void PeerSetCursor(HWND hWnd, UINT standardCursor)
{
    if (!IsLiveWindow(hWnd))
        return;
    if (QWidget* widget = QtWidgetOf(hWnd)) {
        const Qt::CursorShape shape = ShapeOf(standardCursor);
        // The cursor is set only when its shape differs, so repeated calls with the same number
        // cost Qt no further work.
        if (widget->cursor().shape() != shape)
            widget->setCursor(QCursor(shape));
    }
}

} // namespace vkalo::peer
