// "Utskrift", the print contents of the statics: the tree of the parts of
// the report, the four report sizes, OK as one undo step, the choices of
// spans added after the dialog was used, and a picture of the dialog.
#include "StatikkProgram.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvCommandIds.h"
#include "platform/base/StandardIds.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/CWnd.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CKombValgRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CStaBjeUtsDial.h"
#include "statics/ui/StaticsUiResources.h"

#include <functional>
#include <set>
#include <utility>

namespace {

// Each test gets a started program with one new document. The helpers read the stored records of
// the run, not the items of the dialog, so a comparison tells what closing the dialog has really
// left behind.
class PrintContents : public StatikkProgram {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the tests can use the document
        // and its run without checking for null themselves.
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(), nullptr);
    }
    CStaBjeUtsRec* Contents() const { return Run()->GetPrintOptions(); }
    // The dialog opened by its command; the work runs on it, then the button
    // closes it.
    void WithDialog(const std::function<void(CStaBjeUtsDial&)>& work, int button = IDOK)
    {
        // Becomes true only inside the callback. Without it a command that opened no dialog would
        // skip all the checks of the work and the test would still pass.
        bool ran = false;
        // The callback has to be in place before the command is sent, because a modal dialog holds
        // up the command until it is closed.
        WhenModalLoopRuns([&] {
            CStaBjeUtsDial* dialog = nullptr;
            // The focus is in the dialog or in one of its controls, so the walk goes up through
            // the parents until one of them is the dialog. It ends with null if none is.
            for (CWnd* window = CWnd::GetFocus(); window && !dialog; window = window->GetParent())
                dialog = dynamic_cast<CStaBjeUtsDial*>(window);
            // An assertion in a lambda leaves only the lambda. The flag is then still false, and
            // the check after the command fails as well.
            ASSERT_NE(dialog, nullptr);
            ran = true;
            work(*dialog);
            // Sent, not posted: the button's handler has finished when the call returns. A zero in
            // the high word is the notification of a plain click.
            dialog->SendMessage(WM_COMMAND, static_cast<WPARAM>(button), 0);
        });
        Command(ID_QV_PRINT_CONTENTS);
        EXPECT_TRUE(ran);
    }
    void Press(CStaBjeUtsDial& dialog, int button) { dialog.SendMessage(WM_COMMAND, static_cast<WPARAM>(button), 0); }
    // The values of the fields of the print contents the dialog shows.
    std::vector<int> Fields() const
    {
        std::vector<int> values;
        // The fields 11 to 13 are left out, so position and field number agree only up to 10.
        // Position 11 holds field 14 and position 14 holds field 17. The expected tables below are
        // written in this order.
        for (const int field : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17})
            values.push_back(Contents()->GetInt(field));
        return values;
    }
    std::vector<int> SpanChoices(CQvRecordList* list) const
    {
        std::vector<int> values;
        // One value for each span, in the order of the list. A null list gives an empty vector,
        // which then fails the comparison instead of stopping the program.
        for (int i = 0; list && i < list->GetCount(); ++i)
            values.push_back(list->GetAt(i)->GetInt(0));
        return values;
    }
    std::vector<int> CombinationFields(int index) const
    {
        std::vector<int> values;
        // Relies on the choices having consecutive field numbers. There are five of them, and the
        // last two concern displacements.
        for (int field = KV_SUMMARY; field <= KV_DISPLACEMENT_CURVES; ++field)
            values.push_back(Contents()->GetCombinationChoice(index)->GetInt(field));
        return values;
    }
};

} // namespace

TEST_F(PrintContents, TheFourReportSizesCheckTheirSets)
{
    // One combination for each kind, in the order given: index 0 is the ultimate one and index 1
    // the serviceability one. The beam has two spans.
    BuildBeam({KB_KIND_ULS, KB_KIND_SLS});
    // Fields 0 1 2 3 4 5 6 7 8 9 10 14 15 16 17.
    const struct {
        int button;
        std::vector<int> fields;
        int spans;       // the spans of the extremes
        int combination; // every choice of a combination
    } sizes[] = {
        {IDC_BJ_PRINT_HUGE, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 1},
        {IDC_BJ_PRINT_FULL, {1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 0},
        {IDC_BJ_PRINT_SMALL, {1, 0, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1, 1}, 0, 0},
        {IDC_BJ_PRINT_NONE, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
    };
    // All sizes run on the same document, so each must also clear what the one before it set.
    // Full, for example, has to take field 6 back from the 1 that huge gave it, and small has to
    // turn the spans of the extremes off again.
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.button);
        WithDialog([&](CStaBjeUtsDial& dialog) { Press(dialog, size.button); });
        EXPECT_EQ(Fields(), size.fields);
        // The parentheses make a vector of two equal values, one for each span: {1, 1} for huge
        // and full, {0, 0} for small and none. With braces it would be the number 2 followed by
        // the choice.
        EXPECT_EQ(SpanChoices(Contents()->GetSpanChoices()), std::vector<int>(2, size.spans));
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(SpanChoices(Contents()->GetCombinationChoice(i)->GetSpanChoices()),
                      std::vector<int>(2, size.combination));
        }
        // The ultimate combination has no displacements to choose.
        EXPECT_EQ(CombinationFields(0), (std::vector<int>{size.combination, size.combination, size.combination, 0, 0}));
        EXPECT_EQ(CombinationFields(1), std::vector<int>(5, size.combination));
    }
}

TEST_F(PrintContents, OkIsOneUndoStepAndCancelChangesNothing)
{
    BuildBeam({KB_KIND_ULS, KB_KIND_SLS});
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    // Building the beam is not to be counted, so the history is emptied and the counts below are
    // those of the dialog alone.
    undo.Clear();
    const std::vector<int> before = Fields();
    WithDialog([&](CStaBjeUtsDial& dialog) { Press(dialog, IDC_BJ_PRINT_NONE); }, IDCANCEL);
    EXPECT_EQ(Fields(), before);
    EXPECT_EQ(undo.GetUndoCount(), 0);

    // Set by hand instead of by a calculation. There must be a state other than 0 for the test to
    // see that OK does not reset it.
    ActiveDocument()->SetCalcState(0x6);
    WithDialog([&](CStaBjeUtsDial& dialog) { Press(dialog, IDC_BJ_PRINT_HUGE); });
    EXPECT_EQ(undo.GetUndoCount(), 1);
    EXPECT_EQ(ActiveDocument()->GetCalcState(), 0x6) << "the results stay valid";
    // Shows that OK did store something, so that the comparison after the undo is not one of
    // values that never changed.
    EXPECT_EQ(Contents()->GetInt(PU_COMBINATION_FIGURES), 1);
    undo.Undo();
    EXPECT_EQ(Fields(), before);
    // The choices of the combinations lie in records of their own, yet the same single undo takes
    // them back. The serviceability combination is used because all five of its fields were set to
    // 1 by huge.
    EXPECT_EQ(CombinationFields(1), std::vector<int>(5, 0));
}

TEST_F(PrintContents, TheTreeShowsTheExtremesOfTheLimitStatesPresentAndNoCombinationNotCalculated)
{
    // One kind that is to appear and one that is to stay out. With no serviceability combination,
    // the heading of its extremes has to be missing too.
    BuildBeam({KB_KIND_ULS, KB_KIND_NOT_CALCULATED});
    WithDialog([&](CStaBjeUtsDial& dialog) {
        const HTREEITEM root = dialog.FindItem(TVI_ROOT, "Kontinuerlig bjelke");
        ASSERT_NE(root, nullptr);
        // Each search starts from the item found before it, so every level is asserted before the
        // next one is looked up.
        const HTREEITEM results = dialog.FindItem(root, "Statikkresultater");
        ASSERT_NE(results, nullptr);
        const HTREEITEM uls = dialog.FindItem(results, "Ekstremverdier Alle bruddgrense-kombinasjoner");
        ASSERT_NE(uls, nullptr);
        // Null is also the answer for a text that no item ever has, so this label must be kept
        // equal to the one the dialog uses.
        EXPECT_EQ(dialog.FindItem(results, "Ekstremverdier alle bruksgrense-kombinasjoner"), nullptr);
        const HTREEITEM summary = dialog.FindItem(uls, "Sammendrag snittkrefter");
        ASSERT_NE(summary, nullptr);
        // Spans are numbered from 1 in the labels, so this is the last of the two.
        EXPECT_NE(dialog.FindItem(summary, "Snittkrefter felt 2"), nullptr);
        const HTREEITEM single = dialog.FindItem(results, "Resultater fra enkelte kombinasjoner");
        ASSERT_NE(single, nullptr);
        int combinations = 0;
        // Steps through the siblings only. The items below a combination are not counted.
        for (HTREEITEM item = dialog.GetTree().GetChildItem(single); item;
             item = dialog.GetTree().GetNextSiblingItem(item))
            ++combinations;
        EXPECT_EQ(combinations, 1);
    }, IDCANCEL);
}

TEST_F(PrintContents, EveryItemIsBoundToACellOfTheLayoutsOfThePrintContents)
{
    BuildBeam({KB_KIND_ULS, KB_KIND_SLS});
    WithDialog([&](CStaBjeUtsDial& dialog) {
        // A cell is known by its record and its field together. The set keeps one of each, so two
        // cells bound to the same value would make the size smaller than expected.
        std::set<std::pair<const CQvRecord*, int>> cells;
        const auto collect = [&](CQvSpreadInfo& layout, int columns, int rows) {
            ASSERT_NE(layout.GetSource(), nullptr);
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column) {
                    // Filled in by the layout along with the record it returns. Cells without a
                    // record are passed over.
                    int field = -1;
                    if (const CQvRecord* record = layout.GetCellRecord(column, row, field))
                        cells.insert({record, field});
                }
        };
        // Two columns are added for the two spans. The contents have a single row, the
        // combinations one row each.
        collect(dialog.GetContentsLayout(), PU_FIRST_SPAN_COLUMN + 2, 1);
        collect(dialog.GetCombinationLayout(), KV_FIRST_SPAN_COLUMN + 2, 2);
        // 18 fields, 2 span choices; per combination its name and kind,
        // 5 fields and 2 span choices.
        EXPECT_EQ(cells.size(), 18u + 2u + 2u * (2u + 5u + 2u));
        // The input 7, each limit state's extremes 5, the ultimate
        // combination 5 and the serviceability one 7.
        ASSERT_EQ(dialog.GetItems().size(), 7u + 5u + 5u + 5u + 7u);
        for (const CStaBjeUtsDial::Item& item : dialog.GetItems())
            EXPECT_EQ(cells.count({item.record, item.field}), 1u) << dialog.GetTree().GetItemText(item.item);
    }, IDCANCEL);
}

TEST_F(PrintContents, ASpanAppendedIsChosenForTheExtremesAndOneInsertedEverywhere)
{
    BuildBeam({KB_KIND_ULS});
    // All choices are cleared first, so that a 1 found later can only come from a span added after
    // the dialog was closed.
    WithDialog([&](CStaBjeUtsDial& dialog) { Press(dialog, IDC_BJ_PRINT_NONE); });
    AddSpan(3000.0f);
    // The new span is the third and last. It comes in as chosen here, but as not chosen in the
    // combination below.
    EXPECT_EQ(SpanChoices(Contents()->GetSpanChoices()), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(SpanChoices(Contents()->GetCombinationChoice(0)->GetSpanChoices()), (std::vector<int>{0, 0, 0}));
    CStavKBList* spans = Run()->GetSpans();
    // Inserted before index 1, the span becomes the second. The choices of the later spans must
    // move along with them: {0, 0, 1} becomes {0, 1, 0, 1}, where the last 1 still belongs to the
    // span appended before.
    static_cast<CStavQvElem*>(spans->GetRecordAt(spans->InsertBeforeIndex(1, nullptr)))
        ->SetFloat(2000.0f, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO, nullptr, SB_LENGTH);
    EXPECT_EQ(SpanChoices(Contents()->GetSpanChoices()), (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(SpanChoices(Contents()->GetCombinationChoice(0)->GetSpanChoices()), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(PrintContents, EveryLabelOfTheTreeFitsItsWidth)
{
    BuildBeam({KB_KIND_ULS, KB_KIND_SLS});
    WithDialog([&](CStaBjeUtsDial& dialog) {
        CTreeCtrl& tree = dialog.GetTree();
        // Held in a std::function because the lambda calls itself by name, which a lambda stored
        // in an auto variable cannot do.
        std::function<void(HTREEITEM)> expand = [&](HTREEITEM parent) {
            for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item)) {
                // Every level is opened, since the measuring loop below steps only through items
                // whose parents are expanded.
                tree.Expand(item, TVE_EXPAND);
                expand(item);
            }
        };
        expand(TVI_ROOT);
        // Painting and waiting messages are finished before anything is measured, so that the
        // rectangles belong to the fully expanded tree.
        dialog.UpdateWindow();
        ProcessTestEvents();
        CRect client;
        tree.GetClientRect(&client);
        int labels = 0;
        for (HTREEITEM item = tree.GetChildItem(TVI_ROOT); item; item = tree.GetNextItem(item, TVGN_NEXTVISIBLE)) {
            CRect label;
            // TRUE asks for the rectangle of the text alone, not of the whole row, which would
            // reach across the tree whatever the label.
            if (!tree.GetItemRect(item, &label, TRUE))
                continue; // scrolled out of sight
            ++labels;
            EXPECT_LE(label.right, client.right) << tree.GetItemText(item).c_str();
        }
        // Guards against a loop that measured next to nothing and so passed without having checked
        // the labels.
        EXPECT_GT(labels, 5);
    }, IDCANCEL);
}

TEST_F(PrintContents, PictureOfTheDialog)
{
    BuildBeam({KB_KIND_ULS, KB_KIND_SLS});
    WithDialog([&](CStaBjeUtsDial& dialog) {
        // The dialog must have painted itself before its picture is taken.
        dialog.UpdateWindow();
        ProcessTestEvents();
        EXPECT_TRUE(SaveWindowPicture(dialog.m_hWnd, TestOutputFolder() + "/statics-utskrift.png"));
    }, IDCANCEL);
}
