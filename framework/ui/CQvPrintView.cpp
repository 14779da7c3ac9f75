/*
 * Runs one print or preview from its preparation to its clean-up. OnPreparePrinting gathers
 * options, print file and printer; the later callbacks pass the work to the printer and do little
 * or nothing when there is none. Each failed step of the preparation and the end of printing go
 * through DropRun, so no run leaves its printer or file to the next.
 */
#include "framework/ui/CQvPrintView.h"

#include "framework/graphics/CQvPrinter.h"
#include "framework/model/CQvPrintFile.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "platform/base/StandardIds.h"
#include "platform/window/CPrintInfo.h"
#include "platform/window/CWaitCursor.h"

IMPLEMENT_DYNCREATE(CQvPrintView, CView)

BEGIN_MESSAGE_MAP(CQvPrintView, CView)
    ON_COMMAND(ID_FILE_PRINT, OnPrintCommand)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnPreviewCommand)
END_MESSAGE_MAP()

CQvPrintView::CQvPrintView() = default;

CQvPrintView::~CQvPrintView() = default;

void CQvPrintView::SetPrintFile(CQvPrintFile* file)
{
    m_printFile.reset(file);
}

void CQvPrintView::DropRun()
{
    // The printer goes first because it was attached to the print file by a plain pointer.
    m_printer.reset();
    m_printFile.reset();
    // The run is over, printed or not: the status bar shows its idle text
    // again, not what the run was doing.
    if (CQvMDIFrameWnd* frame = CQvMDIFrameWnd::GetMainFrame())
        frame->SetMessageText(AFX_IDS_IDLEMESSAGE, 0, TRUE);
}

void CQvPrintView::OnPrintCommand()
{
    OnFilePrint();
}

void CQvPrintView::OnPreviewCommand()
{
    OnFilePrintPreview();
}

BOOL CQvPrintView::OnPreparePrinting(CPrintInfo* pInfo)
{
    CQvMDIFrameWnd* frame = CQvMDIFrameWnd::GetMainFrame();
    // A print file handed in beforehand is already built, so the options are not asked for and a
    // missing main frame is no obstacle.
    if (!m_printFile) {
        int options = 0;
        if (!frame || !frame->AskPrintOptions(options)) {
            DropRun();
            return FALSE;
        }
    }
    pInfo->m_nNumPreviewPages = 2;
    if (!DoPreparePrinting(pInfo)) {
        DropRun();
        return FALSE;
    }
    // The frame is not null in this branch: without a print file the check above has already
    // turned a missing frame away.
    if (!m_printFile) {
        frame->SetMessageText(IDS_QV_BUILDING_REPORT, 0, TRUE);
        CWaitCursor wait;
        CQvPrintFile* file = nullptr;
        const BOOL built = frame->BuildPrintFile(m_pPrintDocument, file);
        // Ownership is taken before the result is looked at, so a file returned by a failed build
        // is deleted too.
        m_printFile.reset(file);
        if (!built || !m_printFile) {
            DropRun();
            return FALSE;
        }
    }
    m_printer = std::make_unique<CQvPrinter>();
    if (!m_printer->AttachPrintFile(m_printFile.get())) {
        DropRun();
        return FALSE;
    }
    if (frame)
        frame->SetMessageText(IDS_QV_SENDING_REPORT, 0, TRUE);
    return TRUE;
}

void CQvPrintView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_printer)
        m_printer->BeginPrinting(pDC, pInfo);
}

void CQvPrintView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (!m_printer || !pInfo) {
        CView::OnPrepareDC(pDC, pInfo);
        return;
    }
    // With a last page of 3, page 3 still prints; page 4 sets the flag to FALSE and ends the loop.
    pInfo->m_bContinuePrinting =
        m_printer->GetContinue() && static_cast<int>(pInfo->m_nCurPage) <= m_printer->GetLastPage();
}

void CQvPrintView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_printer && !m_printer->PrintPage(pDC, pInfo))
        pInfo->m_bContinuePrinting = FALSE;
}

void CQvPrintView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_printer)
        m_printer->EndPrinting(pDC, pInfo);
    DropRun();
}

void CQvPrintView::OnDraw(CDC*)
{
}
