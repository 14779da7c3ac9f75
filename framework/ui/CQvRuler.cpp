/*
 * Draws a horizontal and a vertical ruler for a drawing view, and a dotted marker at a position in
 * that view. DoPaint calls DrawScale, which takes the visible model range from ViewAxis and turns
 * multiples of the tick steps into pixel places with TickPlaces. SetPosition moves the marker by
 * XOR drawing, so m_nMarker must match what is on the screen. The base class serves both
 * directions through IsAcross; the derived classes supply thickness and layout size, and the
 * vertical one its own label values. The default font and the marker pen are shared by all rulers.
 */
#include "framework/ui/CQvRuler.h"

#include "framework/graphics/CQvFigure.h"
#include "framework/ui/CDrawMDIChildWnd.h"
#include "framework/ui/CQvDrawView.h"
#include "platform/base/SysColor.h"
#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/window/Cursors.h"

#include <cmath>
#include <cstring>

IMPLEMENT_DYNAMIC(CQvRuler, CControlBar)
IMPLEMENT_DYNCREATE(CHorzRuler, CQvRuler)
IMPLEMENT_DYNCREATE(CVertRuler, CQvRuler)

BEGIN_MESSAGE_MAP(CQvRuler, CControlBar)
    ON_WM_SIZE()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

namespace {

constexpr UINT kOptionsCommand = 26073;
// A bar lies along the whole side.
constexpr int kLongSide = 32767;

// Counts the living rulers: the first one makes the shared font and pen, the last one deletes
// them.
int g_rulers = 0;
HFONT g_font = nullptr;
// Set only when the font was created here; the stock font used as a fallback is not deleted.
bool g_ownFont = false;
HPEN g_markerPen = nullptr;

int ScreenPixelsPerInchY()
{
    return CClientDC(nullptr).GetDeviceCaps(LOGPIXELSY);
}

LPCTSTR RulerClassName()
{
    // Being static, the name is registered once, on first use, and stays valid for the pointer
    // returned.
    static const CString name =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return name;
}

// The labels' font: Arial of 8 points, turned by the escapement.
HFONT CreateLabelFont(int escapement)
{
    LOGFONT lf{};
    // A negative height asks for the character height without internal leading: at 96 pixels per
    // inch, 8 points give 8 * 96 / 72, rounded to 11, so -11.
    lf.lfHeight = -MulDiv(8, ScreenPixelsPerInchY(), 72);
    lf.lfEscapement = escapement;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    lf.lfPitchAndFamily = VARIABLE_PITCH;
    std::strcpy(lf.lfFaceName, "Arial");
    return ::CreateFontIndirect(&lf);
}

} // namespace

CString CQvRuler::LabelText(const CString& format, double value)
{
    CString text;
    text.Format(format, value);
    FixNegativeZero(text);
    return text;
}

CQvRuler::CQvRuler()
{
    if (g_rulers++ == 0) {
        LOGFONT lf{};
        lf.lfHeight = -MulDiv(8, ScreenPixelsPerInchY(), 72);
        lf.lfWeight = FW_NORMAL;
        lf.lfPitchAndFamily = 0x22;
        std::strcpy(lf.lfFaceName, "MS Sans Serif");
        g_font = ::CreateFontIndirect(&lf);
        g_ownFont = g_font != nullptr;
        if (!g_font)
            g_font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
        g_markerPen = ::CreatePen(PS_DOT, 1, RGB(255, 0, 0));
    }
    m_hFont = g_font;
}

CQvRuler::~CQvRuler()
{
    if (--g_rulers == 0) {
        if (g_ownFont)
            DeleteObject(g_font);
        // Cleared so that a ruler made after the last one has gone starts afresh and no stale
        // handle is handed out.
        g_font = nullptr;
        g_ownFont = false;
        if (g_markerPen)
            DeleteObject(g_markerPen);
        g_markerPen = nullptr;
    }
}

HFONT CQvRuler::GetSharedFont()
{
    return g_font;
}

HPEN CQvRuler::GetMarkerPen()
{
    return g_markerPen;
}

// Gives the multiples of the step from low to high. For 0.3 to 2.1 by 0.5 the first is 0.5 and the
// limit 2.0 + 0.05, giving 0.5, 1.0, 1.5 and 2.0. The tenth of a step keeps the last tick when
// repeated adding drifts slightly past it. A step of 0 or less gives none, and the count stops at
// 100000.
std::vector<double> CQvRuler::TickValues(double low, double high, double step)
{
    std::vector<double> values;
    if (step <= 0)
        return values;
    const double last = std::floor(high / step) * step + 0.1 * step;
    for (double v = std::ceil(low / step) * step; v <= last && values.size() < 100000; v += step)
        values.push_back(v);
    return values;
}

// Counts downwards and rounds both ends outwards, so a tick may lie just beyond either end: from
// 2.1 down to 0.3 by 0.5 it gives 2.5, 2.0, 1.5, 1.0, 0.5 and 0.
std::vector<double> CQvRuler::TickValuesDown(double top, double bottom, double step)
{
    std::vector<double> values;
    if (step <= 0)
        return values;
    const double last = std::floor(bottom / step) * step - 0.1 * step;
    for (double v = std::ceil(top / step) * step; v >= last && values.size() < 100000; v -= step)
        values.push_back(v);
    return values;
}

BOOL CQvRuler::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass || !*cs.lpszClass)
        cs.lpszClass = RulerClassName();
    return CControlBar::PreCreateWindow(cs);
}

BOOL CQvRuler::Create(CFrameWnd* frame, DWORD barStyle, UINT id)
{
    // The thickness first, so that the frame places the bar at its size.
    {
        CClientDC screen(nullptr);
        const HGDIOBJ old = m_hFont ? screen.SelectObject(static_cast<HGDIOBJ>(m_hFont)) : nullptr;
        TEXTMETRIC metrics{};
        screen.GetTextMetrics(&metrics);
        if (old)
            screen.SelectObject(old);
        CalcThickness(CRect(0, 0, 0, 0), metrics);
    }
    if (!CreateBar(RulerClassName(), nullptr, barStyle | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, frame, id))
        return FALSE;
    if (auto* drawFrame = DynamicDowncast<CDrawMDIChildWnd>(frame))
        m_pView = drawFrame->GetView();
    // Goes through OnSetFont, which stores the font and works out the thickness again.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(g_font), 0);
    return TRUE;
}

CDrawMDIChildWnd* CQvRuler::GetDrawFrame() const
{
    return DynamicDowncast<CDrawMDIChildWnd>(GetParent());
}

int CQvRuler::VertRulerWidth() const
{
    CDrawMDIChildWnd* frame = GetDrawFrame();
    CVertRuler* vertical = frame ? frame->GetVertRuler() : nullptr;
    if (!vertical || !vertical->GetSafeHwnd())
        return 0;
    CRect client;
    vertical->GetClientRect(&client);
    // Before the bar has been laid out its client area is empty, so the calculated thickness
    // stands in.
    return client.Width() > 0 ? client.Width() : vertical->GetWidth();
}

// Finds where the view begins in ruler pixels by comparing the screen origins of both windows: a
// view at 130 and a ruler at 100 give 30. Without both windows, or when the distance is negative,
// the value assumed from the offsets is used.
int CQvRuler::ViewStart(bool across) const
{
    const int assumed = across ? m_nXOffset + VertRulerWidth() : m_nYOffset;
    if (!m_pView || !m_pView->GetSafeHwnd() || !GetSafeHwnd())
        return assumed;
    CPoint view(0, 0);
    CPoint ruler(0, 0);
    m_pView->ClientToScreen(&view);
    ClientToScreen(&ruler);
    const int measured = across ? view.x - ruler.x : view.y - ruler.y;
    return measured >= 0 ? measured : assumed;
}

int CQvRuler::RulerPosition(int viewPosition) const
{
    return viewPosition + ViewStart(IsAcross());
}

CRect CQvRuler::InsideRect() const
{
    CRect inside;
    GetClientRect(&inside);
    inside.left += m_cxLeftBorder;
    inside.top += m_cyTopBorder;
    inside.right -= m_cxRightBorder;
    inside.bottom -= m_cyBottomBorder;
    return inside;
}

void CQvRuler::DoPaint(CDC* pDC)
{
    const CRect inside = InsideRect();
    const HGDIOBJ oldFont = m_hFont ? pDC->SelectObject(static_cast<HGDIOBJ>(m_hFont)) : nullptr;
    CDrawMDIChildWnd* frame = GetDrawFrame();
    const COLORREF corner = GetSysColor(COLOR_WINDOWFRAME);
    if (IsKindOf(RUNTIME_CLASS(CHorzRuler)) && frame && frame->GetVertRuler())
        pDC->FillSolidRect(ViewStart(true) - 2, 0, 1, inside.Height() + 1, corner);
    else if (IsKindOf(RUNTIME_CLASS(CVertRuler)) && frame && frame->GetHorzRuler())
        pDC->FillSolidRect(inside.left, inside.top + 1, inside.Width(), 1, corner);
    DrawScale(pDC);
    if (oldFont)
        pDC->SelectObject(oldFont);
    // The marker counts as not drawn after a repaint. With the old place kept, the next DrawMarker
    // would try to erase a line that is gone and so draw it instead.
    m_nMarker = -1;
}

void CQvRuler::EraseMarker()
{
    if (m_nMarker == -1 || !GetSafeHwnd())
        return;
    CClientDC dc(this);
    // Position -1 means no marker: the old line is drawn over once more, which removes it, and no
    // new one follows.
    DrawMarker(&dc, -1, TRUE, R2_XORPEN);
}

void CQvRuler::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    // The tick spacing depends on the size of the view, so the whole bar is repainted and not just
    // the strip newly uncovered.
    Invalidate(TRUE);
}

void CQvRuler::OnLButtonDblClk(UINT, CPoint)
{
    if (m_pView && m_pView->GetSafeHwnd())
        m_pView->PostMessage(WM_COMMAND, kOptionsCommand, 0);
}

LRESULT CQvRuler::OnSetFont(WPARAM wParam, LPARAM)
{
    // The font is only borrowed: the ruler keeps the handle and does not delete it, so the sender
    // must keep it alive.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    CClientDC screen(nullptr);
    const HGDIOBJ old = m_hFont ? screen.SelectObject(static_cast<HGDIOBJ>(m_hFont)) : nullptr;
    TEXTMETRIC metrics{};
    screen.GetTextMetrics(&metrics);
    if (old)
        screen.SelectObject(old);
    CalcThickness(CRect(0, 0, 0, 0), metrics);
    return 0;
}

LRESULT CQvRuler::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hFont);
}

// Both rulers.

bool CQvRuler::IsAcross() const
{
    return IsKindOf(RUNTIME_CLASS(CHorzRuler)) != FALSE;
}

int CQvRuler::Depth() const
{
    CRect own;
    GetClientRect(&own);
    return IsAcross() ? own.Height() : own.Width();
}

// LineTo leaves out its end point, so a line from 0 to depth covers the pixels 0 to depth - 1.
void CQvRuler::TickLine(CDC& dc, int place, int from, int to) const
{
    if (IsAcross()) {
        dc.MoveTo(place, from);
        dc.LineTo(place, to);
    } else {
        dc.MoveTo(from, place);
        dc.LineTo(to, place);
    }
}

void CQvRuler::SetPosition(UINT, int x, int y)
{
    if (!GetSafeHwnd())
        return;
    CClientDC dc(this);
    DrawMarker(&dc, IsAcross() ? x : y, FALSE, R2_XORPEN);
}

void CQvRuler::RedrawHorz()
{
    if (!IsAcross() || !GetSafeHwnd())
        return;
    Invalidate(TRUE);
    // Paints at once instead of waiting for the next paint message.
    UpdateWindow();
}

void CQvRuler::RedrawVert()
{
    if (IsAcross() || !GetSafeHwnd())
        return;
    Invalidate(TRUE);
    UpdateWindow();
}

// Gives the model coordinates at both ends of the visible area and its length in pixels. It
// returns false without a view, a figure or a client area, and then leaves start and end
// untouched; on true, callers may use m_pView unchecked.
bool CQvRuler::ViewAxis(double& start, double& end, int& pixels) const
{
    CQvFigure* figure = m_pView ? m_pView->GetFirstFigure() : nullptr;
    const CSize client = m_pView ? m_pView->GetViewClientSize() : CSize();
    pixels = IsAcross() ? client.cx : client.cy;
    if (!figure || pixels == 0)
        return false;
    const CQvRect area = figure->WorldToModelRect(m_pView->GetVisibleArea());
    start = IsAcross() ? area.m_p1.x : area.m_p1.y;
    end = IsAcross() ? area.m_p2.x : area.m_p2.y;
    return true;
}

std::vector<std::pair<int, double>> CQvRuler::TickPlaces(double start, double end, double perUnit,
                                                         double step) const
{
    // Across, the coordinates grow to the right; down, they fall.
    const bool across = IsAcross();
    const int offset = ViewStart(across);
    std::vector<std::pair<int, double>> ticks;
    // With a range of 10 to 20 on 200 pixels, perUnit is 20; across, the value 15 lies at (15 -
    // 10) * 20 = 100 plus the offset. Down, from 20 to 10, it is (20 - 15) * 20 = 100 as well. The
    // cast drops fractions of a pixel.
    for (const double v : across ? TickValues(start, end, step) : TickValuesDown(start, end, step))
        ticks.emplace_back(static_cast<int>((across ? v - start : start - v) * perUnit) + offset, v);
    return ticks;
}

std::vector<std::pair<int, double>> CQvRuler::MajorTicks()
{
    double start = 0.0;
    double end = 0.0;
    int pixels = 0;
    if (!ViewAxis(start, end, pixels) || start == end)
        return {};
    std::vector<std::pair<int, double>> ticks =
        TickPlaces(start, end, pixels / std::fabs(end - start), m_pView->GetRulerSize().cx);
    // Converted only after the places are worked out, so that a shown value differing from the
    // coordinate changes the label and not the tick's position.
    for (auto& tick : ticks)
        tick.second = ShownValue(tick.second);
    return ticks;
}

void CQvRuler::DrawScale(CDC* dc)
{
    double start = 0.0;
    double end = 0.0;
    int pixels = 0;
    if (!ViewAxis(start, end, pixels))
        return;
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0)))
        return;
    CPen* oldPen = dc->SelectObject(&pen);
    if (!oldPen)
        return;
    const bool across = IsAcross();
    const int depth = Depth();
    // An empty range would divide by zero; with 0 the ticks fall on the view's start.
    const double perUnit = start != end ? pixels / std::fabs(end - start) : 0.0;
    const CString& format = m_pView->GetRulerFormat();
    // The ruler size holds two steps, not an extent: cx is the distance of the labelled ticks, cy
    // that of the short ones, both in model units.
    if (m_pView->GetRulerSize().cx > 0) {
        // The escapement counts tenths of a degree, so 900 turns the vertical ruler's labels to
        // read upwards.
        if (HFONT font = CreateLabelFont(across ? 0 : 900)) {
            dc->SetTextAlign(TA_LEFT);
            dc->SetTextColor(RGB(0, 0, 0));
            dc->SetBkMode(TRANSPARENT);
            const HGDIOBJ oldFont = dc->SelectObject(static_cast<HGDIOBJ>(font));
            for (const auto& [place, v] : MajorTicks()) {
                TickLine(*dc, place, 0, depth);
                // Without a format the long ticks are still drawn, just not labelled.
                if (format.IsEmpty())
                    continue;
                if (across)
                    dc->TextOut(place + 2, 0, LabelText(format, v));
                else
                    dc->TextOut(0, place - 2, LabelText(format, v));
            }
            if (oldFont)
                dc->SelectObject(oldFont);
            // A font must not be deleted while selected, hence the old one goes back first.
            DeleteObject(font);
        }
    }
    // Short ticks cover the half of the bar from depth / 2 on; a step of 0 or less yields none.
    for (const auto& tick : TickPlaces(start, end, perUnit, m_pView->GetRulerSize().cy))
        TickLine(*dc, tick.first, depth / 2, depth);
    // Must come before the end of the function, where the pen's destructor deletes it.
    dc->SelectObject(oldPen);
}

// Moves the marker using the fact that an XOR line drawn twice vanishes: going from 50 to 60, the
// line at 50 is drawn again and disappears, then the one at 60 appears. Both passes need the same
// pen, raster operation and depth. The position is in view pixels, m_nMarker in ruler pixels.
void CQvRuler::DrawMarker(CDC* dc, int position, BOOL force, int rasterOperation)
{
    const int place = position == -1 ? -1 : RulerPosition(position);
    // An unchanged place is skipped unless forced, which spares erasing and redrawing the same
    // line.
    if ((!force && place == m_nMarker) || !g_markerPen)
        return;
    const int depth = Depth();
    const HGDIOBJ oldPen = dc->SelectObject(static_cast<HGDIOBJ>(g_markerPen));
    const int oldRop = dc->SetROP2(rasterOperation);
    if (m_nMarker != -1)
        TickLine(*dc, m_nMarker, 0, depth);
    m_nMarker = place;
    if (m_nMarker != -1)
        TickLine(*dc, m_nMarker, 0, depth);
    dc->SetROP2(oldRop);
    if (oldPen)
        dc->SelectObject(oldPen);
}

// The horizontal ruler.

BOOL CHorzRuler::Create(CFrameWnd* frame)
{
    return CQvRuler::Create(frame, QV_HORZ_RULER_STYLE, ID_QV_HORZ_RULER);
}

void CHorzRuler::CalcThickness(const CRect& inside, const TEXTMETRIC& metrics)
{
    // The callers here pass an empty rectangle, so the font alone decides: a height of 13 with an
    // internal leading of 2 gives 13 - 2 + 2 = 13 pixels.
    m_nHeight = inside.top - inside.bottom + metrics.tmHeight - metrics.tmInternalLeading + 2;
}

CSize CHorzRuler::CalcFixedLayout(BOOL, BOOL)
{
    return CSize(kLongSide, m_nHeight);
}

// The vertical ruler.

BOOL CVertRuler::Create(CFrameWnd* frame)
{
    return CQvRuler::Create(frame, QV_VERT_RULER_STYLE, ID_QV_VERT_RULER);
}

void CVertRuler::CalcThickness(const CRect& inside, const TEXTMETRIC& metrics)
{
    // The width comes from the font's height because the labels stand turned by 90 degrees.
    m_nWidth = inside.left - inside.right + metrics.tmHeight - metrics.tmInternalLeading + 2;
}

CSize CVertRuler::CalcFixedLayout(BOOL, BOOL)
{
    return CSize(m_nWidth, kLongSide);
}

double CVertRuler::ShownValue(double coordinate) const
{
    // Needs a view; MajorTicks gets here only after ViewAxis has found one.
    return m_pView->VerticalRulerValue(coordinate);
}
