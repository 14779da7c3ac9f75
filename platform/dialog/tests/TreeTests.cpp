// The tree control: items with images and data, selection that the parent
// may refuse, branches that open and close with consent, label editing,
// hit tests and deletion notices; and the tree view, whose notifications
// come back to it.
#include "platform/app/CCreateContext.h"
#include "platform/dialog/CEdit.h"
#include "platform/window/CFrameWnd.h"
#include "platform/gdi/CImageList.h"
#include "platform/dialog/CTreeCtrl.h"
#include "platform/window/CTreeView.h"
#include "platform/qt/QtWindow.h"
#include "platform/app/Resources.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeWidget>

#include <string>
#include <vector>

using namespace vkalo::qt;

namespace {

// The fixture registers the picture under IDB_TREE and loads its image list from it. IDC_TREE must
// be the id the tree is created with, since the message map of CTreeHost matches notifications on
// it.
constexpr UINT IDB_TREE = 338;
constexpr int IDC_TREE = 1147;

// One log for the whole program, written by the handlers of both CTreeHost and CProjectTreeView.
// It outlives each test, so whoever compares it must clear it first; the tests compare the full
// list, so an extra notification fails them just as a missing one does.
std::vector<std::string>& Heard()
{
    static std::vector<std::string> heard;
    return heard;
}

// Two 16 x 16 images on the mask colour 0x808000 (teal), as a BMP file.
const QByteArray& TreeImages()
{
    // Built once and kept until the program ends, so the pointer handed to RegisterBitmapResource
    // stays good across all tests.
    static const QByteArray bytes = [] {
        QImage strip(32, 16, QImage::Format_RGB32);
        strip.fill(QColor(0, 128, 128));
        // Each square covers pixels 3 to 12 of its 16 x 16 cell and leaves a border of mask
        // colour. Pixel (0, 0) is therefore masked and (8, 8) is not, which the first test relies
        // on.
        for (int y = 3; y < 13; ++y) {
            for (int x = 3; x < 13; ++x) {
                strip.setPixelColor(x, y, QColor(200, 160, 40));
                // The second image starts at column 16, so its square runs from column 19 to 28.
                strip.setPixelColor(16 + x, y, QColor(40, 90, 200));
            }
        }
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        strip.save(&buffer, "BMP");
        return data;
    }();
    return bytes;
}

// The window the tree tells: it refuses to select an item whose data is 99
// and to open an item whose data is 98.
class CTreeHost : public CWnd {
public:
    // The answer OnEndLabelEdit gives: TRUE lets the tree take the typed text, FALSE leaves the
    // old label.
    BOOL m_keepLabels = FALSE;

protected:
    // A nonzero result refuses the selection. The action tells the cause: the tests expect 0 when
    // the program selects and 1 for the mouse.
    void OnSelChanging(NMHDR* header, LRESULT* result)
    {
        const auto* change = reinterpret_cast<NMTREEVIEW*>(header);
        Heard().push_back("changing " + std::to_string(change->itemNew.lParam) + " by " + std::to_string(change->action));
        *result = change->itemNew.lParam == 99;
    }
    // Comes only after OnSelChanging has agreed. With nothing selected before, the old item's data
    // reads 0, so the first selection of item 1 is logged as "changed 0 to 1".
    void OnSelChanged(NMHDR* header, LRESULT*)
    {
        const auto* change = reinterpret_cast<NMTREEVIEW*>(header);
        Heard().push_back("changed " + std::to_string(change->itemOld.lParam) + " to " + std::to_string(change->itemNew.lParam));
    }
    // A nonzero result keeps the branch as it is.
    void OnExpanding(NMHDR* header, LRESULT* result)
    {
        const auto* change = reinterpret_cast<NMTREEVIEW*>(header);
        Heard().push_back("expanding " + std::to_string(change->itemNew.lParam));
        *result = change->itemNew.lParam == 98;
    }
    // The item that goes is described in itemOld, not in itemNew as in the other handlers.
    void OnDeleteItem(NMHDR* header, LRESULT*)
    {
        Heard().push_back("deleted " + std::to_string(reinterpret_cast<NMTREEVIEW*>(header)->itemOld.lParam));
    }
    // FALSE lets the editing begin; TRUE would stop it before an editor is made.
    void OnBeginLabelEdit(NMHDR* header, LRESULT* result)
    {
        Heard().push_back("begin edit " + std::to_string(reinterpret_cast<NMTVDISPINFO*>(header)->item.lParam));
        *result = FALSE;
    }
    // The text is null when the edit was cancelled, and a std::string must not be built from null,
    // so that case is logged in words.
    void OnEndLabelEdit(NMHDR* header, LRESULT* result)
    {
        const auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
        Heard().push_back(std::string("end edit ") + (info->item.pszText ? info->item.pszText : "(cancelled)"));
        *result = m_keepLabels;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTreeHost, CWnd)
    ON_NOTIFY(TVN_SELCHANGING, IDC_TREE, OnSelChanging)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnSelChanged)
    ON_NOTIFY(TVN_ITEMEXPANDING, IDC_TREE, OnExpanding)
    ON_NOTIFY(TVN_DELETEITEM, IDC_TREE, OnDeleteItem)
    ON_NOTIFY(TVN_BEGINLABELEDIT, IDC_TREE, OnBeginLabelEdit)
    ON_NOTIFY(TVN_ENDLABELEDIT, IDC_TREE, OnEndLabelEdit)
END_MESSAGE_MAP()

void Process()
{
    // Handling one event can post others, so a single round might leave some waiting.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Gives each test a shown host window with an empty tree in it and both images loaded. Setup
// checks use EXPECT, because the ASSERT macros return from the function and cannot stand in a
// constructor.
class Trees : public testing::Test {
protected:
    Trees()
    {
        Heard().clear();
        RegisterBitmapResource(IDB_TREE, reinterpret_cast<const unsigned char*>(TreeImages().constData()),
                               static_cast<std::size_t>(TreeImages().size()));
        EXPECT_TRUE(m_host.CreateEx(0, nullptr, "Prosjekt", WS_OVERLAPPEDWINDOW, CRect(50, 50, 450, 450), nullptr, 0));
        EXPECT_TRUE(m_tree.Create(WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                      TVS_EDITLABELS | TVS_SHOWSELALWAYS,
                                  CRect(0, 0, 300, 300), &m_host, IDC_TREE));
        // The strip is cut into images 16 pixels wide, so its 32 pixels give two. The colour must
        // equal the background TreeImages fills in, or nothing would be masked.
        EXPECT_TRUE(m_images.Create(IDB_TREE, 16, 4, RGB(0, 128, 128)));
        m_tree.SetImageList(&m_images, TVSIL_NORMAL);
        m_host.ShowWindow(SW_SHOW);
        Process();
    }
    // The tree goes first, while m_host can still hear its deletion notices, and both windows go
    // before the members, so m_images outlives the tree that uses it. One test has destroyed the
    // tree already when this runs.
    ~Trees() override
    {
        m_tree.DestroyWindow();
        m_host.DestroyWindow();
        Process();
    }

    // Appends the item after its siblings, with image 0 normally and image 1 when selected. The
    // data is the number the handlers log, so each test gives its items different ones; 98 and 99
    // make CTreeHost refuse.
    HTREEITEM Insert(LPCTSTR text, LPARAM data, HTREEITEM parent = TVI_ROOT)
    {
        return m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, text, 0, 1, 0, 0, data, parent,
                                 TVI_LAST);
    }

    QTreeWidget* Widget() { return qobject_cast<QTreeWidget*>(QtWidgetOf(&m_tree)); }

    // Sends a press and a release straight to the viewport, at the middle height of the item's row
    // and dx pixels from its left edge. The rectangle starts right of the open/close button, so 30
    // hits the item and -10 the button. The row must be showing, and a failed ASSERT leaves only
    // this helper, not the test.
    void Click(HTREEITEM item, int dx = 30)
    {
        CRect rect;
        ASSERT_TRUE(m_tree.GetItemRect(item, &rect, FALSE));
        QWidget* viewport = Widget()->viewport();
        const QPointF at(rect.left + dx, rect.CenterPoint().y);
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &press);
        QCoreApplication::sendEvent(viewport, &release);
    }

    CTreeHost m_host;
    CTreeCtrl m_tree;
    CImageList m_images;
};

} // namespace

TEST_F(Trees, ItemsKeepTextImagesDataAndTheirPlaces)
{
    EXPECT_EQ(m_images.GetImageCount(), 2);
    HTREEITEM model = Insert("Modell", 1);
    HTREEITEM spans = Insert("Felter", 2, model);
    HTREEITEM loads = Insert("Laster på søyle", 3, model);
    // The tree is now 1 with the children 2 and 3, and 4 below 2.
    HTREEITEM first = Insert("Felt 1", 4, spans);
    EXPECT_EQ(m_tree.GetCount(), 4u);
    EXPECT_EQ(m_tree.GetRootItem(), model);
    EXPECT_EQ(m_tree.GetChildItem(model), spans);
    EXPECT_EQ(m_tree.GetNextSiblingItem(spans), loads);
    EXPECT_EQ(m_tree.GetPrevSiblingItem(loads), spans);
    EXPECT_EQ(m_tree.GetParentItem(first), spans);
    EXPECT_EQ(m_tree.GetNextSiblingItem(loads), nullptr);
    EXPECT_EQ(m_tree.GetItemText(loads), "Laster på søyle");
    EXPECT_EQ(m_tree.GetItemData(first), 4u);
    EXPECT_TRUE(m_tree.ItemHasChildren(spans));
    EXPECT_FALSE(m_tree.ItemHasChildren(first));
    int image = -1;
    int selected = -1;
    m_tree.GetItemImage(first, image, selected);
    EXPECT_EQ(image, 0);
    EXPECT_EQ(selected, 1);
    m_tree.SetItemText(first, "Felt 1 (endefelt)");
    EXPECT_EQ(m_tree.GetItemText(first), "Felt 1 (endefelt)");
    // The mask colour is transparent in the images.
    const QImage shown = Widget()->topLevelItem(0)->icon(0).pixmap(16, 16).toImage();
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(8, 8)), 255);

    // Deleting a branch tells of each item, the children first.
    m_tree.DeleteItem(spans);
    // Item 4 goes before its parent 2, which leaves 3 and 1 of the four.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"deleted 4", "deleted 2"}));
    EXPECT_EQ(m_tree.GetCount(), 2u);
    Heard().clear();
    m_tree.DeleteAllItems();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"deleted 3", "deleted 1"}));
}

TEST_F(Trees, ADestroyedTreeTellsOfEachItemItHeld)
{
    // The parent frees what the items' data hold; a tree that went without
    // telling left it pointing at a freed tree.
    HTREEITEM model = Insert("Modell", 1);
    // The inner call runs first and gives the parent, so the data nest as 1, 3, 2 from the root
    // down and must be told in the order 2, 3, 1.
    Insert("Felt 1", 2, Insert("Felter", 3, model));
    // With an item selected, the expected list also shows that no selection change is told while
    // the tree goes.
    m_tree.SelectItem(model);
    Heard().clear();
    m_tree.DestroyWindow();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"deleted 2", "deleted 3", "deleted 1"}));
}

TEST_F(Trees, SelectionMovesOnlyWithTheParentsConsent)
{
    HTREEITEM model = Insert("Modell", 1);
    HTREEITEM locked = Insert("Låst", 99, model);
    HTREEITEM open = Insert("Åpen", 5, model);
    // The children need visible rows for the clicks further down. No "expanding" appears in the
    // log for this call.
    m_tree.Expand(model, TVE_EXPAND);
    EXPECT_TRUE(m_tree.SelectItem(model));
    EXPECT_FALSE(m_tree.SelectItem(locked));
    EXPECT_EQ(m_tree.GetSelectedItem(), model);
    // The refused item 99 has a "changing" entry but no "changed" one.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"changing 1 by 0", "changed 0 to 1", "changing 99 by 0"}));

    // A click asks too, telling it came from the mouse.
    Heard().clear();
    Click(locked);
    EXPECT_EQ(m_tree.GetSelectedItem(), model);
    Click(open);
    EXPECT_EQ(m_tree.GetSelectedItem(), open);
    // The old item is still 1 when 5 is selected, since the refused click moved nothing.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"changing 99 by 1", "changing 5 by 1", "changed 1 to 5"}));
    EXPECT_EQ(m_tree.GetItemState(open, TVIS_SELECTED), TVIS_SELECTED);
}

TEST_F(Trees, BranchesOpenByTheUserOnlyWithConsent)
{
    HTREEITEM model = Insert("Modell", 1);
    Insert("Felter", 2, model);
    HTREEITEM closed = Insert("Lukket", 98);
    Insert("Innhold", 7, closed);
    Click(model, -10); // the button left of the item
    Click(closed, -10);
    EXPECT_EQ(m_tree.GetItemState(model, TVIS_EXPANDED), TVIS_EXPANDED);
    EXPECT_EQ(m_tree.GetItemState(closed, TVIS_EXPANDED), 0u);
    // Both branches were asked about, but only the first one opened.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"expanding 1", "expanding 98"}));
    // The program opens branches without asking.
    Heard().clear();
    m_tree.Expand(closed, TVE_EXPAND);
    EXPECT_EQ(m_tree.GetItemState(closed, TVIS_EXPANDED), TVIS_EXPANDED);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(Trees, LabelEditingAsksBeforeAndTellsTheNewTextAfter)
{
    HTREEITEM item = Insert("Lastkombinasjon 1", 11);
    // FALSE must come first: that round expects the original label to survive, and the TRUE round
    // replaces it.
    for (BOOL keep : {FALSE, TRUE}) {
        Heard().clear();
        m_host.m_keepLabels = keep;
        CEdit* edit = m_tree.EditLabel(item);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(m_tree.GetEditControl(), edit);
        EXPECT_EQ(edit->GetClassName(), "Edit");
        edit->SetWindowText("Bruddgrense");
        auto* line = qobject_cast<QLineEdit*>(QtWidgetOf(edit));
        ASSERT_NE(line, nullptr);
        // Return ends the edit and commits the text.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(line, &enter);
        Process();
        std::vector<std::string> expected;
        // In the second round the item is selected already, so no selection notices come.
        if (!keep)
            expected = {"changing 11 by 0", "changed 0 to 11"}; // editing selects the item first
        expected.push_back("begin edit 11");
        expected.push_back("end edit Bruddgrense");
        EXPECT_EQ(Heard(), expected);
        EXPECT_EQ(m_tree.GetItemText(item), keep ? "Bruddgrense" : "Lastkombinasjon 1");
        EXPECT_EQ(m_tree.GetEditControl(), nullptr);
    }
}

TEST_F(Trees, AnItemDeletedWhileItsLabelIsEditedTakesItsEditorAlong)
{
    HTREEITEM item = Insert("Lastkombinasjon 1", 11);
    CEdit* edit = m_tree.EditLabel(item);
    ASSERT_NE(edit, nullptr);
    // The handle is saved now because the CEdit may be gone once the item is deleted; from then on
    // only the handle is used.
    const HWND editWindow = edit->m_hWnd;
    // The program rebuilds its tree (a new combination, say) while the
    // label is being edited: the editor goes with the item.
    m_tree.DeleteItem(item);
    Process();
    // Its window, while it lasts, answers as an empty edit and reaches
    // nothing that is gone.
    if (IsWindow(editWindow)) {
        EXPECT_EQ(::SendMessage(editWindow, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Ny")), 0);
        ::SendMessage(editWindow, WM_GETTEXTLENGTH, 0, 0);
    }
    EXPECT_EQ(m_tree.GetEditControl(), nullptr);
}

TEST_F(Trees, HitTestTellsTheStateImageFromTheLabel)
{
    CImageList checks;
    ASSERT_TRUE(checks.Create(IDB_TREE, 16, 4, RGB(0, 128, 128)));
    m_tree.SetImageList(&checks, TVSIL_STATE);
    HTREEITEM item = Insert("Skriv ut armering", 21);
    m_tree.SetCheck(item, TRUE);
    EXPECT_TRUE(m_tree.GetCheck(item));
    CRect row;
    ASSERT_TRUE(m_tree.GetItemRect(item, &row, FALSE));
    UINT flags = 0;
    // With a state image list set, the row begins with the 16-pixel state image, so 8 pixels in is
    // its middle.
    EXPECT_EQ(m_tree.HitTest(CPoint(row.left + 8, row.CenterPoint().y), &flags), item);
    EXPECT_EQ(flags, TVHT_ONITEMSTATEICON);
    CRect label;
    ASSERT_TRUE(m_tree.GetItemRect(item, &label, TRUE));
    // Asked with TRUE, the rectangle covers the label alone, so 5 pixels in is on the text.
    EXPECT_EQ(m_tree.HitTest(CPoint(label.left + 5, label.CenterPoint().y), &flags), item);
    EXPECT_EQ(flags, TVHT_ONITEMLABEL);
    // Far below the only item there is nothing to hit.
    EXPECT_EQ(m_tree.HitTest(CPoint(row.left + 5, row.bottom + 200), &flags), nullptr);
    // The list is a local that ends before the fixture's tree does, so the tree must let go of it
    // here.
    m_tree.SetImageList(nullptr, TVSIL_STATE);
}

namespace {

// The frame makes the view from its runtime class, hence the dynamic creation macros. The tree's
// notifications go to the parent window, and the reflecting map entries hand them back to the
// view's own handlers.
class CProjectTreeView : public CTreeView {
    DECLARE_DYNCREATE(CProjectTreeView)
protected:
    void OnSelChanged(NMHDR* header, LRESULT*)
    {
        Heard().push_back("view saw " + std::to_string(reinterpret_cast<NMTREEVIEW*>(header)->itemNew.lParam));
    }
    void OnDeleteItem(NMHDR* header, LRESULT*)
    {
        Heard().push_back("view deleted " + std::to_string(reinterpret_cast<NMTREEVIEW*>(header)->itemOld.lParam));
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CProjectTreeView, CTreeView)
BEGIN_MESSAGE_MAP(CProjectTreeView, CTreeView)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
    ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
END_MESSAGE_MAP()

} // namespace

TEST(TreeViews, TheViewGetsItsTreesNotificationsBack)
{
    // This test has no fixture to clear the log for it.
    Heard().clear();
    // Must come from new, as the frame deletes itself when its window is destroyed.
    auto* frame = new CFrameWnd;
    CCreateContext context;
    // Tells the frame which view to create inside itself during Create.
    context.m_pNewViewClass = RUNTIME_CLASS(CProjectTreeView);
    ASSERT_TRUE(frame->Create(nullptr, "Prosjekt", WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, nullptr, nullptr, 0, &context));
    frame->InitialUpdateFrame(nullptr, TRUE);
    auto* view = DynamicDowncast<CProjectTreeView>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetClassName(), "SysTreeView32");
    CTreeCtrl& tree = view->GetTreeCtrl();
    HTREEITEM item = tree.InsertItem(TVIF_TEXT | TVIF_PARAM, "Bjelke", 0, 0, 0, 0, 42, TVI_ROOT, TVI_LAST);
    EXPECT_TRUE(tree.SelectItem(item));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"view saw 42"}));
    // The view hears of its items going with its frame as well.
    frame->DestroyWindow(); // the frame and its view delete themselves
    EXPECT_EQ(Heard(), (std::vector<std::string>{"view saw 42", "view deleted 42"}));
}
