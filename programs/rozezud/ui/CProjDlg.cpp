#include "programs/rozezud/ui/CProjDlg.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/dialog/CDataExchange.h"

BEGIN_MESSAGE_MAP(CProjDlg, CDialog)
    ON_EN_CHANGE(IDC_PROJ_DONE_BY, OnChangeDoneBy)
    ON_EN_CHANGE(IDC_PROJ_PROJECT, OnChangeProject)
END_MESSAGE_MAP()

CProjDlg::CProjDlg(CDiskDoc* pDiskDoc, CWnd* pParent)
    : CDialog(IDD_PROJECT, pParent),
      m_strDoneBy(pDiskDoc->m_strDoneBy),
      m_strProject(pDiskDoc->m_strProject),
      m_pDiskDoc(pDiskDoc)
{
}

void CProjDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_PROJ_DONE_BY, m_strDoneBy);
    DDV_MaxChars(pDX, m_strDoneBy, kDoneByLength);
    DDX_Text(pDX, IDC_PROJ_PROJECT, m_strProject);
    DDV_MaxChars(pDX, m_strProject, kProjectLength);
}

// Each keystroke takes only its own edit's text: a longer text that came
// from a file in the other edit is not judged until the dialog's OK.
void CProjDlg::OnChangeDoneBy()
{
    GetDlgItemText(IDC_PROJ_DONE_BY, m_strDoneBy);
    m_pDiskDoc->m_strDoneBy = m_strDoneBy;
}

void CProjDlg::OnChangeProject()
{
    GetDlgItemText(IDC_PROJ_PROJECT, m_strProject);
    m_pDiskDoc->m_strProject = m_strProject;
}
