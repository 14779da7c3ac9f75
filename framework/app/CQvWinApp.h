// The application object of a framework program as the framework sees it:
// which module the program is, for which design code, the version of the
// documents it writes, its directories and its user, the user settings
// (recent files, the cancel mode of calculations), the document strings from
// which the template builds its file filter and extension, the program's
// colours, and the start-up steps every framework program runs.
#pragma once

#include "framework/model/QvProgram.h"
#include "platform/base/CMap.h"
#include "platform/app/CWinApp.h"

#include <memory>

class CDocTemplate;
class CFrameWnd;
struct CRuntimeClass;

// Kinds of frame that FindFrameOfKind looks for.
enum QvFrameKind : int {
    QV_FRAME_SELF = 0,      // the window itself
    QV_FRAME_OUTERMOST = 1, // the outermost frame
    QV_FRAME_GRAPHIC = 2,   // a graphic child frame
    QV_FRAME_THREE_PANE = 3,
    QV_FRAME_CHILD = 4,     // a framework child frame
    QV_FRAME_MAIN = 5       // the main frame
};

// Option bit of the application's flags: focused controls show their
// status texts (every program of the suite sets it).
constexpr int QV_APP_STATUS_TEXTS = 0x04;

class CQvWinApp : public CWinApp {
    DECLARE_DYNAMIC(CQvWinApp)
public:
    CQvWinApp(int moduleId, int normId, int flags);
    // Deletes the draw-view settings.
    ~CQvWinApp() override;
    CQvWinApp(const CQvWinApp&) = delete;
    CQvWinApp& operator=(const CQvWinApp&) = delete;

    // The framework's part of the start-up: the clipboard format, the
    // out-of-memory text, the start and module directories, the user
    // settings and the program's own step. False ends the program (after
    // telling the user why, where there is something to tell).
    BOOL InitInstance() override;
    // Writes the user settings, destroys the main window, then the
    // program's last step.
    int ExitInstance() override;
    // The program directory and the user's initials from the suite's
    // configuration (else the environment), and the help file in the
    // program directory. Called once the main frame exists.
    void InitHelpAndDirectories();
    // While a calculation runs, keys reach only its progress window: no
    // accelerator can start a command that changes the model under it.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Hooks of the programs, with the framework's behaviour.
    // The recent files that still exist and the cancel mode.
    virtual BOOL ReadUserSettings();
    // The recent files.
    virtual void WriteUserSettings();
    virtual BOOL InitProgram() { return TRUE; }
    virtual void ExitProgram() {}
    virtual BOOL IsModule(int moduleId) const { return moduleId == m_nModuleId; }
    // After the main window and the document types exist, before the start
    // document is opened.
    virtual void OnStarted() {}
    // The document of the main frame's active child frame; null without one.
    virtual CDocument* GetActiveDocument() const;
    virtual int GetExtraValue() const { return -1; }
    // A child frame is about to be activated.
    virtual void OnChildActivate(CFrameWnd* frame, int showCommand)
    {
        (void)frame;
        (void)showCommand;
    }
    // "Dokument".
    virtual void GetDocTypeName(CString& text) const;
    // "Dokument (*.qv3)", or for every module "Dokument (*.qv?)".
    virtual void GetFileFilter(CString& text, bool ownModule) const;
    // "qvdok".
    virtual void GetDocFilePrefix(CString& text) const;
    // ".qv" and the module character (0-9, then a-z), or ".qv?" for every module.
    virtual void GetModuleCode(CString& text, bool ownModule) const;
    // "VkaloModul3".
    virtual void GetModuleKey(CString& text) const;
    // The program's title, a blank and the document type name.
    virtual void GetAppTitle(CString& text) const;
    // Colours of the user interface: drawing background, grid lines, fields
    // of the other kind, highlight, help texts, editable fields.
    virtual COLORREF GetUiColor1() const;
    virtual COLORREF GetUiColor2() const;
    virtual COLORREF GetUiColor3() const;
    virtual COLORREF GetUiColor4() const;
    virtual COLORREF GetUiColor5() const;
    virtual COLORREF GetUiColor6() const;
    // The bitmap shown at start; 0 for none.
    virtual UINT GetSplashBitmap() const { return 0; }
    // Whether the File Open command is running (its dialog lists every module).
    virtual bool IsOpenCommandRunning() const { return false; }

    int GetModuleId() const { return m_nModuleId; }
    int GetNormId() const { return m_nNormId; }
    int GetProgramFlags() const { return m_nFlags; }
    int GetProgramVersion() const { return m_nProgramVersion; }
    void SetProgramVersion(int version) { m_nProgramVersion = version; }
    // The operating-system code; 0 on this system.
    int GetOsCode() const { return m_nOsCode; }
    // 0 no progress dialog during a calculation, 1 one without Cancel, 2 or
    // more one with Cancel.
    int GetCancelMode() const { return m_nCancelMode; }
    void SetCancelMode(int mode) { m_nCancelMode = mode; }
    UINT GetClipboardFormat() const { return m_nClipboardFormat; }
    const CString& GetOutOfMemoryText() const { return m_strOutOfMemory; }
    const CString& GetStartDirectory() const { return m_strStartDirectory; }
    const CString& GetModuleDirectory() const { return m_strModuleDirectory; }
    // Ends in a separator, or is empty.
    const CString& GetProgramDirectory() const { return m_strProgramDirectory; }
    const CString& GetHelpFilePath() const { return m_strHelpPath; }
    // At most three characters.
    const CString& GetUserInitials() const { return m_strUserInitials; }
    // The colour of a kind of drawn thing that the model's drawings ask
    // for; black here.
    virtual COLORREF GetDrawingColor(int kind) const
    {
        (void)kind;
        return 0;
    }
    void SetUserInitials(LPCTSTR user);

    // Shows a string-table text in the main frame's status bar, repainted
    // at once when asked; 0 without a main frame.
    int ShowStatusMessage(UINT stringId, LPARAM lParam, bool repaintNow);
    // The first document template; null without one.
    CDocTemplate* GetMainTemplate() const;
    // The first template with these frame and view classes; null when none.
    CDocTemplate* FindDocTemplate(const CRuntimeClass* frameClass, const CRuntimeClass* viewClass) const;
    // The settings of a kind of draw view, kept (and deleted) by the
    // application; null when none.
    CObject* FindDrawViewData(WORD viewKind) const;
    void SetDrawViewData(WORD viewKind, CObject* data);
    // From the window outward, the first frame of the kind; null when none.
    static CWnd* FindFrameOfKind(CWnd* window, int kind);
    // The out-of-memory box; Cancel (when offered) ends the program at once.
    void ShowOutOfMemory(bool withCancel);
    void AddToRecentFileList(LPCTSTR lpszPathName) override;

    // 1043, from the language string; its name "Norsk".
    static int GetLanguageCode();
    static CString GetLanguageName();
    // The full name of the design code.
    static CString GetNormName();
    // 1 "NS", 2 "EU", 3 "DIN", 4 "BSI", 5 "DS", 6 "SBN", else empty.
    static CString GetNormAbbreviation(int normId);
    static CString FormatLanguageCode(int code);
    // The executable of the program of a module ("qvstat" for 2); empty for
    // a module id no program has.
    static CString GetModuleProgram(int moduleId);

protected:
    // Help About: the program's about box.
    void OnAppAbout();
    // Runs the modal dialog of the user interface with this class name
    // (nothing in a program without it); answers its result.
    static INT_PTR RunDialogOfClass(LPCSTR className);

    DECLARE_MESSAGE_MAP()

private:
    // The start and module directories; false (after the message, where
    // there is one) when one cannot be found.
    bool FindStartDirectories();

    // What the model asks of the program, registered while the application
    // lives.
    class CProgramAnswers;
    std::unique_ptr<CProgramAnswers> m_pProgramAnswers;
    int m_nOsCode = 0;
    int m_nNormId;
    int m_nFlags;
    int m_nModuleId;
    int m_nProgramVersion = QV_PROGRAM_VERSION;
    int m_nCancelMode = 0;
    UINT m_nClipboardFormat = 0;
    CString m_strOutOfMemory;
    CString m_strStartDirectory;
    CString m_strModuleDirectory;
    CString m_strProgramDirectory;
    CString m_strHelpPath;
    CString m_strUserInitials;
    CMapWordToOb m_drawViewData{10};
};

// The application object when it is a framework program's; else null.
CQvWinApp* QvGetApp();

// The application's active document when it is a T; else (and without a
// framework program's application) null.
template <class T>
T* QvActiveDocument()
{
    const CQvWinApp* app = QvGetApp();
    return app ? dynamic_cast<T*>(app->GetActiveDocument()) : nullptr;
}
