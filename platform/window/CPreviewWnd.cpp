/*
 * Runs a view's print code against a preview context and keeps the resulting page pictures for the
 * preview window. CreatePreview builds the context, begins the print run and lays out page 1
 * before it makes a window. Navigation, counting and page text all ask PagePicture, through
 * HasPage, whether a page exists, and its map answers repeated questions. The run is ended once,
 * guarded by m_ended, from a failed start, from Close or from the destructor. The object deletes
 * itself, so it must be created with new.
 */
#include "platform/window/CPreviewWnd.h"

#include "platform/base/StandardIds.h"
#include "platform/gdi/CPreviewDC.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/window/CPrintInfo.h"
#include "platform/window/CView.h"
#include "platform/window/PreviewPeer.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CPreviewWnd, CWnd)

BEGIN_MESSAGE_MAP(CPreviewWnd, CWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

constexpr const char* kPreviewClass = "VkaloPrintPreview";

std::vector<CPreviewWnd*>& OpenPreviews()
{
    static std::vector<CPreviewWnd*> previews;
    return previews;
}

void RegisterPreviewClass()
{
    static bool registered = false;
    if (registered)
        return;
    WindowClass windowClass;
    windowClass.name = kPreviewClass;
    windowClass.proc = ::DefWindowProc;
    windowClass.kind = WidgetKind::Generic;
    windowClass.createWidget = vkalo::peer::PrintPreviewWidgetFactory();
    RegisterWindowClass(windowClass);
    registered = true;
}

} // namespace

CPreviewWnd::CPreviewWnd(CView* view, std::unique_ptr<CPrintInfo> info, std::unique_ptr<CPrinterDC> printer)
    : m_pView(view), m_info(std::move(info)), m_printer(std::move(printer))
{
    OpenPreviews().push_back(this);
}

CPreviewWnd::~CPreviewWnd()
{
    std::erase(OpenPreviews(), this);
    // Covers a preview destroyed without Close, as when the window could not be made: the view
    // still gets the OnEndPrinting that pairs with its OnBeginPrinting. Without m_dc the run never
    // began, and there is nothing to end.
    if (!m_ended && m_pView && m_dc) {
        m_ended = true;
        m_pView->OnEndPrinting(m_dc.get(), m_info.get());
    }
}

CPreviewWnd* CPreviewWnd::ForView(const CView* view)
{
    for (CPreviewWnd* preview : OpenPreviews()) {
        // A preview is listed from its construction on, so one whose window does not exist yet is
        // passed over.
        if (preview->m_pView == view && preview->m_hWnd)
            return preview;
    }
    return nullptr;
}

BOOL CPreviewWnd::CreatePreview()
{
    if (!m_pView || !m_printer || !m_info)
        return FALSE;
    RegisterPreviewClass();
    m_dc = std::make_unique<CPreviewDC>(*m_printer);
    POINT offset{0, 0};
    POINT paper{0, 0};
    const int width = m_dc->GetDeviceCaps(HORZRES);
    const int height = m_dc->GetDeviceCaps(VERTRES);
    // A printer that does not report its offset or paper size gets a page without margins: offset
    // 0, 0 and paper as large as the printable area.
    if (m_dc->Escape(GETPRINTINGOFFSET, 0, nullptr, &offset) <= 0)
        offset = POINT{0, 0};
    if (m_dc->Escape(GETPHYSPAGESIZE, 0, nullptr, &paper) <= 0)
        paper = POINT{width, height};
    m_paper = CSize(std::max<int>(paper.x, width), std::max<int>(paper.y, height));
    m_printable = CRect(offset.x, offset.y, offset.x + width, offset.y + height);
    // The view may ask for any number of pages; 0 becomes 1 and 5 becomes 2.
    m_pagesShown = std::clamp(static_cast<int>(m_info->m_nNumPreviewPages), 1, 2);
    m_pView->OnBeginPrinting(m_dc.get(), m_info.get());
    // Page 1 is laid out after OnBeginPrinting, where a view may set its page count, and before
    // the window exists, so an empty printout opens no window. m_ended is set first to keep the
    // destructor from ending the run again.
    if (!HasPage(1)) {
        m_ended = true;
        m_pView->OnEndPrinting(m_dc.get(), m_info.get());
        return FALSE;
    }
    CWnd* owner = m_pView->GetTopLevelParent();
    const CRect rect(40, 40, 1000, 1000);
    if (!CreateEx(0, kPreviewClass, "Forhåndsvisning", WS_OVERLAPPEDWINDOW, rect, owner, 0))
        return FALSE;
    m_currentPage = 1;
    Refresh();
    ShowWindow(SW_SHOW);
    return TRUE;
}

int CPreviewWnd::PagePicture(UINT page)
{
    if (page < 1 || !m_dc)
        return -1;
    if (const auto it = m_pictures.find(page); it != m_pictures.end())
        return it->second;
    if (m_info->GetMaxPage() != 0xFFFF && page > m_info->GetMaxPage())
        return -1;
    m_info->m_nCurPage = page;
    m_info->m_bContinuePrinting = TRUE;
    m_pView->OnPrepareDC(m_dc.get(), m_info.get());
    // A view may stop in OnPrepareDC, before anything is drawn. The answer is stored, so the view
    // is not asked for this page again.
    if (!m_info->m_bContinuePrinting) {
        m_pictures[page] = -1;
        return -1;
    }
    m_dc->BeginPagePicture();
    m_pView->OnPrint(m_dc.get(), m_info.get());
    const int picture = m_dc->EndPagePicture();
    ++m_rendered;
    // A view that gave its page count has every page up to it, also the
    // last, where its printing says it is done; a view that did not ends
    // its pages by stopping the printing on a page that is not there.
    const bool counted = m_info->GetMaxPage() != 0xFFFF;
    // The maximum is read again because the view may have set it while printing. If it sets 3
    // while page 4 is laid out, page 4 is recorded as -1 although a picture was made.
    const bool beyond = counted && page > m_info->GetMaxPage();
    m_pictures[page] = (m_info->m_bContinuePrinting || counted) && !beyond ? picture : -1;
    return m_pictures[page];
}

BOOL CPreviewWnd::GoToPage(UINT page)
{
    if (!HasPage(page))
        return FALSE;
    m_currentPage = page;
    Refresh();
    return TRUE;
}

BOOL CPreviewWnd::NextPage()
{
    // Looks at the page after the last one shown, then moves by one. With two pages shown and 5 in
    // all, page 4 shows 4 and 5, and since page 6 is missing the call returns FALSE.
    if (!HasPage(m_currentPage + static_cast<UINT>(m_pagesShown)))
        return FALSE;
    return GoToPage(m_currentPage + 1);
}

BOOL CPreviewWnd::PrevPage()
{
    return m_currentPage > 1 ? GoToPage(m_currentPage - 1) : FALSE;
}

void CPreviewWnd::SetPagesShown(int pages)
{
    m_pagesShown = std::clamp(pages, 1, 2);
    Refresh();
}

void CPreviewWnd::ZoomIn()
{
    m_zoom = std::min(m_zoom + 1, ZOOM_LEVELS - 1);
    Refresh();
}

void CPreviewWnd::ZoomOut()
{
    m_zoom = std::max(m_zoom - 1, 0);
    Refresh();
}

UINT CPreviewWnd::GetPageCount()
{
    // Every page is laid out once to find the last; each is kept, so
    // paging through costs nothing more.
    if (m_pageCount == 0) {
        UINT last = 0;
        while (HasPage(last + 1))
            ++last;
        m_pageCount = last;
    }
    return m_pageCount;
}

CString CPreviewWnd::GetPageText()
{
    CString text;
    const UINT count = GetPageCount();
    if (m_pagesShown == 2 && HasPage(m_currentPage + 1))
        text.Format("Side %u - %u av %u", m_currentPage, m_currentPage + 1, count);
    else
        text.Format("Side %u av %u", m_currentPage, count);
    return text;
}

void CPreviewWnd::Refresh()
{
    if (m_hWnd)
        vkalo::peer::PeerPreviewChanged(m_hWnd);
}

void CPreviewWnd::Print()
{
    // Close may delete this object, so the view is copied first and no member is read afterwards.
    CView* view = m_pView;
    Close();
    if (view && view->GetSafeHwnd())
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

void CPreviewWnd::Close()
{
    if (!m_ended && m_pView && m_dc) {
        m_ended = true;
        m_pView->OnEndPrinting(m_dc.get(), m_info.get());
        m_pView->OnEndPrintPreview(m_dc.get(), m_info.get(), POINT{0, 0}, this);
    }
    // Destroying the window ends in PostNcDestroy, which deletes the object; without a window that
    // never comes, so it is deleted here. Callers must not use the preview after Close.
    if (m_hWnd)
        DestroyWindow();
    else
        delete this;
}

void CPreviewWnd::OnClose()
{
    Close();
}

void CPreviewWnd::PostNcDestroy()
{
    delete this;
}
