/*
 * Shows the report pages on screen and on paper in one layout of twips. The scroll bars, keys and
 * wheel lead to OnHScroll or OnVScroll, which turn a position into a twip offset through
 * ScrollOffset and ask for a repaint; OnDraw then shifts the page boxes by the offsets and
 * composes the pages in view. ComposePage feeds back the page count on which scrolling and
 * printing depend. On paper OnPrint does the composing and OnDraw stands aside.
 */
#include "programs/rozezud/ui/CTableView.h"
#include "programs/rozezud/ui/CInputDoc.h"

#include "programs/rozezud/ui/CDrawBackground.h"
#include "programs/rozezud/ui/CDrawFrame.h"
#include "programs/rozezud/ui/ReportComposer.h"

#include "platform/base/StandardIds.h"
#include "platform/base/SysColor.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CPrintInfo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

IMPLEMENT_DYNCREATE(CTableView, CView)

BEGIN_MESSAGE_MAP(CTableView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

// A font description: the LOGFONT members in order, comma-separated.
LOGFONT FontFrom(const char* description)
{
    LOGFONT font{};
    std::istringstream in(description);
    std::string field;
    long numbers[13] = {};
    // Thirteen numbers come first and the rest up to the next comma is the face name.
    // "-240,0,0,0,700,...,49,Courier New" gives lfHeight -240, lfWeight 700 and the face "Courier
    // New"; numbers that are missing stay 0.
    for (int i = 0; i < 13 && std::getline(in, field, ','); ++i)
        numbers[i] = std::strtol(field.c_str(), nullptr, 10);
    std::getline(in, field);
    font.lfHeight = numbers[0];
    font.lfWidth = numbers[1];
    font.lfEscapement = numbers[2];
    font.lfOrientation = numbers[3];
    font.lfWeight = numbers[4];
    font.lfItalic = static_cast<BYTE>(numbers[5]);
    font.lfUnderline = static_cast<BYTE>(numbers[6]);
    font.lfStrikeOut = static_cast<BYTE>(numbers[7]);
    font.lfCharSet = static_cast<BYTE>(numbers[8]);
    font.lfOutPrecision = static_cast<BYTE>(numbers[9]);
    font.lfClipPrecision = static_cast<BYTE>(numbers[10]);
    font.lfQuality = static_cast<BYTE>(numbers[11]);
    font.lfPitchAndFamily = static_cast<BYTE>(numbers[12]);
    // The structure was zeroed above, so stopping one character short of the array leaves a
    // terminating zero even for a name that is too long.
    std::strncpy(font.lfFaceName, field.c_str(), LF_FACESIZE - 1);
    return font;
}

// The lowest scroll position of the line steps, and the positions a notch
// of the wheel moves.
constexpr int kLowestPosition = -40;
constexpr int kWheelLine = 20;

} // namespace

CTableView::CTableView() { InitFonts(); }

void CTableView::InitFonts()
{
    // A negative height asks for the character height in logical units. OnPrepareDC sets twips, 20
    // to the point, so -240 is 12 point and -220 is 11 point.
    m_lfTitle = FontFrom("-240,0,0,0,700,0,0,0,0,1,2,1,49,Courier New");
    m_lfLine = FontFrom("-220,0,0,0,400,0,0,0,0,3,2,1,49,Courier New");
    m_lfHeading = FontFrom("-220,0,0,0,400,0,0,0,0,3,2,1,34,Arial");
}

int CTableView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetScrollRange(SB_HORZ, 0, m_nHScrollMax, TRUE);
    SetScrollRange(SB_VERT, 0, m_nVScrollMax, TRUE);
    GetClientRect(&m_rcClient);
    InitFonts();
    return 0;
}

void CTableView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (nType == SIZE_RESTORED) {
        m_rcClient.right = cx;
        m_rcClient.bottom = cy;
    }
}

// Nothing is erased here, because OnDraw hands the whole client area to CDrawBackground; erasing
// first would make scrolling flicker.
BOOL CTableView::OnEraseBkgnd(CDC*) { return 0; }

void CTableView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    pDC->SetMapMode(MM_TWIPS);
    CView::OnPrepareDC(pDC, pInfo);
}

void CTableView::ComposePage(int left, int top, int right, int bottom, CDC* pDC, int page)
{
    auto* doc = dynamic_cast<CInputDoc*>(GetDocument());
    const ReportFonts fonts{&m_lfTitle, &m_lfLine, &m_lfHeading};
    const int pages = CReportComposer::ComposePage(doc ? doc->GetDiskDoc() : nullptr, m_nTableMode,
                                                   RECT{left, top, right, bottom}, pDC, page, fonts, m_strTable);
    // A composition that returns no pages keeps the last count, so m_nPageCount stays at least 1.
    if (pages > 0)
        m_nPageCount = pages;
}

void CTableView::OnDraw(CDC* pDC)
{
    m_nPagesDrawn = 0;
    // CView::OnPrint calls OnDraw after OnPrint has composed the page, so going on here would draw
    // over the printed page a second time.
    if (pDC->IsPrinting())
        return;
    // Kept as a member because OnVScroll derives its page step from the window height in twips;
    // after the conversion top is greater than bottom.
    m_rcClientLogical = m_rcClient;
    pDC->DPtoLP(&m_rcClientLogical);
    const int x0 = m_nXOffset, y0 = m_nYOffset;
    // The stored boxes measure y downward from the top, and subtracting from the offset flips
    // them. Unscrolled, page 1 runs from -400 to -16826; an offset of 1000 lifts it to 600 and
    // -15826.
    const RECT page1{m_rcPage.left - x0, y0 - m_rcPage.top, m_rcPage.right - x0, y0 - m_rcPage.bottom};
    const RECT text1{m_rcText.left - x0, y0 - m_rcText.top, m_rcText.right - x0, y0 - m_rcText.bottom};
    // The second report page stands a gap below the first, as high.
    const int top2 = page1.bottom - m_nPageGap;
    const bool report = m_nTableMode == TABLE_REPORT;
    // With y growing upward, greater means higher: page 2 shows once its top lies above the
    // window's lower edge. Unscrolled its top is -16826 - 400 = -17226.
    const bool page2Shown = report && top2 > m_rcClientLogical.bottom;
    RECT page2{page1.left, top2, page1.right, top2};
    if (page2Shown)
        page2.bottom = top2 + (page1.bottom - page1.top);
    const COLORREF workspace = GetSysColor(COLOR_APPWORKSPACE);
    if (report) {
        CDrawBackground background(m_rcClientLogical, page1, page2, workspace);
        background.DrawOn(pDC);
    } else {
        CDrawBackground background(m_rcClientLogical, page1, workspace);
        background.DrawOn(pDC);
    }
    // The window's top edge is y = 0, so a page 1 whose lower edge has risen past it is out of
    // sight and need not be composed.
    if (page1.bottom <= 0) {
        CDrawFrame frame(page1);
        frame.DrawOn(pDC);
        ComposePage(text1.left, text1.top, text1.right, text1.bottom, pDC, 1);
        m_nPagesDrawn |= 1;
    }
    if (page2Shown) {
        CDrawFrame frame(page2);
        frame.DrawOn(pDC);
        const int bottom1 = text1.bottom;
        // The second text box begins two text margins and the gap below the first one's end:
        // -16240 - 1172 - 400 = -17812 when unscrolled, which is the same 586 under its page's top
        // as on page 1.
        ComposePage(text1.left, bottom1 - 2 * m_nTextMargin - m_nPageGap, text1.right,
                    (bottom1 - 2 * m_nTextMargin) + (bottom1 - text1.top), pDC, 2);
        m_nPagesDrawn |= 2;
    }
}

int CTableView::ScrollOffset(int position, int range, int size) const
{
    if (range <= 0)
        return 0;
    // With two pages, range 1000 and size 15840, position 250 gives 7920, while position 1000
    // would give 31680 and is held at 31000. A negative position gives a negative offset, which
    // leaves blank space before the page.
    return std::min(m_nPageCount * position * size / range, 31000);
}

void CTableView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    int& p = m_nHScrollPos;
    const int s = m_nHLineStep;
    bool changed = true;
    switch (nSBCode) {
    case SB_LINELEFT: p = std::max(p - s, kLowestPosition); break;
    case SB_LINERIGHT: p = std::min(p + s, m_nHScrollMax); break;
    case SB_PAGELEFT: p -= 2 * s; break;
    case SB_PAGERIGHT: p += 2 * s; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: p = static_cast<int>(nPos); break;
    default: changed = false; break;
    }
    if (changed && GetSafeHwnd())
        SetScrollPos(SB_HORZ, p, TRUE);
    m_nXOffset = ScrollOffset(p, m_nHScrollMax, m_nPageWidth);
    if (GetSafeHwnd())
        InvalidateRect(&m_rcClient, FALSE);
    CView::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CTableView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    int& p = m_nVScrollPos;
    // One window height expressed in scroll positions: a window 7200 twips high over two pages of
    // 15840 moves 7200 * 1000 / 31680 = 227. It uses the rectangle from the last paint.
    const int pageStep = (m_rcClientLogical.top - m_rcClientLogical.bottom) * m_nVScrollMax /
                         std::max(m_nPageCount * m_nPageHeight, 1);
    bool changed = true;
    switch (nSBCode) {
    case SB_LINEUP: p = std::max(p - 20, kLowestPosition); m_nVLineStep = 20; break;
    case SB_LINEDOWN: p = p + 60 > m_nVScrollMax ? m_nVScrollMax : p + 60; m_nVLineStep = 20; break;
    case SB_PAGEUP: p -= pageStep; m_nVLineStep = pageStep; break;
    case SB_PAGEDOWN: p += pageStep; m_nVLineStep = pageStep; break;
    case SB_THUMBPOSITION:
    // The cast back to int restores the negative positions that OnMouseWheel passes through the
    // unsigned parameter.
    case SB_THUMBTRACK: p = static_cast<int>(nPos); break;
    default: changed = false; break;
    }
    if (changed && GetSafeHwnd())
        SetScrollPos(SB_VERT, p, TRUE);
    m_nYOffset = ScrollOffset(p, m_nVScrollMax, m_nPageHeight);
    if (GetSafeHwnd())
        Invalidate(FALSE);
    CView::OnVScroll(nSBCode, nPos, pScrollBar);
}

BOOL CTableView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // A notch is a line up, and as far down: the lowest and highest
    // positions are those of the line steps.
    m_nWheelDelta += zDelta;
    // Wheels with fine steps send parts of a notch, which add up: three turns of 40 scroll
    // nothing, nothing, then one notch of 120. What is left over stays in m_nWheelDelta with its
    // sign.
    const int notches = m_nWheelDelta / WHEEL_DELTA;
    m_nWheelDelta -= notches * WHEEL_DELTA;
    if (notches != 0) {
        const int position = std::clamp(m_nVScrollPos - notches * kWheelLine, kLowestPosition, m_nVScrollMax);
        OnVScroll(SB_THUMBPOSITION, static_cast<UINT>(position), nullptr);
    }
    return TRUE;
}

void CTableView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The keys borrow the scroll bar handlers, so the position, the offset and the repaint are
    // kept together in one place.
    switch (nChar) {
    case VK_UP: OnVScroll(SB_LINEUP, 0, nullptr); break;
    case VK_DOWN: OnVScroll(SB_LINEDOWN, 0, nullptr); break;
    case VK_PRIOR: OnVScroll(SB_PAGEUP, 0, nullptr); break;
    case VK_NEXT: OnVScroll(SB_PAGEDOWN, 0, nullptr); break;
    case VK_HOME: OnVScroll(SB_THUMBPOSITION, 0, nullptr); break;
    case VK_END: OnVScroll(SB_THUMBPOSITION, static_cast<UINT>(m_nVScrollMax), nullptr); break;
    case VK_LEFT: OnHScroll(SB_LINELEFT, 0, nullptr); break;
    case VK_RIGHT: OnHScroll(SB_LINERIGHT, 0, nullptr); break;
    default: CView::OnKeyDown(nChar, nRepCnt, nFlags); break;
    }
}

void CTableView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    const int mode = m_nTableMode;
    bool repaint = false;
    // Repaints when the hint concerns the table on show. Hint 2, for example, leaves the geometry
    // and load tables alone, and a hint outside 1 to 6 does nothing.
    switch (lHint) {
    case 1: repaint = true; break;
    case 2: repaint = mode != 1 && mode != 3; break;
    case 3:
    case 5:
    case 6: repaint = mode >= TABLE_LOADS; break; // the load table holds results too
    case 4: repaint = mode >= 3; break;
    default: break;
    }
    if (repaint && GetSafeHwnd())
        Invalidate(TRUE);
}

bool CTableView::ShowsResults() const
{
    // Relies on the order of the mode constants: a new mode without results must be numbered below
    // TABLE_LOADS, or printing it will trigger a calculation.
    return m_nTableMode >= TABLE_LOADS;
}

BOOL CTableView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // No page goes to paper with results of other input than its own.
    auto* doc = dynamic_cast<CInputDoc*>(GetDocument());
    if (doc && ShowsResults())
        doc->EnsureCalculated();
    pInfo->SetMaxPage(m_nPageCount);
    return DoPreparePrinting(pInfo);
}

void CTableView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    const int page = static_cast<int>(pInfo->m_nCurPage);
    // Ends the framework's print loop after this page.
    if (page == m_nPageCount)
        pInfo->m_bContinuePrinting = FALSE;
    if (page == 1 || page == 2) {
        // The text box on paper: shifted by the page's left and top edges.
        const RECT box{m_rcText.left - m_nPrintLeft, -(m_rcText.top - m_nPageGap), m_rcText.right - m_nPrintLeft,
                       -(m_rcText.bottom - m_nPageGap)};
        // The box runs from -586 down to -15840 and from 1171 to 11069 across. Both pages use it
        // unchanged, since each sheet has its own origin.
        CDrawFrame frame(box);
        frame.DrawOn(pDC);
        ComposePage(box.left, box.top, box.right, box.bottom, pDC, page);
    }
    CView::OnPrint(pDC, pInfo);
}
