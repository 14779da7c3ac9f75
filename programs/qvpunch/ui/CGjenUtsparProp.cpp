/*
 * Edits one opening of the run through a small layout that places the fields of the opening's
 * shape in columns of row 0. When the dialog opens, the layout is set on the opening, the controls
 * are bound to its columns and updated, and then the size fields are enabled by shape. Choosing
 * another shape repeats only that last step.
 */
#include "programs/qvpunch/ui/CGjenUtsparProp.h"

#include "concrete/plates/CQvFlateRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "framework/model/CQvRecord.h"
#include "framework/ui/CQvComboBox.h"
#include "platform/window/WinMessages.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchForms.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/PunchStrings.h"

IMPLEMENT_DYNAMIC(COpeningShapeInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CGjenUtsparProp, CGjenPropDialog)

BEGIN_MESSAGE_MAP(CGjenUtsparProp, CGjenPropDialog)
    ON_CBN_SELCHANGE(IDC_QP_OPENING_SHAPE, OnShapeChosen)
END_MESSAGE_MAP()

namespace {

// The order must follow the field numbers from GF_KIND on, as the controls are bound to
// consecutive columns in this order.
constexpr int kControls[] = {IDC_QP_OPENING_SHAPE, IDC_QP_HU, IDC_QP_BU, IDC_QP_DU, IDC_QP_XU, IDC_QP_ZU};

} // namespace

void COpeningShapeInfo::SetOpening(CQvDataSource* root, CQvRecord* opening)
{
    CQvSpreadInfo::SetMainSource(root);
    // Old bindings are dropped first, so the layout can be set on another opening.
    UnbindAllColumns();
    SetSource(opening);
    for (int field = GF_KIND; field <= GF_Z; ++field)
        SetColumn(field, -1, field);
}

CQvRecord* COpeningShapeInfo::GetLinkedRecord(int, CQvRecord* rowRecord)
{
    // The row is the opening, but the fields belong to its shape, so the cells are led on to that
    // record. A row record of another type gives none.
    auto* area = dynamic_cast<CQvFlateRec*>(rowRecord);
    return area ? area->GetShape() : nullptr;
}

CGjenUtsparProp::CGjenUtsparProp(int index, BOOL positionLocked, CWnd* pParentWnd)
    : CGjenPropDialog(IDD_QP_OPENING_PROP, pParentWnd), m_nIndex(index), m_bPositionLocked(positionLocked)
{
    SetDrawingInfo(new CGjenTegneInfoUtsp);
    SetDrawingTitleId(static_cast<int>(IDS_QP_HELP_OPENINGS));
}

BOOL CGjenUtsparProp::OnInitDialog()
{
    CQvGjennomKjor* run = GetRun();
    CbGjenUtsparList* openings = run ? run->GetOpenings() : nullptr;
    // An index outside the list gives a null opening, and the dialog still goes on to open.
    CQvRecord* opening =
        openings && m_nIndex >= 0 && m_nIndex < openings->GetCount() ? openings->GetAt(m_nIndex) : nullptr;
    m_layout.SetOpening(run, opening);
    CGjenPropDialog::OnInitDialog();
    int column = GF_KIND;
    for (const int id : kControls)
        m_formData.BindSpreadInfo(id, &m_layout, column++);
    SetComboChoices(*this, IDC_QP_OPENING_SHAPE, IDS_QP_OPENING_SHAPE_TEXTS, 2);
    // The update comes before EnableSizes, which reads the selection of the shape box.
    m_formData.BroadcastUpdate();
    EnableSizes();
    if (m_bPositionLocked)
        EnablePunchControls(*this, {IDC_QP_XU, IDC_QP_ZU}, false);
    return TRUE;
}

void CGjenUtsparProp::EnableSizes()
{
    auto* combo = dynamic_cast<CQvComboBox*>(GetDlgItem(IDC_QP_OPENING_SHAPE));
    int shape = combo ? combo->GetSelectedValue() : -1;
    // With no selection in the box the shape is read from the layout instead; if that fails too,
    // it stays -1 and hu, bu and du are all disabled.
    if (shape < 0 && !m_layout.GetIntCell(shape, GF_KIND, 0))
        shape = -1;
    EnablePunchControls(*this, {IDC_QP_HU, IDC_QP_BU}, shape == GF_RECTANGLE);
    EnablePunchControls(*this, {IDC_QP_DU}, shape == GF_CIRCLE);
}

void CGjenUtsparProp::OnShapeChosen()
{
    EnableSizes();
}
