/*
 * Shows the extreme section forces and displacements of one beam station in a dialog.
 * InitDialogData picks one force record and one displacement record from the station's result
 * lists, by kind or by combination, and binds their fields to the controls through two layouts.
 * The station and the combination are kept as plain pointers, so both must outlive the dialog.
 */
#include "statics/ui/CMinMaxDialog.h"

#include "framework/ui/CQvFormData.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/CMinMaxFigure.h"
#include "statics/ui/StaticsEditorResources.h"

IMPLEMENT_DYNAMIC(CMinMaxDialog, CBjelkeDialog)
IMPLEMENT_DYNAMIC(CStaMinMaxDialog, CMinMaxDialog)

namespace {

// The fields of the result records.
constexpr int kForceFields[] = {4, 1, 7, 10};
// Matched by index with kForceFields: column 0 shows field 4 in the control for the greatest
// moment.
constexpr int kForceControls[] = {IDC_BJ_STATION_MAX_MOMENT, IDC_BJ_STATION_MIN_MOMENT, IDC_BJ_STATION_MAX_SHEAR,
                                  IDC_BJ_STATION_MIN_SHEAR};
constexpr int kDisplacementFields[] = {2, 1};
constexpr int kDisplacementControls[] = {IDC_BJ_STATION_MAX_DISPLACEMENT, IDC_BJ_STATION_MIN_DISPLACEMENT};

} // namespace

CMinMaxDialog::CMinMaxDialog(CQvRecord* station, int spanIndex, int kind, CQvRecord* combination, UINT templateId,
                             CWnd* parent)
    : CBjelkeDialog(templateId, 0, parent),
      m_pStation(station),
      m_nSpanIndex(spanIndex),
      m_nKind(kind),
      m_pCombination(combination),
      m_distance(station ? station->GetFloat(TV_POSITION) : 0.0f)
{
}

CMinMaxDialog::~CMinMaxDialog()
{
    if (m_hWnd)
        DestroyWindow();
}

// A negative row means no result and gives null, so a failed index lookup can be passed straight
// in.
CQvRecord* CMinMaxDialog::ResultAt(int listType, int row) const
{
    CQvRecordList* list = CMinMaxFigure::StationList(m_pStation, listType);
    return list && row >= 0 ? list->GetAt(row) : nullptr;
}

void CMinMaxDialog::InitDialogData()
{
    CQvRecord* forces = nullptr;
    CQvRecord* displacements = nullptr;
    if (m_nKind == kUltimate || m_nKind == kServiceability) {
        // The kind doubles as the row in the force list, 0 or 1; the displacements are taken from
        // row 0 for both kinds.
        forces = ResultAt(141, m_nKind);
        displacements = ResultAt(147, 0);
    } else {
        CStatBjelkQvRec* run = GetStatBjelkRec();
        auto* combinations = run ? dynamic_cast<CKombinasjonerKBList*>(run->GetCombinations()) : nullptr;
        if (combinations && m_pCombination) {
            forces = ResultAt(134, combinations->CalculatedIndexOf(m_pCombination));
            displacements = ResultAt(144, combinations->SlsIndexOf(m_pCombination));
        }
    }
    // The force controls are bound even when no record was found, while the displacement controls
    // are bound only with a record.
    m_forces.SetSource(forces);
    for (int column = 0; column < 4; ++column) {
        m_forces.SetColumn(column, kForceFields[column]);
        m_formData.BindSpreadInfo(kForceControls[column], &m_forces, column);
    }
    if (displacements) {
        m_displacements.SetSource(displacements);
        for (int column = 0; column < 2; ++column) {
            m_displacements.SetColumn(column, kDisplacementFields[column]);
            m_formData.BindSpreadInfo(kDisplacementControls[column], &m_displacements, column);
        }
    }
    CString text;
    // Spans count from 0 in the code and from 1 on the screen.
    text.Format("%d", m_nSpanIndex + 1);
    SetDlgItemText(IDC_BJ_STATION_SPAN, text);
    text.Format("%.0f", m_distance);
    SetDlgItemText(IDC_BJ_STATION_DISTANCE, text);
}

CStaMinMaxDialog::CStaMinMaxDialog(CQvRecord* station, int spanIndex, int kind, CQvRecord* combination, CWnd* parent)
    : CMinMaxDialog(station, spanIndex, kind, combination, IDD_BJ_STATION, parent)
{
}
