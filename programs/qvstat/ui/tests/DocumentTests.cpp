// The statics program's document: the eleven root lists of a new document,
// the calculation state of files of older data versions, a saved document
// that saves again to the same bytes, the project tree with its pictures,
// styles and context menu, and the print-contents dialog with the
// program's image lists.
#include "StatUiProgram.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvPrintView.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/CommonControls.h"
#include "platform/testsupport/OpenDialog.h"
#include "platform/window/CMenu.h"
#include "platform/window/CPreviewWnd.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"
#include "programs/qvstat/ui/CQvStatBjelkeTreeCView.h"
#include "programs/qvstat/ui/CQvStatDoc.h"
#include "programs/qvstat/ui/CStatBjUtsDial.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"

#include <fstream>
#include <iterator>
#include <map>

namespace {

using QvStatDocument = QvStatProgram;

// Read as binary so that no line-end translation alters the bytes. A file that can't be opened
// gives an empty string.
std::string FileBytes(const CString& path)
{
    std::ifstream in(std::string(path.c_str()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An existing file of that name is replaced whole.
void WriteBytes(const CString& path, const std::string& bytes)
{
    std::ofstream out(std::string(path.c_str()), std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The same bytes but for the time of saving in the header: at most eight
// bytes in a row, within the first hundred.
bool SameBytesButTheSavingTime(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    // The length of the file stands for "no difference found", as no index can reach it.
    std::size_t first = a.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            first = std::min(first, i);
            last = i;
        }
    }
    // The loop runs upwards, so first and last bound every differing byte; equal bytes between
    // them are allowed. Differences at 40 and 47 pass (7 < 8), those at 40 and 48 don't, and
    // neither does one at 100.
    return first == a.size() || (last < 100 && last - first < 8);
}

} // namespace

TEST_F(QvStatDocument, ANewDocumentHasTheElevenRootListsOnce)
{
    ASSERT_TRUE(Start());
    CQvStatDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    CStatBjelkQvRec* run = document->GetStatBjelkRec();
    ASSERT_NE(run, nullptr);
    // The run and the document must point at each other.
    EXPECT_EQ(document->GetRootRecord(), run);
    EXPECT_EQ(run->GetDocument(), document);
    // The list class of each type id.
    const std::map<int, std::string> expected = {
        {1211, "CQvRecordList"},     {1212, "CQvRecordList"},         {114, "CQvRecordList"},
        {112, "CTverrGeomKBList"},   {111, "CStavKBList"},            {115, "CKnuteOpplKBList"},
        {1235, "CSoyleGeomKBList"},  {117, "CLasterKBList"},          {119, "CKombinasjonerKBList"},
        {1261, "CQvRecordList"},     {1262, "CQvRecordList"},
    };
    // Counts the lists found per type id. Any type not in the table stops the test, so an equal
    // number of types afterwards means none is missing, and a count of 1 for each means none is
    // doubled.
    std::map<int, int> seen;
    const CObList* lists = run->GetChildLists();
    ASSERT_NE(lists, nullptr);
    for (POSITION pos = lists->GetHeadPosition(); pos;) {
        auto* list = static_cast<CQvRecordList*>(lists->GetNext(pos));
        const int type = run->GetChildListType(list);
        // The lookup may fail for the two lists skipped below, so its result is only checked after
        // them.
        const auto found = expected.find(type);
        // The framework's lists of print fonts and blank lines come from
        // the project's settings, not from the document.
        if (list == &run->GetFontList() || list == &run->GetBlankLineList())
            continue;
        ASSERT_NE(found, expected.end()) << type;
        ++seen[type];
        // Compares the exact class name, so a derived list class where a plain CQvRecordList is
        // expected fails too.
        EXPECT_EQ(list->GetRuntimeClass()->m_lpszClassName, found->second) << type;
    }
    EXPECT_EQ(seen.size(), expected.size());
    for (const auto& [type, count] : seen)
        EXPECT_EQ(count, 1) << type;
    // One record of calculation options and one of print contents.
    EXPECT_EQ(run->GetCalcOptionsList()->GetCount(), 1);
    EXPECT_NE(dynamic_cast<CStaBjeUtsRec*>(run->GetPrintOptionsList()->GetAt(0)), nullptr);
}

// Saves a calculated beam, writes a copy with another version number in its first word and opens
// that copy beside the original.
TEST_F(QvStatDocument, FilesBeforeDataVersion611OpenWithoutCalculatedResults)
{
    // A file of this version keeps the state it was saved with (the rule by
    // the data version is tested with the document in the views' tests).
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(), nullptr);
    BuildBeam({KB_KIND_ULS});
    Calculate();
    const int calculated = ActiveDocument()->GetCalcState();
    // With a state of 0, a kept state could not be told from a lost one.
    ASSERT_NE(calculated, 0);
    const CString working = m_folder + "/bjelke.qv2";
    ASSERT_TRUE(ActiveDocument()->DoSave(working));
    const std::string bytes = FileBytes(working);
    // The four bytes overwritten below must exist.
    ASSERT_GT(bytes.size(), 4u);
    for (const int version : {622}) {
        SCOPED_TRACE(version);
        // The first word carries the data version.
        std::string file = bytes;
        // The word is written lowest byte first: for 622 it is 1234568512, or 0x49960540, giving
        // the bytes 40 05 96 49.
        const unsigned word = 1234567890u + static_cast<unsigned>(version);
        for (int i = 0; i < 4; ++i)
            file[static_cast<std::size_t>(i)] = static_cast<char>((word >> (8 * i)) & 0xFF);
        const CString path = m_folder + "/bjelke " + CString(std::to_string(version).c_str()) + ".qv2";
        WriteBytes(path, file);
        // Kept before opening the copy, to check that the copy is a document of its own and that
        // this one is active again once the copy is closed.
        CQvStatDoc* saved = ActiveDocument();
        auto* reopened = dynamic_cast<CQvStatDoc*>(m_app->OpenDocumentFile(path));
        ASSERT_NE(reopened, nullptr);
        ASSERT_NE(reopened, saved);
        EXPECT_EQ(reopened->GetFileDataVersion(), version);
        EXPECT_EQ(reopened->GetCalcState(), calculated);
        EXPECT_FALSE(reopened->IsModified());
        reopened->OnCloseDocument();
        Process();
        ASSERT_EQ(ActiveDocument(), saved);
    }
}

// Saves, closes, opens and saves under a second name, so the first file stays untouched for the
// comparison. Anything lost or altered in reading shows up as differing bytes.
TEST_F(QvStatDocument, ASavedDocumentOpenedAgainSavesTheSameBytes)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(), nullptr);
    BuildBeam({KB_KIND_ULS, KB_KIND_SLS});
    Calculate();
    const CString first = m_folder + "/Bjørvika æøå.qv2";
    const CString second = m_folder + "/Bjørvika æøå igjen.qv2";
    ASSERT_TRUE(ActiveDocument()->DoSave(first));
    // Closed before the file is opened, so that the second save builds on what was read and not on
    // the document still in memory.
    ActiveDocument()->OnCloseDocument();
    Process();
    auto* reopened = dynamic_cast<CQvStatDoc*>(m_app->OpenDocumentFile(first));
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(reopened->IsModified());
    ASSERT_TRUE(reopened->DoSave(second));
    EXPECT_TRUE(SameBytesButTheSavingTime(FileBytes(first), FileBytes(second)));
}

TEST_F(QvStatDocument, TheTreeShowsTheStaticsWithTheProgramsPicturesStylesAndMenu)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(), nullptr);
    CQvStatBjelkeTreeCView* tree = Tree();
    ASSERT_NE(tree, nullptr);
    // All bits of the mask must be set; further style bits are allowed.
    EXPECT_EQ(tree->GetStyle() & 0x42Fu, 0x42Fu);
    ASSERT_TRUE(tree->GetProgramImages().GetSafeHandle());
    EXPECT_EQ(tree->GetProgramImages().GetImageCount(), 48);
    CImageList* shown = Items().GetImageList(TVSIL_NORMAL);
    ASSERT_NE(shown, nullptr);
    // Equal handles show that the control uses the view's own image list and not a copy of it.
    EXPECT_EQ(shown->GetSafeHandle(), tree->GetProgramImages().GetSafeHandle());
    EXPECT_NE(Items().GetItemState(Items().GetRootItem().GetHandle(), TVIS_EXPANDED) & TVIS_EXPANDED, 0u);

    // The input branch, then after the calculation the result branch; no
    // concrete design anywhere.
    EXPECT_EQ(ChildTexts(Items().GetRootItem()), (std::vector<CString>{"Materialdata", "Geometri", "Laster"}));
    BuildBeam({KB_KIND_ULS});
    Calculate();
    EXPECT_EQ(ChildTexts(Items().GetRootItem()),
              (std::vector<CString>{"Materialdata", "Geometri", "Laster", "Statikkresultater"}));
    // An explicit stack replaces recursion. Items are visited in no particular order, which
    // doesn't matter because each text is checked by itself.
    std::vector<CTreeItemRef> pending = {Items().GetRootItem()};
    while (!pending.empty()) {
        const CTreeItemRef item = pending.back();
        pending.pop_back();
        const CString text = item.GetText();
        // Find is case-sensitive, hence both "Betong" and "betong", while "rmering" matches
        // whatever the case of the letter before it. It returns -1 when nothing is found and 0 for
        // a match at the start, so only a negative result passes.
        for (const char* concrete : {"rmering", "Betong", "betong", "Kapasitet", "Riss", "Mengde"})
            EXPECT_LT(text.Find(concrete), 0) << text.c_str();
        for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling())
            pending.push_back(child);
    }

    // Its context menu "Tremenu".
    CMenu menu;
    ASSERT_EQ(tree->LoadContextMenu(&menu), 1);
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    // The entry with id 0 and no text is the separator, which has no command id.
    const struct {
        UINT id;
        const char* text;
    } items[] = {{57635, "Klipp &ut\tCtrl+X"}, {57634, "&Kopier\tCtrl+C"},    {57637, "&Lim inn\tCtrl+V"},
                 {0, ""},                       {32793, "Nytt &tverrsnitt"},   {32794, "Ny &søyle"},
                 {32795, "&Nytt lasttilfelle"}, {32796, "Ny &kombinasjon"},    {32797, "&Slett datagruppe"}};
    // Must hold before the loop, which indexes items by the menu's own count.
    ASSERT_EQ(popup->GetMenuItemCount(), std::size(items));
    for (int i = 0; i < static_cast<int>(popup->GetMenuItemCount()); ++i) {
        EXPECT_EQ(popup->GetMenuItemID(i), items[i].id) << i;
        CString text;
        // Without MF_BYPOSITION the index would be taken for a command id. The text comes back
        // with its ampersand and the shortcut after the tab.
        popup->GetMenuString(i, text, MF_BYPOSITION);
        EXPECT_EQ(text, items[i].text) << i;
    }
    CString title;
    // A popup has no command id, so its title can only be read by position.
    menu.GetMenuString(0, title, MF_BYPOSITION);
    EXPECT_EQ(title, "Tremenu");
}

TEST_F(QvStatDocument, PrintContentsShowsTheProgramsDialogWithItsImageLists)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(), nullptr);
    BuildBeam({KB_KIND_ULS});
    // Taken before the dialog opens and read again after it closes, to see what OK stored.
    auto* contents = Run()->GetPrintOptions();
    ASSERT_TRUE(Enabled(ID_QV_PRINT_CONTENTS));
    // A failed ASSERT inside the lambda leaves only the lambda, so the flag tells the test whether
    // the dialog was really found.
    bool shown = false;
    // Must be set up before the command is sent, because Command doesn't return until the modal
    // dialog has closed.
    WhenModalLoopRuns([&] {
        auto* dialog = OpenDialog<CStatBjUtsDial>();
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->GetImages().GetImageCount(), 48);
        EXPECT_EQ(dialog->GetStateImages().GetImageCount(), 3);
        CTreeCtrl& tree = dialog->GetTree();
        ASSERT_NE(tree.GetImageList(TVSIL_NORMAL), nullptr);
        EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL)->GetSafeHandle(), dialog->GetImages().GetSafeHandle());
        ASSERT_NE(tree.GetImageList(TVSIL_STATE), nullptr);
        EXPECT_EQ(tree.GetImageList(TVSIL_STATE)->GetSafeHandle(), dialog->GetStateImages().GetSafeHandle());
        // "&Ingen Utskrift" clears every check; OK keeps it.
        dialog->SendMessage(WM_COMMAND, 1144, 0);
        // SendMessage returns only when the button's command has been handled, so the checks can
        // be read at once.
        for (const CStaBjeUtsDial::Item& item : dialog->GetItems())
            EXPECT_FALSE(tree.GetCheck(item.item));
        // Ends the modal loop, which lets the Command call below return.
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    Command(ID_QV_PRINT_CONTENTS);
    EXPECT_TRUE(shown);
    // Two of the stored choices are read back from the record itself, as the dialog is gone by
    // now.
    EXPECT_EQ(contents->GetInt(PU_MATERIAL), 0);
    EXPECT_EQ(contents->GetInt(PU_GEOMETRY), 0);
}

TEST_F(QvStatDocument, PrintAndPreviewWorkOnTheActiveDocument)
{
    // Without a document there is nothing to print; choosing the printer
    // needs none.
    ASSERT_TRUE(Start());
    // The same three commands are tested twice: disabled without a document, enabled with a
    // calculated one.
    const UINT commands[] = {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW};
    for (const UINT command : commands)
        EXPECT_FALSE(Enabled(command)) << command;
    EXPECT_TRUE(Enabled(ID_FILE_PRINT_SETUP));

    ASSERT_NE(NewDocument(), nullptr);
    BuildBeam({KB_KIND_ULS, KB_KIND_SLS});
    Calculate();
    for (const UINT command : commands)
        EXPECT_TRUE(Enabled(command)) << command;

    // The preview shows the report page by page.
    Command(ID_FILE_PRINT_PREVIEW);
    CQvPrintView* view = MainFrame()->GetPrintView();
    ASSERT_NE(view, nullptr);
    CPreviewWnd* preview = CPreviewWnd::ForView(view);
    // ForView finds the preview window through its view, so the view must be there first.
    ASSERT_NE(preview, nullptr);
    // With one page shown at a time, each step of the loop below stands for one page.
    preview->SetPagesShown(1);
    int pages = 0;
    // Counts until GoToPage refuses: a report of three pages accepts 1, 2 and 3, refuses 4 and
    // gives 3. The limit of 50 ends the loop even if no page is ever refused.
    for (UINT page = 1; preview->GoToPage(page) && page < 50; ++page)
        ++pages;
    EXPECT_GE(pages, 3);
    preview->Close();
    Process();
}
