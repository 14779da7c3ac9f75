#include "framework/app/CQvDocument.h"

#include "framework/app/IQvDocumentDialog.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvCommandIds.h"
#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CException.h"
#include "platform/base/CFile.h"
#include "platform/app/CRecentFileList.h"
#include "platform/base/ScopeGuard.h"
#include "platform/window/CView.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ProgramStarter.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"

#include "platform/dialog/CDialog.h"
#include "platform/dialog/CPropertySheet.h"

#include <algorithm>
#include <cstdint>
#include <memory>

IMPLEMENT_DYNCREATE(CQvDocument, CDocument)

BEGIN_MESSAGE_MAP(CQvDocument, CDocument)
    ON_COMMAND(ID_QV_DOCUMENT_INFO, OnDocumentInfo)
    ON_COMMAND(ID_FILE_PAGE_SETUP, OnPageSetup)
END_MESSAGE_MAP()

void CQvDocument::OnDocumentInfo()
{
    // The dialog belongs to the user interface, which makes it by name.
    std::unique_ptr<CObject> object(CRuntimeClass::CreateObject("CDocumentInfoDialog"));
    CDialog* dialog = DynamicDowncast<CDialog>(object.get());
    auto* onDocument = dynamic_cast<IQvDocumentDialog*>(object.get());
    if (!dialog || !onDocument)
        return;
    onDocument->SetDialogDocument(this);
    dialog->DoModal();
}

void CQvDocument::OnPageSetup()
{
    // The page setup belongs to the user interface, which makes it by name.
    std::unique_ptr<CObject> object(CRuntimeClass::CreateObject("CSideOppsettSheet"));
    CPropertySheet* sheet = DynamicDowncast<CPropertySheet>(object.get());
    auto* onDocument = dynamic_cast<IQvDocumentDialog*>(object.get());
    if (!sheet || !onDocument)
        return;
    onDocument->SetDialogDocument(this);
    if (sheet->DoModal() == IDOK)
        onDocument->OnDialogAccepted();
}

namespace {

// Texts built with a name are cut to what the program's message buffer held.
constexpr int kMessageLength = 255;

CString CurrentUserInitials()
{
    const CQvWinApp* app = QvGetApp();
    return app ? app->GetUserInitials() : CString();
}

CString AbsolutePath(const CString& path)
{
    if (path.IsEmpty() || path[0] == '/' || path[0] == '\\')
        return path;
    const CString folder = VkaloCurrentFolder();
    return folder.IsEmpty() ? path : folder + "/" + path;
}

// The folder of a path with its last separator; empty when the path has
// none, or only one at its start.
CString FolderWithSeparator(const CString& path)
{
    const int separator = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return separator > 0 ? path.Left(separator + 1) : CString();
}

} // namespace

BOOL CQvDocument::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    const CQvWinApp* app = QvGetApp();
    m_strHeaderTitle = QV_DOCUMENT_TITLE;
    m_nModuleId = app ? app->GetModuleId() : 0;
    m_nNormId = app ? app->GetNormId() : 1;
    m_nLanguageCode = CQvWinApp::GetLanguageCode();
    m_timeCreated = CTime::GetCurrentTime();
    m_strCreator = CurrentUserInitials();
    m_timeSaved = m_timeCreated;
    m_strSaver = m_strCreator;
    m_strDescription.Empty();
    SetCurrentVersion();
    return TRUE;
}

BOOL CQvDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    m_strOpeningPath = lpszPathName ? lpszPathName : "";
    m_bHeaderRead = false;
    if (!CDocument::OnOpenDocument(lpszPathName))
        return FALSE;
    if (!m_bHeaderRead) {
        // An empty file holds no document at all.
        AfxMessageBox(LoadStringText(IDS_QV_NOT_A_DOCUMENT), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    return TRUE;
}

BOOL CQvDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    // Storing stamps the header with this save; a save that fails leaves the
    // stamp of the file on the disk, which the document information shows.
    const CTime saved = m_timeSaved;
    const CString saver = m_strSaver;
    ScopeExit keepStamp([&] {
        m_timeSaved = saved;
        m_strSaver = saver;
    });
    if (!CDocument::OnSaveDocument(lpszPathName))
        return FALSE;
    keepStamp.Dismiss();
    return TRUE;
}

void CQvDocument::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Files are always written in the running program's format, whose
        // version the first word must carry.
        SetCurrentVersion();
        m_timeSaved = CTime::GetCurrentTime();
        m_strSaver = CurrentUserInitials();
        ar << m_nFirstWord << m_strHeaderTitle << m_nModuleId << m_nNormId << m_nLanguageCode;
        ar << m_timeCreated << m_strCreator << m_timeSaved << m_strSaver << m_strDescription;
        return;
    }
    m_bHeaderRead = true;
    ar >> m_nFirstWord;
    // A first word below that of the oldest format gives no data version;
    // such a file is refused once its title has been looked at.
    const std::int64_t version = static_cast<std::int64_t>(m_nFirstWord) - QV_FIRST_WORD_BASE;
    m_nDataVersion = version < 0 ? -1 : static_cast<int>(version);
    ar >> m_strHeaderTitle;
    int flags = 0;
    if (m_nDataVersion >= 0 && !GetFileFormatFlags(flags))
        AfxThrowArchiveException(CArchiveException::badSchema);
    if (flags & 1) {
        short moduleId = 0, normId = 0, languageCode = 0;
        ar >> moduleId >> normId >> languageCode;
        m_nModuleId = moduleId;
        m_nNormId = normId;
        m_nLanguageCode = languageCode;
    } else {
        ar >> m_nModuleId >> m_nNormId >> m_nLanguageCode;
    }
    ar >> m_timeCreated >> m_strCreator >> m_timeSaved >> m_strSaver >> m_strDescription;
    if (m_strHeaderTitle != QV_DOCUMENT_TITLE) {
        AfxMessageBox(LoadStringText(IDS_QV_NOT_A_DOCUMENT), MB_OK | MB_ICONERROR);
        AfxThrowUserException();
    }
    if (m_nDataVersion < 0)
        AfxThrowArchiveException(CArchiveException::badSchema);
    if (m_bCheckOrigin && (!CheckModule() || !CheckNorm()))
        AfxThrowUserException();
}

int CQvDocument::GetFileFormatFlags(int& flags)
{
    flags = m_nDataVersion == 0 ? 1 : 0;
    return m_nDataVersion >= 0 ? 1 : 0;
}

BOOL CQvDocument::IsOwnModule()
{
    const CQvWinApp* app = QvGetApp();
    return !app || app->GetModuleId() == m_nModuleId;
}

BOOL CQvDocument::CheckModule()
{
    const CQvWinApp* app = QvGetApp();
    if (!app || app->IsModule(m_nModuleId))
        return TRUE;
    CString name;
    GetModuleName(name);
    OfferHandOver(IDS_QV_OTHER_MODULE, CQvWinApp::GetModuleProgram(m_nModuleId).IsEmpty() ? CString() : name);
    return FALSE;
}

BOOL CQvDocument::CheckNorm()
{
    const CQvWinApp* app = QvGetApp();
    if (!app || app->GetNormId() == m_nNormId)
        return TRUE;
    CString name;
    GetNormText(name);
    OfferHandOver(IDS_QV_OTHER_NORM, name);
    return FALSE;
}

void CQvDocument::OfferHandOver(UINT questionId, const CString& name)
{
    // A module or design code of no name (a damaged header) has nothing to
    // ask about and nothing to start: the file is none of the suite's.
    if (name.IsEmpty()) {
        AfxMessageBox(LoadStringText(IDS_QV_NOT_A_DOCUMENT), MB_OK | MB_ICONERROR);
        return;
    }
    CString question;
    question.Format(LoadStringText(questionId).c_str(), name.c_str());
    if (AfxMessageBox(question.Left(kMessageLength), MB_YESNO | MB_ICONQUESTION) == IDYES)
        HandOverToOwner();
}

BOOL CQvDocument::HandOverToOwner()
{
    const CQvWinApp* app = QvGetApp();
    const CString program = CQvWinApp::GetModuleProgram(m_nModuleId);
    // A document of this program's own module (another design code) has no
    // other program to go to: starting this one again would only ask again.
    if (program.IsEmpty() || (app && app->IsModule(m_nModuleId)))
        return FALSE;
    const CString path = AbsolutePath(m_strOpeningPath);
    if (VkaloStartSiblingProgram(program, path, FolderWithSeparator(path)))
        return TRUE;
    CString text;
    AfxFormatString1(text, AFX_IDP_FAILED_INVALID_PATH, VkaloSiblingProgramPath(program));
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

LRESULT CQvDocument::SendToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject* exceptView)
{
    LRESULT result = 0;
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CView* view = GetNextView(pos);
        if (view != exceptView && view->GetSafeHwnd())
            result = view->SendMessage(message, wParam, lParam);
    }
    return result;
}

void CQvDocument::UpdateAllViews(CObject* sender, LPARAM hint, CObject* hintObject)
{
    CDocument::UpdateAllViews(DynamicDowncast<CView>(sender), hint, hintObject);
}

void CQvDocument::GetModuleName(CString& text) const
{
    text = m_nModuleId >= 0 && m_nModuleId < 1000 ? LoadStringText(IDS_QV_MODULE_NAME + m_nModuleId) : CString();
}

void CQvDocument::GetNormText(CString& text) const
{
    text = CQvWinApp::GetNormAbbreviation(m_nNormId);
}

void CQvDocument::GetLanguageText(CString& text) const
{
    text.Format("%d", m_nLanguageCode);
}

void CQvDocument::FormatStamp(const CTime& time, LPCTSTR initials, CString& text)
{
    const CQvCountrySettings& settings = CQvCountrySettings::Instance();
    CString date;
    CString clock;
    settings.FormatDate(time, date, settings.GetShortDateFormat());
    settings.FormatTime(time, clock);
    text = date + " " + clock;
    if (initials && *initials)
        text += CString(" ") + initials;
}

void CQvDocument::SetCurrentVersion()
{
    const CQvWinApp* app = QvGetApp();
    m_nDataVersion = app ? app->GetProgramVersion() : QV_PROGRAM_VERSION;
    m_nFirstWord = QV_FIRST_WORD_BASE + m_nDataVersion;
}
