/*
 * Runs the dialog that lets the user pick a model kind and a content text for a new document.
 * ChooseModel presets the kind from the application, OnInitDialog loads the three names, and a
 * click copies one of them into the content field. On OK the text goes to the application if it
 * implements IBeamNewContent, and ChooseModel then makes the kind and its name the current module.
 */
#include "programs/qvbeam/ui/CModelDlg.h"

#include "platform/base/StringTable.h"
#include "platform/window/WinMessages.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/ui/BeamDocumentResources.h"
#include "programs/qvbeam/ui/IBeamNewContent.h"
#include "statics/ui/CBjelkeApp.h"
#include "statics/ui/StaticsUiResources.h"

IMPLEMENT_DYNAMIC(CModelDlg, CQvDialog)

BEGIN_MESSAGE_MAP(CModelDlg, CQvDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_QVB_MODEL_STATICS, IDC_QVB_MODEL_SLAB, OnModelButton)
END_MESSAGE_MAP()

CModelDlg::CModelDlg(CWnd* parent) : CQvDialog(IDD_QVB_MODEL, parent)
{
    RegisterBeamDocumentResources();
}

BOOL CModelDlg::ChooseModel(CBjelkeApp& app)
{
    CModelDlg dialog(app.m_pMainWnd);
    dialog.SetModelKind(app.GetCurrentModuleId());
    if (dialog.DoModal() != IDOK)
        return FALSE;
    CString name;
    const int kind = dialog.GetModelKind() < 0 ? QB_MODEL_STATICS : dialog.GetModelKind();
    app.GetModuleName(kind, name);
    app.SetCurrentModule(kind, name);
    return TRUE;
}

BOOL CModelDlg::GetBeamModelName(int kind, CString& name)
{
    if (kind < QB_MODEL_BEAM || kind > QB_MODEL_DRAWINGS)
        return FALSE;
    // The string ids follow the kinds, so kind 2 loads IDS_BJ_MODEL_NAME + 2.
    name = LoadStringText(IDS_BJ_MODEL_NAME + static_cast<UINT>(kind));
    return TRUE;
}

BOOL CModelDlg::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    const auto* app = dynamic_cast<const CBjelkeApp*>(AfxGetApp());
    for (int kind = 0; kind < 3; ++kind) {
        if (app)
            app->GetModuleName(kind, m_names[kind]);
    }
    if (m_nModelKind >= 0) {
        // Checking a button from code sends no BN_CLICKED, so OnModelButton does not run and the
        // content field has to be filled here.
        CheckRadioButton(IDC_QVB_MODEL_STATICS, IDC_QVB_MODEL_SLAB, IDC_QVB_MODEL_STATICS + m_nModelKind);
        SetDlgItemText(IDC_QVB_MODEL_CONTENT, m_names[m_nModelKind]);
    }
    return TRUE;
}

void CModelDlg::OnModelButton(UINT id)
{
    // The button ids must stay consecutive and in the order of the kinds, because the offset from
    // the first is both the kind and the index into m_names.
    const int kind = static_cast<int>(id) - IDC_QVB_MODEL_STATICS;
    if (kind >= 0 && kind < 3)
        SetDlgItemText(IDC_QVB_MODEL_CONTENT, m_names[kind]);
}

void CModelDlg::OnOK()
{
    // The result is 0 when no button is checked, which is stored as -1.
    const int checked = GetCheckedRadioButton(IDC_QVB_MODEL_STATICS, IDC_QVB_MODEL_SLAB);
    SetModelKind(checked ? checked - IDC_QVB_MODEL_STATICS : -1);
    GetDlgItemText(IDC_QVB_MODEL_CONTENT, m_strContent);
    if (auto* keeper = dynamic_cast<IBeamNewContent*>(AfxGetApp()))
        keeper->SetNewContent(m_strContent);
    // Comes last because it closes the dialog; the controls must be read before.
    CQvDialog::OnOK();
}
