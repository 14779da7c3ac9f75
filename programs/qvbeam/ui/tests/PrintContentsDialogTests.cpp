// "Utskrift" of the beam design program through "&Innhold utskrift...":
// the items of the design after those of the statics for a concrete model
// and none for a statics model, the items bound to their fields, OK as one
// undo step that keeps the results, and a picture of the dialog.
#include "BeamProgram.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvCommandIds.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/window/CWnd.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CBetBjeUtsRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CDimFeltValgRec.h"
#include "programs/qvbeam/ui/CBetBjeUtsDial.h"
#include "programs/qvbeam/ui/CQvBeamDoc.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Opens the print contents dialog by its command, reads or turns the items of its tree, and closes
// it with a button, for beam, slab and statics models. A document must exist, and its spans and
// drawn sections must be in place, before the dialog is opened, because the tree has items for
// each of them. The work on the dialog runs inside its modal loop, and the command returns only
// when the dialog is closed. Items are found by their texts from the root item down, and the
// records behind them are read before, during and after the dialog to see when a choice is stored.
class BeamPrintContents : public BeamProgram {
protected:
    // Null when the run's print options are of another class. It is fetched anew at each call, so
    // it follows the document that is active.
    CBetBjeUtsRec* Contents() const { return dynamic_cast<CBetBjeUtsRec*>(Run()->GetPrintOptions()); }

    // The dialog opened by its command; the work runs on it, then the
    // button closes it.
    void WithDialog(const std::function<void(CBetBjeUtsDial&)>& work, int button = IDOK)
    {
        // A hook that is never called would leave all the checks in the work undone and the test
        // green; this flag turns that into a failure.
        bool ran = false;
        // Must be set up before the command is sent, since the command does not return while the
        // dialog is open.
        WhenModalLoopRuns([&] {
            auto* dialog = OpenDialog<CBetBjeUtsDial>();
            ASSERT_NE(dialog, nullptr);
            ran = true;
            work(*dialog);
            // Sent from here and not from the work, so the dialog is closed even when an ASSERT
            // ends the work early: such an ASSERT returns from the work's lambda only.
            dialog->SendMessage(WM_COMMAND, static_cast<WPARAM>(button), 0);
        });
        Command(ID_QV_PRINT_CONTENTS);
        EXPECT_TRUE(ran);
    }

    // Two reinforcement sections, "A" drawn and "B" not.
    void AddSections()
    {
        // No record is handed to AddTail; the one to fill in is fetched from the list at the
        // position it returns.
        CQvRecordList* sections = Run()->GetDrawnSections();
        for (const char* name : {"A", "B"}) {
            CQvRecord* section = sections->GetRecordAt(sections->AddTail(nullptr));
            section->PutString(name, AS_NAME);
            // True for "A" and false for "B", which gives the dialog one checked and one unchecked
            // section item.
            section->PutBool(name[0] == 'A', AS_DRAWN);
        }
    }
    // The items of the design in the dialog of a new model of the kind.
    void ExpectDesignItems(int kind);
};

// Gives the texts of the direct children only, in the order of the tree, and an empty list for an
// item without children. TVI_ROOT is not an item that has a first child to ask for, so for it the
// walk starts at the tree's root item.
std::vector<std::string> Children(CBetBjeUtsDial& dialog, HTREEITEM parent)
{
    CTreeCtrl& tree = dialog.GetTree();
    std::vector<std::string> texts;
    for (HTREEITEM item = parent == TVI_ROOT ? tree.GetRootItem() : tree.GetChildItem(parent); item;
         item = tree.GetNextSiblingItem(item))
        texts.emplace_back(tree.GetItemText(item).c_str());
    return texts;
}

// The item at the path of texts from the root item; null when absent.
HTREEITEM Path(CBetBjeUtsDial& dialog, std::initializer_list<const char*> path)
{
    // An empty path gives the root item itself. Once a text is not found the null is carried
    // through the remaining steps, so a path that breaks off early ends as null too.
    HTREEITEM item = dialog.FindItem(TVI_ROOT, "Kontinuerlig bjelke");
    for (const char* text : path)
        item = item ? dialog.FindItem(item, text) : nullptr;
    return item;
}

using Texts = std::vector<std::string>;

} // namespace

// Holds the whole body of the beam and the slab test, from the start of the program on. A failed
// ASSERT returns from here only, so a caller should have nothing after the call that relies on it.
void BeamPrintContents::ExpectDesignItems(int kind)
{
    {
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(kind), nullptr);
        BuildTwoSpanBeam();
        AddSections();
        WithDialog([&](CBetBjeUtsDial& dialog) {
            const HTREEITEM root = dialog.FindItem(TVI_ROOT, "Kontinuerlig bjelke");
            ASSERT_NE(root, nullptr);
            const Texts top = Children(dialog, root);
            // The comparison below steps back four places from the end, which is valid only with
            // at least four items.
            ASSERT_GE(top.size(), 4u);
            // Only the last four are compared, so the statics items before them may vary in
            // number.
            EXPECT_EQ(Texts(top.end() - 4, top.end()),
                      (Texts{"Utskrift Kombinasjoner", "Armering tekst.", "Statikkresultater", "Kapasitetskontroll"}));
            EXPECT_EQ(Children(dialog, Path(dialog, {"Armering tekst."})), Texts{"Armering grafisk"});
            EXPECT_EQ(Children(dialog, Path(dialog, {"Armering tekst.", "Armering grafisk"})),
                      (Texts{"Snitt A", "Snitt B"}));
            EXPECT_EQ(Children(dialog, Path(dialog, {"Kapasitetskontroll"})),
                      (Texts{"Armeringsoversikt.", "Minimumsarmering.", "Minimumsarmering ikke oppfylt.",
                             "Kapasitetsutnyttelser feltvis", "Mengder."}));
            // BuildTwoSpanBeam makes two spans, hence the items for "felt 1" and "felt 2" here and
            // in the groups below.
            EXPECT_EQ(Children(dialog, Path(dialog, {"Kapasitetskontroll", "Armeringsoversikt."})),
                      (Texts{"Nødv. armering felt 1", "Nødv. armering felt 2"}));
            const HTREEITEM spans = Path(dialog, {"Kapasitetskontroll", "Kapasitetsutnyttelser feltvis"});
            EXPECT_EQ(Children(dialog, spans), (Texts{"Kapasitetsutnyttelser snittvis", "Momentutnyttelser",
                                                      "Skjærutnyttelser", "Rissutnyttelser"}));
            const struct {
                const char* group;
                Texts items;
            } groups[] = {
                {"Kapasitetsutnyttelser snittvis", {"Samendrag felt 1", "Samendrag felt 2"}},
                {"Momentutnyttelser", {"Kurver for momentutnyttelser", "Moment felt 1", "Moment felt 2"}},
                {"Skjærutnyttelser", {"Kurver for skjærutnyttelser", "Skjær felt 1", "Skjær felt 2"}},
                {"Rissutnyttelser", {"Kurver for rissutnyttelser", "Riss felt 1", "Riss felt 2"}},
            };
            // The groups are looked up directly below the span item. The three kinds of
            // utilisation have an item for their curves ahead of the spans; the group by section
            // has the spans alone.
            for (const auto& group : groups)
                EXPECT_EQ(Children(dialog, dialog.FindItem(spans, group.group)), group.items) << group.group;
            // Each item shows the value of its field: a section's print flag.
            CTreeCtrl& tree = dialog.GetTree();
            const HTREEITEM drawings = Path(dialog, {"Armering tekst.", "Armering grafisk"});
            EXPECT_TRUE(tree.GetCheck(dialog.FindItem(drawings, "Snitt A")));
            EXPECT_FALSE(tree.GetCheck(dialog.FindItem(drawings, "Snitt B")));
            // The groups have no check box.
            for (const HTREEITEM group : {Path(dialog, {"Kapasitetskontroll"}),
                                          Path(dialog, {"Kapasitetskontroll", "Armeringsoversikt."}),
                                          dialog.FindItem(spans, "Momentutnyttelser")})
                EXPECT_EQ(tree.GetItemState(group, TVIS_STATEIMAGEMASK), 0u);
        });
    }
}

TEST_F(BeamPrintContents, TheDesignItemsFollowTheStaticsItemsOfABeam)
{
    ExpectDesignItems(QB_MODEL_BEAM);
}

TEST_F(BeamPrintContents, TheDesignItemsFollowTheStaticsItemsOfASlab)
{
    ExpectDesignItems(QB_MODEL_SLAB);
}

TEST_F(BeamPrintContents, AStaticsModelShowsNoDesignItems)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_STATICS), nullptr);
    WithDialog([&](CBetBjeUtsDial& dialog) {
        // Path also gives null when the root item is missing, so without this check the absent
        // items below would prove nothing.
        ASSERT_NE(dialog.FindItem(TVI_ROOT, "Kontinuerlig bjelke"), nullptr);
        for (const char* text : {"Armering tekst.", "Kapasitetskontroll"})
            EXPECT_EQ(Path(dialog, {text}), nullptr) << text;
        EXPECT_NE(Path(dialog, {"Utskrift Kombinasjoner"}), nullptr);
    });
}

// Turns eleven items in one visit to the dialog and follows their fields: unchanged while it is
// open, reversed after OK, and back at their old values after a single undo.
TEST_F(BeamPrintContents, CheckingAnItemSetsItsFieldAndOkIsOneUndoStepThatKeepsTheResults)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    AddSections();
    ChooseOptions({1, 1, 1, 1, 1, 1, 1}, BB_MODE_DESIGN);
    Calculate();
    const int state = ActiveDocument()->GetCalcState();
    // Makes sure there are results to lose; otherwise an unchanged state at the end would say
    // nothing.
    ASSERT_NE(state & QB_CALC_ULS_CHECK, 0);
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    // Empties the list of what building the beam and calculating may have left, so the one step
    // counted later comes from the dialog.
    undo.Clear();
    CQvRecordList* choices = Contents()->GetDesignSpanChoices();
    // One record of choices for each span: index 0 belongs to "felt 1" and index 1 to "felt 2".
    ASSERT_EQ(choices->GetCount(), 2);
    // Each item turned: the field it is bound to, and its value after OK.
    struct Turn {
        // The last text of the path names the item in the failure messages, so a path must hold at
        // least one.
        std::initializer_list<const char*> path;
        CQvRecord* record;
        int field;
    };
    CQvRecord* sectionB = Run()->GetDrawnSections()->GetAt(1);
    // The fields lie in different records (the print options, a drawn section, the choices of both
    // spans), yet OK must gather them in one step. The order matters: before[7] below is the row
    // of "Mengder.", so a row put in ahead of it shifts that index.
    const Turn turns[] = {
        {{"Armering tekst."}, Contents(), BU_REINFORCEMENT_TEXT},
        {{"Armering tekst.", "Armering grafisk"}, Contents(), BU_REINFORCEMENT_DRAWINGS},
        {{"Armering tekst.", "Armering grafisk", "Snitt B"}, sectionB, AS_DRAWN},
        {{"Kapasitetskontroll", "Minimumsarmering."}, Contents(), BU_MINIMUM},
        {{"Kapasitetskontroll", "Minimumsarmering ikke oppfylt."}, Contents(), BU_MINIMUM_UNMET},
        {{"Kapasitetskontroll", "Kapasitetsutnyttelser feltvis"}, Contents(), BU_SPAN_UTILISATIONS},
        {{"Kapasitetskontroll", "Kapasitetsutnyttelser feltvis", "Rissutnyttelser", "Kurver for rissutnyttelser"},
         Contents(), BU_CRACK_CURVES},
        {{"Kapasitetskontroll", "Mengder."}, Contents(), BU_QUANTITIES},
        {{"Kapasitetskontroll", "Armeringsoversikt.", "Nødv. armering felt 2"}, choices->GetAt(1), DV_REQUIRED},
        {{"Kapasitetskontroll", "Kapasitetsutnyttelser feltvis", "Momentutnyttelser", "Moment felt 2"},
         choices->GetAt(1), DV_MOMENT},
        {{"Kapasitetskontroll", "Kapasitetsutnyttelser feltvis", "Skjærutnyttelser", "Skjær felt 1"},
         choices->GetAt(0), DV_SHEAR},
    };
    std::vector<int> before;
    for (const Turn& turn : turns)
        before.push_back(turn.record->GetInt(turn.field));
    WithDialog([&](CBetBjeUtsDial& dialog) {
        for (const Turn& turn : turns) {
            const HTREEITEM item = Path(dialog, turn.path);
            ASSERT_NE(item, nullptr) << *(turn.path.end() - 1);
            // Compared before the item is turned, which shows that the box started from its field.
            // Both sides are made bool because the field is an int and the box gives a check
            // value.
            EXPECT_EQ(dialog.GetTree().GetCheck(item) != FALSE, turn.record->GetInt(turn.field) != 0)
                << *(turn.path.end() - 1);
            dialog.GetTree().SetCheck(item, !dialog.GetTree().GetCheck(item));
        }
        // Nothing is stored before OK.
        EXPECT_EQ(Contents()->GetInt(BU_QUANTITIES), before[7]);
    });
    // Each field must be reversed: one that was not zero is now 0, and one that was 0 is now 1.
    for (size_t i = 0; i < std::size(turns); ++i)
        EXPECT_EQ(turns[i].record->GetInt(turns[i].field), before[i] ? 0 : 1) << *(turns[i].path.end() - 1);
    EXPECT_EQ(undo.GetUndoCount(), 1);
    EXPECT_EQ(ActiveDocument()->GetCalcState(), state) << "the results stay valid";
    // One call must bring back all eleven fields, whichever record they lie in.
    undo.Undo();
    for (size_t i = 0; i < std::size(turns); ++i)
        EXPECT_EQ(turns[i].record->GetInt(turns[i].field), before[i]) << *(turns[i].path.end() - 1);
}

TEST_F(BeamPrintContents, PictureOfTheDialog)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    AddSections();
    Contents()->GetDesignSpanChoices()->GetAt(1)->PutBool(0, DV_SUMMARY);
    // The button given at the end is Cancel, so the pictures are taken without OK storing
    // anything.
    WithDialog([&](CBetBjeUtsDial& dialog) {
        // The whole tree open.
        CTreeCtrl& tree = dialog.GetTree();
        for (const CBetBjeUtsDial::Item& item : dialog.GetItems()) {
            // Climbs from each item to the top and opens every parent on the way. Parents shared
            // by several items are simply expanded again.
            for (HTREEITEM parent = tree.GetParentItem(item.item); parent; parent = tree.GetParentItem(parent))
                tree.Expand(parent, TVE_EXPAND);
        }
        tree.EnsureVisible(Path(dialog, {"Armering tekst.", "Armering grafisk", "Snitt B"}));
        // The scrolled tree has to be painted before the window is saved, or the picture could
        // show the position before it.
        dialog.UpdateWindow();
        Process();
        EXPECT_TRUE(SaveWindowPicture(dialog.m_hWnd, TestOutputFolder() + "/qvbeam-innhold-utskrift.png"));
        // Scrolls on to the last of the capacity items for a second picture, taken in the same way
        // as the first.
        tree.EnsureVisible(Path(dialog, {"Kapasitetskontroll", "Mengder."}));
        dialog.UpdateWindow();
        Process();
        EXPECT_TRUE(SaveWindowPicture(dialog.m_hWnd, TestOutputFolder() + "/qvbeam-innhold-utskrift-kapasitet.png"));
    }, IDCANCEL);
}
