/*
 * Converts between world coordinates and device pixels by linear scaling, with y growing upwards
 * in the world and downwards on the device. The area less its margins gives the usable size, the
 * position shifts it, and the world offset and size set the scale. An aspect fit reads all of
 * these, so it must come last, as in BeginFigure. A later SetArea or SetMargins recomputes the
 * usable size and needs a new fit.
 */
#include "framework/graphics/CClientDCDrawing.h"

#include "framework/model/QvHelpers.h"
#include "platform/gdi/CClientDC.h"
#include "platform/window/CWindowCanvas.h"
#include "platform/window/CWnd.h"

IMPLEMENT_DYNAMIC(CClientDCDrawing, CDCDrawing)

CClientDCDrawing::CClientDCDrawing() = default;

CClientDCDrawing::CClientDCDrawing(CDC* dc, BOOL owns, int areaWidth, int areaHeight)
{
    AttachDC(dc, owns);
    m_areaWidth = areaWidth;
    m_areaHeight = areaHeight;
    // With no margins the usable size is the area, and the world set next has the same size, so
    // one world unit is one pixel. In an area 600 high, world y 0 falls on row 599, the bottom
    // one.
    UpdateUsable();
    SetWorld(0, 0, static_cast<float>(areaWidth), static_cast<float>(areaHeight));
}

namespace {

CSize ClientSizeOf(CWnd* window)
{
    CRect client;
    if (window && window->GetSafeHwnd())
        window->GetClientRect(&client);
    return client.Size();
}

} // namespace

CClientDCDrawing::CClientDCDrawing(CWnd* window)
    : CClientDCDrawing(new CClientDC(window), TRUE, ClientSizeOf(window).cx, ClientSizeOf(window).cy)
{
}

CClientDCDrawing::CClientDCDrawing(CWindowCanvas* window)
    : CClientDCDrawing(new CClientDC(window), TRUE, window ? window->GetClientSize().cx : 0,
                       window ? window->GetClientSize().cy : 0)
{
}

// The base part is default-constructed, so its members are assigned one by one in the body; a new
// base member that copies need must be added there.
CClientDCDrawing::CClientDCDrawing(const CClientDCDrawing& other)
    : CDCDrawing(),
      m_areaWidth(other.m_areaWidth),
      m_areaHeight(other.m_areaHeight),
      m_usableWidth(other.m_usableWidth),
      m_usableHeight(other.m_usableHeight),
      m_left(other.m_left),
      m_top(other.m_top),
      m_marginX(other.m_marginX),
      m_marginY(other.m_marginY),
      m_worldSize(other.m_worldSize),
      m_offset(other.m_offset)
{
    m_arrowSize = other.m_arrowSize;
    m_tickSize = other.m_tickSize;
    m_lastRect = other.m_lastRect;
    m_dc = other.m_dc;
    // The original keeps ownership of the device context and must outlive the copy's use of it.
    m_ownsDC = FALSE;
    m_widthMm = other.m_widthMm;
    m_widthPx = other.m_widthPx;
    m_heightMm = other.m_heightMm;
    m_heightPx = other.m_heightPx;
    m_mapModeStack = other.m_mapModeStack;
    m_textAlignStack = other.m_textAlignStack;
    m_bkModeStack = other.m_bkModeStack;
    m_fillModeStack = other.m_fillModeStack;
    m_textColorStack = other.m_textColorStack;
    m_bkColorStack = other.m_bkColorStack;
    // The saved origins are held by unique pointers, so each one is duplicated instead of shared.
    for (const auto& origin : other.m_viewportOrgStack)
        m_viewportOrgStack.push_back(std::make_unique<POINT>(*origin));
}

int CClientDCDrawing::ToDeviceX(float x)
{
    // The offset is added before scaling: with offset 500, world width 1000, usable width 200,
    // margin 10 and left 0, world x 0 gives 500 * 200 / 1000 + 10 = 110.
    return RoundNearest((static_cast<double>(x) + m_offset.x) * m_usableWidth / m_worldSize.cx) + m_marginX + m_left;
}

int CClientDCDrawing::ToDeviceY(float y)
{
    // Subtracting from the lower edge turns the axis over, and the final 1 puts the lowest world y
    // on the last usable row: top 0, margin 10 and usable height 100 give row 109.
    return m_top + m_marginY + m_usableHeight -
           RoundNearest((static_cast<double>(y) + m_offset.y) * m_usableHeight / m_worldSize.cy) - 1;
}

float CClientDCDrawing::ToWorldX(int x)
{
    // Inverse of ToDeviceX without rounding; in the example there, pixel 110 leads back to 0.
    return static_cast<float>(static_cast<double>(x - m_marginX - m_left) * m_worldSize.cx / m_usableWidth - m_offset.x);
}

float CClientDCDrawing::ToWorldY(int y)
{
    return static_cast<float>(static_cast<double>(m_marginY + m_top + m_usableHeight - y - 1) * m_worldSize.cy /
                                  m_usableHeight -
                              m_offset.y);
}

BOOL CClientDCDrawing::GetOrigin(CQvPoint& origin)
{
    origin = m_offset;
    return TRUE;
}

void CClientDCDrawing::BeginFigure(int, int, int marginX, int marginY, float offsetX, float offsetY, float worldWidth,
                                   float worldHeight, int)
{
    // Margins arrive in tenths of a millimetre. The width, height and flags parameters are
    // ignored, so the figure fills the area set earlier.
    SetMargins(marginX, marginY, TRUE);
    SetWorld(offsetX, offsetY, worldWidth, worldHeight);
    FitAspectCentred();
}

void CClientDCDrawing::SetArea(int width, int height, BOOL tenths)
{
    m_areaWidth = tenths ? TenthsToPixelsX(width) : width;
    m_areaHeight = tenths ? TenthsToPixelsY(height) : height;
    UpdateUsable();
}

void CClientDCDrawing::SetPosition(int left, int top, BOOL tenths)
{
    // The position only shifts the result, so the usable size needs no update.
    m_left = tenths ? TenthsToPixelsX(left) : left;
    m_top = tenths ? TenthsToPixelsY(top) : top;
}

void CClientDCDrawing::SetMargins(int x, int y, BOOL tenths)
{
    m_marginX = tenths ? TenthsToPixelsX(x) : x;
    m_marginY = tenths ? TenthsToPixelsY(y) : y;
    UpdateUsable();
}

void CClientDCDrawing::SetWorld(float offsetX, float offsetY, float worldWidth, float worldHeight)
{
    m_offset = CQvPoint(offsetX, offsetY);
    // A zero size becomes 1 because the device conversions divide by it.
    m_worldSize = CQvSize(worldWidth == 0 ? 1.0f : worldWidth, worldHeight == 0 ? 1.0f : worldHeight);
}

void CClientDCDrawing::UpdateUsable()
{
    // The floor of 10 keeps the divisors in ToWorldX and ToWorldY positive: an area of 100 with
    // margins of 60 would otherwise give -20.
    m_usableWidth = std::max(10, m_areaWidth - 2 * m_marginX);
    m_usableHeight = std::max(10, m_areaHeight - 2 * m_marginY);
}

// Compares physical proportions, since pixels need not be square. Example: 1000 by 1000 usable
// pixels on a device with 1000 pixels per 100 mm are 1000 by 1000 tenths; a world of 200 by 100
// has ratio 2 against 1, so the height becomes 100 * 1000 / 200 = 500 tenths, which is 500 pixels,
// and the answer is 1.
int CClientDCDrawing::MatchAspect(int& matching) const
{
    // The usable size in tenths of a millimetre on the device.
    const double width = m_widthPx > 0 ? static_cast<double>(m_usableWidth) * m_widthMm * 10 / m_widthPx : m_usableWidth;
    const double height =
        m_heightPx > 0 ? static_cast<double>(m_usableHeight) * m_heightMm * 10 / m_heightPx : m_usableHeight;
    const double world = static_cast<double>(m_worldSize.cx) / m_worldSize.cy;
    const double usable = width / height;
    // At least 1, as both values serve as divisors below.
    const int heightTenths = std::max(1, m_heightMm * 10);
    const int widthTenths = std::max(1, m_widthMm * 10);
    if (world > usable) {
        const double tenths = m_worldSize.cy * width / m_worldSize.cx;
        // With no pixel height known the factor is 1, and the value stays in the pixels it was
        // computed from.
        matching = RoundNearest((m_heightPx > 0 ? m_heightPx : heightTenths) * tenths / heightTenths);
        return 1;
    }
    if (world < usable) {
        const double tenths = m_worldSize.cx * height / m_worldSize.cy;
        matching = RoundNearest((m_widthPx > 0 ? m_widthPx : widthTenths) * tenths / widthTenths);
        return 2;
    }
    return 0;
}

void CClientDCDrawing::FitAspectCentred()
{
    int matching = 0;
    switch (MatchAspect(matching)) {
    case 1:
        // Replaces the margin on this axis: area 1000 and matching 500 give 250 on either side.
        // The usable height is then taken from the margin, so an odd remainder goes to the
        // drawing: matching 501 gives margin 249 and height 502.
        m_marginY = (m_areaHeight - matching) / 2;
        m_usableHeight = m_areaHeight - 2 * m_marginY;
        break;
    case 2:
        m_marginX = (m_areaWidth - matching) / 2;
        m_usableWidth = m_areaWidth - 2 * m_marginX;
        break;
    default:
        break;
    }
}

void CClientDCDrawing::FitAspectShrunk()
{
    int matching = 0;
    switch (MatchAspect(matching)) {
    case 1:
        // The margins stay and the area follows: matching 500 with margins of 20 gives an area
        // height of 540.
        m_usableHeight = matching;
        m_areaHeight = m_usableHeight + 2 * m_marginY;
        break;
    case 2:
        m_usableWidth = matching;
        m_areaWidth = m_usableWidth + 2 * m_marginX;
        break;
    default:
        break;
    }
}
