// The print preview: a window of its own that shows one or two pages of a
// view's printout at a time, laid out by the view's print code on a
// context with the printer's metrics, with buttons to print, to go to the
// next and the previous page, to show one or two pages, to zoom in and out
// and to close. Each page is laid out once and kept as a picture, so
// going back and forth and zooming cost no new layout.
#pragma once

#include "platform/window/CWnd.h"

#include <map>
#include <memory>

class CPreviewDC;
class CPrintInfo;
class CPrinterDC;
class CView;

class CPreviewWnd : public CWnd {
    DECLARE_DYNAMIC(CPreviewWnd)
public:
    static constexpr int ZOOM_LEVELS = 3;

    // The view's print run (its information after OnPreparePrinting) on
    // the printer whose metrics the pages take.
    CPreviewWnd(CView* view, std::unique_ptr<CPrintInfo> info, std::unique_ptr<CPrinterDC> printer);
    ~CPreviewWnd() override;

    // The preview of a view that is open, null when none.
    static CPreviewWnd* ForView(const CView* view);

    // Makes and shows the window over the view's frame, starts the print
    // run (OnBeginPrinting) and shows the first page; FALSE when the
    // view has no first page.
    BOOL CreatePreview();

    // Navigation; a page that does not exist is not gone to.
    BOOL GoToPage(UINT page);
    BOOL NextPage();
    BOOL PrevPage();
    // One or two pages side by side.
    void SetPagesShown(int pages);
    void ZoomIn();
    void ZoomOut();
    // Closes the preview, then sends the print command to the view.
    void Print();
    // Ends the print run (OnEndPrinting, OnEndPrintPreview) and closes.
    void Close();

    UINT GetCurrentPage() const { return m_currentPage; }
    int GetPagesShown() const { return m_pagesShown; }
    int GetZoom() const { return m_zoom; }
    // The page's picture in the preview context, laid out when first
    // asked for; -1 for a page beyond the end.
    int PagePicture(UINT page);
    bool HasPage(UINT page) { return PagePicture(page) >= 0; }
    // How many pages the printout has (every page laid out once to know).
    UINT GetPageCount();
    // "Side 3 av 12" or "Side 3 - 4 av 12".
    CString GetPageText();
    CPreviewDC* GetPreviewDC() const { return m_dc.get(); }
    CPrintInfo* GetPrintInfo() const { return m_info.get(); }
    // The paper and the printable area on it, in the printer's pixels.
    CSize GetPaperSize() const { return m_paper; }
    CRect GetPrintableArea() const { return m_printable; }
    // How many pages the view laid out for the preview.
    int GetPagesRendered() const { return m_rendered; }

protected:
    void PostNcDestroy() override;
    void OnClose();
    void Refresh();

    CView* m_pView = nullptr;
    std::unique_ptr<CPrintInfo> m_info;
    std::unique_ptr<CPrinterDC> m_printer;
    std::unique_ptr<CPreviewDC> m_dc;
    std::map<UINT, int> m_pictures; // page -> picture; -1: no such page
    UINT m_currentPage = 1;
    UINT m_pageCount = 0; // 0 until counted
    int m_pagesShown = 1;
    int m_zoom = 0;
    int m_rendered = 0;
    bool m_ended = false;
    CSize m_paper;
    CRect m_printable;

    DECLARE_MESSAGE_MAP()
};
