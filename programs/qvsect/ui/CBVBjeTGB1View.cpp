/*
 * Shows the geometry form of an arbitrary beam section and keeps its corner grid bound, sized and
 * in step with a corner chosen elsewhere. UpdateForm binds the grid to the document's root record
 * through m_corners and sets its columns and headings, OnSize stretches it over the form's height,
 * and OnShowRecord moves its selection. Each of them looks the grid up anew and copes with its
 * absence.
 */
#include "programs/qvsect/ui/CBVBjeTGB1View.h"

#include "framework/model/CQvRecord.h"

#include "concrete/members/CBTGPunktQvRec.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsect/ui/CBetanTegneInfo.h"
#include "programs/qvsect/ui/SectViewIds.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CBVBjeTGB1View, CBGeomAlfaB1View)

BEGIN_MESSAGE_MAP(CBVBjeTGB1View, CBGeomAlfaB1View)
    ON_WM_SIZE()
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
END_MESSAGE_MAP()

namespace {

constexpr int kHeaderProperty = 280;
constexpr int kZHelp = 1154;   // "Z-koordinat for hjørne "
constexpr int kYHelp = 1158;   // "Y-koordinat for hjørne"
constexpr UINT kCornerHead = 1152; // "Hjørne"
constexpr UINT kZHead = 1156;      // "z (mm)"
constexpr UINT kYHead = 1160;      // "y (mm)"

} // namespace

CBVBjeTGB1View::CBVBjeTGB1View()
    : CBGeomAlfaB1View(IDD_QS_ARBITRARY_GEOMETRY, 0x20009, new CBetanTegneInfoVBGeom, m_geometry,
                       {{1132, 0}, {1184, 1}})
{
    m_formData.SetFlag(QV_FORM_STRETCH_HEIGHT, TRUE);
}

CSpreadControl* CBVBjeTGB1View::GetCornerGrid()
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_QS_CORNERS));
}

void CBVBjeTGB1View::UpdateForm()
{
    CBGeomAlfaB1View::UpdateForm();
    m_corners.SetMainSource(GetViewDocumentRoot(this));
    CSpreadControl* grid = GetCornerGrid();
    if (!grid)
        return;
    grid->SetSpreadInfo(&m_corners);
    grid->SetColBinding(1, kZHelp, 0);
    grid->SetColBinding(2, kYHelp, 1);
    grid->SetSheetFont("MS Sans Serif", 8.0f, 0, FALSE, FALSE, FALSE, FALSE);
    // The calls below move the grid's current column and row to reach whole rows, columns and
    // headings (-1 stands for all), so both are kept here and put back at the end.
    const long oldColumn = grid->GetCol();
    const long oldRow = grid->GetRow();
    grid->SetRow(-1);
    grid->SetColWidthChars(-1, 6.54);
    grid->SetCol(-1);
    grid->SetLongProperty(SSP_TYPEKEPT, 1);
    grid->SetColCellType(SS_CELL_EDIT, -1, TRUE);
    grid->SetRowHeight(0, 12.5);
    grid->SetRow(0);
    grid->SetLongProperty(kHeaderProperty, 2);
    grid->SetCellTextId(kCornerHead, 0, 0);
    grid->SetCellTextId(kZHead, 1, 0);
    grid->SetCellTextId(kYHead, 2, 0);
    // The row headings' column as wide as its heading "Hjørne".
    grid->SetColWidthAtLeastText(0, 0.0);
    grid->SetCol(oldColumn);
    grid->SetRow(oldRow);
    grid->SetOptionBit32(TRUE);
}

void CBVBjeTGB1View::OnSize(UINT nType, int cx, int cy)
{
    // A window of no width or height counts as 1 by 1, so the form is never scaled to an empty
    // size.
    SetScaleToFitSize(CSize(std::max(cx, 1), std::max(cy, 1)));
    CFormView::OnSize(nType, cx, cy);
    if (nType != SIZE_RESTORED && nType != SIZE_MAXIMIZED)
        return;
    CWnd* grid = GetDlgItem(IDC_QS_CORNERS);
    if (!grid)
        return;
    CRect rect;
    grid->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // Leaves the same gap below the grid as above it: with cy 400 and the grid's top at 30 the
    // height is 340, so it ends at 370. A form lower than twice the top gives a height of 1.
    const int height = std::max(1, cy - 2 * rect.top);
    grid->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), height, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CBVBjeTGB1View::OnShowRecord(WPARAM wParam, LPARAM)
{
    auto* record = reinterpret_cast<CQvRecord*>(wParam);
    if (!record)
        return 1;
    auto* corner = dynamic_cast<CBTGPunktQvRec*>(record);
    if (!corner)
        return 0;
    // A corner is answered with 1 even when there is no grid to select it in.
    if (CSpreadControl* grid = GetCornerGrid())
        grid->SelectRecord(corner);
    return 1;
}
