/*
 * Lets the user choose the parts of the printout in a tree of check boxes. The checks live in an
 * array by field; it is filled from the run's print contents when the dialog opens, changed by
 * clicks and the two buttons, and written back only on OK, as one undo action. The tree merely
 * shows that array: each item with a field carries the field number in its item data, and a second
 * array leads from the field back to the item.
 */
#include "programs/qvpunch/ui/CGjenUtsDlg.h"

#include "framework/app/CQvWinApp.h"
#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvUndoList.h"
#include "platform/dialog/CommonControls.h"
#include "platform/window/CWnd.h"
#include "programs/qvpunch/ui/PunchBitmaps.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"

IMPLEMENT_DYNAMIC(CGjenUtsDlg, CQvDialog)

BEGIN_MESSAGE_MAP(CGjenUtsDlg, CQvDialog)
    ON_NOTIFY(NM_CLICK, IDC_QP_PRINT_TREE, OnTreeClick)
    ON_BN_CLICKED(IDC_QP_PRINT_ALL, OnPrintAll)
    ON_BN_CLICKED(IDC_QP_PRINT_NONE, OnPrintNone)
END_MESSAGE_MAP()

namespace {

// The images of the check boxes.
constexpr int kUnchecked = 1;
// Image 0 goes to items without a check box, so the two check images start at 1.
constexpr int kChecked = 2;
constexpr int kImageWidth = 16;

// The undo action of the stored checks: "Egenskaper...".
constexpr int kPropertiesAction = 27443;

// The items below the root: their text, their field (-1 for a heading
// without one) and the item they hang under (-1 the root).
struct PrintItem {
    const char* text;
    int field;
    int parent;
};
// A parent is given by its index in this table and must stand before its children, because the
// tree is built in one pass. "Minimumsarmering" has parent 6, which is "Resultater"; inserting a
// row above it shifts these numbers.
const PrintItem kItems[] = {
    {"Materialdata inndata", GU_MATERIAL_INPUT, -1},
    {"Ber. materialdata", GU_MATERIAL_CALCULATED, 0},
    {"Geometri tekst", GU_GEOMETRY_TEXT, -1},
    {"Geometri grafisk", GU_GEOMETRY_DRAWING, 2},
    {"Armering", GU_REINFORCEMENT, -1},
    {"Krefter", GU_FORCES, -1},
    {"Resultater", -1, -1},
    {"Minimumsarmering", GU_MINIMUM, 6},
    {"Skjærarmering i X-retningen", GU_SHEAR_X, 6},
    {"Skjærarmering i Z-retningen", GU_SHEAR_Z, 6},
    {"Skjærarmering for skrå bruddlinje", GU_SHEAR_OBLIQUE, 6},
};

} // namespace

CGjenUtsDlg::CGjenUtsDlg(CWnd* pParentWnd) : CQvDialog(IDD_QP_PRINT, pParentWnd)
{
    RegisterPunchResources();
    SetDocument(QvActiveDocument<CVrkDocument>());
}

CGjenUtsDlg::~CGjenUtsDlg()
{
    // The window must go while m_tree and m_images still exist; members are destroyed before the
    // base class destructor runs.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CGjenUtsDlg::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    const CQvGjennomKjor* run = dynamic_cast<CQvGjennomKjor*>(GetRootRecord());
    const CGjenUtsRec* contents = run ? run->GetPrintContents() : nullptr;
    // Without a run or print contents every check starts off. The checks are read before the tree
    // is attached, so OK has the stored values even if attaching fails.
    for (int field = 0; field < CGjenUtsRec::kFieldCount; ++field)
        m_checks[static_cast<std::size_t>(field)] = contents && contents->GetInt(field) != 0;
    if (!m_tree.SubclassDlgItem(IDC_QP_PRINT_TREE, this))
        return TRUE;
    // A dialog shown again keeps the images it made the first time.
    if (m_images.GetSafeHandle() || m_images.Create(IDB_CHECK_IMAGES, kImageWidth, 0, QP_TREE_MASK))
        m_tree.SetImageList(&m_images, TVSIL_NORMAL);
    const HTREEITEM root = m_tree.InsertItem("Gjennomlokking", 0, 0);
    HTREEITEM parents[std::size(kItems)] = {};
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        const PrintItem& item = kItems[i];
        const HTREEITEM parent = item.parent < 0 ? root : parents[item.parent];
        parents[i] = m_tree.InsertItem(item.text, 0, 0, parent);
        if (item.field >= 0) {
            m_items[static_cast<std::size_t>(item.field)] = parents[i];
            // The field is stored plus one because item data is 0 when never set. Field 0 becomes
            // 1, while the root and "Resultater" stay at 0 and cannot be toggled.
            m_tree.SetItemData(parents[i], static_cast<DWORD_PTR>(item.field + 1));
            ShowCheck(item.field);
        }
    }
    m_tree.Expand(root, TVE_EXPAND);
    // Expanding waits until all items are in, since a tree item without children cannot be
    // expanded.
    for (const HTREEITEM parent : parents)
        m_tree.Expand(parent, TVE_EXPAND);
    return TRUE;
}

HTREEITEM CGjenUtsDlg::ItemOf(int field) const
{
    return field >= 0 && field < CGjenUtsRec::kFieldCount ? m_items[static_cast<std::size_t>(field)] : nullptr;
}

void CGjenUtsDlg::ShowCheck(int field)
{
    if (const HTREEITEM item = ItemOf(field)) {
        const int image = m_checks[static_cast<std::size_t>(field)] ? kChecked : kUnchecked;
        m_tree.SetItemImage(item, image, image);
    }
}

void CGjenUtsDlg::ToggleItem(HTREEITEM item)
{
    const auto data = item && m_tree.GetSafeHwnd() ? m_tree.GetItemData(item) : 0;
    if (data == 0)
        return;
    const int field = static_cast<int>(data) - 1;
    // Only the array and the picture change here; the record keeps its value until OK.
    m_checks[static_cast<std::size_t>(field)] = !m_checks[static_cast<std::size_t>(field)];
    ShowCheck(field);
}

void CGjenUtsDlg::CheckAll(bool on)
{
    for (int field = 0; field < CGjenUtsRec::kFieldCount; ++field) {
        m_checks[static_cast<std::size_t>(field)] = on;
        ShowCheck(field);
    }
}

void CGjenUtsDlg::OnTreeClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // NM_CLICK brings no mouse position, so it is taken from the cursor and converted to the
    // tree's coordinates.
    POINT point{};
    ::GetCursorPos(&point);
    m_tree.ScreenToClient(&point);
    UINT flags = 0;
    const HTREEITEM item = m_tree.HitTest(CPoint(point), &flags);
    // The check box is the item's normal image, so only a hit on the icon toggles; a click on the
    // text just selects.
    if (item && (flags & TVHT_ONITEMICON))
        ToggleItem(item);
}

void CGjenUtsDlg::OnPrintAll()
{
    CheckAll(true);
}

void CGjenUtsDlg::OnPrintNone()
{
    CheckAll(false);
}

void CGjenUtsDlg::OnOK()
{
    auto* run = dynamic_cast<CQvGjennomKjor*>(GetRootRecord());
    CGjenUtsRec* contents = run ? run->GetPrintContents() : nullptr;
    CVrkDocument* document = GetDocument();
    CQvUndoList* undo = document ? document->GetUndoList() : nullptr;
    if (contents) {
        if (undo)
            undo->BeginAction(kPropertiesAction);
        for (int field = 0; field < CGjenUtsRec::kFieldCount; ++field) {
            const int value = m_checks[static_cast<std::size_t>(field)] ? 1 : 0;
            // Unchanged fields are not stored again. A stored 2 was loaded as checked and differs
            // from 1, so it is rewritten as 1.
            if (contents->GetInt(field) != value)
                contents->SetInt(value, 0, nullptr, field);
        }
        if (undo)
            undo->EndAction();
    }
    CQvDialog::OnOK();
}
