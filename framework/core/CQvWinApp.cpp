/*
 * Answers what the rest of the program asks about itself: document type name, file filter,
 * extension, titles and norm names, partly from the string table and partly from fixed tables. The
 * constructor registers the core strings, so the instance getters can load them at once. The file
 * filter is put together from the virtual type name and module code, so an override of either
 * changes the filter too.
 */
#include "framework/core/CQvWinApp.h"

#include "framework/core/CoreStrings.h"
#include "platform/CDocTemplate.h"
#include "platform/MessageBox.h"
#include "platform/StandardIds.h"
#include "platform/StringTable.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CQvWinApp, CWinApp)

CQvWinApp* QvGetApp()
{
    return DynamicDowncast<CQvWinApp>(AfxGetApp());
}

CQvWinApp::CQvWinApp(int moduleId, int normId, int flags) : m_nNormId(normId), m_nFlags(flags), m_nModuleId(moduleId)
{
    RegisterCoreStrings();
}

void CQvWinApp::SetUserInitials(LPCTSTR user)
{
    // A null user counts as empty, which clears the initials.
    m_strUserInitials = CString(user ? user : "").Left(3);
}

void CQvWinApp::GetDocTypeName(CString& text) const
{
    text = LoadStringText(IDS_QV_DOC_TYPE_NAME);
}

void CQvWinApp::GetFileFilter(CString& text, bool ownModule) const
{
    CString name;
    CString code;
    GetDocTypeName(name);
    GetModuleCode(code, ownModule);
    text = name + " (*" + code + ")";
}

void CQvWinApp::GetDocFilePrefix(CString& text) const
{
    text = LoadStringText(IDS_QV_DOC_PREFIX);
}

void CQvWinApp::GetModuleCode(CString& text, bool ownModule) const
{
    // Module 3 gives ".qv3" and module 12 gives ".qvc" ('a' + 12 - 10). An id outside 0 to 35 adds
    // no character and leaves ".qv".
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
    text.Format("VkaloModul%d", m_nModuleId);
}

void CQvWinApp::GetAppTitle(CString& text) const
{
    CString typeName;
    GetDocTypeName(typeName);
    text = LoadStringText(AFX_IDS_APP_TITLE) + " " + typeName;
}

int CQvWinApp::GetLanguageCode()
{
    // A static call can come before any application object exists, so the strings are registered
    // here as well.
    RegisterCoreStrings();
    return std::atoi(LoadStringLine(IDS_QV_LANGUAGE, 0));
}

CString CQvWinApp::GetNormAbbreviation(int normId)
{
    static const char* const kNorms[] = {"NS", "EU", "DIN", "BSI", "DS", "SBN"};
    // Norm ids count from 1 and the table from 0; the range test keeps the index inside the six
    // entries.
    return normId >= 1 && normId <= 6 ? CString(kNorms[normId - 1]) : CString();
}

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

CDocTemplate* CQvWinApp::GetMainTemplate() const
{
    POSITION pos = GetFirstDocTemplatePosition();
    return pos ? GetNextDocTemplate(pos) : nullptr;
}

void CQvWinApp::ShowOutOfMemory(bool withCancel)
{
    const UINT buttons = withCancel ? MB_OKCANCEL : MB_OK;
    // abort ends the process without running destructors, so nothing is saved on this way out.
    if (AfxMessageBox(LoadStringText(AFX_IDP_FAILED_MEMORY_ALLOC), buttons | MB_ICONERROR | MB_SYSTEMMODAL) == IDCANCEL &&
        withCancel)
        std::abort();
}
