// The soil views: the controls each kind of soil shows, the kinds the
// combo boxes offer, the change of kind chosen in the view with undo, the
// fields each control shows, and a value typed into a control.
#include "SoilViewProgram.h"

#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvChangeFlags.h"
#include "platform/base/StandardIds.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsoil/ui/CGJordStotteView.h"
#include "programs/qvsoil/ui/SoilViewResources.h"
#include "programs/qvsoil/model/CGJordBakRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// Used when a test writes a field straight to a record instead of typing it. The tests then expect
// the controls to follow, so the change has to be announced as one made by a user would be.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// The controls of the wall view that only some kinds show.
const std::set<int> kWallKindControls = {
    IDC_BACKFILL_FRICTION,     IDC_BACKFILL_FRICTION_LABEL, IDC_BACKFILL_ROUGHNESS,    IDC_BACKFILL_ROUGHNESS_LABEL,
    IDC_BACKFILL_SHEAR,        IDC_BACKFILL_SHEAR_LABEL,    IDC_BACKFILL_SHEAR_UNIT,   IDC_UNDER_WEIGHT,
    IDC_UNDER_WEIGHT_LABEL,    IDC_UNDER_WEIGHT_UNIT,       IDC_UNDER_FACTOR,          IDC_UNDER_FACTOR_LABEL,
    IDC_UNDER_FRICTION,        IDC_UNDER_FRICTION_LABEL,    IDC_UNDER_ATTRACTION,      IDC_UNDER_ATTRACTION_LABEL,
    IDC_UNDER_ATTRACTION_UNIT, IDC_UNDER_ROUGHNESS,         IDC_UNDER_ROUGHNESS_LABEL, IDC_UNDER_SHEAR,
    IDC_UNDER_SHEAR_LABEL,     IDC_UNDER_SHEAR_UNIT,        IDC_UNDER_SAFETY,          IDC_UNDER_SAFETY_LABEL,
};

// This group and the next five split kWallKindControls without overlap: 4 + 3 + 5 + 7 + 3 + 2
// gives its 24 ids. A control added to a group must be added there too, since Shown reports only
// ids it is asked about and the comparison would otherwise fail.
const std::set<int> kBackfillSand = {IDC_BACKFILL_FRICTION, IDC_BACKFILL_FRICTION_LABEL, IDC_BACKFILL_ROUGHNESS,
                                     IDC_BACKFILL_ROUGHNESS_LABEL};
const std::set<int> kBackfillClay = {IDC_BACKFILL_SHEAR, IDC_BACKFILL_SHEAR_LABEL, IDC_BACKFILL_SHEAR_UNIT};
// Shown for sand and clay under the wall but not for rock, which has the safety factor instead.
const std::set<int> kUnderWeightAndFactor = {IDC_UNDER_WEIGHT, IDC_UNDER_WEIGHT_LABEL, IDC_UNDER_WEIGHT_UNIT,
                                             IDC_UNDER_FACTOR, IDC_UNDER_FACTOR_LABEL};
const std::set<int> kUnderSand = {IDC_UNDER_FRICTION,        IDC_UNDER_FRICTION_LABEL,  IDC_UNDER_ATTRACTION,
                                  IDC_UNDER_ATTRACTION_LABEL, IDC_UNDER_ATTRACTION_UNIT, IDC_UNDER_ROUGHNESS,
                                  IDC_UNDER_ROUGHNESS_LABEL};
const std::set<int> kUnderClay = {IDC_UNDER_SHEAR, IDC_UNDER_SHEAR_LABEL, IDC_UNDER_SHEAR_UNIT};
const std::set<int> kUnderRock = {IDC_UNDER_SAFETY, IDC_UNDER_SAFETY_LABEL};

// The sand and clay groups below split these ten ids into seven and three. Unit weight and
// material factor are left out because both kinds show them; the test checks them separately.
const std::set<int> kFootingKindControls = {
    IDC_FOOTING_FRICTION,       IDC_FOOTING_FRICTION_LABEL, IDC_FOOTING_ATTRACTION,      IDC_FOOTING_ATTRACTION_LABEL,
    IDC_FOOTING_ATTRACTION_UNIT, IDC_FOOTING_ROUGHNESS,     IDC_FOOTING_ROUGHNESS_LABEL, IDC_FOOTING_SHEAR,
    IDC_FOOTING_SHEAR_LABEL,    IDC_FOOTING_SHEAR_UNIT,
};
const std::set<int> kFootingSand = {IDC_FOOTING_FRICTION,        IDC_FOOTING_FRICTION_LABEL,
                                    IDC_FOOTING_ATTRACTION,      IDC_FOOTING_ATTRACTION_LABEL,
                                    IDC_FOOTING_ATTRACTION_UNIT, IDC_FOOTING_ROUGHNESS,
                                    IDC_FOOTING_ROUGHNESS_LABEL};
const std::set<int> kFootingClay = {IDC_FOOTING_SHEAR, IDC_FOOTING_SHEAR_LABEL, IDC_FOOTING_SHEAR_UNIT};

// The union of the groups, so one expected set can be put together from a backfill group and the
// foundation groups. An id found in two groups counts once.
std::set<int> Joined(std::initializer_list<std::set<int>> sets)
{
    std::set<int> joined;
    for (const std::set<int>& ids : sets)
        joined.insert(ids.begin(), ids.end());
    return joined;
}

// Of the controls, those the form shows.
std::set<int> Shown(CWnd& form, const std::set<int>& ids)
{
    std::set<int> shown;
    for (const int id : ids) {
        if (ShowsControl(form, id))
            shown.insert(id);
    }
    return shown;
}

// Writes a number as the controls do, with the separator of the country settings: with a comma,
// Number("18", "5") gives "18,5". The decimals are text so that trailing zeros survive, as in
// "1,30".
std::string Number(const char* whole, const char* decimals)
{
    return std::string(whole) + CQvCountrySettings::Instance().GetDecimalSeparator() + decimals;
}

// Google Test builds a new fixture for each test, so every test starts with its own program and no
// open document. Open must come before Backfill or Foundation, as both go through the document.
class SoilViews : public testing::Test {
protected:
    // Looked up afresh on each call, because choosing another kind replaces the record with one of
    // another class. A pointer kept across such a change would no longer be the wall's soil. Null
    // if the record is not a backfill.
    CGJordBakRec* Backfill() { return dynamic_cast<CGJordBakRec*>(m_program.Run()->GetSoilRecord(GT_MODEL_WALL)); }
    CGJordUnderRec* Foundation() { return dynamic_cast<CGJordUnderRec*>(m_program.Run()->GetSoilRecord(1)); }

    SoilViewProgram m_program;
};

} // namespace

// Walks one open view through a series of kinds and compares, after each choice, the class of both
// records and the exact set of visible controls. Comparing whole sets catches a control left over
// from the previous kind as well as a missing one.
TEST_F(SoilViews, TheWallViewShowsOnlyTheControlsOfEachKind)
{
    CVrkAlfaFormView* view = m_program.Open(SoilView::Wall, GT_MODEL_WALL);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsKindOf(RUNTIME_CLASS(CGJordStotteView)));
    // A new wall: sand behind and under it.
    EXPECT_EQ(Shown(*view, kWallKindControls), Joined({kBackfillSand, kUnderWeightAndFactor, kUnderSand}));
    SaveViewPicture(*view, "Jord støttemur sand og sand.png");

    struct Case {
        int backfill;
        int foundation;
        std::set<int> shown;
        CRuntimeClass* backfillClass;
        CRuntimeClass* foundationClass;
        const char* picture;
    };
    // Each case starts from the state the previous one left, so the order decides which changes
    // are tried: first the backfill alone, then the foundation alone, then both at once. The last
    // case returns to sand and sand, which must look like the new wall did.
    const Case cases[] = {
        {GJ_CLAY, GJ_SAND, Joined({kBackfillClay, kUnderWeightAndFactor, kUnderSand}), RUNTIME_CLASS(CGLeireBakRec),
         RUNTIME_CLASS(CGSandUnderRec), nullptr},
        {GJ_CLAY, GJ_CLAY, Joined({kBackfillClay, kUnderWeightAndFactor, kUnderClay}), RUNTIME_CLASS(CGLeireBakRec),
         RUNTIME_CLASS(CGLeireUnderRec), "Jord støttemur leire og leire.png"},
        {GJ_SAND, GJ_ROCK, Joined({kBackfillSand, kUnderRock}), RUNTIME_CLASS(CGSandBakRec),
         RUNTIME_CLASS(CGFjellUnderRec), "Jord støttemur sand og fjell.png"},
        {GJ_CLAY, GJ_ROCK, Joined({kBackfillClay, kUnderRock}), RUNTIME_CLASS(CGLeireBakRec),
         RUNTIME_CLASS(CGFjellUnderRec), nullptr},
        {GJ_SAND, GJ_SAND, Joined({kBackfillSand, kUnderWeightAndFactor, kUnderSand}), RUNTIME_CLASS(CGSandBakRec),
         RUNTIME_CLASS(CGSandUnderRec), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "backfill " << c.backfill << ", foundation " << c.foundation);
        // Some cases choose the kind that is already set, such as clay behind the wall in the
        // second one. That must succeed too and leave the record's class as it was.
        ASSERT_TRUE(ChooseItem(*view, IDC_BACKFILL_KIND, c.backfill));
        ASSERT_TRUE(ChooseItem(*view, IDC_UNDER_KIND, c.foundation));
        // The pointers are checked with ASSERT because the lines below dereference them.
        ASSERT_NE(Backfill(), nullptr);
        ASSERT_NE(Foundation(), nullptr);
        EXPECT_TRUE(Backfill()->IsKindOf(c.backfillClass));
        EXPECT_TRUE(Foundation()->IsKindOf(c.foundationClass));
        EXPECT_EQ(Shown(*view, kWallKindControls), c.shown);
        if (c.picture)
            SaveViewPicture(*view, c.picture);
    }
    // Whatever shows fits its room.
    EXPECT_EQ(TextsThatDoNotFit(*view), std::vector<int>());
}

// The vectors compare order as well as content, so the items must be listed sand, clay, rock. The
// closing check ties the new wall's sand record to the text the combo box displays.
TEST_F(SoilViews, TheKindsOnOfferAreSandAndClayBehindAndRockBesidesUnderTheWall)
{
    CVrkAlfaFormView* view = m_program.Open(SoilView::Wall, GT_MODEL_WALL);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ComboItems(*view, IDC_BACKFILL_KIND), (std::vector<std::string>{"Sand", "Leire"}));
    EXPECT_EQ(ComboItems(*view, IDC_UNDER_KIND), (std::vector<std::string>{"Sand", "Leire", "Fjell"}));
    EXPECT_EQ(ControlText(*view, IDC_BACKFILL_KIND), "Sand");
}

// Follows one change of kind through the record, the controls and the undo list, then undoes and
// redoes it with the frame's own commands.
TEST_F(SoilViews, AKindChosenInTheViewKeepsTheValuesAndUndoBringsTheKindAndItsControlsBack)
{
    CVrkAlfaFormView* view = m_program.Open(SoilView::Wall, GT_MODEL_WALL);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Backfill()->SetFloat(18.5f, kTyped, nullptr, GJ_UNIT_WEIGHT));
    ASSERT_TRUE(Backfill()->SetFloat(0.65f, kTyped, nullptr, JB_FRICTION));
    // The two values set above would otherwise stand in the undo list and spoil the count of 1
    // expected below.
    m_program.Document()->GetUndoList()->Clear();

    ASSERT_TRUE(ChooseItem(*view, IDC_BACKFILL_KIND, GJ_CLAY));
    ASSERT_TRUE(Backfill()->IsKindOf(RUNTIME_CLASS(CGLeireBakRec)));
    EXPECT_FLOAT_EQ(Backfill()->GetFloat(GJ_UNIT_WEIGHT), 18.5f);
    // Clay has no friction control, yet its record still carries the 0.65 entered for sand, so
    // switching kinds does not lose what was typed.
    EXPECT_FLOAT_EQ(Backfill()->GetFloat(JB_FRICTION), 0.65f);
    // The controls show the new record.
    EXPECT_EQ(ControlText(*view, IDC_BACKFILL_KIND), "Leire");
    EXPECT_EQ(ControlText(*view, IDC_BACKFILL_WEIGHT), Number("18", "5"));
    EXPECT_EQ(Shown(*view, kWallKindControls), Joined({kBackfillClay, kUnderWeightAndFactor, kUnderSand}));
    // Replacing the record and carrying its values over is a single step for the user, so one Undo
    // takes all of it back.
    EXPECT_EQ(m_program.Document()->GetUndoList()->GetUndoCount(), 1);

    // Edit Undo.
    view->GetParentFrame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    // Lets pending messages run so that the view has caught up before its controls are read.
    ProcessTestEvents();
    // Undo changes the record's class again, so Backfill() is called anew here and after Redo.
    ASSERT_TRUE(Backfill()->IsKindOf(RUNTIME_CLASS(CGSandBakRec)));
    EXPECT_EQ(ControlText(*view, IDC_BACKFILL_KIND), "Sand");
    EXPECT_EQ(Shown(*view, kWallKindControls), Joined({kBackfillSand, kUnderWeightAndFactor, kUnderSand}));
    // And Redo.
    view->GetParentFrame()->SendMessage(WM_COMMAND, ID_EDIT_REDO, 0);
    ProcessTestEvents();
    ASSERT_TRUE(Backfill()->IsKindOf(RUNTIME_CLASS(CGLeireBakRec)));
    EXPECT_EQ(Shown(*view, kWallKindControls), Joined({kBackfillClay, kUnderWeightAndFactor, kUnderSand}));
}

// Writes each field to the record and reads the text of its control. The kind stays sand
// throughout, so the controls for clay and rock are read while hidden: they must follow their
// fields as well.
TEST_F(SoilViews, EachControlOfTheWallViewShowsItsField)
{
    CVrkAlfaFormView* view = m_program.Open(SoilView::Wall, GT_MODEL_WALL);
    ASSERT_NE(view, nullptr);
    struct Case {
        bool backfill;
        int field;
        float value;
        int control;
        std::string shown;
    };
    // The expected texts also fix the number of decimals: weights, strengths and attraction have
    // one, while factors, friction and roughness have two, so 1.3 shows as 1,30 where the
    // separator is a comma. The foundation's material factor appears twice because two controls
    // show it; the values 1.6 and 1.7 differ so that each control has to be updated by its own
    // step.
    const Case cases[] = {
        {true, GJ_UNIT_WEIGHT, 18.5f, IDC_BACKFILL_WEIGHT, Number("18", "5")},
        {true, GJ_MATERIAL_FACTOR, 1.3f, IDC_BACKFILL_FACTOR, Number("1", "30")},
        {true, JB_FRICTION, 0.7f, IDC_BACKFILL_FRICTION, Number("0", "70")},
        {true, JB_SHEAR_STRENGTH, 25.0f, IDC_BACKFILL_SHEAR, Number("25", "0")},
        {true, JB_ROUGHNESS, 0.5f, IDC_BACKFILL_ROUGHNESS, Number("0", "50")},
        {false, GJ_UNIT_WEIGHT, 19.0f, IDC_UNDER_WEIGHT, Number("19", "0")},
        {false, GJ_MATERIAL_FACTOR, 1.6f, IDC_UNDER_FACTOR, Number("1", "60")},
        {false, GJ_MATERIAL_FACTOR, 1.7f, IDC_UNDER_SAFETY, Number("1", "70")},
        {false, JU_FRICTION, 0.9f, IDC_UNDER_FRICTION, Number("0", "90")},
        {false, JU_ATTRACTION, 5.0f, IDC_UNDER_ATTRACTION, Number("5", "0")},
        {false, JU_SHEAR_STRENGTH, 30.0f, IDC_UNDER_SHEAR, Number("30", "0")},
        {false, JU_ROUGHNESS, 0.6f, IDC_UNDER_ROUGHNESS, Number("0", "60")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.control);
        // The two record classes differ, so one side is cast to the common base to give the
        // conditional expression a single type.
        CQvRecord* soil = c.backfill ? static_cast<CQvRecord*>(Backfill()) : Foundation();
        ASSERT_TRUE(soil->SetFloat(c.value, kTyped, nullptr, c.field));
        ProcessTestEvents();
        EXPECT_EQ(ControlText(*view, c.control), c.shown);
    }
    // The passive earth pressure is the check box.
    EXPECT_EQ(view->SendDlgItemMessage(IDC_BACKFILL_PASSIVE, BM_GETCHECK), BST_UNCHECKED);
    // The passive setting is an integer field, where 1 ticks the box. The check before this line
    // shows that a new wall starts without it.
    ASSERT_TRUE(Backfill()->SetInt(1, kTyped, nullptr, JB_PASSIVE));
    ProcessTestEvents();
    EXPECT_EQ(view->SendDlgItemMessage(IDC_BACKFILL_PASSIVE, BM_GETCHECK), BST_CHECKED);
}

// For rock the safety factor control edits the same field that the factor control shows for sand
// and clay. Typing 1.8 must therefore reach the record and also turn up as 1,80 in the factor
// control, although that one is hidden for rock.
TEST_F(SoilViews, TheSafetyFactorTypedForRockIsTheMaterialFactorOfTheSoil)
{
    CVrkAlfaFormView* view = m_program.Open(SoilView::Wall, GT_MODEL_WALL);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(ChooseItem(*view, IDC_UNDER_KIND, GJ_ROCK));
    ASSERT_TRUE(Foundation()->IsKindOf(RUNTIME_CLASS(CGFjellUnderRec)));
    TypeInto(*view, IDC_UNDER_SAFETY, Number("1", "8"));
    EXPECT_FLOAT_EQ(Foundation()->GetFloat(GJ_MATERIAL_FACTOR), 1.8f);
    EXPECT_EQ(ControlText(*view, IDC_UNDER_FACTOR), Number("1", "80"));
    // A factor of 0 is refused: the soil keeps its factor.
    TestResponder().Reset();
    // The responder was reset just before, so the first text it holds afterwards comes from this
    // entry. The list is checked for being empty first, because front() on an empty vector is
    // undefined.
    TypeInto(*view, IDC_UNDER_SAFETY, "0");
    ASSERT_FALSE(TestResponder().Texts().empty());
    EXPECT_EQ(TestResponder().Texts().front(), "Materialkoeffisienten må være større enn 0.");
    EXPECT_FLOAT_EQ(Foundation()->GetFloat(GJ_MATERIAL_FACTOR), 1.8f);
    // The control must drop the typed 0 and go back to the value the record kept.
    EXPECT_EQ(ControlText(*view, IDC_UNDER_SAFETY), Number("1", "80"));
}

// Runs the same checks for both footing models, each in a new document of the same program. Open
// replaces the program's current document, so Run() in the second round refers to the strip.
TEST_F(SoilViews, TheFootingViewOffersSandAndClayAndShowsTheirControls)
{
    for (const int model : {GT_MODEL_FOOTING, GT_MODEL_STRIP}) {
        SCOPED_TRACE(testing::Message() << "model " << model);
        CVrkAlfaFormView* view = m_program.Open(SoilView::Footing, model);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->IsKindOf(RUNTIME_CLASS(CGJordFundView)));
        // Rock is never offered under a footing.
        EXPECT_EQ(ComboItems(*view, IDC_FOOTING_KIND), (std::vector<std::string>{"Sand", "Leire"}));
        EXPECT_EQ(Shown(*view, kFootingKindControls), kFootingSand);
        // The unit weight and the material factor show for both kinds.
        EXPECT_TRUE(ShowsControl(*view, IDC_FOOTING_WEIGHT));
        EXPECT_TRUE(ShowsControl(*view, IDC_FOOTING_FACTOR));
        // Both models would write to the same file name, so only the first saves pictures.
        if (model == GT_MODEL_FOOTING)
            SaveViewPicture(*view, "Jord fundament sand.png");

        ASSERT_TRUE(ChooseItem(*view, IDC_FOOTING_KIND, GJ_CLAY));
        // Fetched after the choice, since the sand record has been replaced by then. The soil
        // under a footing sits in the same slot, 1, as the foundation under a wall, and uses the
        // same clay class.
        CGJordMatRec* soil = m_program.Run()->GetSoilRecord(1);
        ASSERT_NE(soil, nullptr);
        EXPECT_TRUE(soil->IsKindOf(RUNTIME_CLASS(CGLeireUnderRec)));
        EXPECT_EQ(Shown(*view, kFootingKindControls), kFootingClay);
        EXPECT_TRUE(ShowsControl(*view, IDC_FOOTING_WEIGHT));
        EXPECT_TRUE(ShowsControl(*view, IDC_FOOTING_FACTOR));
        EXPECT_EQ(TextsThatDoNotFit(*view), std::vector<int>());
        if (model == GT_MODEL_FOOTING)
            SaveViewPicture(*view, "Jord fundament leire.png");
    }
}

// The footing's counterpart of the wall's field test, with the opposite direction added at the
// end: a value typed into the view must arrive in the record.
TEST_F(SoilViews, EachControlOfTheFootingViewShowsItsField)
{
    CVrkAlfaFormView* view = m_program.Open(SoilView::Footing, GT_MODEL_FOOTING);
    ASSERT_NE(view, nullptr);
    // One pointer serves the whole test because the kind never changes here, so the record is not
    // replaced.
    CGJordMatRec* soil = m_program.Run()->GetSoilRecord(1);
    ASSERT_NE(soil, nullptr);
    struct Case {
        int field;
        float value;
        int control;
        std::string shown;
    };
    // The shear strength belongs to clay, so its control is read while the view shows sand.
    const Case cases[] = {
        {GJ_UNIT_WEIGHT, 21.0f, IDC_FOOTING_WEIGHT, Number("21", "0")},
        {GJ_MATERIAL_FACTOR, 1.5f, IDC_FOOTING_FACTOR, Number("1", "50")},
        {JU_FRICTION, 0.75f, IDC_FOOTING_FRICTION, Number("0", "75")},
        {JU_ATTRACTION, 12.0f, IDC_FOOTING_ATTRACTION, Number("12", "0")},
        {JU_SHEAR_STRENGTH, 40.0f, IDC_FOOTING_SHEAR, Number("40", "0")},
        {JU_ROUGHNESS, 0.8f, IDC_FOOTING_ROUGHNESS, Number("0", "80")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.control);
        ASSERT_TRUE(soil->SetFloat(c.value, kTyped, nullptr, c.field));
        ProcessTestEvents();
        EXPECT_EQ(ControlText(*view, c.control), c.shown);
    }
    // Typed into the view, the friction reaches the soil.
    TypeInto(*view, IDC_FOOTING_FRICTION, Number("0", "55"));
    // The table left the friction at 0.75, so 0.55 can only have come from the typed text.
    EXPECT_FLOAT_EQ(soil->GetFloat(JU_FRICTION), 0.55f);
}
