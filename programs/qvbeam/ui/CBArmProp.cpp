/*
 * Connects the controls of the stirrup dialog to fields of one stirrup record and decides how long
 * its undo action lasts. Binding happens in InitDialogData, storing in OnOK.
 */
#include "programs/qvbeam/ui/CBArmProp.h"

#include "framework/ui/CQvFormData.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"

IMPLEMENT_DYNAMIC(CBArmProp, CBjelkePropertyPage)

namespace {

// The controls in the order of the layout's columns (fields 1 to 6).
constexpr int kControls[] = {IDC_QB_ZONE_DIAMETER, IDC_QB_ZONE_LEGS,  IDC_QB_ZONE_COVER,
                             IDC_QB_ZONE_SPACING,  IDC_QB_ZONE_START, IDC_QB_ZONE_END};
constexpr int kFields[] = {BO_DIAMETER, BO_LEGS, BO_COVER, BO_SPACING, BO_START, BO_END, BO_LINK};

} // namespace

CBArmProp::CBArmProp(CQvRecord* stirrups, BOOL multiEdit, CWnd* parent)
    : CBjelkePropertyPage(IDD_QB_STIRRUP_PROPERTIES, stirrups, multiEdit, nullptr, parent)
{
}

void CBArmProp::InitDialogData()
{
    m_layout.SetMainSource(GetStatBjelkRec());
    m_layout.SetSource(m_pRecord);
    // Column and array position are the same number, so both tables must keep the same order. The
    // seventh field, BO_LINK, gets a column but no control.
    for (int column = 0; column < static_cast<int>(std::size(kFields)); ++column)
        m_layout.SetColumn(column, kFields[column]);
    for (int column = 0; column < static_cast<int>(std::size(kControls)); ++column)
        m_formData.BindSpreadInfo(kControls[column], &m_layout, column);
    if (m_bMultiEdit) {
        EnableControl(IDC_QB_ZONE_START, FALSE);
        EnableControl(IDC_QB_ZONE_END, FALSE);
    }
}

void CBArmProp::OnOK()
{
    BeginAction();
    const BOOL stored = StoreControls();
    // For several zones with accepted values, the figure's ShowProperties ends the action after
    // copying to the others.
    if (!m_bMultiEdit || !stored)
        EndAction();
}
