#include "platform/window/PlacementOnScreen.h"

#include "platform/window/CWnd.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <algorithm>
#include <cstdint>

using namespace vkalo::peer;

namespace {

// The window's size no larger than the most, its top-left corner where it
// was; then moved into the area when it lies wholly outside it.
CRect FitInto(const RECT& rect, const CRect& area, CSize most)
{
    const std::int64_t width =
        std::clamp<std::int64_t>(std::int64_t{rect.right} - rect.left, 0, std::max<LONG>(most.cx, 0));
    const std::int64_t height =
        std::clamp<std::int64_t>(std::int64_t{rect.bottom} - rect.top, 0, std::max<LONG>(most.cy, 0));
    std::int64_t left = rect.left;
    std::int64_t top = rect.top;
    const bool overlaps = left < area.right && left + width > area.left && top < area.bottom && top + height > area.top;
    if (!overlaps) {
        left = std::max<std::int64_t>(area.left, std::min<std::int64_t>(left, std::int64_t{area.right} - width));
        top = std::max<std::int64_t>(area.top, std::min<std::int64_t>(top, std::int64_t{area.bottom} - height));
    }
    // An overlapping window starts less than a screen away from the area,
    // and its size is at most a screen's: every number fits.
    return CRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width),
                 static_cast<int>(top + height));
}

// The area the rectangle shares with a screen, in pixels.
std::int64_t SharedArea(const RECT& rect, const CRect& screen)
{
    const std::int64_t width = std::int64_t{std::min(rect.right, screen.right)} - std::max(rect.left, screen.left);
    const std::int64_t height = std::int64_t{std::min(rect.bottom, screen.bottom)} - std::max(rect.top, screen.top);
    return width > 0 && height > 0 ? width * height : 0;
}

} // namespace

CRect FitRectToScreens(const RECT& rect, const std::vector<CRect>& screens)
{
    if (screens.empty())
        return FitInto(rect, CRect(), CSize());
    const CRect* home = &screens.front();
    std::int64_t most = 0;
    for (const CRect& screen : screens) {
        const std::int64_t shared = SharedArea(rect, screen);
        if (shared > most) {
            most = shared;
            home = &screen;
        }
    }
    return FitInto(rect, *home, home->Size());
}

CRect FitWindowRect(const RECT& rect, HWND parent)
{
    if (!parent || !IsWindow(parent))
        return FitRectToScreens(rect, PeerScreenRects());
    const CRect primary = PeerScreenRect();
    CRect area;
    CWnd::FromHandle(parent)->GetClientRect(&area);
    if (area.IsRectEmpty())
        area = CRect(0, 0, primary.Width(), primary.Height());
    return FitInto(rect, area, primary.Size());
}

void FitWindowPlacement(WINDOWPLACEMENT& placement, HWND parent)
{
    placement.rcNormalPosition = FitWindowRect(placement.rcNormalPosition, parent);
    if (placement.showCmd == static_cast<UINT>(SW_HIDE) || placement.showCmd > static_cast<UINT>(SW_SHOWDEFAULT))
        placement.showCmd = SW_SHOWNORMAL;
}
