#include "programs/rozezud/ui/CInputDoc.h"

#include "programs/rozezud/model/NumberText.h"
#include "programs/rozezud/model/RozezudStrings.h"
#include "programs/rozezud/ui/CInputView.h"
#include "programs/rozezud/ui/CProjDlg.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/app/CWinApp.h"
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/UserName.h"

IMPLEMENT_DYNCREATE(CInputDoc, CDocument)

BEGIN_MESSAGE_MAP(CInputDoc, CDocument)
    ON_COMMAND(ID_CALCULATE, OnCalculate)
    ON_COMMAND(ID_PROJECT, OnProject)
END_MESSAGE_MAP()

namespace {

// The user name is asked for with room for 29 characters and the end.
constexpr DWORD kUserNameBuffer = 30;

} // namespace

int g_nNewElementType = ELEMENT_TYPE_CORBEL;

CInputDoc::CInputDoc()
{
    m_diskDoc.m_nElementType = g_nNewElementType;
}

void CInputDoc::ModifyAndUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (lHint != HINT_CALCULATED)
        m_bCalculationFailed = false;
    SetModifiedFlag(TRUE);
    UpdateAllViews(pSender, lHint, pHint);
}

bool CInputDoc::EnsureCalculated()
{
    if (m_diskDoc.HasResults())
        return true;
    if (m_bCalculationFailed)
        return false;
    RunCalculation();
    UpdateAllViews(nullptr, HINT_CALCULATED);
    return !m_bCalculationFailed;
}

BOOL CInputDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    const auto* numbers = dynamic_cast<const IRozezudDocumentNumbers*>(AfxGetApp());
    const int number = numbers ? numbers->GetNewDocumentNumber(m_diskDoc.m_nElementType) : 0;
    CString title;
    if (m_diskDoc.m_nElementType == ELEMENT_TYPE_CORBEL)
        title = "Rozezud beregning " + IntToText(number);
    else if (m_diskDoc.m_nElementType == ELEMENT_TYPE_FRAME_CORNER)
        title = "Rammeknute beregning " + IntToText(number);
    if (!title.IsEmpty()) {
        SetTitle(title);
        m_diskDoc.m_strProject = title;
    }
    char name[kUserNameBuffer] = {};
    DWORD size = kUserNameBuffer;
    if (GetUserName(name, &size))
        m_diskDoc.m_strDoneBy = name;
    return TRUE;
}

BOOL CInputDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    // An empty file holds no design: it is refused as any other file that
    // does not begin with the document number.
    CFileStatus status;
    if (CFile::GetStatus(lpszPathName, status) && status.m_size == 0) {
        AfxMessageBox(IDS_RZ_NOT_A_ROZEZUD_FILE);
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    if (!CDocument::OnOpenDocument(lpszPathName))
        return FALSE;
    // Numbers the file held that typing would refuse were set to those of a
    // new document: the document is no longer the file, and the user hears
    // which they were.
    if (!m_diskDoc.GetRepairs().IsEmpty()) {
        SetModifiedFlag(TRUE);
        AfxMessageBox(m_diskDoc.GetRepairs(), MB_OK | MB_ICONWARNING);
    }
    // The file holds the input only: the results are made anew, as the
    // report shows them at once.
    EnsureCalculated();
    return TRUE;
}

void CInputDoc::Serialize(CArchive& ar)
{
    // Storing leaves the modified flag alone: the document counts as saved
    // only once the new file is in its place (CDocument::OnSaveDocument).
    m_diskDoc.Serialize(ar);
    if (ar.IsLoading()) {
        RestoreGradeName(m_diskDoc);
        ModifyAndUpdate(nullptr, HINT_LOADED);
    }
}

void CInputDoc::SettleInputFields()
{
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        if (auto* input = DynamicDowncast<CInputView>(GetNextView(pos)))
            input->SettleFields();
    }
}

void CInputDoc::RunCalculation()
{
    SettleInputFields();
    CCalcMessages messages;
    m_bCalculationFailed = !m_diskDoc.Calculate(messages);
    // The design's failures and warnings, as it met them, before the views
    // show its results.
    messages.Show();
}

void CInputDoc::OnCalculate()
{
    RunCalculation();
    ModifyAndUpdate(nullptr, HINT_CALCULATED);
}

void CInputDoc::OnProject()
{
    CProjDlg dialog(&m_diskDoc, AfxGetMainWnd());
    dialog.DoModal();
    ModifyAndUpdate(nullptr, HINT_CALCULATED);
}

void RestoreGradeName(CDiskDoc& data)
{
    CRmat& steel = data.GetMaterial().GetRmat();
    if (steel.Grade == 500)
        steel.Name = data.m_bBBK94 ? "K500" : "B500C";
    else if (steel.Grade == 400)
        steel.Name = "K400TE";
    else if (steel.Grade == 60)
        steel.Name = "Ks60S";
}
