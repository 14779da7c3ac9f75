// The print and preview loop of a view.
#include "platform/window/CView.h"

#include "platform/app/CDocument.h"
#include "platform/dialog/CPrintDialog.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/window/CPreviewWnd.h"
#include "platform/window/CPrintInfo.h"

#include <memory>

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    if (!pInfo)
        return FALSE;
    CPrintDialog& dialog = *pInfo->m_pPD;
    // Preview and direct printing show no dialog; the printer's defaults serve instead.
    if (pInfo->m_bPreview || pInfo->m_bDirect)
        return dialog.GetDefaults();
    dialog.m_pd.nFromPage = dialog.m_pd.nMinPage;
    dialog.m_pd.nToPage = dialog.m_pd.nMaxPage;
    if (dialog.m_pd.nMinPage != dialog.m_pd.nMaxPage)
        dialog.m_pd.Flags &= ~PD_NOPAGENUMS;
    return dialog.DoModal() == IDOK ? TRUE : FALSE;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    if (!OnPreparePrinting(&info))
        return;
    // From here the device context belongs to this function and is freed on every return.
    std::unique_ptr<CPrinterDC> dc = info.m_pPD->TakePrinterDC();
    if (!dc)
        return;
    CString title = m_pDocument ? m_pDocument->GetTitle() : CString();
    OnBeginPrinting(dc.get(), &info);
    if (dc->StartDoc(title) <= 0) {
        // Pairs with OnBeginPrinting although no page was printed, so what a view set up there is
        // released.
        OnEndPrinting(dc.get(), &info);
        return;
    }
    // A first page of 0 becomes 1. From 3 to 2 prints no page, yet the document is still ended.
    const UINT from = std::max(1u, info.GetFromPage());
    const UINT to = info.GetToPage();
    for (info.m_nCurPage = from; info.m_nCurPage <= to; ++info.m_nCurPage) {
        OnPrepareDC(dc.get(), &info);
        // Checked before StartPage, so a view that stops in OnPrepareDC leaves no blank page; the
        // check after EndPage stops once the page is complete.
        if (!info.m_bContinuePrinting)
            break;
        dc->StartPage();
        OnPrint(dc.get(), &info);
        dc->EndPage();
        if (!info.m_bContinuePrinting)
            break;
    }
    dc->EndDoc();
    OnEndPrinting(dc.get(), &info);
}

void CView::OnFilePrintPreview()
{
    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = TRUE;
    if (!OnPreparePrinting(info.get()))
        return;
    std::unique_ptr<CPrinterDC> printer = info->m_pPD->TakePrinterDC();
    if (!printer)
        printer = CPrinterDC::ForDefaultPrinter();
    // The preview window takes over the print info and the printer. It is deleted here only when
    // its creation fails.
    auto* preview = new CPreviewWnd(this, std::move(info), std::move(printer));
    if (!preview->CreatePreview())
        delete preview;
}

void CView::OnEndPrintPreview(CDC*, CPrintInfo*, POINT, CPreviewWnd*)
{
}
