// The project tree of a beam design document: the reinforcement input
// branch of a beam and of a slab, the design-result branch that follows
// the calculation state item by item, and the result window shown after a
// calculation.
#include "BeamProgram.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/base/MessageBox.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/ui/CQvBeamDoc.h"
#include "programs/qvbeam/ui/CQvBetBjelkeTreeCView.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/ui/StaticsUiResources.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ProjectTree = BeamProgram;

std::vector<std::string> Texts(const std::vector<CString>& texts)
{
    std::vector<std::string> out;
    for (const CString& text : texts)
        out.emplace_back(static_cast<LPCTSTR>(text));
    return out;
}

constexpr const char* kBeamRoot = "Dimensjonering av rarizevideza";

// The texts of the boxes shown since the responder was reset.
std::vector<std::string> Shown()
{
    std::vector<std::string> texts;
    for (const auto& shown : TestResponder().Shown())
        texts.emplace_back(static_cast<LPCTSTR>(shown.text));
    return texts;
}

bool WasShown(const std::string& text)
{
    const std::vector<std::string> texts = Shown();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

TEST_F(ProjectTree, TheReinforcementBranchOfABeamAndOfASlabFollowsTheLoads)
{
    ASSERT_TRUE(Start());
    const struct {
        int kind;
        const char* root;
        std::vector<std::string> items;
    } models[] = {
        {QB_MODEL_BEAM, kBeamRoot,
         {"Generelle armeringsdata", "Armering i underkant", "Armering i overkant", "Fordelingsarmering i flensen",
          "Bøylearmering", "Minimumsarmering, lengderetning", "Minimumsarmering, bøyler",
          "Presentasjon av alle snitt"}},
        {QB_MODEL_SLAB, "Dimensjonering av zavudadekke",
         {"Generelle armeringsdata", "Armering i underkant", "Armering i overkant", "Minimumsarmering, lengderetning",
          "Presentasjon av alle snitt"}},
    };
    for (const auto& m : models) {
        SCOPED_TRACE(m.root);
        ASSERT_NE(NewDocument(m.kind), nullptr);
        EXPECT_EQ(Texts(ChildTexts(Items().GetRootItem())),
                  (std::vector<std::string>{"Materialdata", "Geometri", "Laster", "Armering"}));
        EXPECT_EQ(Texts(ChildTexts(Find({m.root, "Armering"}))), m.items);
    }
    // A statics model has none of it.
    ASSERT_NE(NewDocument(QB_MODEL_STATICS), nullptr);
    EXPECT_EQ(Texts(ChildTexts(Items().GetRootItem())),
              (std::vector<std::string>{"Materialdata", "Geometri", "Laster"}));
}

TEST_F(ProjectTree, TheDesignBranchFollowsTheCalculationStateItemByItem)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    EXPECT_TRUE(Find({kBeamRoot, "Kapasitetskontroll"}).IsNull());

    // The minimum reinforcement alone.
    ChooseOptions({0, 0, 1, 0, 0, 0, 0}, BB_MODE_CHECK);
    Calculate();
    const int minimum = ActiveDocument()->GetCalcState();
    EXPECT_EQ(minimum & ~(QB_CALC_STATICS | QB_CALC_DEFLECTIONS), QB_CALC_MINIMUM);
    EXPECT_EQ(Texts(ChildTexts(Items().GetRootItem())).back(), "Kapasitetskontroll");
    EXPECT_EQ(Texts(ChildTexts(Find({kBeamRoot, "Kapasitetskontroll"}))),
              (std::vector<std::string>{"Minimumskrav som ikke er oppfylt"}));

    // The reinforcement designed and its capacity checked: the summary, the
    // moment, the shear and the flange widths besides, one item per span
    // under each check.
    ChooseOptions({0, 0, 1, 0, 1, 1, 0}, BB_MODE_DESIGN);
    Calculate();
    const int checked = ActiveDocument()->GetCalcState();
    ASSERT_NE(checked & QB_CALC_ULS_CHECK, 0);
    ASSERT_EQ(checked & (QB_CALC_REQUIRED | QB_CALC_CRACKS | QB_CALC_QUANTITIES), 0);
    const std::vector<std::string> items = Texts(ChildTexts(Find({kBeamRoot, "Kapasitetskontroll"})));
    for (const char* text : {"Sammendrag av kapasitetskontroll", "Kapasitetskontroll for moment",
                             "Kapasitetskontroll for skjærkraft", "Minimumskrav som ikke er oppfylt",
                             "Effektive flensbredder"})
        EXPECT_EQ(std::count(items.begin(), items.end(), text), 1) << text;
    EXPECT_EQ(items.size(), 5u);
    EXPECT_EQ(Texts(ChildTexts(Find({kBeamRoot, "Kapasitetskontroll", "Kapasitetskontroll for moment"}))),
              (std::vector<std::string>{"Feltnummer: 1", "Feltnummer: 2"}));

    // An input change that takes the design results away takes the branch.
    auto* span = static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(0));
    ASSERT_TRUE(span->SetFloat(5000.0f, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO, nullptr, SB_LENGTH));
    Process();
    ASSERT_LT(ActiveDocument()->GetCalcState(), QB_CALC_MINIMUM);
    EXPECT_TRUE(Find({kBeamRoot, "Kapasitetskontroll"}).IsNull());
    EXPECT_EQ(ActiveDocument()->GetDesignChangeView(), nullptr);
}

TEST_F(ProjectTree, AStateBelowTheDesignResultsRemovesTheBranchAndKeepsTheStatics)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    ChooseOptions({0, 0, 1, 0, 0, 0, 0}, BB_MODE_CHECK);
    Calculate();
    ASSERT_FALSE(Find({kBeamRoot, "Kapasitetskontroll"}).IsNull());
    ActiveDocument()->SetCalcState(QB_CALC_STATICS);
    Process();
    EXPECT_TRUE(Find({kBeamRoot, "Kapasitetskontroll"}).IsNull());
    EXPECT_FALSE(Find({kBeamRoot, "Statikkresultater"}).IsNull());
    // And back: the branch comes again with its item.
    ActiveDocument()->SetCalcState(QB_CALC_STATICS | QB_CALC_MINIMUM);
    Process();
    EXPECT_EQ(Texts(ChildTexts(Find({kBeamRoot, "Kapasitetskontroll"}))),
              (std::vector<std::string>{"Minimumskrav som ikke er oppfylt"}));
}

TEST_F(ProjectTree, AStateChangeReachesTheViewsAsMessagesAndLeavesTheSelection)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    CTreeItemRef material = Find({kBeamRoot, "Materialdata"});
    ASSERT_FALSE(material.IsNull());
    material.Select();
    Process();
    // The refresh of the tree has the number of the command that shows the
    // sections that can be drawn; the change must not show them.
    ActiveDocument()->SetCalcState(QB_CALC_STATICS | QB_CALC_MINIMUM);
    Process();
    EXPECT_EQ(Items().GetSelectedItem().GetText(), "Materialdata");
    EXPECT_FALSE(Find({kBeamRoot, "Kapasitetskontroll"}).IsNull());
}

TEST_F(ProjectTree, TheResultWindowAfterACalculationFollowsTheOptions)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    // Boxes: statics, cracks, minimum, required, generate, capacity,
    // quantities.
    const struct {
        std::vector<int> boxes;
        UINT command;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1, 1}, ID_QVB_BOTTOM_BARS}, {{0, 0, 0, 0, 1, 0, 0}, ID_QVB_BOTTOM_BARS},
        {{1, 0, 1, 1, 0, 1, 1}, ID_QVB_SUMMARY_1},   {{0, 1, 0, 0, 0, 0, 0}, ID_QVB_SUMMARY_1},
        {{1, 0, 1, 1, 0, 0, 1}, ID_BJ_SPAN_FORCES},
    };
    for (const auto& c : cases) {
        ChooseOptions(c.boxes, BB_MODE_DESIGN);
        // The run sets the generation from the mode; here the box is read
        // as the dialog left it.
        EXPECT_EQ(ActiveDocument()->GetResultWindowCommand(), c.command) << c.command;
    }
    // A design run shows the bottom bars.
    ChooseOptions({1, 0, 1, 1, 1, 1, 0}, BB_MODE_DESIGN);
    Calculate();
    EXPECT_EQ(Items().GetSelectedItem().GetText(), "Armering i underkant");
    // A check of the given bars shows the summary of the capacity check.
    ChooseOptions({0, 0, 1, 1, 0, 1, 0}, BB_MODE_CHECK);
    Calculate();
    EXPECT_EQ(Items().GetSelectedItem().GetText(), "Sammendrag av kapasitetskontroll");
    // The statics alone show the span forces.
    ChooseOptions({1, 0, 0, 0, 0, 0, 0}, BB_MODE_CHECK);
    Calculate();
    EXPECT_EQ(Items().GetSelectedItem().GetText(), "Snittkrefter");
}

TEST_F(ProjectTree, AFailedCalculationIsTold)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    // Without the input there is nothing to calculate.
    EXPECT_FALSE(Enabled(ID_QV_CALCULATE));
    // A check of given bars where there are none.
    BuildTwoSpanBeam();
    ChooseOptions({0, 0, 0, 0, 0, 1, 0}, BB_MODE_CHECK);
    TestResponder().Reset();
    Calculate();
    EXPECT_TRUE(WasShown("Kunne ikke utføre beregning")) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Find({kBeamRoot, "Kapasitetskontroll"}).IsNull());
}
