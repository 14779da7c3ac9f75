/*
 * Shows two grids, one per side and one per section, for one kind of punching reinforcement at a
 * time. The first update, a list chosen in the tree and undone or replaced data all end in
 * ShowKind. It keeps the kind in m_nKind, points both layouts at it, and then brings the caption,
 * the sketch and the grids into line. It may run before the window and the grids exist, so each of
 * those steps is guarded.
 */
#include "programs/qvpunch/ui/CGjenSkjaerArmView.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StringTable.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchForms.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/model/PunchTypes.h"

IMPLEMENT_DYNCREATE(CGjenSkjaerArmView, CVrkAlfaFormView)

namespace {

// The grid column of n.
constexpr int kCountColumn = 3;

UINT CaptionOf(int kind)
{
    switch (kind) {
    case QP_KIND_Z:
        return IDS_QP_SHEAR_CAPTION_Z;
    case QP_KIND_OBLIQUE:
        return IDS_QP_SHEAR_CAPTION_OBLIQUE;
    // The X direction is also the fallback for a kind that has no caption of its own.
    default:
        return IDS_QP_SHEAR_CAPTION_X;
    }
}

} // namespace

CGjenSkjaerArmView::CGjenSkjaerArmView() : CVrkAlfaFormView(IDD_QP_SHEAR)
{
    RegisterPunchResources();
    SetDrawingInfo(new CGjenTegneInfoSkjarm);
    SetDrawingTitleId(static_cast<int>(IDS_QP_HELP_RESULTS));
}

void CGjenSkjaerArmView::OnInitialUpdate()
{
    CQvRecord* root = GetViewDocumentRoot(this);
    // Both layouts have a source before the base class runs its first update and before the grids
    // are set up on them.
    m_sides.SetSource(m_nKind, root);
    m_sections.SetSource(m_nKind, root);
    CVrkAlfaFormView::OnInitialUpdate();
    m_formData.SetFlag(QV_FORM_STRETCH_WIDTH, TRUE);
    m_pSides = SetUpPunchGrid(m_formData, IDC_QP_SIDES_GRID, m_sides,
                              {{1, IDS_QP_SECTION, 0},
                               {2, IDS_QP_SHEAR_DIAMETER, 1},
                               {3, IDS_QP_ANGLE, 2},
                               {4, IDS_QP_FVCD1, 3},
                               {5, IDS_QP_FVCD0, 4},
                               {6, IDS_QP_FVCCD, 5},
                               {7, IDS_QP_VF, 6},
                               {8, IDS_QP_UST, 7},
                               {9, IDS_QP_ASL_MAX, 8},
                               {10, IDS_QP_FVCD_MAX, 9}},
                              true);
    m_pSections = SetUpPunchGrid(m_formData, IDC_QP_SECTIONS_GRID, m_sections,
                                 {{1, IDS_QP_SECTION, 1},
                                  {2, IDS_QP_DISTANCE, 0},
                                  {kCountColumn, IDS_QP_COUNT, 2},
                                  {4, IDS_QP_ASV, 3},
                                  {5, IDS_QP_VF, 4},
                                  {6, IDS_QP_USS, 5},
                                  {7, IDS_QP_LEFF, 6},
                                  {8, IDS_QP_ASV1, 7}},
                                 true);
    // Now that both grid pointers are set, this call can write the caption, name the count column
    // and fit the widths, which an earlier ShowKind had to skip.
    ShowKind(m_nKind);
}

int CGjenSkjaerArmView::SetChangeView(CQvDataSource* source)
{
    const CQvGjennomKjor* run = CQvGjennomKjor::Of(source);
    const auto* list = dynamic_cast<const CQvRecordList*>(source);
    // A source that is no record list, or one that leads to no run, shows the X direction.
    ShowKind(run && list ? run->GetShearReinforcementKind(list) : QP_KIND_X);
    return 1;
}

UINT CGjenSkjaerArmView::GetCountDescription() const
{
    const CQvGjennomKjor* run = CQvGjennomKjor::Of(GetViewDocumentRoot(const_cast<CGjenSkjaerArmView*>(this)));
    // Without a run the plain count text is used.
    return run && run->UsesStirrups() ? IDS_QP_STIRRUPS_PER_SIDE : IDS_QP_COUNT;
}

void CGjenSkjaerArmView::ShowKind(int kind)
{
    m_nKind = kind;
    // The root is fetched anew on each call, so that after replaced data the layouts follow the
    // document's present record.
    CQvRecord* root = GetViewDocumentRoot(this);
    m_sides.SetSource(kind, root);
    m_sections.SetSource(kind, root);
    // Before the window exists the kind is just remembered; OnInitialUpdate passes it here again
    // later.
    if (GetSafeHwnd())
        SetDlgItemText(IDC_QP_SHEAR_CAPTION, LoadStringText(CaptionOf(kind)));
    // The flag is set for the X direction alone, so the oblique kind marks the bar along z, as the
    // Z direction does.
    if (auto* sketch = dynamic_cast<CGjenTegneInfoSkjarm*>(GetDrawingInfo()))
        sketch->SetModeFlag(kind == QP_KIND_X);
    // The columns fitted to the texts of the rows shown.
    if (m_pSections) {
        // Grid column 3 stays on layout column 2; just its description changes. The reload comes
        // before the fitting, since the widths depend on the new rows.
        m_pSections->SetColBinding(kCountColumn, static_cast<int>(GetCountDescription()), 2);
        m_pSections->FullReload();
        m_pSections->SetColWidthChars(-1, -1.0);
    }
    if (m_pSides) {
        m_pSides->FullReload();
        m_pSides->SetColWidthChars(-1, -1.0);
    }
}

void CGjenSkjaerArmView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CVrkAlfaFormView::OnUpdate(pSender, lHint, pHint);
    // The kind stays as it was; showing it again renews the sources and the grids.
    if (lHint == WM_QV_UNDONE || lHint == WM_QV_DATAREPLACED)
        ShowKind(m_nKind);
}
