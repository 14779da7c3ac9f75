/*
 * Runs the start and end of a framework program and keeps what the rest of the framework asks it
 * for: directories, user initials, recent files, colours and document strings. InitInstance goes
 * through its steps in order and stops at the first that fails; InitHelpAndDirectories follows
 * later and replaces the help path from which the module directory was taken. The model reaches
 * the application only through a small adapter registered by the constructor. Frames and dialogs
 * of the user interface are found by class name, so this code needs none of their headers.
 */
#include "framework/app/CQvWinApp.h"

#include "framework/model/CAppUserFile.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CVkaloCfgFile.h"
#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvCalcProgress.h"
#include "framework/model/CoreStrings.h"
#include "platform/dialog/CDialog.h"
#include "platform/app/CDocTemplate.h"
#include "platform/base/CFile.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/CMDIFrameWnd.h"
#include "platform/app/CRecentFileList.h"
#include "platform/window/CWaitCursor.h"
#include "platform/base/Clipboard.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

IMPLEMENT_DYNAMIC(CQvWinApp, CWinApp)

BEGIN_MESSAGE_MAP(CQvWinApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

namespace {

// The number of slots read from and written to the settings; the size of the list in memory is
// checked separately.
constexpr int kRecentFileCount = 4;

// The frame classes of the framework's user interface, by kind.
LPCSTR FrameClassOfKind(int kind)
{
    // QV_FRAME_SELF and QV_FRAME_OUTERMOST have no class here; FindFrameOfKind settles them before
    // it asks.
    switch (kind) {
    case QV_FRAME_GRAPHIC: return "CDrawMDIChildWnd";
    case QV_FRAME_THREE_PANE: return "C3WaySplitterFrame";
    case QV_FRAME_CHILD: return "CQvMDIChildWnd";
    case QV_FRAME_MAIN: return "CQvMDIFrameWnd";
    default: return nullptr;
    }
}

} // namespace

// The cast gives null for an application of another class, so callers have to test the result.
CQvWinApp* QvGetApp()
{
    return DynamicDowncast<CQvWinApp>(AfxGetApp());
}

// Passes the model's questions on to the application at each call, so a later change of the
// initials or the version is seen at once. It holds a reference and must not outlive the
// application.
class CQvWinApp::CProgramAnswers : public IQvProgram {
public:
    explicit CProgramAnswers(const CQvWinApp& app) : m_app(app) {}
    int GetProgramVersion() const override { return m_app.GetProgramVersion(); }
    CString GetUserInitials() const override { return m_app.GetUserInitials(); }
    // Values above 1 are printed on the colour of fields of the other kind.
    COLORREF GetReportHighlightColor() const override { return m_app.GetUiColor3(); }
    COLORREF GetDrawingColor(int kind) const override { return m_app.GetDrawingColor(kind); }

private:
    const CQvWinApp& m_app;
};

CQvWinApp::CQvWinApp(int moduleId, int normId, int flags)
    : m_pProgramAnswers(std::make_unique<CProgramAnswers>(*this)), m_nNormId(normId), m_nFlags(flags),
      m_nModuleId(moduleId)
{
    SetQvProgram(m_pProgramAnswers.get());
    // The suite keeps its recent files in its own section.
    SetRecentFileSection("SisteFiler", "Fil%d");
}

CQvWinApp::~CQvWinApp()
{
    // Withdrawn only while it is still the registered one, so that answers registered later by
    // someone else stay in place.
    if (GetQvProgram() == m_pProgramAnswers.get())
        SetQvProgram(nullptr);
    for (POSITION pos = m_drawViewData.GetStartPosition(); pos;) {
        WORD viewKind = 0;
        CObject* data = nullptr;
        // Moves pos on before the data is deleted; the map's own entries stay intact until
        // RemoveAll.
        m_drawViewData.GetNextAssoc(pos, viewKind, data);
        delete data;
    }
    m_drawViewData.RemoveAll();
}

// Start-up and end.

BOOL CQvWinApp::InitInstance()
{
    CWaitCursor wait;
    m_nClipboardFormat = RegisterClipboardFormat("CF_QV_DATAGROUP");
    // Loaded at the start so that ShowOutOfMemory need not load it when memory has run out. A
    // program without this text ends here without a message.
    m_strOutOfMemory = LoadStringText(AFX_IDP_FAILED_MEMORY_ALLOC);
    if (m_strOutOfMemory.IsEmpty())
        return FALSE;
    // Has to run before InitHelpAndDirectories, which points the help path at the suite's help
    // file and so loses the program file's folder.
    if (!FindStartDirectories())
        return FALSE;
    if (!ReadUserSettings())
        return FALSE;
    return InitProgram();
}

bool CQvWinApp::FindStartDirectories()
{
    m_strStartDirectory = VkaloCurrentFolder();
    if (m_strStartDirectory.IsEmpty()) {
        AfxMessageBox(LoadStringText(IDS_QV_NO_START_DIRECTORY), MB_OK | MB_ICONERROR);
        return false;
    }
    // The folder of the program file, which the help file of the class
    // library is named after.
    const CString helpPath(m_pszHelpFilePath ? m_pszHelpFilePath : "");
    // Takes the last separator of either kind. For "C:\qv\qvstat.hlp" it is at index 5, and
    // Left(5) gives "C:\qv" without a closing separator. An index of -1 means no folder, and 0
    // would leave an empty name; both are refused.
    const int separator = std::max(helpPath.ReverseFind('\\'), helpPath.ReverseFind('/'));
    if (separator <= 0) {
        AfxMessageBox(LoadStringText(IDS_QV_NO_MODULE_DIRECTORY), MB_OK | MB_ICONERROR);
        return false;
    }
    m_strModuleDirectory = helpPath.Left(separator);
    return true;
}

int CQvWinApp::ExitInstance()
{
    // Saved before the window and the program's own data go, since ExitProgram may release what
    // the settings depend on.
    WriteUserSettings();
    if (m_pMainWnd && IsWindow(m_pMainWnd->m_hWnd))
        m_pMainWnd->DestroyWindow();
    ExitProgram();
    return 0;
}

void CQvWinApp::InitHelpAndDirectories()
{
    m_strProgramDirectory = FindProgramDirectory();
    m_strUserInitials = FindUserInitials(3);
    m_strHelpPath = m_strProgramDirectory + "VKALO.HLP";
    // The help commands open the suite's help file.
    m_strHelpFilePath = m_strHelpPath;
    // Points at the characters of the member string, which must therefore not change while the
    // pointer is in use.
    m_pszHelpFilePath = m_strHelpFilePath;
}

BOOL CQvWinApp::PreTranslateMessage(MSG* pMsg)
{
    if (CVrkDocument::GetRunningCalculations() == 0)
        return CWinApp::PreTranslateMessage(pMsg);
    const CVrkDocument* document = CVrkDocument::GetCalculatingDocument();
    // The progress object is reached through its own interface; the cast gives null when it is not
    // a window.
    CWnd* progress = document ? dynamic_cast<CWnd*>(document->GetCalcProgress()) : nullptr;
    HWND progressWindow = progress ? progress->GetSafeHwnd() : nullptr;
    if (progressWindow && pMsg->hwnd && (pMsg->hwnd == progressWindow || ::IsChild(progressWindow, pMsg->hwnd)))
        return progress->PreTranslateMessage(pMsg);
    // FALSE still lets the message be dispatched; only the translation by the base class, and with
    // it the accelerators, is left out.
    return FALSE;
}

// User settings.

BOOL CQvWinApp::ReadUserSettings()
{
    const CAppUserFile settings;
    if (m_pRecentFileList) {
        // Files that are gone are dropped; the others move up.
        CRecentFileList& list = *m_pRecentFileList;
        const int size = list.GetSize();
        int next = 0;
        for (int i = 0; i < kRecentFileCount; ++i) {
            // With slots A, a missing file, B and an empty one, and a list of size 4, A and B land
            // at 0 and 1 and the loop below empties 2 and 3.
            const CString path = settings.ReadRecentFile(i);
            if (!path.IsEmpty() && next < size && VkaloFileExists(path))
                list[next++] = path;
        }
        while (next < size)
            list[next++].Empty();
    }
    m_nCancelMode = settings.GetCancelMode();
    return TRUE;
}

void CQvWinApp::WriteUserSettings()
{
    // Without a list nothing is written, so the stored entries remain as they were.
    if (!m_pRecentFileList)
        return;
    CAppUserFile settings;
    const CRecentFileList& list = *m_pRecentFileList;
    // Slots beyond the list are written as empty text, which overwrites paths left from an earlier
    // run.
    for (int i = 0; i < kRecentFileCount; ++i)
        settings.WriteRecentFile(i, i < list.GetSize() ? list[i].c_str() : "");
}

void CQvWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    CWinApp::AddToRecentFileList(lpszPathName);
}

void CQvWinApp::SetUserInitials(LPCTSTR user)
{
    m_strUserInitials = CString(user ? user : "").Left(3);
}

// Documents, frames and windows.

CDocument* CQvWinApp::GetActiveDocument() const
{
    const auto* mainFrame = DynamicDowncast<CMDIFrameWnd>(m_pMainWnd);
    CMDIChildWnd* child = mainFrame && IsWindow(mainFrame->m_hWnd) ? mainFrame->MDIGetActive() : nullptr;
    return child ? child->GetActiveDocument() : nullptr;
}

// The main template is the one registered first, so the order in which a program adds its
// templates decides which one answers for the document strings.
CDocTemplate* CQvWinApp::GetMainTemplate() const
{
    POSITION pos = GetFirstDocTemplatePosition();
    return pos ? GetNextDocTemplate(pos) : nullptr;
}

CDocTemplate* CQvWinApp::FindDocTemplate(const CRuntimeClass* frameClass, const CRuntimeClass* viewClass) const
{
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* docTemplate = GetNextDocTemplate(pos);
        // Compares the classes exactly; a template with a derived frame or view class does not
        // match.
        if (docTemplate->GetFrameClass() == frameClass && docTemplate->GetViewClass() == viewClass)
            return docTemplate;
    }
    return nullptr;
}

CObject* CQvWinApp::FindDrawViewData(WORD viewKind) const
{
    CObject* data = nullptr;
    return m_drawViewData.Lookup(viewKind, data) ? data : nullptr;
}

// Takes ownership of data, which must come from new and must not be stored under two kinds, or the
// destructor would delete it twice. Replacing an entry deletes the old object, so pointers from
// FindDrawViewData become invalid; storing the same pointer again is harmless.
void CQvWinApp::SetDrawViewData(WORD viewKind, CObject* data)
{
    CObject* old = nullptr;
    if (m_drawViewData.Lookup(viewKind, old) && old != data)
        delete old;
    m_drawViewData.SetAt(viewKind, data);
}

CWnd* CQvWinApp::FindFrameOfKind(CWnd* window, int kind)
{
    if (!window)
        return nullptr;
    if (kind == QV_FRAME_SELF)
        return window;
    // A frame without a parent frame is itself the outermost; otherwise the platform looks for it.
    if (kind == QV_FRAME_OUTERMOST)
        return window->IsFrameWnd() && !window->GetParentFrame() ? window : window->GetTopLevelFrame();
    // Looked up by name at run time; a program that does not contain the class gets null.
    const CRuntimeClass* frameClass = CRuntimeClass::FromName(FrameClassOfKind(kind));
    if (!frameClass)
        return nullptr;
    CWnd* frame = window->IsFrameWnd() ? window : window->GetParentFrame();
    for (; frame; frame = frame->GetParentFrame()) {
        // Also accepts frames of a class derived from the wanted one.
        if (frame->IsKindOf(frameClass))
            return frame;
    }
    return nullptr;
}

int CQvWinApp::ShowStatusMessage(UINT stringId, LPARAM lParam, bool repaintNow)
{
    if (!m_pMainWnd || !IsWindow(m_pMainWnd->m_hWnd))
        return 0;
    m_pMainWnd->SendMessage(WM_SETMESSAGESTRING, stringId, lParam);
    if (repaintNow) {
        // Paints now instead of waiting for the message loop, which matters when lengthy work
        // follows.
        if (CWnd* statusBar = m_pMainWnd->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE))
            statusBar->UpdateWindow();
    }
    return 1;
}

void CQvWinApp::ShowOutOfMemory(bool withCancel)
{
    const CString text = m_strOutOfMemory.IsEmpty() ? LoadStringText(AFX_IDP_FAILED_MEMORY_ALLOC) : m_strOutOfMemory;
    const UINT buttons = withCancel ? MB_OKCANCEL : MB_OK;
    // Cancel counts only when it was offered. The abort skips ExitInstance and the destructors, so
    // neither settings nor open documents are saved.
    if (AfxMessageBox(text, buttons | MB_ICONERROR | MB_SYSTEMMODAL) == IDCANCEL && withCancel)
        std::abort();
}

INT_PTR CQvWinApp::RunDialogOfClass(LPCSTR className)
{
    // Owns the dialog until DoModal has returned. An unknown class name or an object that is no
    // dialog gives 0.
    std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(className));
    CDialog* dialog = DynamicDowncast<CDialog>(object.get());
    return dialog ? dialog->DoModal() : 0;
}

void CQvWinApp::OnAppAbout()
{
    RunDialogOfClass("CAboutDialog");
}

// Document strings.

void CQvWinApp::GetDocTypeName(CString& text) const
{
    text = LoadStringText(IDS_QV_DOC_TYPE_NAME);
}

void CQvWinApp::GetFileFilter(CString& text, bool ownModule) const
{
    CString name;
    CString code;
    GetDocTypeName(name);
    // The hook is virtual, so a program that changes its module code changes the filter with it.
    GetModuleCode(code, ownModule);
    text = name + " (*" + code + ")";
}

void CQvWinApp::GetDocFilePrefix(CString& text) const
{
    text = LoadStringText(IDS_QV_DOC_PREFIX);
}

// Module 3 gives ".qv3", and 12 gives 'a' + 12 - 10 = 'c', so ".qvc". An id outside 0 to 35 leaves
// ".qv" without a module character.
void CQvWinApp::GetModuleCode(CString& text, bool ownModule) const
{
    text = ".qv";
    if (!ownModule)
        text += '?';
    else if (m_nModuleId >= 0 && m_nModuleId <= 9)
        text += static_cast<char>('0' + m_nModuleId);
    else if (m_nModuleId >= 10 && m_nModuleId <= 35)
        text += static_cast<char>('a' + m_nModuleId - 10);
}

void CQvWinApp::GetModuleKey(CString& text) const
{
    // The id stays decimal here: module 12 has the key "VkaloModul12" although its extension ends
    // in a letter.
    text.Format("VkaloModul%d", m_nModuleId);
}

void CQvWinApp::GetAppTitle(CString& text) const
{
    CString typeName;
    GetDocTypeName(typeName);
    text = LoadStringText(AFX_IDS_APP_TITLE) + " " + typeName;
}

// Colours.

COLORREF CQvWinApp::GetUiColor1() const
{
    return RGB(255, 255, 255);
}

COLORREF CQvWinApp::GetUiColor2() const
{
    return RGB(0, 0, 0);
}

// Also serves as the highlight colour of reports through CProgramAnswers, so an override changes
// both.
COLORREF CQvWinApp::GetUiColor3() const
{
    return RGB(255, 127, 255);
}

COLORREF CQvWinApp::GetUiColor4() const
{
    return RGB(255, 0, 0);
}

COLORREF CQvWinApp::GetUiColor5() const
{
    return RGB(255, 255, 147);
}

COLORREF CQvWinApp::GetUiColor6() const
{
    return RGB(255, 255, 147);
}

// Language, design code and modules.

int CQvWinApp::GetLanguageCode()
{
    return std::atoi(LoadStringLine(IDS_QV_LANGUAGE, 0));
}

CString CQvWinApp::GetLanguageName()
{
    return LoadStringLine(IDS_QV_LANGUAGE, 1);
}

CString CQvWinApp::GetNormName()
{
    return LoadStringLine(IDS_QV_NORM, 1);
}

CString CQvWinApp::GetNormAbbreviation(int normId)
{
    static const char* const kNorms[] = {"NS", "EU", "DIN", "BSI", "DS", "SBN"};
    // Ids count from 1 and the table from 0, so 3 reads kNorms[2], "DIN". A longer table needs a
    // higher bound here.
    return normId >= 1 && normId <= 6 ? CString(kNorms[normId - 1]) : CString();
}

CString CQvWinApp::FormatLanguageCode(int code)
{
    CString text;
    text.Format("%d", code);
    return text;
}

// Gives the bare name without folder or extension. An empty result means no program has that id,
// so callers must test for it before starting anything.
CString CQvWinApp::GetModuleProgram(int moduleId)
{
    switch (moduleId) {
    case 1: return "qvsect";
    case 2: return "qvstat";
    case 3: return "qvbeam";
    case 4: return "qvpunch";
    case 8: return "qvsoil";
    default: return CString();
    }
}
