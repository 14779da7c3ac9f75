// The statics project tree: the input branch of a new document, the
// calculation from the command to the result branch, the results of one
// combination, and the branch's going when the input changes.
#include "StatikkProgram.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "platform/dialog/CEdit.h"
#include "framework/model/QvCommandIds.h"
#include "statics/model/CFeltKreftQvRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CBjelkeMainFrame.h"
#include "statics/ui/CStatBjelk3WaySplitter.h"
#include "statics/ui/CStatBjelkeTreeControlView.h"

namespace {

using Texts = std::vector<CString>;

// Expected in two places, the message box and the first pane of the status bar, which have to show
// the same text.
constexpr LPCTSTR kCalcFailed = "Kunne ikke utføre beregning";
constexpr LPCTSTR kNoSls = "Ingen bruksgrensekombinasjoner er definert. Nedbøyninger kan ikke beregnes.";

// The tests compare the tree with the records and change views behind it, and they go through the
// window that is active at the time.
class ProjectTree : public StatikkProgram {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(), nullptr);
        ASSERT_NE(Tree(), nullptr);
    }
    // Looked up at each call and not kept, since another window of the document has a tree and a
    // root of its own.
    CTreeItemRef Root() const { return Items().GetRootItem(); }
};

} // namespace

TEST_F(ProjectTree, ANewStaticsDocumentShowsItsInputAndNoResults)
{
    EXPECT_EQ(Root().GetText(), "Statikk for kontinuerlig bjelke");
    // The tree has a single root, so everything else is found below it.
    EXPECT_TRUE(Root().GetNextSibling().IsNull());
    EXPECT_EQ(ChildTexts(Root()), (Texts{"Materialdata", "Geometri", "Laster"}));
    EXPECT_EQ(ChildTexts(Find({"Statikk for kontinuerlig bjelke", "Geometri"})),
              (Texts{"Hovedgeometri", "Tverrsnittsgeometrier", "Søylegeometrier"}));
    EXPECT_EQ(ChildTexts(Find({"Statikk for kontinuerlig bjelke", "Laster"})),
              (Texts{"Lasttilfelle", "Lastkombinasjon"}));
    EXPECT_EQ(Tree()->GetResultState(), 0);
    EXPECT_EQ(ActiveDocument()->GetResultsChangeView(), nullptr);
    // The root passes its selection on to the main geometry, which shows
    // the same table.
    EXPECT_EQ(Items().GetSelectedItem().GetText(), "Hovedgeometri");
    // The view is compared by the name of its class, which spares the test its header. Wrapping
    // one side in a CString makes this a comparison of text and not of two pointers.
    EXPECT_EQ(Workspace()->GetFirstRightView()->GetRuntimeClass()->m_lpszClassName, CString("CKnuteOpplKBAlfaView"));
    EXPECT_EQ(Workspace()->GetEmbeddedFrame()->GetRuntimeClass()->m_lpszClassName, CString("CKnuteOpplKBGrafFrame"));
}

TEST_F(ProjectTree, WithoutLoadCasesOrCombinationsNothingIsCalculated)
{
    // A section, a span and a load case are there, so the combination is the one thing the input
    // lacks at the first check.
    AddSection();
    AddSpan(5000.0f);
    CLastKBRec* loadCase = AddLoadCase("Nyttelast", 5.0f);
    ASSERT_FALSE(ActiveDocument()->CheckInput());
    EXPECT_FALSE(Enabled(ID_QV_CALCULATE));
    // With a combination but with the load case gone, the same.
    AddCombination(0, loadCase);
    // Proves that the input was complete with the combination. What fails after the next line is
    // then due to the removed load case alone.
    ASSERT_TRUE(ActiveDocument()->CheckInput());
    Run()->GetLoadCases()->RemoveAll();
    Process();
    TestResponder().Reset();
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    // Adds a step to the undo history that the failed calculation must leave alone. The command
    // also opens a label for editing in the tree, and Escape ends that.
    Command(ID_BJ_NEW_COLUMN);
    PressTestKey(Items().GetEditControl()->m_hWnd, VK_ESCAPE);
    ASSERT_GT(undo.GetUndoCount(), 0);
    // Taken before the failed runs, to show that none of them divides the span anew.
    const int stations = static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(0))->GetStations()->GetCount();
    // The first round has a combination but no load case, the second has neither. The order
    // matters, because what is removed is not put back.
    for (bool removeCombinations : {false, true}) {
        SCOPED_TRACE(removeCombinations);
        if (removeCombinations)
            Run()->GetCombinations()->RemoveAll();
        TestResponder().Reset();
        // The failure is told in a modal box that has to be answered from inside its own loop. The
        // focus is on a control of the box, so its parent receives the OK.
        WhenModalLoopRuns([] { CWnd::GetFocus()->GetParent()->SendMessage(WM_COMMAND, IDOK, 0); });
        // The handler is called directly, because the command was seen above to be disabled when
        // the input is incomplete.
        ActiveDocument()->OnCalculate();
        Process();
        EXPECT_EQ(TestResponder().Texts(), (std::vector<CString>{kCalcFailed}));
        // The status bar tells the failure, not "Beregning ferdig!".
        EXPECT_EQ(MainFrame()->GetStatusBar().GetPaneText(0), kCalcFailed);
        EXPECT_EQ(ActiveDocument()->GetCalcState(), 0);
        // The run never started: its undo history and the stations are as
        // they were.
        EXPECT_GT(undo.GetUndoCount(), 0);
        EXPECT_EQ(static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(0))->GetStations()->GetCount(), stations);
        EXPECT_TRUE(Find({"Statikk for kontinuerlig bjelke", "Statikkresultater"}).IsNull());
    }
}

TEST_F(ProjectTree, AfterAnUltimateOnlyRunTheResultsShowTheirExtremesAndTheCombinations)
{
    BuildBeam({KB_KIND_ULS});
    Calculate();
    // The displacements were asked for, but there is no serviceability
    // combination.
    EXPECT_EQ(TestResponder().Texts(), (std::vector<CString>{kNoSls}));
    // Compared as a whole and not bit by bit, so the test also fails if displacements are reported
    // as calculated.
    EXPECT_EQ(ActiveDocument()->GetCalcState(), BJ_CALC_STATICS);
    EXPECT_EQ(Tree()->GetResultState(), BJ_CALC_STATICS);
    EXPECT_EQ(ChildTexts(Root()), (Texts{"Materialdata", "Geometri", "Laster", "Statikkresultater"}));
    const CTreeItemRef results = Find({"Statikk for kontinuerlig bjelke", "Statikkresultater"});
    EXPECT_EQ(ChildTexts(results), (Texts{"Ekstremverdier", "Enkeltkombinasjoner"}));
    // The first child holds the extremes. Its own first child is the span forces and the next
    // sibling the support reactions, which is the order the steps below rely on.
    const CTreeItemRef extremes = results.GetChild();
    EXPECT_EQ(ChildTexts(extremes), (Texts{"Snittkrefter", "Oppleggskrefter Bruddkombinasjoner"}));
    EXPECT_EQ(ChildTexts(extremes.GetChild()), (Texts{"Feltnummer: 1", "Feltnummer: 2"}));
    const CKombKBRec* combination = static_cast<CKombKBRec*>(Run()->GetCombinations()->GetAt(0));
    EXPECT_EQ(ChildTexts(extremes.GetNextSibling()), (Texts{combination->GetString(KB_NAME)}));
    // The calculation ends on the summary of the span forces.
    EXPECT_EQ(Items().GetSelectedItem().GetDescriptor(), Run()->GetSpans()->GetChangeView(1, true));
    EXPECT_EQ(Items().GetSelectedItem().GetText(), "Snittkrefter");
    EXPECT_TRUE(Checked(ID_BJ_SPAN_FORCES));

    // An input change: the results are no longer valid, and their branch
    // and its places go.
    static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(1))->SetFloat(5000.0f, kTyped, nullptr, SB_LENGTH);
    // Lets the waiting messages run, so that the tree has caught up with the change before it is
    // read.
    Process();
    EXPECT_EQ(ActiveDocument()->GetCalcState(), 0);
    EXPECT_EQ(ChildTexts(Root()), (Texts{"Materialdata", "Geometri", "Laster"}));
    EXPECT_EQ(Tree()->GetResultState(), 0);
    EXPECT_EQ(ActiveDocument()->GetResultsChangeView(), nullptr);
    // The change views behind the branch must go as well as the items that showed them.
    EXPECT_EQ(Run()->GetChangeView(2, true), nullptr);
    EXPECT_EQ(Run()->GetSpans()->GetChangeView(1, true), nullptr);
}

TEST_F(ProjectTree, ACombinationOpensIntoItsOwnResultsByItsKind)
{
    // One combination of each kind. Their order must match the table of cases below, which is
    // walked side by side with the tree.
    BuildBeam({KB_KIND_ULS, KB_KIND_SLS, KB_KIND_DISPLACEMENTS_ONLY});
    Calculate();
    Enlarge();
    // With a serviceability combination present, the displacements can be calculated and no
    // message is shown.
    EXPECT_TRUE(TestResponder().Texts().empty());
    ASSERT_EQ(ActiveDocument()->GetCalcState(), BJ_CALC_STATICS | BJ_CALC_DISPLACEMENTS);
    const CTreeItemRef results = Find({"Statikk for kontinuerlig bjelke", "Statikkresultater"});
    EXPECT_EQ(ChildTexts(results.GetChild()), (Texts{"Snittkrefter", "Forskyvning", "Oppleggskrefter Bruddkombinasjoner",
                                                     "Oppleggskrefter Brukskombinasjoner"}));

    struct Case {
        int kind;
        Texts children;
    };
    const Case cases[] = {
        {KB_KIND_ULS, {"Snittkrefter", "Oppleggskrefter"}},
        {KB_KIND_SLS, {"Snittkrefter", "Forskyvning", "Oppleggskrefter"}},
        {KB_KIND_DISPLACEMENTS_ONLY, {"Snittkrefter", "Forskyvning", "Oppleggskrefter"}},
    };
    // From the results to the extremes, on to the single combinations beside them, and down to the
    // first of these.
    CTreeItemRef item = results.GetChild().GetNextSibling().GetChild();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_FALSE(item.IsNull());
        // Kept so that the places made when the item opens can be checked to hang under this one.
        CQvChangeView* place = item.GetDescriptor();
        auto* combination = dynamic_cast<CKombKBRec*>(place->GetSource());
        ASSERT_NE(combination, nullptr);
        EXPECT_EQ(combination->GetKind(), c.kind);
        EXPECT_TRUE(ChildTexts(item).empty()); // filled as it opens
        // The user opens it.
        Items().EnsureVisible(item.GetHandle());
        Process();
        CRect rect;
        // The rectangle is only to be had for an item in view, which is why the item is scrolled
        // into sight first.
        ASSERT_TRUE(item.GetItemRect(&rect, TRUE));
        DoubleClickTestMouse(Tree()->m_hWnd, rect.CenterPoint());
        Process();
        EXPECT_EQ(ChildTexts(item), c.children);
        // The spans under its span forces show the span's record of this
        // combination.
        const CTreeItemRef forces = item.GetChild();
        EXPECT_EQ(ChildTexts(forces), (Texts{"Feltnummer: 1", "Feltnummer: 2"}));
        ASSERT_NE(forces.GetChild().GetDescriptor(), nullptr);
        auto* spanForces = dynamic_cast<CFeltKreftQvRec*>(forces.GetChild().GetDescriptor()->GetSource());
        ASSERT_NE(spanForces, nullptr);
        // The link and the owner list pin the record down together: the link gives the
        // combination, the list gives the first span.
        EXPECT_EQ(spanForces->GetLink(), combination);
        EXPECT_EQ(spanForces->GetOwnerList(),
                  static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(0))->GetSpanForces());
        // Its places hang under the combination's, and selecting it shows its
        // span forces.
        EXPECT_EQ(forces.GetDescriptor()->GetParent(), place);
        CTreeItemRef(item).Select();
        Process();
        // The selection does not stay on the combination but ends on its first child.
        EXPECT_EQ(Items().GetSelectedItem(), forces);
        item = item.GetNextSibling();
    }

    // The workspace with both branches, for a look.
    for (const char* branch : {"Geometri", "Laster"}) {
        const CTreeItemRef input = Find({"Statikk for kontinuerlig bjelke", branch});
        // Opens the lists under the two input branches by one level, only to fill the picture.
        for (CTreeItemRef list = input.GetChild(); !list.IsNull(); list = list.GetNextSibling())
            Items().Expand(list.GetHandle(), TVE_EXPAND);
    }
    Items().EnsureVisible(Root().GetHandle());
    Command(ID_BJ_SPAN_FORCES);
    // Idle work, such as bringing the state of the buttons up to date, is done before the picture
    // is taken.
    m_app->RunIdle();
    Process();
    EXPECT_TRUE(SaveWindowPicture(MainFrame()->m_hWnd, TestOutputFolder() + "/statics-arbeidsvindu.png"));
}

TEST_F(ProjectTree, AnotherWindowOfTheDocumentShowsTheSameTreeWithTheSamePlaces)
{
    BuildBeam({KB_KIND_ULS});
    Calculate();
    // Remembered because Tree() answers for the active window and will give another view once the
    // second window is open.
    CStatBjelkeTreeControlView* first = Tree();
    const std::vector<CString> firstRoot = ChildTexts(Items().GetRootItem());
    // Belongs to the document and not to a window, so the same pointer can be looked up in both
    // trees.
    CQvChangeView* firstResults = ActiveDocument()->GetResultsChangeView();
    ASSERT_NE(firstResults, nullptr);
    // A second window through the document's template.
    ASSERT_TRUE(ActiveDocument()->OpenNewFrame());
    Process();
    // Makes sure that the checks below read the new window and not the first one again.
    ASSERT_NE(Tree(), first);
    EXPECT_EQ(ChildTexts(Items().GetRootItem()), firstRoot);
    EXPECT_EQ(Items().FindItemByChangeView(firstResults).GetText(), "Statikkresultater");
    // Closing one window keeps the other's results.
    Workspace()->SendMessage(WM_CLOSE);
    Process();
    // With the second window gone the first is active again, and its tree is the same object as
    // before.
    EXPECT_EQ(Tree(), first);
    // The same pointer and not merely an equal place: closing a window must neither remove the
    // results nor build them anew.
    EXPECT_EQ(ActiveDocument()->GetResultsChangeView(), firstResults);
    EXPECT_EQ(Items().FindItemByChangeView(firstResults).GetText(), "Statikkresultater");
}
