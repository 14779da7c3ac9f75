/*
 * Shows which parts of the report are to be printed and stores the user's choice. FillTree builds
 * the items from the element kind and records each one that stands for a field in m_items, which
 * from then on links tree and record: the buttons, GetCheck and OnOK all go through it. Until OK
 * the checks live in the tree alone, so closing the dialog otherwise changes nothing in the print
 * contents.
 */
#include "programs/qvsect/ui/CBetUtsDial.h"

#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/StringTable.h"
#include "platform/window/CWnd.h"
#include "programs/qvsect/ui/SectBitmaps.h"
#include "programs/qvsect/ui/SectUiIds.h"
#include "programs/qvsect/ui/SectUiResources.h"
#include "programs/qvsect/model/CBetUtsRec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"

IMPLEMENT_DYNAMIC(CCheckBoxTree, CTreeCtrl)
IMPLEMENT_DYNAMIC(CBetUtsDial, CQvDialog)

BEGIN_MESSAGE_MAP(CCheckBoxTree, CTreeCtrl)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CBetUtsDial, CQvDialog)
    ON_BN_CLICKED(IDC_QS_PRINT_FULL, OnFull)
    ON_BN_CLICKED(IDC_QS_PRINT_SMALL, OnSmall)
    ON_BN_CLICKED(IDC_QS_PRINT_NONE, OnNone)
END_MESSAGE_MAP()

namespace {

// The undo action of OK: "Egenskaper...".
constexpr int kPropertiesAction = 27443;
// The pictures of the root, of the results and of each part (the first of
// its three; the selected one is two further on).
constexpr int kRootImage = 0;
constexpr int kResultsImage = 3;
// A part of the tree: its text, its field and the first of its pictures.
struct Part {
    UINT text;
    int field;
    int image;
};

} // namespace

CBetUtsDial::CBetUtsDial(CVrkDocument* document, CWnd* parent)
    : CQvDialog(IDD_QS_PRINT_CONTENTS, parent ? parent : AfxGetMainWnd())
{
    RegisterSectUi();
    SetDocument(document);
}

// The window goes here, while the tree object and the two image lists it uses still exist; as
// members they are destroyed only after this body.
CBetUtsDial::~CBetUtsDial()
{
    if (m_hWnd)
        DestroyWindow();
}

// Null when the document, a root record of the right class or the print contents themselves are
// lacking; the dialog then shows unchecked items and OK stores nothing.
CBetUtsRec* CBetUtsDial::GetContents() const
{
    CVrkDocument* document = GetDocument();
    auto* run = document ? dynamic_cast<CZavudaa1QvRec*>(document->GetRootRecord()) : nullptr;
    return run ? dynamic_cast<CBetUtsRec*>(run->GetPrintContents()) : nullptr;
}

BOOL CBetUtsDial::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    // Subclassing comes before any use of m_tree: it attaches the object to the dialog's control
    // and leads the control's clicks to CCheckBoxTree::OnLButtonDown.
    m_tree.SubclassDlgItem(IDC_QS_PRINT_TREE, this);
    m_images.Create(IDB_QS_PRINT_ITEMS, QS_PICTURE_SIZE, 0, QS_PICTURE_MASK);
    m_states.Create(IDB_QS_PRINT_STATES, QS_PICTURE_SIZE, 0, QS_PICTURE_MASK);
    m_tree.SetImageList(&m_images, TVSIL_NORMAL);
    m_tree.SetImageList(&m_states, TVSIL_STATE);
    FillTree();
    return TRUE;
}

// The selected picture stands two after the normal one, so image 9 gives 11 when selected. A
// heading passes field -1 and stays out of m_items, so it has no check to set, read or store.
HTREEITEM CBetUtsDial::AddItem(HTREEITEM parent, UINT textId, int image, int field)
{
    HTREEITEM item = m_tree.InsertItem(LoadStringText(textId), image, image + 2, parent);
    if (field >= 0)
        m_items.push_back({item, field, CBetUtsRec::GetGroup(field)});
    return item;
}

void CBetUtsDial::FillTree()
{
    m_tree.DeleteAllItems();
    m_items.clear();
    // Without a run the kind is 0, and the tree is still built.
    const CZavudaa1QvRec* run = CZavudaa1QvRec::Of(GetContents());
    const int kind = run ? run->GetKind() : 0;
    const HTREEITEM root = AddItem(TVI_ROOT, KindNameId(kind), kRootImage, -1);
    const Part inputs[] = {{1665, BU_MATERIAL_INPUT, 9},   {1666, BU_MATERIAL_CALCULATED, 9},
                           {1667, BU_GEOMETRY_TABLE, 12},  {1668, BU_GEOMETRY_DRAWING, 12},
                           {1669, BU_REINFORCEMENT_TABLES, 15}, {1670, BU_REINFORCEMENT_DRAWING, 15}};
    for (const Part& part : inputs)
        AddItem(root, part.text, part.image, part.field);
    const HTREEITEM results = AddItem(root, IDS_QS_PRINT_RESULTS, kResultsImage, -1);
    // A part the kind does not have gets no item, so OnOK leaves its stored field as it was.
    // Torsion is inserted between capacity and cracks, which sets its place in the tree.
    std::vector<Part> parts = {{IDS_QS_MINIMUM, BU_MINIMUM, 6}, {IDS_QS_CAPACITY, BU_CAPACITY, 18}};
    if (IsBeamKind(kind))
        parts.push_back({IDS_QS_TORSION, BU_TORSION, 21});
    parts.push_back({IDS_QS_CRACK, BU_CRACK, 24});
    parts.push_back({IDS_QS_PRINT_UNMET, BU_UNMET_MINIMUM, 33});
    if (IsColumnKind(kind)) {
        parts.push_back({IDS_QS_NM_DIAGRAM, BU_NM_TABLE, 27});
        parts.push_back({IDS_QS_PRINT_NM_DRAWING, BU_NM_DRAWING, 27});
        parts.push_back({IDS_QS_STIFFNESS, BU_STIFFNESS, 30});
    }
    for (const Part& part : parts)
        AddItem(results, part.text, part.image, part.field);
    const CBetUtsRec* contents = GetContents();
    // Only the items of m_items are given a check; nothing here gives the headings a state
    // picture.
    for (const Item& item : m_items)
        m_tree.SetCheck(item.item, contents && contents->GetInt(item.field) != 0);
    m_tree.Expand(root, TVE_EXPAND);
    m_tree.Expand(results, TVE_EXPAND);
}

// Reads the tree as it stands, not the stored contents, so it follows clicks that are not yet
// confirmed.
int CBetUtsDial::GetCheck(int field) const
{
    for (const Item& item : m_items) {
        if (item.field == field)
            return m_tree.GetCheck(item.item) ? 1 : 0;
    }
    return -1;
}

// Group 0 is the small report, and any other group follows rest. OnSmall passes true and false,
// which checks group 0 and clears whatever was checked beyond it.
void CBetUtsDial::CheckGroups(bool small, bool rest)
{
    for (const Item& item : m_items)
        m_tree.SetCheck(item.item, item.group == 0 ? small : rest);
}

void CBetUtsDial::OnFull()
{
    CheckGroups(true, true);
}

void CBetUtsDial::OnSmall()
{
    CheckGroups(true, false);
}

void CBetUtsDial::OnNone()
{
    CheckGroups(false, false);
}

void CCheckBoxTree::OnLButtonDown(UINT flags, CPoint point)
{
    UINT where = 0;
    const HTREEITEM item = HitTest(point, &where);
    // Only a click on the state picture turns the check, and only for an item that has one; a
    // click on the text or the item's picture merely goes on to the base.
    if (item && (where & TVHT_ONITEMSTATEICON) && GetItemState(item, TVIS_STATEIMAGEMASK) != 0)
        SetCheck(item, !GetCheck(item));
    CTreeCtrl::OnLButtonDown(flags, point);
}

void CBetUtsDial::OnOK()
{
    CBetUtsRec* contents = GetContents();
    CVrkDocument* document = GetDocument();
    if (contents) {
        // The scope surrounds all the writes, so that one undo takes back the whole dialog.
        CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, kPropertiesAction);
        for (const Item& item : m_items) {
            const int checked = m_tree.GetCheck(item.item) ? 1 : 0;
            // Fields whose check agrees with the record are not written. A stored value other than
            // 0 and 1, such as 2, shows as checked and is written back as 1.
            if (contents->GetInt(item.field) != checked)
                contents->SetInt(checked, QV_CHANGE_POST_HOOK, nullptr, item.field);
        }
        action.Commit();
    }
    CQvDialog::OnOK();
}
