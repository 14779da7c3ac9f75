/*
 * Lets the user pick the model and title of the next new document. The constructor takes the
 * application's pending model, a click on a radio button changes only the title text, and OK reads
 * the buttons and the title back and hands both on through ISoilNewDocument. Cancelling therefore
 * leaves the application's choice as it was.
 */
#include "programs/qvsoil/ui/CModelDlg.h"

#include "programs/qvsoil/ui/CQvSoilDoc.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/ui/SoilShellResources.h"

IMPLEMENT_DYNAMIC(CModelDlg, CQvDialog)

BEGIN_MESSAGE_MAP(CModelDlg, CQvDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_MODEL_WALL, IDC_MODEL_STRIP, OnModelButton)
END_MESSAGE_MAP()

CModelDlg::CModelDlg(CWnd* parent) : CQvDialog(IDD_QVSOIL_MODEL, parent)
{
    RegisterSoilShellResources();
    const auto* app = dynamic_cast<const ISoilNewDocument*>(AfxGetApp());
    SetModel(app ? app->GetNewModel() : 0);
}

void CModelDlg::SetModel(int model)
{
    m_model = model == 1 || model == 2 ? model : 0;
}

BOOL CModelDlg::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    for (int model = 0; model < 3; ++model)
        m_titles[model] = SoilModelTitle(model);
    CheckRadioButton(IDC_MODEL_WALL, IDC_MODEL_STRIP, IDC_MODEL_WALL + m_model);
    SetDlgItemText(IDC_MODEL_TITLE, m_titles[m_model]);
    return TRUE;
}

void CModelDlg::OnModelButton(UINT id)
{
    // The button ids run on from the wall's, so the offset is the model: IDC_MODEL_WALL + 2 gives
    // 2, the strip.
    const int model = static_cast<int>(id) - IDC_MODEL_WALL;
    if (model >= 0 && model < 3)
        SetDlgItemText(IDC_MODEL_TITLE, m_titles[model]);
}

void CModelDlg::OnOK()
{
    const int checked = GetCheckedRadioButton(IDC_MODEL_WALL, IDC_MODEL_STRIP);
    SetModel(checked ? checked - IDC_MODEL_WALL : 0);
    GetDlgItemText(IDC_MODEL_TITLE, m_title);
    if (auto* app = dynamic_cast<ISoilNewDocument*>(AfxGetApp()))
        app->SetNewDocument(m_model, m_title);
    CQvDialog::OnOK();
}
