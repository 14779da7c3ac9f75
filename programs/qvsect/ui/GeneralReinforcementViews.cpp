/*
 * Builds the data forms of the element kinds from tables. Each constructor passes a template,
 * pairs of control and layout column, and the combo boxes that take diameters; the shared
 * UpdateForm then connects the layout to the document's root, binds the pairs and fills the lists.
 * The T-beam form supplies its own layout through the virtual Layout() and also switches two
 * flange controls by a stored answer.
 */
#include "programs/qvsect/ui/GeneralReinforcementViews.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/QvWindowMessages.h"
#include "programs/qvsect/ui/CBetanTegneInfo.h"
#include "programs/qvsect/ui/SectViewIds.h"

IMPLEMENT_DYNAMIC(CGenArmB1View, CBArmB1View)
IMPLEMENT_DYNCREATE(CDekkGenArmView, CGenArmB1View)
IMPLEMENT_DYNCREATE(CBjelkGenArmView, CGenArmB1View)
IMPLEMENT_DYNCREATE(CRSoylGenArmView, CGenArmB1View)
IMPLEMENT_DYNCREATE(CSSoylGenArmView, CGenArmB1View)
IMPLEMENT_DYNCREATE(CDVeggGenArmView, CGenArmB1View)
IMPLEMENT_DYNCREATE(CEVeggGenArmView, CGenArmB1View)
IMPLEMENT_DYNCREATE(CBjelkGenArmTBjeView, CGenArmB1View)

namespace {

// The layout's columns: the diameters of the two faces and of the
// stirrups, the covers of the two faces and of the sides, and the T-beam's
// flange data.
enum DataColumn : int {
    // These values go to BindSpreadInfo as column numbers, so they must stay in step with the
    // layout's columns. Columns 6 to 10 are bound by the T-beam form alone.
    D_FIRST_DIAMETER = 0,
    D_SECOND_DIAMETER = 1,
    D_STIRRUP_DIAMETER = 2,
    D_FIRST_COVER = 3,
    D_SECOND_COVER = 4,
    D_SIDE_COVER = 5,
    D_FLANGE_DIAMETER = 6,
    D_FLANGE_COVER = 7,
    D_SPREAD_TOP_BARS = 8,
    D_FLANGE_BARS = 9,
    D_FLANGE_IN_CRACKS = 10
};

std::vector<std::pair<int, int>> BeamBindings()
{
    return {{1600, D_FIRST_DIAMETER}, {1604, D_SECOND_DIAMETER}, {1616, D_STIRRUP_DIAMETER},
            {1620, D_FIRST_COVER},    {1624, D_SECOND_COVER},    {1636, D_SIDE_COVER}};
}

std::vector<std::pair<int, int>> TBeamBindings()
{
    // Starts from the plain beam's six pairs, so a change there reaches the T-beam form too.
    std::vector<std::pair<int, int>> bindings = BeamBindings();
    bindings.insert(bindings.end(), {{IDC_QS_FLANGE_DIAMETER, D_FLANGE_DIAMETER},
                                     {IDC_QS_FLANGE_COVER, D_FLANGE_COVER},
                                     {IDC_QS_SPREAD_TOP_BARS, D_SPREAD_TOP_BARS},
                                     {IDC_QS_FLANGE_BARS_WANTED, D_FLANGE_BARS},
                                     {IDC_QS_FLANGE_IN_CRACKS, D_FLANGE_IN_CRACKS}});
    return bindings;
}

} // namespace

// Only stores the tables. Layout() is left to UpdateForm, because a virtual call made here would
// not reach a derived class's override.
CGenArmB1View::CGenArmB1View(UINT templateId, UINT helpId, std::vector<std::pair<int, int>> bindings,
                             std::vector<int> diameterLists)
    : CBArmB1View(templateId, helpId, IDS_QS_INFO_GENERAL_DATA),
      m_bindings(std::move(bindings)),
      m_diameterLists(std::move(diameterLists))
{
}

void CGenArmB1View::UpdateForm()
{
    // Layout() picks the object, m_layout or the T-beam's m_tBeamLayout, and its address goes into
    // every binding, so the controls work on the view's own member.
    CKGenArmB1Info& layout = Layout();
    layout.SetMainSource(GetViewDocumentRoot(this));
    for (const auto& [id, column] : m_bindings)
        m_formData.BindSpreadInfo(id, &layout, column);
    for (const int id : m_diameterLists)
        FillDiameterList(id);
}

// A slab form has no stirrup diameter and no side cover, so columns 2 and 5 stay unbound.
CDekkGenArmView::CDekkGenArmView()
    : CGenArmB1View(IDD_QS_SLAB_DATA, 0x200B9,
                    {{1600, D_FIRST_DIAMETER}, {1604, D_SECOND_DIAMETER}, {1620, D_FIRST_COVER}, {1624, D_SECOND_COVER}},
                    {1600, 1604})
{
    SetDrawingInfo(new CBetanTegneInfoDekArmer);
}

CBjelkGenArmView::CBjelkGenArmView() : CGenArmB1View(IDD_QS_BEAM_DATA, 0x200BB, BeamBindings(), {1600, 1604, 1616})
{
    SetDrawingInfo(new CBetanTegneInfoRBArmer);
}

// Binds the same six columns as the beam, but the two faces have other control ids; only 1616 and
// 1636 are common to both forms.
CRSoylGenArmView::CRSoylGenArmView()
    : CGenArmB1View(IDD_QS_RECT_COLUMN_DATA, 0x200BC,
                    {{1608, D_FIRST_DIAMETER}, {1612, D_SECOND_DIAMETER}, {1616, D_STIRRUP_DIAMETER},
                     {1628, D_FIRST_COVER}, {1632, D_SECOND_COVER}, {1636, D_SIDE_COVER}},
                    {1608, 1612, 1616})
{
    SetDrawingInfo(new CBetanTegneInfoRSArmer);
}

// One face only: the second diameter, the second cover and the side cover have no control.
CSSoylGenArmView::CSSoylGenArmView()
    : CGenArmB1View(IDD_QS_ROUND_COLUMN_DATA, 0x200BD,
                    {{1640, D_FIRST_DIAMETER}, {1616, D_STIRRUP_DIAMETER}, {1644, D_FIRST_COVER}}, {1640, 1616})
{
    SetDrawingInfo(new CBetanTegneInfoSSArmer);
}

// Uses the rectangular column's face controls without its stirrup and side cover controls.
CDVeggGenArmView::CDVeggGenArmView()
    : CGenArmB1View(IDD_QS_DOUBLE_WALL_DATA, 0x200C5,
                    {{1608, D_FIRST_DIAMETER}, {1612, D_SECOND_DIAMETER}, {1628, D_FIRST_COVER}, {1632, D_SECOND_COVER}},
                    {1608, 1612})
{
    SetDrawingInfo(new CBetanTegneInfoDVeggArmer);
}

CEVeggGenArmView::CEVeggGenArmView()
    : CGenArmB1View(IDD_QS_SINGLE_WALL_DATA, 0x200C6, {{1640, D_FIRST_DIAMETER}, {1644, D_FIRST_COVER}}, {1640})
{
    SetDrawingInfo(new CBetanTegneInfoRSArmer);
}

CBjelkGenArmTBjeView::CBjelkGenArmTBjeView()
    : CGenArmB1View(IDD_QS_T_BEAM_DATA, 0x200BF, TBeamBindings(), {1600, 1604, 1616, IDC_QS_FLANGE_DIAMETER})
{
    SetDrawingInfo(new CBetanTegneInfoTBArmer);
}

void CBjelkGenArmTBjeView::UpdateForm()
{
    // The base call has to come first, since it gives the layout the source from which the flange
    // answer is then read.
    CGenArmB1View::UpdateForm();
    EnableFlangeControls();
}

void CBjelkGenArmTBjeView::EnableFlangeControls()
{
    int wanted = 0;
    const bool known = m_tBeamLayout.GetIntCell(wanted, D_FLANGE_BARS, 0);
    // An answer that cannot be read counts as no, so the diameter and cover are enabled only for a
    // known value other than 0.
    const BOOL enable = known && wanted != 0 ? TRUE : FALSE;
    for (const int id : {IDC_QS_FLANGE_DIAMETER, IDC_QS_FLANGE_COVER}) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
    }
}

void CBjelkGenArmTBjeView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CGenArmB1View::OnUpdate(pSender, lHint, pHint);
    // Undo and replaced data can change the answer without any control of this form being touched,
    // so both lead to a new check.
    bool changed = lHint == WM_QV_UNDONE || lHint == WM_QV_DATAREPLACED;
    if (lHint == WM_QV_VALUESTORED) {
        auto* control = dynamic_cast<CWnd*>(pHint);
        // A stored value counts only if it came from this form's own flange question; the parent
        // test rules out a control with the same id in another window. A null hint, or one that is
        // no window, changes nothing.
        changed = control && control->GetParent() == this && control->GetDlgCtrlID() == IDC_QS_FLANGE_BARS_WANTED;
    }
    if (changed)
        EnableFlangeControls();
}
