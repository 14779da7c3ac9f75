/*
 * Runs the general reinforcement data form for slabs, and with a derived class the one for beams.
 * UpdateForm waits until the layout has a source, then binds the controls once, loads their values
 * and sets which are enabled. BindControls and EnableControls are virtual, so the beam form adds
 * its own fields to the shared ones at both steps. Each proposal option joins a check box and a
 * grid, and the grid is enabled while its box is checked. The focused control decides which help
 * drawing and text appear.
 */
#include "programs/qvbeam/ui/CKGenArmKBView.h"

#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvComboBox.h"
#include "framework/ui/CSpreadControl.h"
#include "framework/ui/CTegneInfo.h"
#include "programs/qvbeam/ui/BeamBarSketches.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/WinMessages.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/ReinforcementUiResources.h"
#include "statics/ui/StaticsGridSetup.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

IMPLEMENT_DYNCREATE(CKGenArmKBView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CKGenArmBjeKBView, CKGenArmKBView)

BEGIN_MESSAGE_MAP(CKGenArmKBView, CVrkAlfaFormView)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_QB_FIRST_OPTION_BOX, IDC_QB_LAST_OPTION_BOX, OnOptionBox)
END_MESSAGE_MAP()

namespace {

// Offered in every diameter list, in this order.
constexpr double kDiameters[] = {6, 8, 10, 12, 14, 16, 20, 25, 32, 40};
constexpr double kOptionColumnWidth = 6.54;
constexpr double kOptionHeaderHeight = 12.5;

// The controls of both forms and the layout columns they show.
const std::pair<int, int> kSlabBindings[] = {
    {IDC_QB_BOTTOM_DIAMETER, GC_BOTTOM_DIAMETER}, {IDC_QB_TOP_DIAMETER, GC_TOP_DIAMETER},
    {IDC_QB_BOTTOM_COVER, GC_BOTTOM_COVER},       {IDC_QB_TOP_COVER, GC_TOP_COVER},
    {IDC_QB_PROPOSAL_MODE, GC_PROPOSAL_MODE},
};
const std::pair<int, int> kBeamBindings[] = {
    {IDC_QB_STIRRUP_DIAMETER, GC_STIRRUP_DIAMETER}, {IDC_QB_SIDE_COVER, GC_SIDE_COVER},
    {IDC_QB_FLANGE_DIAMETER, GC_FLANGE_DIAMETER},   {IDC_QB_FLANGE_COVER, GC_FLANGE_COVER},
    {IDC_QB_SPREAD_TOP_BARS, GC_SPREAD_TOP_BARS},   {IDC_QB_FLANGE_BARS, GC_FLANGE_BARS},
    {IDC_QB_FLANGE_IN_CRACKS, GC_FLANGE_IN_CRACKS},
};

// The controls whose help shows the stirrup drawing.
constexpr int kStirrupDrawingControls[] = {IDC_QB_BOTTOM_DIAMETER, IDC_QB_TOP_DIAMETER, IDC_QB_STIRRUP_DIAMETER,
                                           IDC_QB_BOTTOM_COVER,    IDC_QB_TOP_COVER,    IDC_QB_SIDE_COVER,
                                           IDC_QB_PROPOSAL_MODE};

// Null for an id that is no option's box; both callers rely on that to leave other controls alone.
const ProposalOptionLook* OptionOfBox(int id)
{
    for (const ProposalOptionLook& option : kProposalOptions) {
        if (option.boxId == id)
            return &option;
    }
    return nullptr;
}

} // namespace

CKGenArmKBView::CKGenArmKBView() : CKGenArmKBView(IDD_QB_GENERAL_DATA_SLAB) {}

// Both forms share this setup and differ here in the template id alone. The view owns the stirrup
// drawing and lends it out in ShowDrawingInfo.
CKGenArmKBView::CKGenArmKBView(UINT templateId)
    : CVrkAlfaFormView(templateId), m_stirrupDrawing(std::make_unique<CBoyleArmTegneInfo>())
{
    RegisterBeamUiResources();
    SetHelpId(HID_QB_GENERAL_DATA);
    // The rules of the generated bars; the diameters and covers show the
    // bars and stirrups in a span.
    SetDrawingInfo(new CGenArmerTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_QB_HELP_GENERAL_DATA));
}

CKGenArmKBView::~CKGenArmKBView()
{
    // The controls let their layouts go while they still exist.
    if (m_hWnd)
        DestroyWindow();
}

// Null when no option has this kind, or when its control is not a grid.
CSpreadControl* CKGenArmKBView::GetOptionGrid(int kind) const
{
    for (const ProposalOptionLook& option : kProposalOptions) {
        if (option.kind == kind)
            return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(option.gridId));
    }
    return nullptr;
}

// May be called repeatedly: the main source is renewed each time, but binding happens once, at the
// first call that finds a source. Until then the form stays unbound.
void CKGenArmKBView::UpdateForm()
{
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    if (m_bBound || !m_layout.GetSource())
        return;
    // Set before binding, so a nested call cannot bind the controls a second time. The broadcast
    // comes before EnableControls, which reads the check boxes and needs their loaded state.
    m_bBound = true;
    BindControls();
    m_formData.BroadcastUpdate();
    EnableControls();
}

void CKGenArmKBView::EnableControls()
{
    EnableOptionGrids();
}

void CKGenArmKBView::BindControls()
{
    for (const auto& [id, column] : kSlabBindings)
        m_formData.BindSpreadInfo(id, &m_layout, column);
    if (auto* proposal = dynamic_cast<CQvComboBox*>(GetDlgItem(IDC_QB_PROPOSAL_MODE))) {
        // The choices carry the values 0 and 2; 1 is not offered.
        proposal->AddChoice(0, LoadStringText(IDS_QB_PROPOSE));
        proposal->AddChoice(2, LoadStringText(IDS_QB_NO_PROPOSAL));
        proposal->SetOptions(proposal->GetOptions() | QV_COMBO_INDEX_MODE);
    }
    FillDiameterList(IDC_QB_BOTTOM_DIAMETER, GC_BOTTOM_DIAMETER);
    FillDiameterList(IDC_QB_TOP_DIAMETER, GC_TOP_DIAMETER);
    CQvDataSource* root = GetViewDocumentRoot(this);
    // m_boxes and m_entries run parallel to kProposalOptions, so an option added there needs a
    // place in both. The controls are bound to the elements by address, so these must stay where
    // they are while the form exists.
    for (std::size_t i = 0; i < std::size(kProposalOptions); ++i) {
        const ProposalOptionLook& option = kProposalOptions[i];
        m_boxes[i].Bind(root, option.kind);
        m_entries[i].Bind(root, option.kind);
        m_formData.BindSpreadInfo(option.boxId, &m_boxes[i], 0);
        if (auto* grid = dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(option.gridId)))
            SetUpOptionGrid(*grid, option, m_entries[i]);
    }
}

void CKGenArmKBView::SetUpOptionGrid(CSpreadControl& grid, const ProposalOptionLook& option,
                                     CKArmFeltKBInfo& entries)
{
    // A help text for a second column marks an option that takes a range, from and to; the others
    // take a single span or support number.
    const bool ranges = option.secondColumnHelp != 0;
    std::vector<StaticsGridColumn> columns{{0, -1, 0, 0, kOptionColumnWidth, SS_CELL_EDIT}};
    if (ranges) {
        columns.push_back({1, 0, option.firstColumnHelp, IDS_QB_FROM, kOptionColumnWidth, SS_CELL_INTEGER});
        columns.push_back({2, 1, option.secondColumnHelp, IDS_QB_TO, kOptionColumnWidth, SS_CELL_INTEGER});
    } else {
        columns.push_back({1, 0, option.firstColumnHelp, option.supports ? IDS_QB_SUPPORT : IDS_QB_SPAN,
                           kOptionColumnWidth, SS_CELL_INTEGER});
    }
    // Column 0 is the header column and is not counted: a range has three entries and gives 2, a
    // single number has two and gives 1.
    grid.SetMaxCols(static_cast<long>(columns.size()) - 1);
    SetUpStaticsGrid(grid, &entries, columns, kOptionHeaderHeight);
}

// Needs a bound layout, since the number format comes from the record behind the column.
void CKGenArmKBView::FillDiameterList(int id, int column)
{
    CWnd* combo = GetDlgItem(id);
    if (!combo)
        return;
    // Stays empty if the record, its class info or the field is missing; null is then passed as
    // the format. Otherwise the list entries are written in the field's own display format.
    CString format;
    if (const CQvRecord* data = m_layout.RecordAt(column, 0)) {
        if (const CQvRecordInfo* info = data->GetClassInfo()) {
            if (const CQvColInfo* field = info->GetColInfo(m_layout.GetFieldIdOfColumn(column)))
                format = field->GetDisplayFormat();
        }
    }
    for (const double diameter : kDiameters) {
        CString text;
        CQvCountrySettings::Instance().FormatDouble(diameter, text, format.IsEmpty() ? nullptr : format.c_str(),
                                                    false, 0);
        combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

// The message map covers a whole range of ids, so a click on a control that is no option's box
// ends here without effect.
void CKGenArmKBView::OnOptionBox(UINT id)
{
    if (const ProposalOptionLook* option = OptionOfBox(static_cast<int>(id)))
        EnableOptionGrid(*option);
}

// Follows the box as it stands on screen, not the stored value, so a click takes effect at once.
void CKGenArmKBView::EnableOptionGrid(const ProposalOptionLook& option)
{
    if (CWnd* grid = GetDlgItem(option.gridId))
        grid->EnableWindow(IsDlgButtonChecked(option.boxId) == BST_CHECKED ? TRUE : FALSE);
}

void CKGenArmKBView::EnableOptionGrids()
{
    for (const ProposalOptionLook& option : kProposalOptions)
        EnableOptionGrid(option);
}

void CKGenArmKBView::ShowDrawingInfo(CTegneInfo* info, UINT templateId, int titleId, int focusedId, int helpId)
{
    // The diameters, covers and proposal mode get the stirrup drawing; any other control keeps the
    // drawing passed in.
    const bool stirrups = std::find(std::begin(kStirrupDrawingControls), std::end(kStirrupDrawingControls),
                                    focusedId) != std::end(kStirrupDrawingControls);
    CVrkAlfaFormView::ShowDrawingInfo(stirrups ? m_stirrupDrawing.get() : info, templateId, titleId, focusedId,
                                      HelpTextOf(focusedId, helpId));
}

// Other controls keep the help text they came with, as does a view without a window, where no box
// can be asked.
int CKGenArmKBView::HelpTextOf(int focusedId, int helpId) const
{
    const ProposalOptionLook* option = OptionOfBox(focusedId);
    if (!option || !GetSafeHwnd())
        return helpId;
    // Each box has two help texts, two ids apart: a box with id 3950 gives 3950 when checked and
    // 3952 when not.
    return IsDlgButtonChecked(option->boxId) == BST_CHECKED ? option->boxId : option->boxId + 2;
}

void CKGenArmKBView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The base update goes first, as the grids are enabled by what the boxes show afterwards.
    CVrkAlfaFormView::OnUpdate(pSender, lHint, pHint);
    // A stored value may be a box's or the flange choice, an undo any.
    if (m_bBound && (lHint == WM_QV_UNDONE || lHint == WM_QV_DATAREPLACED || lHint == WM_QV_VALUESTORED))
        EnableControls();
}

// The beam's form.

CKGenArmBjeKBView::CKGenArmBjeKBView() : CKGenArmKBView(IDD_QB_GENERAL_DATA_BEAM) {}

// Adds the beam's fields after the shared ones. Like those, the two lists need the layout's
// source, which UpdateForm has checked before it calls this.
void CKGenArmBjeKBView::BindControls()
{
    CKGenArmKBView::BindControls();
    for (const auto& [id, column] : kBeamBindings)
        m_formData.BindSpreadInfo(id, &m_layout, column);
    FillDiameterList(IDC_QB_FLANGE_DIAMETER, GC_FLANGE_DIAMETER);
    FillDiameterList(IDC_QB_STIRRUP_DIAMETER, GC_STIRRUP_DIAMETER);
}

// Also reached from the base class's OnUpdate, so a stored flange choice or an undo updates the
// flange fields too.
void CKGenArmBjeKBView::EnableControls()
{
    CKGenArmKBView::EnableControls();
    EnableFlangeControls();
}

// Reads the choice from the layout instead of the control. A value of 0, or a cell that cannot be
// read, disables the flange diameter and cover; any other value enables them.
void CKGenArmBjeKBView::EnableFlangeControls()
{
    int wanted = 0;
    const bool known = m_layout.GetIntCell(wanted, GC_FLANGE_BARS, 0);
    const BOOL enable = known && wanted != 0 ? TRUE : FALSE;
    for (const int id : {IDC_QB_FLANGE_DIAMETER, IDC_QB_FLANGE_COVER}) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
    }
}
