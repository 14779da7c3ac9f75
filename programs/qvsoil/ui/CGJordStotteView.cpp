/*
 * Fills two form views for soil data, binding each control to a column of a layout read from the
 * document's root record, and shows the controls that suit the chosen kind of soil. In both views
 * OnInitialUpdate gives the layouts their source, binds the columns, fills the kind combo boxes
 * and then sets visibility; OnUpdate sets it again when a hint may mean a new kind. Static tables
 * say which controls depend on the kind, and a control in no table is left alone. The kind is read
 * from the layout and not from the combo box, so a typed change and an undo take the same path.
 */
#include "programs/qvsoil/ui/CGJordStotteView.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CListComboBox.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/base/StringTable.h"
#include "programs/qvsoil/ui/SoilViewResources.h"
#include "programs/qvsoil/model/CGJordMatRec.h"
#include "programs/qvsoil/model/SoilStrings.h"

#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

IMPLEMENT_DYNCREATE(CGJordStotteView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CGJordFundView, CVrkAlfaFormView)

namespace {

// The texts of the kinds.
constexpr UINT IDS_SAND = 1616;

// Controls that a kind of soil uses, shown for those kinds only.
struct KindControls {
    // A group is shown if the soil's kind equals one of these. The kinds offered run from 0, so
    // the -1 of a missing soil matches none and hides the group.
    std::vector<int> kinds;
    std::vector<int> ids;
};

// The tables are made when a form first shows its kind.
std::span<const KindControls> BackfillControls()
{
    // Static, so that the span returned stays valid after the call.
    static const KindControls controls[] = {
        {{GJ_SAND}, {IDC_BACKFILL_FRICTION, IDC_BACKFILL_FRICTION_LABEL}},
        {{GJ_SAND}, {IDC_BACKFILL_ROUGHNESS, IDC_BACKFILL_ROUGHNESS_LABEL}},
        {{GJ_CLAY}, {IDC_BACKFILL_SHEAR, IDC_BACKFILL_SHEAR_LABEL, IDC_BACKFILL_SHEAR_UNIT}},
    };
    return controls;
}

std::span<const KindControls> WallFoundationControls()
{
    // Rock matches the last row alone, so it hides weight and factor too and leaves just the
    // safety factor of this table.
    static const KindControls controls[] = {
        {{GJ_SAND, GJ_CLAY}, {IDC_UNDER_WEIGHT, IDC_UNDER_WEIGHT_LABEL, IDC_UNDER_WEIGHT_UNIT}},
        {{GJ_SAND, GJ_CLAY}, {IDC_UNDER_FACTOR, IDC_UNDER_FACTOR_LABEL}},
        {{GJ_SAND}, {IDC_UNDER_FRICTION, IDC_UNDER_FRICTION_LABEL}},
        {{GJ_SAND}, {IDC_UNDER_ATTRACTION, IDC_UNDER_ATTRACTION_LABEL, IDC_UNDER_ATTRACTION_UNIT}},
        {{GJ_SAND}, {IDC_UNDER_ROUGHNESS, IDC_UNDER_ROUGHNESS_LABEL}},
        {{GJ_CLAY}, {IDC_UNDER_SHEAR, IDC_UNDER_SHEAR_LABEL, IDC_UNDER_SHEAR_UNIT}},
        {{GJ_ROCK}, {IDC_UNDER_SAFETY, IDC_UNDER_SAFETY_LABEL}},
    };
    return controls;
}

std::span<const KindControls> FootingControls()
{
    // The footing's weight and factor have no row, as both kinds offered use them; they stay
    // visible whatever the kind.
    static const KindControls controls[] = {
        {{GJ_SAND}, {IDC_FOOTING_FRICTION, IDC_FOOTING_FRICTION_LABEL}},
        {{GJ_SAND}, {IDC_FOOTING_ATTRACTION, IDC_FOOTING_ATTRACTION_LABEL, IDC_FOOTING_ATTRACTION_UNIT}},
        {{GJ_SAND}, {IDC_FOOTING_ROUGHNESS, IDC_FOOTING_ROUGHNESS_LABEL}},
        {{GJ_CLAY}, {IDC_FOOTING_SHEAR, IDC_FOOTING_SHEAR_LABEL, IDC_FOOTING_SHEAR_UNIT}},
    };
    return controls;
}

// Sets every group of the table, shown or hidden, without remembering the previous kind: going
// from sand to clay hides friction and shows shear strength in one pass. A control belongs in one
// row only, since a later row would override an earlier one.
void ShowKind(CWnd& form, std::span<const KindControls> table, int kind)
{
    for (const KindControls& controls : table) {
        bool shown = false;
        for (const int used : controls.kinds)
            shown = shown || used == kind;
        ShowFormControls(form, controls.ids, shown);
    }
}

// The kind of the layout's soil; -1 without one.
int KindOf(CQvSpreadInfo& layout)
{
    int kind = -1;
    // Reads the first cell of the first row, so column 0 must be the one the kind combo box is
    // bound to; otherwise the controls would follow another value.
    return layout.GetIntCell(kind, 0, 0) ? kind : -1;
}

void BindColumns(CQvFormData& form, CQvSpreadInfo& layout, std::initializer_list<std::pair<int, int>> bindings)
{
    for (const auto& [id, column] : bindings)
        form.BindSpreadInfo(id, &layout, column);
}

// The kind combo box lists the kinds from sand on; the field holds the
// kind.
void OfferKinds(CWnd& form, int id, int count)
{
    // A missing control, or one of another class, gives null, and the form goes on without the
    // choices.
    auto* combo = dynamic_cast<CListComboBox*>(form.GetDlgItem(id));
    if (!combo)
        return;
    // The texts must follow the kinds without gaps: kind 2 takes text 1616 + 2 = 1618.
    for (int kind = 0; kind < count; ++kind)
        combo->AddChoice(kind, LoadStringText(IDS_SAND + static_cast<UINT>(kind)));
    // The flag is added to the options already set, so the others are kept.
    combo->SetOptions(combo->GetOptions() | QV_COMBO_INDEX_MODE);
}

// Whether the hint tells of a change that may have changed a kind: a value
// stored by one of the kind combo boxes of the form, an undo or redo, or
// data replaced.
bool KindMayHaveChanged(CWnd& form, LPARAM hint, CObject* hintObject, std::initializer_list<int> kindIds)
{
    switch (hint) {
    // These two hints are taken as a possible change without looking at the hint object; showing
    // the controls once too often does no harm.
    case WM_QV_UNDONE:
    case WM_QV_DATAREPLACED:
        return true;
    case WM_QV_VALUESTORED:
        // The parent is tested before the id because control ids need only be unique within one
        // form. A null hint object, or one that is no window, counts as no change.
        if (auto* control = dynamic_cast<CWnd*>(hintObject); control && control->GetParent() == &form) {
            const int id = control->GetDlgCtrlID();
            for (const int kindId : kindIds) {
                if (id == kindId)
                    return true;
            }
        }
        return false;
    default:
        return false;
    }
}

} // namespace

CGJordStotteView::CGJordStotteView() : CVrkAlfaFormView(IDD_SOIL_WALL)
{
    RegisterSoilViewResources();
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_GT_SOIL_HELP));
}

void CGJordStotteView::OnInitialUpdate()
{
    // The layouts have no source yet during the base call, which is why the values are sent out at
    // the end of this method.
    CVrkAlfaFormView::OnInitialUpdate();
    CQvRecord* root = GetViewDocumentRoot(this);
    m_backfill.SetMainSource(root);
    m_foundation.SetMainSource(root);
    BindColumns(m_formData, m_backfill,
                {{IDC_BACKFILL_KIND, JBC_KIND},
                 {IDC_BACKFILL_WEIGHT, JBC_UNIT_WEIGHT},
                 {IDC_BACKFILL_FACTOR, JBC_MATERIAL_FACTOR},
                 {IDC_BACKFILL_FRICTION, JBC_FRICTION},
                 {IDC_BACKFILL_SHEAR, JBC_SHEAR_STRENGTH},
                 {IDC_BACKFILL_ROUGHNESS, JBC_ROUGHNESS},
                 {IDC_BACKFILL_PASSIVE, JBC_PASSIVE}});
    BindColumns(m_formData, m_foundation,
                {{IDC_UNDER_KIND, JUC_KIND},
                 {IDC_UNDER_WEIGHT, JUC_UNIT_WEIGHT},
                 {IDC_UNDER_FACTOR, JUC_MATERIAL_FACTOR},
                 {IDC_UNDER_SAFETY, JUC_SAFETY_FACTOR},
                 {IDC_UNDER_FRICTION, JUC_FRICTION},
                 {IDC_UNDER_ATTRACTION, JUC_ATTRACTION},
                 {IDC_UNDER_SHEAR, JUC_SHEAR_STRENGTH},
                 {IDC_UNDER_ROUGHNESS, JUC_ROUGHNESS}});
    // The backfill is sand or clay; the soil under the wall may also be rock, hence three choices.
    OfferKinds(*this, IDC_BACKFILL_KIND, 2);
    OfferKinds(*this, IDC_UNDER_KIND, 3);
    // Sent after the choices are in place, so that a stored kind has an entry to match.
    m_formData.BroadcastUpdate();
    // OnUpdate reacts to a few hints only, so the first showing has to be asked for here.
    ShowKindControls();
}

void CGJordStotteView::ShowKindControls()
{
    // The two soils are independent: clay backfill on rock shows the backfill's shear strength
    // together with the safety factor below.
    ShowKind(*this, BackfillControls(), KindOf(m_backfill));
    ShowKind(*this, WallFoundationControls(), KindOf(m_foundation));
}

void CGJordStotteView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The base handles the hint first; the kind is read after that.
    CVrkAlfaFormView::OnUpdate(pSender, lHint, pHint);
    if (KindMayHaveChanged(*this, lHint, pHint, {IDC_BACKFILL_KIND, IDC_UNDER_KIND}))
        ShowKindControls();
}

CGJordFundView::CGJordFundView() : CVrkAlfaFormView(IDD_SOIL_FOOTING)
{
    RegisterSoilViewResources();
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_GT_SOIL_HELP));
}

void CGJordFundView::OnInitialUpdate()
{
    CVrkAlfaFormView::OnInitialUpdate();
    m_foundation.SetMainSource(GetViewDocumentRoot(this));
    // The same JUC_ columns as under the wall, without the safety factor, which goes with rock.
    BindColumns(m_formData, m_foundation,
                {{IDC_FOOTING_KIND, JUC_KIND},
                 {IDC_FOOTING_WEIGHT, JUC_UNIT_WEIGHT},
                 {IDC_FOOTING_FACTOR, JUC_MATERIAL_FACTOR},
                 {IDC_FOOTING_FRICTION, JUC_FRICTION},
                 {IDC_FOOTING_ATTRACTION, JUC_ATTRACTION},
                 {IDC_FOOTING_SHEAR, JUC_SHEAR_STRENGTH},
                 {IDC_FOOTING_ROUGHNESS, JUC_ROUGHNESS}});
    // Rock is no choice under a footing.
    OfferKinds(*this, IDC_FOOTING_KIND, 2);
    m_formData.BroadcastUpdate();
    ShowKindControls();
}

void CGJordFundView::ShowKindControls()
{
    ShowKind(*this, FootingControls(), KindOf(m_foundation));
}

void CGJordFundView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CVrkAlfaFormView::OnUpdate(pSender, lHint, pHint);
    if (KindMayHaveChanged(*this, lHint, pHint, {IDC_FOOTING_KIND}))
        ShowKindControls();
}
