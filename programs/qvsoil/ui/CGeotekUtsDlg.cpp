/*
 * Builds a tree of check boxes from the print-content cells of the document's root record and
 * writes changed ticks back on OK. BuildTree fills the tree and, through AddItem, the flat list
 * m_items, which ties a tree item to its layout column and group. The print buttons, ItemOf and
 * OnOK walk that list instead of the tree. Until OK the ticks are held in the tree control, and
 * this class writes to the layout in OnOK alone.
 */
#include "programs/qvsoil/ui/CGeotekUtsDlg.h"

#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvUndoList.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CommonControls.h"
#include "programs/qvsoil/ui/InputViewResources.h"
#include "programs/qvsoil/ui/SoilTreeImages.h"
#include "programs/qvsoil/model/CGeotekUtsRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/ui/StaticsTreeImages.h"

IMPLEMENT_DYNAMIC(CGeotekUtsDlg, CQvDialog)

BEGIN_MESSAGE_MAP(CGeotekUtsDlg, CQvDialog)
    ON_BN_CLICKED(IDC_PRINT_NONE, OnNoPrint)
    ON_BN_CLICKED(IDC_PRINT_SMALL, OnSmallPrint)
    ON_BN_CLICKED(IDC_PRINT_FULL, OnFullPrint)
END_MESSAGE_MAP()

namespace {

// The undo action of OK: "Egenskaper...".
constexpr int kPropertiesAction = 27443;
// The groups: both printouts, and the full one only.
constexpr int kBoth = 0;
constexpr int kFullOnly = 1;
constexpr int kNoGroup = -1;

} // namespace

CGeotekUtsDlg::CGeotekUtsDlg(CWnd* pParentWnd) : CQvDialog(IDD_PRINT_CONTENTS, pParentWnd)
{
    RegisterInputViewResources();
}

CGeotekUtsDlg::~CGeotekUtsDlg()
{
    // Members are destroyed after this body, so the window goes first, while the tree and its
    // image lists still exist.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CGeotekUtsDlg::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    m_tree.SubclassDlgItem(IDC_PRINT_TREE, this);
    // An image list that already has a handle is used again when the dialog is opened twice. If
    // creation fails, the tree simply has no icons.
    if (m_images.GetSafeHandle() || CreateSoilTreeImages(m_images))
        m_tree.SetImageList(&m_images, TVSIL_NORMAL);
    if (m_states.GetSafeHandle() || CreateStaticsCheckImages(m_states))
        m_tree.SetImageList(&m_states, TVSIL_STATE);
    BuildTree();
    return TRUE;
}

HTREEITEM CGeotekUtsDlg::AddItem(HTREEITEM parent, UINT text, int image, int field, int group)
{
    // The image shown for a selected item lies two places after the normal one, so image 9 gives
    // 11.
    const HTREEITEM item = m_tree.InsertItem(LoadStringText(text), image, image + 2, parent);
    int checked = 0;
    // A negative field marks a heading and stops the test before the layout is read.
    if (field >= 0 && m_layout.GetIntCell(checked, field, 0)) {
        m_items.push_back({item, field, group});
        m_tree.SetCheck(item, checked != 0);
    } else {
        // State image 0 takes the check box away. Such an item is not in m_items either, so the
        // buttons and OK pass it by.
        m_tree.SetItemState(item, 0, TVIS_STATEIMAGEMASK);
    }
    return item;
}

void CGeotekUtsDlg::BuildTree()
{
    m_tree.DeleteAllItems();
    m_items.clear();
    // The layout needs its record before AddItem reads the first cell.
    m_layout.SetMainSource(GetRootRecord());
    const auto* run = dynamic_cast<CQvGeotekKjor*>(GetRootRecord());
    const int model = run ? run->GetModel() : -1;
    const UINT modelText = model == GT_MODEL_WALL ? 1136 : model == GT_MODEL_FOOTING ? 1137 : model == GT_MODEL_STRIP ? 1138 : 0;
    const HTREEITEM root = AddItem(TVI_ROOT, modelText, 0, kNoGroup, kNoGroup);
    const HTREEITEM material = AddItem(root, 1962, 9, GU_MATERIAL, kBoth);
    AddItem(material, 1958, 9, GU_DERIVED_MATERIAL, kFullOnly);
    AddItem(material, 1982, 39, GU_SOIL, kBoth);
    const HTREEITEM geometry = AddItem(root, 1970, 12, GU_GEOMETRY_FIGURE, kBoth);
    AddItem(geometry, 1966, 12, GU_GEOMETRY_TEXT, kFullOnly);
    AddItem(root, 1974, 18, GU_REINFORCEMENT, kBoth);
    const HTREEITEM loads = AddItem(root, 1978, 33, GU_LOADS, kBoth);
    AddItem(loads, 3214, 27, GU_CALCULATED_LOADS, kFullOnly);
    const HTREEITEM results = AddItem(root, 3349, 3, kNoGroup, kNoGroup);
    AddItem(results, 1990, 18, GU_MINIMUM, kFullOnly);
    AddItem(results, 1986, 42, GU_STABILITY, kBoth);
    AddItem(results, 3218, 42, GU_BEARING, kBoth);
    const HTREEITEM capacity = AddItem(results, 3259, 45, GU_CAPACITY_FIGURE, kBoth);
    AddItem(capacity, 1994, 45, GU_CAPACITY_TABLE, kFullOnly);
    // For a wall or strip these fields get no item, so OK leaves their stored values as they are.
    if (model == GT_MODEL_FOOTING) {
        AddItem(results, 1878, 48, GU_COLUMN, kBoth);
        const HTREEITEM punching = AddItem(results, 3261, 51, GU_PUNCHING_FIGURE, kBoth);
        AddItem(punching, 3260, 51, GU_PUNCHING_TABLES, kFullOnly);
        m_tree.Expand(punching, TVE_EXPAND);
    }
    AddItem(results, 3222, 45, GU_CRACKS, kBoth);
    for (const HTREEITEM parent : {root, material, geometry, loads, results, capacity})
        m_tree.Expand(parent, TVE_EXPAND);
}

HTREEITEM CGeotekUtsDlg::ItemOf(int field) const
{
    for (const Item& item : m_items) {
        if (item.field == field)
            return item.item;
    }
    return nullptr;
}

void CGeotekUtsDlg::SetGroupChecks(int group, BOOL checked)
{
    for (const Item& item : m_items) {
        // An item already in the wanted state is skipped: after a full printout, the small one has
        // just group 1 to clear.
        if (item.group == group && m_tree.GetCheck(item.item) != checked)
            m_tree.SetCheck(item.item, checked);
    }
}

void CGeotekUtsDlg::OnFullPrint()
{
    SetGroupChecks(kBoth, TRUE);
    SetGroupChecks(kFullOnly, TRUE);
}

void CGeotekUtsDlg::OnSmallPrint()
{
    SetGroupChecks(kBoth, TRUE);
    SetGroupChecks(kFullOnly, FALSE);
}

void CGeotekUtsDlg::OnNoPrint()
{
    SetGroupChecks(kBoth, FALSE);
    SetGroupChecks(kFullOnly, FALSE);
}

void CGeotekUtsDlg::OnOK()
{
    CVrkDocument* document = GetDocument();
    if (!m_items.empty()) {
        CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, kPropertiesAction);
        for (const Item& item : m_items) {
            const int checked = m_tree.GetCheck(item.item) ? 1 : 0;
            int stored = 0;
            // A stored 2 shows as ticked but differs from 1, so OK writes it as 1. A cell that
            // already matches is not written.
            if (m_layout.GetIntCell(stored, item.field, 0) && stored != checked)
                m_layout.SetIntCell(checked, QV_CHANGE_POST_HOOK, nullptr, item.field, 0);
        }
        action.Commit();
    }
    CQvDialog::OnOK();
}
