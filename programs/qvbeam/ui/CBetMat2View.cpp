#include "programs/qvbeam/ui/CBetMat2View.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/WinMessages.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "statics/ui/StaticsGridSetup.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNCREATE(CBetMat2View, CBetMatBasView)

namespace {

// The long-term values per section: the name, the long-term modulus and
// the creep number; the header column narrow. The header row holds two
// lines, so that "EcL (MPa)" wraps within its column.
constexpr double kColumnWidth = 6.54;
constexpr double kHeaderWidth = 4.09;
constexpr double kHeaderHeight = 21.0;
const StaticsGridColumn kSectionColumns[] = {
    {0, -1, 0, 0, kHeaderWidth, SS_CELL_EDIT},
    {1, 0, IDS_QB_SECTION_ID_TEXT, IDS_QB_SECTION_ID, kColumnWidth, SS_CELL_STATICTEXT},
    {2, 2, IDS_QB_LONG_TERM_MODULUS_TEXT, IDS_QB_LONG_TERM_MODULUS, kColumnWidth, SS_CELL_EDIT},
    {3, 1, IDS_QB_CREEP_TEXT, IDS_QB_CREEP, kColumnWidth, SS_CELL_EDIT},
};

// The controls whose change changes the long-term values of the sections:
// the class of either edition, the edition itself, the density, the
// humidity and the age at loading.
constexpr int kLongTermControls[] = {IDC_QB_C_CLASS,  IDC_QB_B_CLASS, IDC_QB_NEW_EDITION,
                                     IDC_QB_DENSITY, IDC_QB_HUMIDITY, IDC_QB_AGE};

bool IsOneOf(int id, std::span<const int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

CBetMat2View::CBetMat2View() : CBetMatBasView(IDD_QB_MATERIAL) {}

CSpreadControl* CBetMat2View::GetSectionGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_QB_SECTION_MATERIAL_GRID));
}

void CBetMat2View::BindControls()
{
    m_sections.Bind(GetViewDocumentRoot(this), false);
    if (CSpreadControl* grid = GetSectionGrid())
        SetUpGrid(*grid);
    CBetMatBasView::BindControls();
}

void CBetMat2View::SetUpGrid(CSpreadControl& grid)
{
    SetUpStaticsGrid(grid, &m_sections, kSectionColumns, kHeaderHeight);
    grid.SetLineEditing(FALSE);
    grid.UpdateColColors();
}

void CBetMat2View::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CBetMatBasView::OnUpdate(pSender, lHint, pHint);
    const int stored = StoredControl(lHint, pHint);
    const bool longTermChanged =
        lHint == WM_QV_UNDONE || lHint == WM_QV_DATAREPLACED || (stored != 0 && IsOneOf(stored, kLongTermControls));
    if (longTermChanged) {
        if (CSpreadControl* grid = GetSectionGrid())
            grid->SendMessage(WM_QV_RELOAD);
    }
}
