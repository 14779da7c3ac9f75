// The screen: its size and resolution, the cursor's position, and the
// face colour of dialogs and bars.
#include "platform/qt/QtWindowWidgets.h"

#include "platform/base/SysColor.h"
#include "platform/qt/GdiObjectData.h"
#include "platform/window/WindowPeer.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

using namespace vkalo::qt;

namespace vkalo::qt {

// The test screen has no window manager: windows are not raised there and
// the mouse is not grabbed.
bool RealScreen()
{
    // Decided once, at the first call, so the application object must exist by then.
    static const bool real = QGuiApplication::platformName() != QLatin1String("offscreen");
    return real;
}

} // namespace vkalo::qt

namespace vkalo::peer {

// The active group is read, so the colour does not depend on which window has the focus. Without a
// screen the system colour table answers.
COLORREF PeerFaceColour()
{
    if (!PeerHaveScreen())
        return GetSysColor(COLOR_BTNFACE);
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Window);
    return RGB(face.red(), face.green(), face.blue());
}

// Keeps one brush and registers another only when the face colour has changed, as after a change
// of theme. Callers should ask again rather than hold on to the handle if they want the present
// colour.
HBRUSH PeerFaceBrush()
{
    static HBRUSH brush = nullptr;
    static COLORREF colour = CLR_INVALID;
    const COLORREF face = PeerFaceColour();
    if (!brush || face != colour) {
        GdiObjectData data;
        data.kind = GdiKind::brush;
        data.stock = true;
        data.brush = LOGBRUSH{BS_SOLID, face, 0};
        brush = GdiRegister(std::move(data));
        colour = face;
    }
    return brush;
}

bool PeerCursorPos(POINT& onScreen)
{
    const QPoint pos = QCursor::pos();
    onScreen = POINT{pos.x(), pos.y()};
    return true;
}

// The available area leaves out task bars and the like where the desktop reports them. Without a
// screen the answer is a fixed 1024 x 768.
CRect PeerScreenRect()
{
    if (PeerHaveScreen()) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            return ToCRect(screen->availableGeometry());
    }
    return CRect(0, 0, 1024, 768);
}

// The primary screen comes first and the others follow in Qt's order. The list is never empty:
// without screens it holds the one rectangle of PeerScreenRect.
std::vector<CRect> PeerScreenRects()
{
    std::vector<CRect> areas;
    if (PeerHaveScreen()) {
        QScreen* primary = QGuiApplication::primaryScreen();
        if (primary)
            areas.push_back(ToCRect(primary->availableGeometry()));
        for (QScreen* screen : QGuiApplication::screens()) {
            // The primary screen is already in the list and must not appear twice.
            if (screen != primary)
                areas.push_back(ToCRect(screen->availableGeometry()));
        }
    }
    if (areas.empty())
        areas.push_back(PeerScreenRect());
    return areas;
}

// Logical resolution, the one text is sized by, rounded to whole numbers. The fallback of 96 is
// the usual Windows value for unscaled text.
CSize PeerScreenPixelsPerInch()
{
    if (PeerHaveScreen()) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            return CSize(qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY()));
    }
    return CSize(96, 96);
}

} // namespace vkalo::peer
