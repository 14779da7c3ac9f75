/*
 * Raises a flag for as long as File Open runs, which IsOpenCommandRunning reports, and puts the
 * program title on the main window.
 */
#include "framework/core/CVrkWinApp.h"

#include "platform/CWnd.h"
#include "platform/StandardIds.h"
#include "platform/StringTable.h"

IMPLEMENT_DYNAMIC(CVrkWinApp, CQvWinApp)

BEGIN_MESSAGE_MAP(CVrkWinApp, CQvWinApp)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpenCommand)
END_MESSAGE_MAP()

void CVrkWinApp::UpdateMainCaption(int)
{
    if (m_pMainWnd)
        m_pMainWnd->SetWindowText(LoadStringText(AFX_IDS_APP_TITLE));
}

void CVrkWinApp::OnFileOpenCommand()
{
    m_bOpenRunning = 1;
    try {
        OnFileOpen();
    } catch (...) {
        // Cleared before rethrowing, or the command would count as running ever after.
        m_bOpenRunning = 0;
        throw;
    }
    m_bOpenRunning = 0;
}
