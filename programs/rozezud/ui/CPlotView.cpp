#include "programs/rozezud/ui/CPlotView.h"
#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/CInputFrame.h"

#include "programs/rozezud/ui/CDrawing.h"
#include "programs/rozezud/ui/CDrawingRamme.h"

#include "platform/app/CCmdUI.h"
#include "platform/base/Clipboard.h"
#include "platform/base/StandardIds.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CImageDC.h"
#include "platform/window/CPrintInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CPlotView, CView)

BEGIN_MESSAGE_MAP(CPlotView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrintCommand)
END_MESSAGE_MAP()

namespace {

// The size of the note, in points.
constexpr int kNotePoints = 10;
// The least height of the plot's texts, in points: readable on the screen
// and on paper.
constexpr int kPlotLeastTextPoints = 8;
// The largest side of the image on which the drawn bounds are found, in
// pixels, and the extents of a mapping of a fractional scale.
constexpr int kMeasurePixels = 900;
constexpr int kMappingUnits = 10000;

// The note of a plot mode that shows results while the document has none of
// its input, at the top left of the pane or page, in device units.
void DrawNotCalculated(CDC* pDC)
{
    const int saved = pDC->SaveDC();
    pDC->SetMapMode(MM_TEXT);
    pDC->SetWindowOrg(0, 0);
    pDC->SetViewportOrg(0, 0);
    const int dpi = pDC->GetDeviceCaps(LOGPIXELSY);
    CFont font;
    font.CreateFont(-std::max(dpi * kNotePoints / 72, 8), 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                    "Arial");
    CFont* previous = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(0, 0, 0));
    const int margin = std::max(dpi / 8, 4);
    pDC->TextOut(margin, margin, kPlotNotCalculated);
    pDC->SelectObject(previous);
    pDC->RestoreDC(saved);
}

} // namespace

CPlotView::~CPlotView()
{
    if (m_pDrawObject)
        m_pDrawObject->AttachToView(nullptr);
}

int CPlotView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    ResetMapping();
    return 0;
}

void CPlotView::ResetMapping()
{
    GetClientRect(&m_rcClient);
    m_sizeWindow = m_sizeViewport = CSize(Width(), Height());
    m_ptStart = CPoint(Width() / 2, Height() / 2);
    m_dScale = 1.0;
    m_ptWindowOrg = CPoint(0, 0);
    m_ptOffset = CPoint(0, 0);
}

void CPlotView::SetDrawObject(CDrawObject* object)
{
    if (GetSafeHwnd())
        ResetMapping();
    m_pDrawObject = object;
}

void CPlotView::Redraw()
{
    if (!GetSafeHwnd())
        return;
    Invalidate(TRUE);
    UpdateWindow();
}

void CPlotView::SetTool(int tool)
{
    EraseMark();
    m_nTool = tool;
}

void CPlotView::DrawRubberBand(CPoint from, CPoint to)
{
    // An empty rectangle (the first corner of a drag) shows nothing; were
    // it drawn as a dot, the dot would stay behind, as nothing draws that
    // rectangle a second time.
    if (!GetSafeHwnd() || from.x == to.x || from.y == to.y)
        return;
    CClientDC dc(this);
    dc.SetROP2(R2_NOTXORPEN);
    dc.Rectangle(from.x, from.y, to.x, to.y);
}

void CPlotView::EraseMark()
{
    if (m_bMarkShown)
        DrawRubberBand(m_ptStart, m_ptEnd);
    m_bMarkShown = FALSE;
}

void CPlotView::DragRubberBand(CPoint point)
{
    DrawRubberBand(m_ptStart, m_ptEnd);
    DrawRubberBand(m_ptStart, point);
    if (!m_bCapture) {
        SetCapture();
        m_bCapture = TRUE;
    }
    m_ptEnd = point;
}

CRect CPlotView::ExtentSquare() const
{
    const int width = m_pDrawObject->GetWidth(), height = m_pDrawObject->GetHeight();
    const int left = m_pDrawObject->GetOriginX() - width / 2, top = m_pDrawObject->GetOriginY() - height / 2;
    return CRect(left, top, left + width, top + height);
}

CRect CPlotView::DrawnBounds(double scale)
{
    if (!m_pDrawObject || scale <= 0)
        return CRect();
    // The drawing on an image of three times its extent each way, at the
    // scale asked or less, its texts as high as the pane shows them there.
    const CRect square = ExtentSquare();
    CRect area = square;
    area.InflateRect(square.Width(), square.Height());
    const double imageScale = std::min(scale, kMeasurePixels / double(std::max(area.Width(), area.Height())));
    int screenDpi = 96;
    if (GetSafeHwnd()) {
        CClientDC screen(this);
        screenDpi = screen.GetDeviceCaps(LOGPIXELSY);
    }
    const int dpi = std::max(1, int(std::lround(screenDpi * imageScale / scale)));
    CImageDC image(int(area.Width() * imageScale) + 1, int(area.Height() * imageScale) + 1, dpi);
    image.SetMapMode(MM_ISOTROPIC);
    image.SetWindowExt(kMappingUnits, kMappingUnits);
    const int viewport = std::max(1, int(std::lround(kMappingUnits * imageScale)));
    image.SetViewportExt(viewport, viewport);
    image.SetWindowOrg(area.left, area.top);
    m_pDrawObject->DrawOn(&image);
    CRect drawn = image.GetBoundsOtherThan(RGB(255, 255, 255));
    if (drawn.IsRectEmpty())
        return CRect();
    image.DPtoLP(&drawn);
    drawn.NormalizeRect();
    return drawn;
}

void CPlotView::FitToObject()
{
    EraseMark();
    if (!m_pDrawObject)
        return;
    // A drawing within its extent is fitted by the extent; one that draws
    // beyond it (a detached piece, the captions below a picture) by all it
    // draws, with a little room to the pane's edges.
    const CRect square = ExtentSquare();
    CRect fitted = square;
    for (int round = 0; round < 3; ++round) {
        CRect drawn = DrawnBounds(ScaleToShow(fitted));
        CRect all;
        if (drawn.IsRectEmpty() || (all.UnionRect(square, drawn) && all == square)) {
            drawn = square;
        } else {
            drawn.InflateRect(drawn.Width() / 40 + 1, drawn.Height() / 40 + 1);
        }
        if (drawn == fitted)
            break;
        fitted = drawn;
    }
    m_dScale = ScaleToShow(fitted);
    m_sizeViewport = CSize(int(Width() * m_dScale), int(Height() * m_dScale));
    const CPoint centre = fitted == square ? CPoint(m_pDrawObject->GetOriginX(), m_pDrawObject->GetOriginY())
                                           : fitted.CenterPoint();
    m_ptOffset = CPoint(int(centre.x * m_dScale) - Width() / 2, int(centre.y * m_dScale) - Height() / 2);
    Redraw();
}

double CPlotView::ScaleToShow(const CRect& region) const
{
    const double byWidth = double(Width()) / std::max<LONG>(region.Width(), 1);
    const double byHeight = double(Height()) / std::max<LONG>(region.Height(), 1);
    return std::min(byWidth, byHeight);
}

void CPlotView::ZoomAt(CPoint point, double factor)
{
    m_ptStart = point;
    m_dScale *= factor;
    m_sizeViewport = CSize(int(Width() * m_dScale), int(Height() * m_dScale));
    m_ptOffset = CPoint(int(factor * point.x) + int(factor * m_ptOffset.x) - Width() / 2,
                        int(factor * point.y) + int(factor * m_ptOffset.y) - Height() / 2);
    Redraw();
}

void CPlotView::PanTo(CPoint point)
{
    m_ptStart = point;
    m_ptOffset += CSize(point.x - Width() / 2, point.y - Height() / 2);
    Redraw();
}

void CPlotView::ZoomToRectangle(CPoint start, CPoint release)
{
    const int dx = std::abs(start.x - release.x);
    const int dy = std::abs(start.y - release.y);
    if (dx > 1 && dy > 1) {
        const double f = std::min(double(Width()) / dx, double(Height()) / dy);
        if (f > 0.01 && f < 100) {
            m_dScale *= f;
            m_sizeViewport = CSize(int(m_dScale * Width()), int(m_dScale * Height()));
            m_ptOffset = CPoint(int(f * m_ptOffset.x) + int(f * (start.x + release.x) / 2) - Width() / 2,
                                int(f * m_ptOffset.y) + int(f * (start.y + release.y) / 2) - Height() / 2);
        }
    }
    Redraw();
}

void CPlotView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pDrawObject && !pInfo) {
        pDC->SetMapMode(MM_ISOTROPIC);
        m_sizeWindow = CSize(std::max<int>(m_sizeWindow.cx, 2), std::max<int>(m_sizeWindow.cy, 2));
        pDC->SetWindowExt(m_sizeWindow);
        m_sizeViewport = CSize(std::max<int>(m_sizeViewport.cx, 2), std::max<int>(m_sizeViewport.cy, 2));
        pDC->SetViewportExt(m_sizeViewport);
        CPoint origin = m_ptOffset;
        pDC->DPtoLP(&origin);
        m_ptWindowOrg = origin;
        pDC->SetWindowOrg(origin);
    } else if (m_pDrawObject) {
        // The page shows what the pane shows of the drawing, as large as the
        // printable area takes it and in its middle.
        CRect region = VisibleRegion();
        const CRect drawn = DrawnBounds(m_dScale);
        CRect shown;
        if (!drawn.IsRectEmpty() && shown.IntersectRect(region, drawn))
            region = shown;
        region.InflateRect(region.Width() / 50 + 1, region.Height() / 50 + 1); // room to the edges
        const int pageWidth = pDC->GetDeviceCaps(HORZRES), pageHeight = pDC->GetDeviceCaps(VERTRES);
        const double scale = std::min(pageWidth / double(std::max<LONG>(region.Width(), 1)),
                                      pageHeight / double(std::max<LONG>(region.Height(), 1)));
        pDC->SetMapMode(MM_ISOTROPIC);
        pDC->SetWindowExt(kMappingUnits, kMappingUnits);
        const int viewport = std::max(1, int(std::lround(kMappingUnits * scale)));
        pDC->SetViewportExt(viewport, viewport);
        pDC->SetWindowOrg(region.CenterPoint());
        pDC->SetViewportOrg(pageWidth / 2, pageHeight / 2);
    }
    CView::OnPrepareDC(pDC, pInfo);
}

bool CPlotView::ShowsResults() const
{
    auto* doc = dynamic_cast<CInputDoc*>(GetDocument());
    if (!doc)
        return false;
    const int element = doc->GetDiskDoc()->m_nElementType;
    return m_nPlotMode >= (element == ELEMENT_FRAME_CORNER ? PLOT_LOADS : PLOT_REINFORCEMENT);
}

CRect CPlotView::VisibleRegion() const
{
    const double s = m_dScale > 0 ? m_dScale : 1.0;
    return CRect(int(std::floor(m_ptOffset.x / s)), int(std::floor(m_ptOffset.y / s)),
                 int(std::ceil((m_ptOffset.x + Width()) / s)), int(std::ceil((m_ptOffset.y + Height()) / s)));
}

void CPlotView::OnDraw(CDC* pDC)
{
    if (!pDC->IsPrinting())
        m_bShown = TRUE;
    auto* doc = dynamic_cast<CInputDoc*>(GetDocument());
    if (doc && ShowsResults() && !doc->HasCurrentResults())
        DrawNotCalculated(pDC);
    else if (m_pDrawObject)
        m_pDrawObject->DrawOn(pDC);
    // A repaint covered the marked rectangle: it is shown again. Printing
    // leaves the screen as it is.
    if (m_bMarkShown && !pDC->IsPrinting())
        DrawRubberBand(m_ptStart, m_ptEnd);
}

BOOL CPlotView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // No plot goes to paper with results of other input than its own.
    auto* doc = dynamic_cast<CInputDoc*>(GetDocument());
    if (doc && ShowsResults())
        doc->EnsureCalculated();
    return DoPreparePrinting(pInfo);
}

void CPlotView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    auto* doc = dynamic_cast<CInputDoc*>(GetDocument());
    if (!doc)
        return;
    const int element = doc->GetDiskDoc()->m_nElementType;
    if (element != ELEMENT_CORBEL && element != ELEMENT_FRAME_CORNER)
        return;
    if (m_pDrawObject)
        m_pDrawObject->AttachToView(nullptr);
    if (element == ELEMENT_CORBEL)
        m_pOwnedDrawing = std::make_unique<CDrawing>(doc->GetDiskDoc());
    else
        m_pOwnedDrawing = std::make_unique<CDrawingRamme>(doc->GetDiskDoc());
    m_pOwnedDrawing->SetLeastTextPoints(kPlotLeastTextPoints);
    m_pOwnedDrawing->AttachToView(this);
}

void CPlotView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    // Every change of the input takes the results away: a mode that shows
    // them is repainted whatever changed.
    const bool changed = lHint >= HINT_GEOMETRY && lHint <= HINT_OPTIONS;
    if (lHint == 1 || lHint == 4 || lHint == 6 || ((lHint == 2 || lHint == 3) && m_nPlotMode > 2) ||
        (changed && ShowsResults()))
        Invalidate(TRUE);
}

void CPlotView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (nType != SIZE_RESTORED)
        return;
    m_rcClient.right = cx;
    m_rcClient.bottom = cy;
    m_sizeWindow = CSize(cx, cy);
    m_sizeViewport = CSize(int(cx * m_dScale), int(cy * m_dScale));
    // Until the pane is first shown its drawing is fitted to its size as it
    // comes; from then on a resize keeps the picture's top-left corner.
    if (!m_bShown && m_pDrawObject)
        FitToObject();
}

void CPlotView::OnLButtonDown(UINT nFlags, CPoint point)
{
    EraseMark();
    if (m_nTool == TOOL_ZOOM_IN) {
        ZoomAt(point, 1.2);
    } else if (m_nTool == TOOL_ZOOM_OUT) {
        ZoomAt(point, 0.8);
    } else if (m_nTool == TOOL_PAN) {
        PanTo(point);
    } else if (m_nTool == TOOL_ZOOM_AREA) {
        m_ptStart = m_ptEnd = point;
    } else if (m_nTool == TOOL_MARK_AREA) {
        m_ptStart = m_ptEnd = point;
        m_bMarkShown = TRUE;
    }
    CView::OnLButtonDown(nFlags, point);
}

void CPlotView::OnMouseMove(UINT nFlags, CPoint point)
{
    if ((m_nTool == TOOL_ZOOM_AREA || m_nTool == TOOL_MARK_AREA) && nFlags == MK_LBUTTON)
        DragRubberBand(point);
    CView::OnMouseMove(nFlags, point);
}

void CPlotView::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_ptRelease = point;
    if (m_nTool == TOOL_ZOOM_AREA) {
        ZoomToRectangle(m_ptStart, point);
    } else if (m_nTool == TOOL_MARK_AREA) {
        m_rcMarked = MarkedArea{std::abs(point.x - m_ptStart.x), std::abs(point.y - m_ptStart.y),
                                std::min(point.x, m_ptStart.x), std::min(point.y, m_ptStart.y)};
    }
    if (m_bCapture) {
        ReleaseCapture();
        m_bCapture = FALSE;
    }
    CView::OnLButtonUp(nFlags, point);
}

void CPlotView::OnRButtonDown(UINT nFlags, CPoint point)
{
    EraseMark();
    // The right button zooms the other way of the zoom tools.
    if (m_nTool == TOOL_ZOOM_IN)
        ZoomAt(point, 0.8);
    else if (m_nTool == TOOL_ZOOM_OUT)
        ZoomAt(point, 1.2);
    CView::OnRButtonDown(nFlags, point);
}

void CPlotView::OnEditCopy()
{
    const MarkedArea& area = m_rcMarked;
    if (!m_pDrawObject || !m_bMarkShown || area.width <= 1 || area.height <= 1)
        return;
    // The pixels as the pane shows them, the rectangle's outline with them.
    CClientDC screen(this);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, area.width, area.height);
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    CBitmap* previous = memory.SelectObject(&bitmap);
    memory.BitBlt(0, 0, area.width, area.height, &screen, area.left, area.top, SRCCOPY);
    memory.SelectObject(previous);
    if (OpenClipboard(GetSafeHwnd())) {
        if (EmptyClipboard() && SetClipboardData(CF_BITMAP, static_cast<HBITMAP>(bitmap)))
            bitmap.Detach();
        CloseClipboard();
    }
    EraseMark();
}

void CPlotView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bMarkShown);
}

void CPlotView::OnFilePrintCommand()
{
    // The document window decides what the print command prints.
    if (auto* frame = DynamicDowncast<CInputFrame>(GetParentFrame()))
        frame->OnFilePrint();
    else
        OnFilePrint();
}
