// Help: the program's help file is opened with the desktop's viewer when it
// exists; otherwise the user is told that it cannot be found.
#include "platform/app/HelpFile.h"

#include "platform/base/CFile.h"
#include "platform/app/CWinApp.h"
#include "platform/base/MessageBox.h"
#include "platform/qt/QtText.h"
#include "platform/base/StandardIds.h"

#include <QDesktopServices>
#include <QUrl>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

bool OpenWithDesktop(LPCTSTR path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}

// The opener in force. It starts as the desktop one and never becomes null, so ShowHelpFile calls
// it without a test.
HelpFileOpener g_opener = &OpenWithDesktop;

} // namespace
} // namespace vkalo::qt

HelpFileOpener SetHelpFileOpener(HelpFileOpener opener)
{
    const HelpFileOpener previous = g_opener;
    // Null brings the desktop opener back. A caller can hand the returned previous opener in again
    // to undo its change.
    g_opener = opener ? opener : &OpenWithDesktop;
    return previous;
}

bool ShowHelpFile(LPCTSTR path)
{
    // A null path is treated as an empty one and ends in the same message as a file that does not
    // exist.
    const CString file = path ? path : "";
    if (file.IsEmpty() || !VkaloFileExists(file)) {
        CString text;
        AfxFormatString1(text, AFX_IDS_HELP_FILE_MISSING, file);
        AfxMessageBox(text, MB_ICONEXCLAMATION);
        return false;
    }
    if (!g_opener(file)) {
        AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP, MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void CWinApp::WinHelp(DWORD_PTR, UINT nCmd)
{
    // No viewer is kept here that could be closed, so this command must not open the file.
    if (nCmd == HELP_QUIT)
        return;
    ShowHelpFile(m_pszHelpFilePath);
}

bool CWinApp::HasHelpFile() const
{
    return m_pszHelpFilePath && *m_pszHelpFilePath && VkaloFileExists(m_pszHelpFilePath);
}
