// "Utskrift": the parts of the report of each element kind as a tree of
// check boxes, the buttons of the report sizes, a click on a check box,
// and OK as one undoable action; the status texts of the report in the
// status bar.
#include "SectUiProgram.h"

#include "framework/model/CQvUndoList.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsect/ui/CBetUtsDial.h"
#include "programs/qvsect/ui/SectStatusBar.h"
#include "programs/qvsect/ui/SectUiIds.h"
#include "programs/qvsect/model/CBetUtsRec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// Goes through the document's run record on every call, so a check after the dialog, or after an
// undo, reads the record as it is then.
CBetUtsRec* Contents(CQvSectDoc* document)
{
    return dynamic_cast<CBetUtsRec*>(document->GetRunRecord()->GetPrintContents());
}

// Keeps the order of the dialog's items, so a comparison with a list of fields tests their order
// as well as their presence.
std::vector<int> FieldsOf(const CBetUtsDial& dialog)
{
    std::vector<int> fields;
    for (const CBetUtsDial::Item& item : dialog.GetItems())
        fields.push_back(item.field);
    return fields;
}

} // namespace

// Of the four kinds, field 8 belongs to the rectangular beam alone, and fields 10 to 12 to the
// round column alone, where they come after 14. A null picture means that none is saved for the
// kind.
TEST(SectPrintDialog, ThePartsOfEachKind)
{
    SectUiProgram program;
    const struct {
        int kind;
        std::vector<int> fields;
        const char* root;
        const char* picture;
    } cases[] = {
        {SK_SLAB, {0, 1, 2, 3, 4, 5, 6, 7, 9, 14}, "Dekketverrsnitt", "qvsect-utskrift-dekke"},
        {SK_RECT_BEAM, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14}, "Rektangulært bjelketverrsnitt", nullptr},
        {SK_ROUND_COLUMN, {0, 1, 2, 3, 4, 5, 6, 7, 9, 14, 10, 11, 12}, "Sirkulært søyletverrsnitt",
         "qvsect-utskrift-soyle"},
        {SK_DOUBLE_WALL, {0, 1, 2, 3, 4, 5, 6, 7, 9, 14}, "Dobbeltarmert vegg", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        CQvSectDoc* document = program.NewDocument(c.kind);
        // One part is turned off in the record while BU_CAPACITY keeps its value from the new
        // document, so the checks in the dialog must show both states.
        Contents(document)->PutBool(0, BU_CRACK);
        // The steps are handed over before DoModal, which doesn't return until the dialog has
        // ended. A failed ASSERT in here leaves only this lambda, not the test.
        WhenModalLoopRuns([&] {
            auto* dialog = OpenDialog<CBetUtsDial>();
            ASSERT_NE(dialog, nullptr);
            CString caption;
            dialog->GetWindowText(caption);
            EXPECT_EQ(caption, "Utskrift");
            EXPECT_EQ(FieldsOf(*dialog), c.fields);
            CTreeCtrl& tree = dialog->GetTree();
            EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), c.root);
            // The checks from the record.
            EXPECT_EQ(dialog->GetCheck(BU_CRACK), 0);
            EXPECT_EQ(dialog->GetCheck(BU_CAPACITY), 1);
            // The ampersand marks the access key and is part of the control's text, so it is part
            // of the expected text too.
            const std::pair<int, const char*> buttons[] = {{IDC_QS_PRINT_FULL, "&Full utskrift"},
                                                           {IDC_QS_PRINT_SMALL, "&Liten utskrift"},
                                                           {IDC_QS_PRINT_NONE, "Inge&n utskrift"}};
            for (const auto& [id, text] : buttons) {
                CString shown;
                dialog->GetDlgItemText(id, shown);
                EXPECT_EQ(shown, text);
            }
            if (c.picture)
                DialogPicture(dialog, c.picture);
            // Ends the modal loop; without it DoModal below would go on waiting.
            dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        CBetUtsDial dialog(document);
        dialog.DoModal();
        document->OnCloseDocument();
    }
}

TEST(SectPrintDialog, TheSmallReportOfAColumnAndOKAsOneAction)
{
    SectUiProgram program;
    CQvSectDoc* document = program.NewDocument(SK_RECT_COLUMN);
    CQvUndoList& undo = *document->GetUndoList();
    // Empties the list of what creating the document may have left, so that the count of 1 further
    // down can only come from the dialog.
    undo.Clear();
    WhenModalLoopRuns([&] {
        auto* dialog = OpenDialog<CBetUtsDial>();
        ASSERT_NE(dialog, nullptr);
        // None comes before Full, so each box has to be seen at 0 and then at 1. Whatever the
        // boxes showed at first, a button that did nothing would fail one of the two loops.
        dialog->SendMessage(WM_COMMAND, IDC_QS_PRINT_NONE, 0);
        for (const CBetUtsDial::Item& item : dialog->GetItems())
            EXPECT_EQ(dialog->GetCheck(item.field), 0) << item.field;
        dialog->SendMessage(WM_COMMAND, IDC_QS_PRINT_FULL, 0);
        for (const CBetUtsDial::Item& item : dialog->GetItems())
            EXPECT_EQ(dialog->GetCheck(item.field), 1) << item.field;
        // Pressed last, so this is the choice that OK stores. It follows Full, so the parts that
        // are not small have to be turned off by it.
        dialog->SendMessage(WM_COMMAND, IDC_QS_PRINT_SMALL, 0);
        // The checks are stored on OK only.
        EXPECT_EQ(Contents(document)->GetInt(BU_STIFFNESS), 1);
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    CBetUtsDial dialog(document);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The parts of a column: the small ones stay, the others go; torsion,
    // which a column does not print, stays as it was.
    for (const int field : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14}) {
        // Seven of the thirteen fields belong to the small report: field 3 is expected as 1, for
        // instance, and field 4 as 0.
        const bool small = field == 0 || field == 3 || field == 5 || field == 7 || field == 9 || field == 11 ||
                           field == 14;
        EXPECT_EQ(Contents(document)->GetInt(field), small ? 1 : 0) << field;
    }
    EXPECT_EQ(Contents(document)->GetInt(BU_TORSION), 1);
    // Several fields changed, yet there must be a single entry. The one Undo below then has to
    // bring the stiffnesses back to 1.
    ASSERT_EQ(undo.GetUndoCount(), 1);
    EXPECT_EQ(LoadStringText(static_cast<UINT>(undo.GetUndoNameId())), "Egenskaper...");
    undo.Undo();
    EXPECT_EQ(Contents(document)->GetInt(BU_STIFFNESS), 1);
    document->OnCloseDocument();
}

TEST(SectPrintDialog, AClickOnACheckBoxTurnsIt)
{
    SectUiProgram program;
    CQvSectDoc* document = program.NewDocument(SK_SLAB);
    WhenModalLoopRuns([&] {
        auto* dialog = OpenDialog<CBetUtsDial>();
        ASSERT_NE(dialog, nullptr);
        CTreeCtrl& tree = dialog->GetTree();
        const CBetUtsDial::Item& first = dialog->GetItems().front();
        ASSERT_EQ(first.field, BU_MATERIAL_INPUT);
        // The item has to be in view first, because the tree gives no rectangle for an item under
        // a collapsed parent.
        tree.EnsureVisible(first.item);
        CRect label;
        // TRUE asks for the rectangle of the text alone, so label.left is where the text begins
        // and the picture and the check box lie to the left of it.
        ASSERT_TRUE(tree.GetItemRect(first.item, &label, TRUE));
        // The check box lies left of the item's picture.
        const CPoint box(label.left - 16 - 8, label.CenterPoint().y);
        TVHITTESTINFO hit{};
        hit.pt = box;
        // The hit test proves that the point is on the check box of the right item. If a later
        // check fails, the cause is then the click and not the position.
        tree.HitTest(&hit);
        EXPECT_EQ(hit.hItem, first.item);
        EXPECT_NE(hit.flags & TVHT_ONITEMSTATEICON, 0u);
        ClickTestMouse(tree.m_hWnd, box);
        ProcessTestEvents();
        EXPECT_EQ(dialog->GetCheck(BU_MATERIAL_INPUT), 0);
        // A click on the text leaves it.
        ClickTestMouse(tree.m_hWnd, label.CenterPoint());
        ProcessTestEvents();
        EXPECT_EQ(dialog->GetCheck(BU_MATERIAL_INPUT), 0);
        // OK and not Cancel, since the last check of the test reads the value from the record
        // after the dialog has closed.
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    CBetUtsDial dialog(document);
    dialog.DoModal();
    EXPECT_EQ(Contents(document)->GetInt(BU_MATERIAL_INPUT), 0);
    document->OnCloseDocument();
}

TEST(SectPrintDialog, TheStatusOfTheReport)
{
    SectUiProgram program;
    // Comes before the report is written, as the status text is set during the writing.
    RegisterSectStatusBar();
    CQvSectDoc* document = program.NewDocument(SK_RECT_COLUMN);
    CBetUtsRec* contents = Contents(document);
    // Every field is written, so no part stays on from the new document. With the stiffnesses
    // alone turned on, the text left in the status bar is the one of that part.
    for (int field = 0; field < CBetUtsRec::kFieldCount; ++field)
        contents->PutBool(field == BU_STIFFNESS ? 1 : 0, field);
    // The file itself isn't looked at; the test is about the status text that writing it leaves
    // behind. The pointer owns the file and frees it at the end of the test.
    std::unique_ptr<CVrkPrintFile> file = contents->WritePrintFile();
    EXPECT_EQ(program.StatusText(), "Skriver søylestivheter...");
    SetSectStatus(nullptr);
    document->OnCloseDocument();
}
