// The application object of a framework program as the documents see it:
// which module the program is, for which design code, the version of the
// documents it writes, the user's initials, and the document strings from
// which the template builds its file filter and extension.
#pragma once

#include "platform/CWinApp.h"

class CDocTemplate;

// The data version of the documents the current programs write.
constexpr int QV_PROGRAM_VERSION = 622;

class CQvWinApp : public CWinApp {
    DECLARE_DYNAMIC(CQvWinApp)
public:
    CQvWinApp(int moduleId, int normId, int flags);

    int GetModuleId() const { return m_nModuleId; }
    int GetNormId() const { return m_nNormId; }
    int GetProgramFlags() const { return m_nFlags; }
    int GetProgramVersion() const { return m_nProgramVersion; }
    void SetProgramVersion(int version) { m_nProgramVersion = version; }
    // The operating-system code; 0 on this system.
    int GetOsCode() const { return m_nOsCode; }
    // At most three characters.
    const CString& GetUserInitials() const { return m_strUserInitials; }
    void SetUserInitials(LPCTSTR user);

    virtual BOOL IsModule(int moduleId) const { return moduleId == m_nModuleId; }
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
    // Whether the File Open command is running (its dialog lists every module).
    virtual bool IsOpenCommandRunning() const { return false; }

    // 1043, from the language string.
    static int GetLanguageCode();
    // 1 "NS", 2 "EU", 3 "DIN", 4 "BSI", 5 "DS", 6 "SBN", else empty.
    static CString GetNormAbbreviation(int normId);
    // The executable of the program of a module ("qvstat" for 2); empty for
    // a module id no program has.
    static CString GetModuleProgram(int moduleId);

    // The first document template; null without one.
    CDocTemplate* GetMainTemplate() const;
    // The out-of-memory box; Cancel (when offered) ends the program at once.
    void ShowOutOfMemory(bool withCancel);

private:
    int m_nOsCode = 0;
    int m_nNormId;
    int m_nFlags;
    int m_nModuleId;
    int m_nProgramVersion = QV_PROGRAM_VERSION;
    CString m_strUserInitials;
};

// The application object when it is a framework program's; else null.
CQvWinApp* QvGetApp();
