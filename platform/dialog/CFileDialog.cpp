/*
 * Asks for a path to open or save and takes the answer apart into name, extension, title and
 * folder. The constructor turns its arguments into a request, DoModal hands that to the installed
 * presenter or else to the screen's, and the getters work on the path it stored. The presenter and
 * the last folder are shared by all dialogs, and a successful DoModal updates the folder for the
 * next one.
 */
#include "platform/dialog/CFileDialog.h"

#include "platform/base/CFile.h"
#include "platform/window/CWnd.h"
#include "platform/base/MessageBox.h"
#include "platform/dialog/DialogPeer.h"

namespace {

// Never deleted here, so whoever installs a presenter keeps it alive until it is replaced.
IFileDialogPresenter* g_presenter = nullptr;
CString g_lastFolder;

} // namespace

CString LastFileDialogFolder()
{
    return g_lastFolder;
}

void SetLastFileDialogFolder(LPCTSTR folder)
{
    g_lastFolder = folder ? folder : "";
}

IFileDialogPresenter* SetFileDialogPresenter(IFileDialogPresenter* presenter)
{
    IFileDialogPresenter* previous = g_presenter;
    g_presenter = presenter;
    return previous;
}

std::vector<FileDialogFilter> ParseFileDialogFilter(LPCTSTR filter)
{
    std::vector<FileDialogFilter> filters;
    if (!filter)
        return filters;
    std::vector<CString> parts;
    CString part;
    for (const char* p = filter; *p; ++p) {
        if (*p == '|') {
            parts.push_back(part);
            part.Empty();
        } else {
            part += *p;
        }
    }
    // Text after the last bar counts even without a closing bar.
    if (!part.IsEmpty())
        parts.push_back(part);
    // "A|*.a|B|*.b||" splits into four texts and an empty one, giving two filters; a last part
    // without a partner is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].IsEmpty() && parts[i + 1].IsEmpty())
            break;
        filters.push_back(FileDialogFilter{parts[i], parts[i + 1]});
    }
    return filters;
}

CString CFileDialogResponder::Show(const FileDialogRequest& request)
{
    // Recorded before an answer is looked for, so unexpected dialogs are kept too.
    m_shown.push_back(request);
    if (m_answers.empty()) {
        ++m_unexpected;
        return CString();
    }
    CString answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void CFileDialogResponder::Reset()
{
    m_answers.clear();
    m_shown.clear();
    m_unexpected = 0;
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
{
    m_request.open = bOpenFileDialog != FALSE;
    m_request.defaultExtension = lpszDefExt ? lpszDefExt : "";
    // DoModal adds the dot itself, so ".txt" and "txt" must both end up as "txt".
    if (m_request.defaultExtension.Left(1) == ".")
        m_request.defaultExtension = m_request.defaultExtension.Mid(1);
    m_request.initialPath = lpszFileName ? lpszFileName : "";
    m_request.flags = dwFlags;
    m_request.filters = ParseFileDialogFilter(lpszFilter);
    m_request.owner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
}

int CFileDialog::DoModal()
{
    IFileDialogPresenter& presenter = g_presenter ? *g_presenter : vkalo::peer::ScreenFileDialogPresenter();
    // Set on every run, replacing whatever the caller put there.
    m_request.initialFolder = g_lastFolder;
    CString path = presenter.Show(m_request);
    // A cancelled dialog leaves the earlier path and the last folder as they were.
    if (path.IsEmpty())
        return IDCANCEL;
    // A name typed without an extension gets the dialog's.
    if (!m_request.open && !m_request.defaultExtension.IsEmpty() && VkaloFileName(path).Find('.') < 0)
        path += "." + m_request.defaultExtension;
    m_path = path;
    // GetFolderPath reads m_path, which therefore has to be set first.
    g_lastFolder = GetFolderPath();
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    return VkaloFileName(m_path);
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    // The last dot decides: "a.tar.gz" gives "gz".
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    return VkaloFileTitle(m_path);
}

CString CFileDialog::GetFolderPath() const
{
    CString folder = VkaloFolderOf(m_path);
    // A trailing separator is dropped unless it is the whole folder, so "/" stays.
    if (folder.GetLength() > 1 && (folder.Right(1) == "/" || folder.Right(1) == "\\"))
        folder = folder.Left(folder.GetLength() - 1);
    return folder;
}
