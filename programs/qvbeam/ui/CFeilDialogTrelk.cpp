/*
 * Shows where a section calculation failed, and lets the model open this dialog without knowing
 * its class. RegisterPresenter hands the model a presenter; its Show copies the details into a new
 * dialog and runs it modally. SetDetails must come before DoModal, since OnInitDialog writes the
 * fields just once.
 */
#include "programs/qvbeam/ui/CFeilDialogTrelk.h"

#include "platform/app/CWinApp.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/ReinforcementUiResources.h"

IMPLEMENT_DYNAMIC(CFeilDialogTrelk, CQvDialog)

namespace {

class DetailsDialogPresenter : public IBeamErrorDetailsPresenter {
public:
    int Show(const BeamErrorDetails& details) override
    {
        CFeilDialogTrelk dialog(AfxGetMainWnd());
        dialog.SetDetails(details.span, details.position, details.bottomArea, details.bottomCover, details.topArea,
                          details.topCover);
        return static_cast<int>(dialog.DoModal());
    }
};

// Numbers are shown without decimals: 1234.6 appears as 1235. The stored value keeps its
// precision.
void SetNumber(CWnd& dialog, int id, double value)
{
    CString text;
    text.Format("%.0f", value);
    dialog.SetDlgItemText(id, text);
}

} // namespace

CFeilDialogTrelk::CFeilDialogTrelk(CWnd* parent)
    : CQvDialog((RegisterBeamUiResources(), IDD_QB_ERROR_DETAILS), parent)
{
}

void CFeilDialogTrelk::SetDetails(int span, double position, double bottomArea, double bottomCover, double topArea,
                                  double topCover)
{
    // The values are assigned by position, so their order must match the members of
    // BeamErrorDetails.
    m_details = {span, position, bottomArea, bottomCover, topArea, topCover};
}

BOOL CFeilDialogTrelk::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    CString span;
    span.Format("%i", m_details.span);
    SetDlgItemText(IDC_QB_ERROR_SPAN, span);
    SetNumber(*this, IDC_QB_ERROR_POSITION, m_details.position);
    SetNumber(*this, IDC_QB_ERROR_BOTTOM_AREA, m_details.bottomArea);
    SetNumber(*this, IDC_QB_ERROR_BOTTOM_COVER, m_details.bottomCover);
    SetNumber(*this, IDC_QB_ERROR_TOP_AREA, m_details.topArea);
    SetNumber(*this, IDC_QB_ERROR_TOP_COVER, m_details.topCover);
    return TRUE;
}

void CFeilDialogTrelk::RegisterPresenter()
{
    // Static, because the model keeps the pointer after this method returns. A second call
    // registers the same object again.
    static DetailsDialogPresenter presenter;
    SetBeamErrorDetailsPresenter(&presenter);
}
