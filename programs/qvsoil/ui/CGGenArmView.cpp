/*
 * One base form does the work for the wall, the footing and the strip: each derived view hands it
 * a dialog template, its own layout and a table of bindings, then sets its sketch. OnInitialUpdate
 * gives the layout its source, walks the table to bind each control and fill the diameter lists,
 * calls OnControlsBound for additions by the derived view, and last sends out the values.
 */
#include "programs/qvsoil/ui/CGGenArmView.h"

#include "framework/model/CQvRecord.h"
#include "framework/ui/CQvComboBox.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsoil/ui/CGeoTegneInfo.h"
#include "programs/qvsoil/ui/GeoGridSetup.h"
#include "programs/qvsoil/ui/GeoMemberViewResources.h"

// Has no default constructor, so it can't be created from its runtime class as the three derived
// views can.
IMPLEMENT_DYNAMIC(CGGenArmView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CGStotArmView, CGGenArmView)
IMPLEMENT_DYNCREATE(CGFundArmView, CGGenArmView)
IMPLEMENT_DYNCREATE(CGStriArmView, CGGenArmView)

namespace {

using Binding = CGGenArmView::Binding;

// In these tables the last value marks a diameter list to be filled. A diameter has an even column
// and its cover the next one: 0 and 1, 2 and 3; only the footing's columns 8, 9 and 12 to 15
// depart from this.
const Binding kWall[] = {
    {IDC_GA_WALL_D_BASE_BOTTOM, 0, true}, {IDC_GA_WALL_D_BASE_TOP, 2, true}, {IDC_GA_WALL_D_STEM_BACK, 4, true},
    {IDC_GA_WALL_D_STEM_FRONT, 6, true},  {IDC_GA_WALL_C_BASE_BOTTOM, 1, false}, {IDC_GA_WALL_C_BASE_TOP, 3, false},
    {IDC_GA_WALL_C_STEM_BACK, 5, false},  {IDC_GA_WALL_C_STEM_FRONT, 7, false},
};

const Binding kFooting[] = {
    {IDC_GA_D_BOTTOM_LENGTH, 4, true},   {IDC_GA_D_TOP_LENGTH, 6, true},    {IDC_GA_D_BOTTOM_WIDTH, 0, true},
    {IDC_GA_D_TOP_WIDTH, 2, true},       {IDC_GA_D_COLUMN, 10, true},       {IDC_GA_C_BOTTOM_LENGTH, 5, false},
    {IDC_GA_C_TOP_LENGTH, 7, false},     {IDC_GA_C_BOTTOM_WIDTH, 1, false}, {IDC_GA_C_TOP_WIDTH, 3, false},
    {IDC_GA_C_COLUMN, 11, false},        {IDC_GA_ANGLE_WIDTH, 12, false},   {IDC_GA_ANGLE_LENGTH, 13, false},
    {IDC_GA_D_SHEAR_WIDTH, 8, true},     {IDC_GA_D_SHEAR_LENGTH, 9, true},  {IDC_GA_TYPE_WIDTH, 14, false},
    {IDC_GA_TYPE_LENGTH, 15, false},
};

const Binding kStrip[] = {
    {IDC_GA_D_BOTTOM_WIDTH, 0, true},
    {IDC_GA_D_TOP_WIDTH, 2, true},
    {IDC_GA_C_BOTTOM_WIDTH, 1, false},
    {IDC_GA_C_TOP_WIDTH, 3, false},
};

} // namespace

// The layout is a member of the derived view and not yet constructed when this runs, so the
// constructor may keep the reference but not use the layout. The bindings are only viewed, not
// copied; their tables must outlive the view, as the static ones above do.
CGGenArmView::CGGenArmView(UINT templateId, CGeoGenArmInfo& layout, std::span<const Binding> bindings)
    : CVrkAlfaFormView(templateId), m_layout(layout), m_bindings(bindings)
{
    RegisterGeoMemberViewResources();
    SetDrawingTitleId(static_cast<int>(IDS_GEO_HELP_GENERAL));
}

void CGGenArmView::OnInitialUpdate()
{
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    CVrkAlfaFormView::OnInitialUpdate();
    for (const Binding& binding : m_bindings) {
        m_formData.BindSpreadInfo(binding.id, &m_layout, binding.column);
        if (!binding.diameter)
            continue;
        if (CWnd* combo = GetDlgItem(binding.id)) {
            // Emptied first, so a repeated initial update does not list the diameters twice.
            combo->SendMessage(CB_RESETCONTENT);
            for (const char* text : GeoBarDiameters())
                combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        }
    }
    OnControlsBound();
    m_formData.BroadcastUpdate();
}

CGStotArmView::CGStotArmView() : CGGenArmView(IDD_GEO_GENERAL_WALL, m_wall, kWall)
{
    SetDrawingInfo(new CGStotteTegneInfoStar);
}

CGFundArmView::CGFundArmView() : CGGenArmView(IDD_GEO_GENERAL_FOOTING, m_footing, kFooting)
{
    SetDrawingInfo(new CGFundamTegneInfoStar);
}

void CGFundArmView::OnControlsBound()
{
    // The table marks these two as no diameters, so the base's loop has bound them but left their
    // lists unfilled.
    for (const int id : {IDC_GA_TYPE_WIDTH, IDC_GA_TYPE_LENGTH}) {
        if (auto* combo = dynamic_cast<CQvComboBox*>(GetDlgItem(id))) {
            combo->AddChoice(0, LoadStringText(IDS_GA_STIRRUPS));
            combo->AddChoice(1, LoadStringText(IDS_GA_BENT_BARS));
            combo->SetOptions(combo->GetOptions() | QV_COMBO_INDEX_MODE);
        }
    }
}

CGStriArmView::CGStriArmView() : CGGenArmView(IDD_GEO_GENERAL_STRIP, m_strip, kStrip)
{
    SetDrawingInfo(new CGStripeTegneInfoStar);
}
