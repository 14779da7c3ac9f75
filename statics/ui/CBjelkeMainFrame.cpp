/*
 * Builds the statics printout in memory and saves the tool bar layout when the window closes.
 * BuildPrintFile reaches the print contents through the document's run record, notes the document
 * in m_pPrinting while WritePrintout writes the report, and hands the ended file to the caller.
 */
#include "statics/ui/CBjelkeMainFrame.h"

#include "framework/model/CQvPrintFile.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvMessageHelpers.h"
#include "platform/base/CException.h"
#include "platform/base/StringTable.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/StaticsUiResources.h"

#include <memory>

IMPLEMENT_DYNCREATE(CBjelkeMainFrame, CQvMDIFrameWnd)

BEGIN_MESSAGE_MAP(CBjelkeMainFrame, CQvMDIFrameWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

BOOL CBjelkeMainFrame::BuildPrintFile(CDocument* document, CQvPrintFile*& file)
{
    file = nullptr;
    auto* statics = dynamic_cast<CBjelkeDocument*>(document);
    CStatBjelkQvRec* run = statics ? statics->GetStatBjelkRec() : nullptr;
    CStaBjeUtsRec* contents = run ? run->GetPrintOptions() : nullptr;
    if (!contents)
        return FALSE;
    // Owned here until release() below, so that a failed Open or an exception deletes the file and
    // the caller's pointer stays null.
    auto printFile = std::make_unique<CVrkPrintFile>();
    printFile->SetRunRecord(run);
    try {
        if (!printFile->Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE))
            return FALSE;
        m_pPrinting = statics;
        WritePrintout(*contents, *printFile);
        m_pPrinting = nullptr;
        printFile->WriteEnd();
    } catch (const CException& exception) {
        // Reset here too, since an exception skips the reset after WritePrintout.
        m_pPrinting = nullptr;
        ReportException(exception);
        return FALSE;
    }
    file = printFile.release();
    return TRUE;
}

void CBjelkeMainFrame::WritePrintout(CStaBjeUtsRec& contents, CVrkPrintFile& file)
{
    if (m_pPrinting)
        contents.WriteReport(file, *m_pPrinting);
}

void CBjelkeMainFrame::OnClose()
{
    // Saved first, while the window and its bars still exist.
    SaveLayout(IDS_BJ_MAIN_TOOLBAR);
    CQvMDIFrameWnd::OnClose();
}
