// The file dialogs Open and Save As. Like the message boxes they go
// through one service: in a program a Qt file dialog, in tests a responder
// that answers with prepared paths and records what was asked.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinHandles.h"

#include <deque>
#include <vector>

class CWnd;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;

// One filter of a dialog: its name ("Dokument (*.qv3)") and patterns
// ("*.qv3", several separated by ";").
struct FileDialogFilter {
    CString name;
    CString pattern;
};

struct FileDialogRequest {
    bool open = true;
    CString title;
    std::vector<FileDialogFilter> filters;
    int filterIndex = 0;       // 0-based
    CString defaultExtension;  // without the dot
    CString initialPath;       // folder and/or file name
    // Where the dialog opens when the initial path names no folder: the
    // folder of the file chosen last; empty before the first, when the
    // dialog opens in the user's documents or home folder.
    CString initialFolder;
    DWORD flags = 0;
    HWND owner = nullptr;
};

class IFileDialogPresenter {
public:
    virtual ~IFileDialogPresenter() = default;
    // Answers the chosen path, or empty when the user cancelled.
    virtual CString Show(const FileDialogRequest& request) = 0;
};

// The folder of the file chosen last in a file dialog of the program, where
// the next dialog opens unless it is given one; empty before the first.
CString LastFileDialogFolder();
void SetLastFileDialogFolder(LPCTSTR folder);

// Installs the presenter of every file dialog; answers the one it replaces.
// Null returns to the screen's Qt dialog.
IFileDialogPresenter* SetFileDialogPresenter(IFileDialogPresenter* presenter);

// For tests: answers the dialogs with the paths given, in order (an empty
// path cancels), and keeps every request. A dialog without a prepared
// answer is cancelled and counted.
class CFileDialogResponder : public IFileDialogPresenter {
public:
    CString Show(const FileDialogRequest& request) override;
    void Answer(LPCTSTR path) { m_answers.emplace_back(path ? path : ""); }
    void Reset();
    const std::vector<FileDialogRequest>& Shown() const { return m_shown; }
    int UnexpectedCount() const { return m_unexpected; }

private:
    std::deque<CString> m_answers;
    std::vector<FileDialogRequest> m_shown;
    int m_unexpected = 0;
};

class CFileDialog {
public:
    // lpszFilter: "name|pattern|name|pattern||" as the class library has it.
    CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr);
    virtual ~CFileDialog() = default;

    // IDOK with a path chosen, IDCANCEL otherwise.
    virtual int DoModal();

    CString GetPathName() const { return m_path; }
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;

    FileDialogRequest m_request;

private:
    CString m_path;
};

// Splits "name|pattern|...||" into filters.
std::vector<FileDialogFilter> ParseFileDialogFilter(LPCTSTR filter);
