// The forms of the reinforcement: the general data of a beam and of a
// slab with the options of the proposal, the minimum reinforcement of the
// spans, the unmet requirements and the calculation dialog. What the user
// sees in them, what typing and clicking stores, and pictures of each.
#include "BeamViewProgram.h"

#include "concrete/members/ConcreteListTypes.h"
#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/ui/CQvMDIChildWnd.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/app/AppMessageLoop.h"
#include "platform/app/Resources.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CKArmFeltKBRec.h"
#include "programs/qvbeam/model/CKArmForsKBRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"
#include "programs/qvbeam/model/CMinMangelKBListe.h"
#include "programs/qvbeam/ui/CBetBjeBerDial.h"
#include "programs/qvbeam/ui/CFeilDialogTrelk.h"
#include "programs/qvbeam/ui/CKGenArmKBView.h"
#include "programs/qvbeam/ui/CMinArBjeKBView.h"
#include "programs/qvbeam/ui/CMinMangelKBView.h"
#include "programs/qvbeam/ui/ReinforcementUiResources.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/StaticsGraphicWindows.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>
#include <vector>

namespace {

// Opens the reinforcement views and dialogs in a running program, feeds them typed text, clicks
// and commands, and compares what the controls show with what the records hold. OpenViewOfClass
// creates the document through a template and hands it a builder such as ThreeSpans, MinimumValues
// or Findings, then pumps messages until the view has settled. Message boxes go to a shared test
// responder, which has to be reset before its texts are read for a new step. Modal dialogs are
// examined from a callback that must be set before the dialog starts and must close it.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;
constexpr UINT kTemplateId = 90;

// The text and the menu are registered under the same id because the document template is given a
// single resource id for both.
const StringTableEntry kTemplateTexts[] = {{kTemplateId, "\nbjelke\nBjelke"}};
const MenuTemplateItem kMenu[] = {{0, MF_POPUP, 0, "&Fil"}, {1, 0, ID_FILE_NEW, "&Ny"}};

// A beam of the spans' lengths on a 300 x 600 rectangle (a 250 slab for
// the slab model).
void BuildSpans(CBetBjelkeQvRec& run, std::initializer_list<float> lengths)
{
    // No width, height or thickness is set here, so the dimensions are those a new section record
    // of the kind starts with.
    CTverrGeomKBList* geometries = run.GetSectionGeometries();
    CQvRecord* section = geometries->GetRecordAt(geometries->AddTail(
        geometries->CreateRecord(run.GetModelKind() == QB_MODEL_SLAB ? QB_KIND_SLAB : QB_KIND_RECTANGLE, TG_KIND)));
    // The spans below are given no section of their own. They use the one marked standard, and the
    // minimum tables rely on this to show the same values for both spans.
    section->SetInt(1, kTyped, nullptr, TG_STANDARD);
    for (const float length : lengths) {
        // AddTail(nullptr) leaves it to the list to create the record. The returned position is
        // then used to fetch it.
        auto* span = static_cast<CStavQvElem*>(run.GetSpans()->GetRecordAt(run.GetSpans()->AddTail(nullptr)));
        span->SetFloat(length, kTyped, nullptr, SB_LENGTH);
    }
}

// Three spans mean four supports. The tests that type span and support numbers depend on exactly
// this: 3 is the highest span and 4 the highest support.
void ThreeSpans(CBetBjelkeQvRec& run)
{
    BuildSpans(run, {5000.0f, 6000.0f, 5000.0f});
}

// Handling one message can post another, so a single round may leave work waiting. The fixed five
// rounds also guarantee an end, even if some window keeps posting.
void Pump()
{
    for (int i = 0; i < 5; ++i)
        PumpOneRoundOfMessages();
    ProcessTestEvents();
}

// Opens a new document of the model kind in a frame that shows a view of
// the class; the view.
CView* OpenViewOfClass(BeamViewProgram& program, CRuntimeClass* viewClass, int modelKind,
                       void (*build)(CBetBjelkeQvRec&))
{
    // The static local runs the registration once per process, however many views and tests
    // follow. The text and menu tables belong to a fixed id and need no second registration.
    static const bool registered = [] {
        CStringTableRegistry::Register(kTemplateTexts);
        RegisterMenuResource(kTemplateId, kMenu);
        return true;
    }();
    (void)registered;
    // A new template is made per call because the view class is part of it. Nothing here deletes
    // it: as in MFC, it belongs to the application once it is added.
    auto* docTemplate =
        new CQvMultiDocTemplate(kTemplateId, RUNTIME_CLASS(CBeamViewDoc), RUNTIME_CLASS(CQvMDIChildWnd), viewClass);
    program.m_app.AddDocTemplate(docTemplate);
    CBeamViewDoc::s_modelKind = modelKind;
    // The framework creates the document from its runtime class, so no constructor arguments can
    // be passed. Model kind and builder travel through static members instead and have to be set
    // before OpenDocumentFile.
    CBeamViewDoc::s_build = build;
    program.m_doc = static_cast<CBeamViewDoc*>(docTemplate->OpenDocumentFile(nullptr));
    // Cleared at once, also when opening failed, so that a document created later by other means
    // does not run this builder.
    CBeamViewDoc::s_build = nullptr;
    if (!program.m_doc)
        return nullptr;
    Pump();
    // Takes the first view of the document, which is the one the template just created.
    // GetNextView also moves the position on.
    POSITION pos = program.m_doc->GetFirstViewPosition();
    CView* view = program.m_doc->GetNextView(pos);
    // Maximized so that the form has room for its controls before texts are measured and pictures
    // saved. The second Pump lets the resizing take effect.
    if (view && view->GetParentFrame())
        view->GetParentFrame()->ShowWindow(SW_SHOWMAXIMIZED);
    Pump();
    return view;
}

// Row 0 holds the column headings and column 0 the row headings, so data cells count from 1 while
// records in a list count from 0.
std::string Cell(CSpreadControl& grid, long column, long row)
{
    return std::string(LPCTSTR(grid.GetCellText(column, row)));
}

// A control that does not exist also counts as disabled. An EXPECT_FALSE on this therefore says
// little alone, and the tests pair it with an EXPECT_TRUE for the same control after a click.
bool IsEnabled(CWnd& form, int id)
{
    CWnd* control = form.GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

// Fixture for the general data form: every test gets its own program, and the view and the record
// behind it are reached through it, so a test can act on one and check the other.
class GeneralDataView : public testing::Test {
protected:
    CKGenArmKBView* Open(CRuntimeClass* viewClass, int modelKind, void (*build)(CBetBjelkeQvRec&) = ThreeSpans)
    {
        // Gives null both when opening failed and when the view has another class, so callers
        // assert on the result before using it. The beam's view passes this cast as well, being
        // derived from CKGenArmKBView.
        auto* view = dynamic_cast<CKGenArmKBView*>(OpenViewOfClass(m_program, viewClass, modelKind, build));
        // Drops whatever was reported while the document opened, so that texts read later stem
        // from the test's own actions.
        TestResponder().Reset();
        return view;
    }
    // Looks the record up anew at each call, so it follows the current document when a test opens
    // a second one. A pointer kept from before would belong to the old document.
    CKGenArmKBRec* Data() { return m_program.Run()->GetGenerationOptions(); }

    BeamViewProgram m_program;
};

} // namespace

// Checks the beam's form as it opens, before any input: the choices in its lists, the defaults,
// the controls that the slab's form lacks, and that no text is cut off.
TEST_F(GeneralDataView, TheBeamFormShowsEveryControlWithItsListsAndNothingClipped)
{
    CKGenArmKBView* view = Open(RUNTIME_CLASS(CKGenArmBjeKBView), QB_MODEL_BEAM);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(Data(), nullptr);
    // The bar lists are written with their field's format, the stirrups'
    // without decimals.
    const std::vector<std::string> bars = {Number("6", "0"),  Number("8", "0"),  Number("10", "0"), Number("12", "0"),
                                           Number("14", "0"), Number("16", "0"), Number("20", "0"), Number("25", "0"),
                                           Number("32", "0"), Number("40", "0")};
    const std::vector<std::string> stirrups = {"6", "8", "10", "12", "14", "16", "20", "25", "32", "40"};
    // The three longitudinal diameters share one list of ten values. Number builds the expected
    // text from whole part and decimals, here with one decimal.
    for (const int id : {IDC_QB_BOTTOM_DIAMETER, IDC_QB_TOP_DIAMETER, IDC_QB_FLANGE_DIAMETER})
        EXPECT_EQ(ComboItems(*view, id), bars) << id;
    EXPECT_EQ(ComboItems(*view, IDC_QB_STIRRUP_DIAMETER), stirrups);
    EXPECT_EQ(ComboItems(*view, IDC_QB_PROPOSAL_MODE),
              (std::vector<std::string>{"Aut. armeringsforslag", "Ikke armeringsforslag"}));
    EXPECT_EQ(ControlText(*view, IDC_QB_PROPOSAL_MODE), "Aut. armeringsforslag");
    // The beam's defaults: bars 16, stirrups 10.
    EXPECT_EQ(ControlText(*view, IDC_QB_BOTTOM_DIAMETER), Number("16", "0"));
    EXPECT_EQ(ControlText(*view, IDC_QB_STIRRUP_DIAMETER), "10");
    for (const int id : {IDC_QB_STIRRUP_DIAMETER, IDC_QB_SIDE_COVER, IDC_QB_SPREAD_TOP_BARS, IDC_QB_FLANGE_BARS,
                         IDC_QB_FLANGE_IN_CRACKS})
        EXPECT_TRUE(ShowsControl(*view, id)) << id;
    EXPECT_EQ(view->GetHelpContextId(), HID_QB_GENERAL_DATA);
    EXPECT_TRUE(TextsThatDoNotFit(*view).empty());
    SaveViewPicture(*view, "Generelle armeringsdata bjelke.png");
}

// The beam's controls must be absent from the slab's form and not merely hidden, hence the test
// for a null GetDlgItem instead of one for visibility.
TEST_F(GeneralDataView, TheSlabFormHasNoStirrupSideOrFlangeControls)
{
    CKGenArmKBView* view = Open(RUNTIME_CLASS(CKGenArmKBView), QB_MODEL_SLAB);
    ASSERT_NE(view, nullptr);
    for (const int id : {IDC_QB_BOTTOM_DIAMETER, IDC_QB_TOP_DIAMETER, IDC_QB_BOTTOM_COVER, IDC_QB_TOP_COVER,
                         IDC_QB_PROPOSAL_MODE})
        EXPECT_TRUE(ShowsControl(*view, id)) << id;
    for (const int id : {IDC_QB_STIRRUP_DIAMETER, IDC_QB_SIDE_COVER, IDC_QB_FLANGE_DIAMETER, IDC_QB_FLANGE_COVER,
                         IDC_QB_SPREAD_TOP_BARS, IDC_QB_FLANGE_BARS, IDC_QB_FLANGE_IN_CRACKS})
        EXPECT_EQ(view->GetDlgItem(id), nullptr) << id;
    // The slab's defaults: bars 12.
    EXPECT_EQ(ControlText(*view, IDC_QB_BOTTOM_DIAMETER), Number("12", "0"));
    EXPECT_TRUE(TextsThatDoNotFit(*view).empty());
    SaveViewPicture(*view, "Generelle armeringsdata dekke.png");
}

// Follows single inputs from the control into the record: a value outside the list, an ordinary
// value, one that is refused, and the choice of the proposal mode.
TEST_F(GeneralDataView, TypedValuesAndTheProposalModeAreStored)
{
    CKGenArmKBView* view = Open(RUNTIME_CLASS(CKGenArmBjeKBView), QB_MODEL_BEAM);
    ASSERT_NE(view, nullptr);
    // 18 is chosen because it is not among the ten listed diameters, so it shows that the combo
    // box takes free input.
    TypeInto(*view, IDC_QB_BOTTOM_DIAMETER, "18");
    EXPECT_FLOAT_EQ(Data()->GetFloat(0), 18.0f);
    // A diameter outside the list shows in the combo box's edit, the list
    // keeps its ten values.
    EXPECT_EQ(ControlText(*view, IDC_QB_BOTTOM_DIAMETER), Number("18", "0"));
    EXPECT_EQ(ComboItems(*view, IDC_QB_BOTTOM_DIAMETER).size(), 10u);
    TypeInto(*view, IDC_QB_SIDE_COVER, "45");
    EXPECT_FLOAT_EQ(Data()->GetFloat(5), 45.0f);
    // Below the user's limit of 15 mm: refused with a message, the value
    // kept.
    const float topCover = Data()->GetFloat(4);
    TypeInto(*view, IDC_QB_TOP_COVER, "5");
    EXPECT_FLOAT_EQ(Data()->GetFloat(4), topCover);
    EXPECT_FALSE(TestResponder().Shown().empty());
    TestResponder().Reset();
    // The form starts on item 0, so choosing item 1 first makes both choices real changes.
    // Choosing 0 first would pass even if nothing were stored.
    ASSERT_TRUE(ChooseItem(*view, IDC_QB_PROPOSAL_MODE, 1));
    EXPECT_EQ(Data()->GetInt(GA_PROPOSAL_MODE), GA_NO_PROPOSAL);
    ASSERT_TRUE(ChooseItem(*view, IDC_QB_PROPOSAL_MODE, 0));
    EXPECT_EQ(Data()->GetInt(GA_PROPOSAL_MODE), GA_PROPOSE);
}

// Field 10 of the record is the flange reinforcement switch. The test follows it from the check
// box to the record and on to the two dependent controls, then back again through undo.
TEST_F(GeneralDataView, TheFlangeControlsFollowFlangeReinforcement)
{
    auto* view = dynamic_cast<CKGenArmBjeKBView*>(Open(RUNTIME_CLASS(CKGenArmBjeKBView), QB_MODEL_BEAM));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(IsEnabled(*view, IDC_QB_FLANGE_DIAMETER));
    EXPECT_FALSE(IsEnabled(*view, IDC_QB_FLANGE_COVER));
    ClickCheckBox(*view, IDC_QB_FLANGE_BARS);
    EXPECT_EQ(Data()->GetInt(10), 1);
    EXPECT_TRUE(IsEnabled(*view, IDC_QB_FLANGE_DIAMETER));
    EXPECT_TRUE(IsEnabled(*view, IDC_QB_FLANGE_COVER));
    // Undo clears the box and disables them again.
    view->GetParentFrame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    Pump();
    EXPECT_EQ(Data()->GetInt(10), 0);
    EXPECT_FALSE(IsEnabled(*view, IDC_QB_FLANGE_DIAMETER));
}

// Each field of the general data shows its prompt on the status line when
// it gets the focus.
TEST_F(GeneralDataView, AFocusedFieldShowsItsPromptOnTheStatusLine)
{
    auto* view = dynamic_cast<CKGenArmBjeKBView*>(Open(RUNTIME_CLASS(CKGenArmBjeKBView), QB_MODEL_BEAM));
    ASSERT_NE(view, nullptr);
    // A disabled window cannot take the focus, so without this click the two flange fields could
    // not show their prompts in the loop below.
    ClickCheckBox(*view, IDC_QB_FLANGE_BARS); // the flange's bar and cover enabled
    const struct {
        int id;
        const char* prompt;
    } fields[] = {
        {IDC_QB_BOTTOM_DIAMETER, "Diameter for underkantarmering."},
        {IDC_QB_TOP_DIAMETER, "Diameter for overkantarmering."},
        {IDC_QB_STIRRUP_DIAMETER, "Bøylediameter."},
        {IDC_QB_BOTTOM_COVER, "Overdekning for underkantarmering."},
        {IDC_QB_TOP_COVER, "Overdekning for overkantarmering."},
        {IDC_QB_SIDE_COVER, "Overdekning på sider."},
        {IDC_QB_FLANGE_DIAMETER, "Diameter for langsgående flensarmering"},
        {IDC_QB_FLANGE_COVER, "Overdekning for langsgående flensarmering"},
        {IDC_QB_SPREAD_TOP_BARS, "Skal overkantarmering sprees i overflensen?"},
        {IDC_QB_FLANGE_BARS, "Skal det legges langsgående fordelingsarmering i flensen?"},
        {IDC_QB_FLANGE_IN_CRACKS, "Skal zavuda og armering i flensen tas med i risskontrollen?"},
    };
    for (const auto& field : fields) {
        CWnd* control = view->GetDlgItem(field.id);
        ASSERT_NE(control, nullptr) << field.id;
        // Moves the focus directly instead of by Tab, so the order of the table does not have to
        // match the tab order of the form.
        control->SetFocus();
        Pump();
        EXPECT_EQ(std::string(m_program.m_main->GetStatusBar().GetPaneText(0).c_str()), field.prompt) << field.id;
    }
}

// Goes through the proposal options one by one, checking box, record, grid and help text before
// and after a click. It then compares the grids' headings and finally shows that clearing a box
// disables its grid without deleting what was entered.
TEST_F(GeneralDataView, EachOptionsGridIsEnabledWhileItsBoxIsCheckedAndKeepsItsEntries)
{
    CKGenArmKBView* view = Open(RUNTIME_CLASS(CKGenArmBjeKBView), QB_MODEL_BEAM);
    ASSERT_NE(view, nullptr);
    for (const ProposalOptionLook& option : kProposalOptions) {
        SCOPED_TRACE(option.question);
        EXPECT_EQ(ControlText(*view, option.boxId), option.question);
        EXPECT_FALSE(IsEnabled(*view, option.gridId));
        // The help of a cleared box says the option is not wanted.
        EXPECT_EQ(view->HelpTextOf(option.boxId, -1), option.boxId + 2);
        ClickCheckBox(*view, option.boxId);
        EXPECT_EQ(Data()->GetOption(option.kind)->GetInt(AO_ACTIVE), 1);
        EXPECT_TRUE(IsEnabled(*view, option.gridId));
        EXPECT_EQ(view->HelpTextOf(option.boxId, -1), option.boxId);
    }
    // A control without such a rule hands back the fallback passed in, here -1.
    EXPECT_EQ(view->HelpTextOf(IDC_QB_BOTTOM_COVER, -1), -1);
    EXPECT_EQ(LoadStringText(3952), "Underkantarmeringen skal ikke spenne over flere felt.");
    // Headings: ranges "Fra" and "Til", supports "Opplegg", spans "Felt".
    struct Heading {
        int kind;
        std::vector<std::string> headings;
    };
    // Kinds 1 and 5 take ranges and have two columns. The other four take single numbers and have
    // one.
    const Heading headings[] = {{1, {"Fra", "Til"}}, {2, {"Felt"}},   {3, {"Felt"}},
                                {4, {"Opplegg"}},    {5, {"Fra", "Til"}}, {6, {"Felt"}}};
    for (const Heading& each : headings) {
        CSpreadControl* grid = view->GetOptionGrid(each.kind);
        ASSERT_NE(grid, nullptr);
        // An assertion and not an expectation, because the loop below reads as many heading cells
        // as the list has entries.
        ASSERT_EQ(grid->GetMaxCols(), static_cast<long>(each.headings.size())) << each.kind;
        for (std::size_t i = 0; i < each.headings.size(); ++i)
            EXPECT_EQ(Cell(*grid, static_cast<long>(i) + 1, 0), each.headings[i]) << each.kind;
    }
    // An entry typed into the curtailment's grid, then the box cleared: the
    // grid is disabled, the entry stays.
    CSpreadControl* curtailed = view->GetOptionGrid(2);
    // All boxes were checked in the loop above, so this grid is enabled and accepts input. Typing
    // in its empty first row creates the entry.
    TypeInCell(*curtailed, 1, 1, "2", VK_RETURN);
    CQvRecordList* entries = Data()->GetOption(2)->GetEntries();
    ASSERT_EQ(entries->GetCount(), 1);
    EXPECT_EQ(entries->GetAt(0)->GetInt(AF_FROM), 2);
    // 3958 and 2071 are the box and the grid of option kind 2, the one just typed into. The box is
    // checked at this point, so this click clears it.
    ClickCheckBox(*view, 3958);
    EXPECT_EQ(Data()->GetOption(2)->GetInt(AO_ACTIVE), 0);
    EXPECT_FALSE(IsEnabled(*view, 2071));
    // The list pointer was taken before the box was cleared, so this also shows that the option
    // keeps the same list.
    EXPECT_EQ(entries->GetCount(), 1);
    SaveViewPicture(*view, "Generelle armeringsdata med valg.png");
}

// Types one number per case into an option's grid and checks the first message and the stored
// entries. A number can fail on two grounds: the field's own limits of 1 to 100, or the number of
// spans or supports in the beam.
TEST_F(GeneralDataView, ANumberBeyondTheBeamIsRefusedInTheGrid)
{
    // Three spans, four supports: 4 is a support, never a span.
    CKGenArmKBView* view = Open(RUNTIME_CLASS(CKGenArmBjeKBView), QB_MODEL_BEAM);
    ASSERT_NE(view, nullptr);
    // Below 1 the field's own lower limit answers first, with the
    // framework's question whether to change the limits.
    constexpr const char* kTooMany = "Generelle armeringsdata: Så mange felt/opplegg finnes ikke";
    constexpr const char* kBelowLimit = "Grensene for gyldige verdier er 1 og 100.\nØnsker du å endre grensene?";
    struct Case {
        int kind;
        const char* typed;
        const char* message; // null: accepted
    };
    // The order matters for kind 4: support 4 is accepted into row 1, then 5 is typed into row 2
    // and refused, as the beam has four supports. 5 lies within 1 to 100, so it is the beam's size
    // that stops it, while 0 is already stopped by the field's limit.
    const Case cases[] = {{1, "4", kTooMany}, {2, "4", kTooMany}, {3, "4", kTooMany}, {6, "4", kTooMany},
                          {4, "4", nullptr},  {5, "4", nullptr},  {4, "5", kTooMany}, {2, "0", kBelowLimit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.typed);
        TestResponder().Reset();
        CKArmForsKBRec* option = Data()->GetOption(c.kind);
        // Kinds 2 and 4 occur twice in the table. A second click would clear the box and disable
        // the grid, so it is clicked just when the option is inactive.
        if (!option->GetInt(AO_ACTIVE))
            ClickCheckBox(*view, kProposalOptions[c.kind - 1].boxId);
        CQvRecordList* entries = option->GetEntries();
        // The count before typing serves twice: before + 1 is the first free row of the grid,
        // counted from 1, and before is the index of the new entry in the list, counted from 0.
        const int before = entries->GetCount();
        CSpreadControl* grid = view->GetOptionGrid(c.kind);
        ASSERT_NE(grid, nullptr);
        TypeInCell(*grid, 1, before + 1, c.typed, VK_RETURN);
        const std::vector<CString> texts = TestResponder().Texts();
        if (!c.message) {
            EXPECT_TRUE(texts.empty());
            ASSERT_EQ(entries->GetCount(), before + 1);
            EXPECT_EQ(entries->GetAt(before)->GetInt(AF_FROM), std::atoi(c.typed));
        } else {
            ASSERT_FALSE(texts.empty());
            EXPECT_STREQ(texts.front().c_str(), c.message);
            // Asks that the refused number was not stored anywhere. The count is left open, so an
            // entry without that number would not fail the test.
            for (int i = 0; i < entries->GetCount(); ++i)
                EXPECT_NE(entries->GetAt(i)->GetInt(AF_FROM), std::atoi(c.typed));
        }
    }
}

// A range's end typed below its start is refused with a message and the
// end stays; an end at or after the start is taken.
TEST_F(GeneralDataView, ARangeThatEndsBeforeItStartsIsRefusedInTheGrid)
{
    // Each case types a start and an end into the first row of an empty grid. 3 to 2 is refused, 2
    // to 2 is accepted as a range of one, and 2 to 4 is valid for kind 5 because it counts
    // supports, of which three spans have four.
    constexpr const char* kBackwards = "Til felt/opplegg må være større enn fra felt/opplegg";
    struct Case {
        int kind;
        const char* from;
        const char* to;
        const char* message; // null: accepted
    };
    const Case cases[] = {{1, "3", "2", kBackwards}, {1, "2", "2", nullptr}, {1, "1", "3", nullptr},
                          {5, "3", "2", kBackwards}, {5, "2", "4", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.from + "-" + c.to);
        // A new beam of three spans for each range.
        CKGenArmKBView* view = Open(RUNTIME_CLASS(CKGenArmBjeKBView), QB_MODEL_BEAM);
        ASSERT_NE(view, nullptr);
        ClickCheckBox(*view, kProposalOptions[c.kind - 1].boxId);
        CQvRecordList* entries = Data()->GetOption(c.kind)->GetEntries();
        CSpreadControl* grid = view->GetOptionGrid(c.kind);
        ASSERT_NE(grid, nullptr);
        // The start, then Tab to the end beside it.
        TypeInCell(*grid, 1, 1, c.from, VK_TAB);
        ASSERT_EQ(entries->GetCount(), 1);
        CQvRecord* entry = entries->GetAt(0);
        // The end may have been given a value when the start was entered, so the refusal is
        // checked against what it holds now and not against a fixed number.
        const int endBefore = entry->GetInt(AF_TO);
        // Messages from entering the start must not be taken for an answer to the end.
        TestResponder().Reset();
        // Typed straight into the grid window, since Tab has already put the active cell on the
        // end.
        TypeTestText(grid->m_hWnd, c.to);
        PressTestKey(grid->m_hWnd, VK_RETURN);
        ProcessTestEvents();
        const std::vector<CString> texts = TestResponder().Texts();
        if (!c.message) {
            EXPECT_TRUE(texts.empty());
            EXPECT_EQ(entry->GetInt(AF_TO), std::atoi(c.to));
        } else {
            ASSERT_FALSE(texts.empty());
            EXPECT_STREQ(texts.front().c_str(), c.message);
            EXPECT_EQ(entry->GetInt(AF_TO), endBefore);
        }
        // Checked in both outcomes: a refused end must leave the start as it was typed.
        EXPECT_EQ(entry->GetInt(AF_FROM), std::atoi(c.from));
        // The view, the grid and the entry belong to this document, so none of them may be used
        // after this line. The next case fetches its own.
        m_program.m_app.CloseAllDocuments(FALSE);
    }
}

namespace {

// The minimum reinforcement of the spans' (standard) section: field i holds
// 100 x (i + 1) + 0.4.
void MinimumValues(CBetBjelkeQvRec& run)
{
    // The extra 0.4 shows whether a table drops its decimals: field 2 holds 300.4 and has to
    // appear as 300.
    BuildSpans(run, {5000.0f, 6000.0f});
    auto* span = static_cast<CStavQvElem*>(run.GetSpans()->GetAt(0));
    // The section is reached through the first span's first segment. Both spans share it, so
    // filling it once gives both table rows the same values.
    CQvRecord* geometry = span->GetSegments()->GetAt(0)->GetRecordPtr(0);
    // Inside a helper this returns from the helper alone. The test goes on with an unfilled
    // section and fails in its cell comparisons as well.
    ASSERT_NE(geometry, nullptr);
    struct Fields {
        int type;
        std::vector<int> ids; // the float fields
    };
    // The beam's list leaves out fields 2 and 5, which are bar counts and not lengths or areas,
    // and fields 7 and 8, which belong to the flange and stay empty for a rectangle.
    const Fields lists[] = {{CM_LIST_BEAM_MINIMUM, {0, 1, 3, 4, 6}},
                            {CM_LIST_STIRRUP_MINIMUM, {0, 1, 2, 3, 4}},
                            {CM_LIST_SLAB_MINIMUM, {0, 1, 2, 3, 4, 5, 6, 7, 8}}};
    for (const Fields& each : lists) {
        // The outer pointer or the list itself can be null when the section has no list of this
        // type. Skipping it lets one builder serve beam and slab alike.
        CQvRecordList** list = geometry->GetChildList(each.type);
        if (!list || !*list)
            continue;
        // A record is added just when the list is empty, so an existing first record is filled in
        // place and not doubled.
        if ((*list)->GetCount() == 0)
            (*list)->AddTail(nullptr);
        CQvRecord* record = (*list)->GetAt(0);
        for (const int id : each.ids)
            record->PutFloat(100.0f * static_cast<float>(id + 1) + 0.4f, id);
    }
    // The minimum reinforcement is calculated.
    run.GetDocument()->AddCalcState(QB_CALC_MINIMUM);
}

} // namespace

// Opens the three tables on the same builder and checks heading, row count and cell text, with a
// map from column to record field because the tables do not show the fields in their stored order.
TEST(MinimumViews, TheColumnsOfEachTableAndTheSectionsValues)
{
    struct Case {
        const char* name;
        CRuntimeClass* view;
        int modelKind;
        UINT helpContext;
        std::vector<std::string> headers;
        // For the beam, column 1 shows field 2 and column 3 shows field 0, so column 3 reads 100.
        // For the slab, column 1 shows field 1 and reads 200.
        std::vector<int> fields; // the field each column shows
        const char* picture;
    };
    const Case cases[] = {
        {"beam", RUNTIME_CLASS(CMinArBjeKBView), QB_MODEL_BEAM, HID_QB_MINIMUM_BEAM,
         {"nU", "ØU (mm)", "ASU (mm2)", "nO", "ØO (mm)", "ASO (mm2)", "Afs (mm2)", "Aft (mm2)", "Als (mm2)"},
         {2, 1, 0, 5, 4, 3, 8, 7, 6}, "Minimumsarmering bjelke.png"},
        {"slab", RUNTIME_CLASS(CMinArDekKBView), QB_MODEL_SLAB, HID_QB_MINIMUM_SLAB,
         {"ccU (mm)", "ØU (mm)", "ASU (mm2)", "ccO (mm)", "ØO (mm)", "ASO (mm2)", "ccs (mm)", "cca (mm)", "cct (mm)"},
         {1, 2, 0, 4, 5, 3, 6, 7, 8}, "Minimumsarmering dekke.png"},
        {"stirrups", RUNTIME_CLASS(CMinArBoyKBView), QB_MODEL_BEAM, HID_QB_MINIMUM_STIRRUPS,
         {"Ab (mm2/m)", "ccb (mm)", "ccbt (mm)", "Øb (mm)", "ccAb (mm)"}, {0, 1, 2, 3, 4},
         "Minimum bøylearmering.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamViewProgram program;
        auto* view = dynamic_cast<CBeamSpanTableView*>(OpenViewOfClass(program, c.view, c.modelKind, MinimumValues));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetHelpContextId(), c.helpContext);
        CSpreadControl* grid = view->GetSpanGrid();
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->GetMaxCols(), static_cast<long>(c.headers.size()));
        EXPECT_EQ(Cell(*grid, 0, 0), "Felt");
        // One row per span, and MinimumValues builds two.
        EXPECT_EQ(grid->GetMaxRows(), 2);
        for (std::size_t i = 0; i < c.headers.size(); ++i)
            EXPECT_EQ(Cell(*grid, static_cast<long>(i) + 1, 0), c.headers[i]) << i;
        // Both spans have the standard section: its values, without
        // decimals. The beam's flange columns stay empty for a rectangle.
        for (std::size_t i = 0; i < c.fields.size(); ++i) {
            const int field = c.fields[i];
            // The same field numbers mean other things in the slab's and the stirrups' lists,
            // where they were filled as floats. The exceptions therefore apply to the beam's table
            // alone.
            const bool flange = c.view == RUNTIME_CLASS(CMinArBjeKBView) && field >= 7;
            const bool count = c.view == RUNTIME_CLASS(CMinArBjeKBView) && (field == 2 || field == 5);
            if (flange || count)
                continue;
            for (const long row : {1L, 2L})
                EXPECT_EQ(Cell(*grid, static_cast<long>(i) + 1, row), std::to_string(100 * (field + 1))) << i;
        }
        if (c.view == RUNTIME_CLASS(CMinArBjeKBView)) {
            // Columns 7 and 8 show fields 8 and 7. They must be blank and not 0, since a rectangle
            // has no flange to reinforce.
            EXPECT_EQ(Cell(*grid, 7, 1), "");
            EXPECT_EQ(Cell(*grid, 8, 1), "");
        }
        ProcessTestEvents();
        SaveViewPicture(*view, c.picture);
    }
}

namespace {

// Three findings: one without a span or position, one of a section, one
// made without a requirement.
void Findings(CBetBjelkeQvRec& run)
{
    BuildSpans(run, {5000.0f, 6000.0f});
    CMinMangelKBListe* unmet = run.GetUnmetRequirements();
    // The largest int and float stand for "no value". The view shows them as asterisks instead of
    // numbers.
    unmet->AddShortfall(3840, INT_MAX, FLT_MAX, FLT_MAX);
    // The arguments are requirement, span, position and value, which come out as 2, 1500 and 300
    // beside the text of requirement 3851.
    unmet->AddShortfall(3851, 2, 1500.0f, 300.0f);
    unmet->AddTail(nullptr);
}

} // namespace

// Compares the grid with the three records from Findings, one row each, and then tries to type
// over a cell to show that the list cannot be edited.
TEST(UnmetView, OneRowPerFindingWithItsRequirementsText)
{
    BeamViewProgram program;
    auto* view = dynamic_cast<CMinMangelKBView*>(
        OpenViewOfClass(program, RUNTIME_CLASS(CMinMangelKBView), QB_MODEL_BEAM, Findings));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetHelpContextId(), HID_QB_UNMET);
    CSpreadControl* grid = view->GetUnmetGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetMaxCols(), 4);
    const char* headers[] = {"Felt", "Avstand (mm)", "Hva", "Verdi"};
    for (long i = 0; i < 4; ++i)
        EXPECT_EQ(Cell(*grid, i + 1, 0), headers[i]);
    EXPECT_EQ(grid->GetMaxRows(), 3);
    const std::vector<std::vector<std::string>> rows = {
        {"****", "****", "Underkantarmering strekker seg utenfor bjelken", "****"},
        {"2", "1500", "Bøylene har for stor senteravstand", "300"},
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t i = 0; i < rows[r].size(); ++i)
            EXPECT_EQ(Cell(*grid, static_cast<long>(i) + 1, static_cast<long>(r) + 1), rows[r][i]) << r << " " << i;
    }
    // The third finding has no requirement to take a text from, and this is what its text column
    // then shows.
    EXPECT_EQ(Cell(*grid, 3, 3), "@&#¤*{@@§");
    // Read only: typing changes nothing.
    TypeInCell(*grid, 1, 2, "7", VK_RETURN);
    EXPECT_EQ(program.Run()->GetUnmetRequirements()->GetAt(1)->GetInt(0), 2);
    ProcessTestEvents();
    SaveViewPicture(*view, "Minimumskrav som ikke er oppfylt.png");
}

namespace {

// Fetches the first calculation options record of the current run. The dialog test reads it both
// while the dialog is open and after it has closed.
CBetBjeBerRec* Options(BeamViewProgram& program)
{
    return static_cast<CBetBjeBerRec*>(program.Run()->GetCalcOptionsList()->GetAt(0));
}

// Saves the dialog's picture; whether every text fits.
void DialogPicture(CWnd& dialog, const char* name)
{
    // Forces pending painting before the picture is taken, so the saved image is not half drawn.
    dialog.UpdateWindow();
    ProcessTestEvents();
    EXPECT_TRUE(SaveWindowPicture(dialog.m_hWnd, TestOutputFolder() + "/" + name));
    // Walks the direct children in window order. OK and Cancel are left out of the text check, and
    // a text that does not fit is reported by its wording.
    for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (child->GetDlgCtrlID() == IDOK || child->GetDlgCtrlID() == IDCANCEL)
            continue;
        CString text;
        child->GetWindowText(text);
        EXPECT_TRUE(TestTextFits(child->m_hWnd)) << text.c_str();
    }
}

} // namespace

// Drives the dialog from inside its own modal loop and keeps what it sees in local variables.
// After DoModal has returned, these and the stored options are compared.
TEST(CalculationDialog, TheStepsTheModeAndTheMarks)
{
    BeamViewProgram program;
    ASSERT_NE(OpenViewOfClass(program, RUNTIME_CLASS(CMinMangelKBView), QB_MODEL_BEAM, ThreeSpans), nullptr);
    // Three of the six steps are marked as done here. In the order the marks are read below, this
    // gives true, true, false, false, false, true.
    program.Document()->AddCalcState(QB_CALC_STATICS | QB_CALC_MINIMUM | QB_CALC_QUANTITIES);
    program.Document()->GetUndoList()->Clear();
    // The starting values are the opposite of what is expected, so the test fails if the callback
    // is not run or stops early.
    bool modeEnabledAtFirst = false;
    bool modeEnabledWithoutSteps = true;
    bool modeEnabledAgain = false;
    std::vector<bool> marks;
    // Has to be set before DoModal, which does not return until the dialog closes. Capturing by
    // reference works because the locals outlive that call.
    WhenModalLoopRuns([&] {
        CWnd* focus = CWnd::GetFocus();
        CBetBjeBerDial* dialog = nullptr;
        // The dialog is not passed to the callback, so it is found by climbing from the focused
        // control through its parents.
        for (CWnd* window = focus; window && !dialog; window = window->GetParent())
            dialog = dynamic_cast<CBetBjeBerDial*>(window);
        // A failure here returns from the callback alone, not from the test, and the closing
        // command at its end is then not sent.
        ASSERT_NE(dialog, nullptr);
        for (const int mark : {IDC_QB_MARK_STATICS, IDC_QB_MARK_MINIMUM, IDC_QB_MARK_REQUIRED, IDC_QB_MARK_CAPACITY,
                               IDC_QB_MARK_CRACKS, IDC_QB_MARK_QUANTITIES})
            marks.push_back(dialog->ShowsMark(mark));
        for (const int box : {IDC_QB_CALC_STATICS, IDC_QB_CALC_CRACKS, IDC_QB_CALC_MINIMUM, IDC_QB_CALC_REQUIRED,
                              IDC_QB_CALC_CAPACITY, IDC_QB_CALC_QUANTITIES})
            EXPECT_EQ(dialog->IsDlgButtonChecked(box), static_cast<UINT>(BST_CHECKED)) << box;
        EXPECT_EQ(dialog->GetCheckedRadioButton(IDC_QB_CALC_DESIGN, IDC_QB_CALC_CHECK), IDC_QB_CALC_DESIGN);
        modeEnabledAtFirst = dialog->GetDlgItem(IDC_QB_CALC_DESIGN)->IsWindowEnabled() != FALSE;
        DialogPicture(*dialog, "Beregning.png");
        // The three reinforcement steps cleared: the mode no longer matters.
        for (const int box : {IDC_QB_CALC_MINIMUM, IDC_QB_CALC_REQUIRED, IDC_QB_CALC_CAPACITY})
            ClickTestWindow(dialog->GetDlgItem(box)->m_hWnd);
        ProcessTestEvents();
        modeEnabledWithoutSteps = dialog->GetDlgItem(IDC_QB_CALC_CHECK)->IsWindowEnabled() != FALSE;
        // One of the three reinforcement steps is enough to make the mode matter again. This step
        // has now been clicked twice and ends up checked.
        ClickTestWindow(dialog->GetDlgItem(IDC_QB_CALC_CAPACITY)->m_hWnd);
        ProcessTestEvents();
        modeEnabledAgain = dialog->GetDlgItem(IDC_QB_CALC_CHECK)->IsWindowEnabled() != FALSE;
        ClickTestWindow(dialog->GetDlgItem(IDC_QB_CALC_CHECK)->m_hWnd);
        ProcessTestEvents();
        // Nothing is stored before OK.
        EXPECT_EQ(Options(program)->GetInt(BB_MODE), BB_MODE_DESIGN);
        // Closes the dialog, which lets DoModal return IDOK. Without it the modal loop would go on
        // waiting.
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    CBetBjeBerDial dialog(program.Document(), program.m_main);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(marks, (std::vector<bool>{true, true, false, false, false, true}));
    EXPECT_TRUE(modeEnabledAtFirst);
    EXPECT_FALSE(modeEnabledWithoutSteps);
    EXPECT_TRUE(modeEnabledAgain);
    CBetBjeBerRec* options = Options(program);
    // Minimum and required were cleared and left so, capacity was cleared and set again, and the
    // mode was switched to check. All of it is stored once OK has been given.
    EXPECT_EQ(options->GetInt(BB_MINIMUM), 0);
    EXPECT_EQ(options->GetInt(BB_REQUIRED), 0);
    EXPECT_EQ(options->GetInt(BB_CAPACITY), 1);
    EXPECT_EQ(options->GetInt(BB_MODE), BB_MODE_CHECK);
}

// Asks a data source which view it wants to be shown in, without opening that view, and checks its
// graphic window, flags and clipboard formats along with it.
TEST(ReinforcementViewPlaces, TheGeneralDataAndTheUnmetRequirementsShowTheirViews)
{
    struct Case {
        const char* name;
        int model;
        // A plain function pointer is enough, as the lambdas below capture nothing. The source can
        // be fetched only once a program has built its run.
        CQvDataSource* (*source)(CBetBjelkeQvRec&);
        const CRuntimeClass* view;
        bool offersClipboard;
    };
    const auto generalData = [](CBetBjelkeQvRec& run) -> CQvDataSource* { return run.GetGenerationOptions(); };
    const auto unmet = [](CBetBjelkeQvRec& run) -> CQvDataSource* { return run.GetUnmetRequirements(); };
    const Case cases[] = {
        {"general data of a slab", QB_MODEL_SLAB, generalData, RUNTIME_CLASS(CKGenArmKBView), true},
        {"general data of a beam", QB_MODEL_BEAM, generalData, RUNTIME_CLASS(CKGenArmBjeKBView), true},
        {"unmet requirements", QB_MODEL_BEAM, unmet, RUNTIME_CLASS(CMinMangelKBView), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamViewProgram program;
        // The same view class is opened in every case. It serves to get a document, and the class
        // under test is the one the source names.
        ASSERT_NE(OpenViewOfClass(program, RUNTIME_CLASS(CMinMangelKBView), c.model, ThreeSpans), nullptr);
        CQvDataSource* source = c.source(*program.Run());
        ASSERT_NE(source, nullptr);
        CQvChangeView* place = source->GetChangeView(0, false);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->GetViewClass(), c.view);
        EXPECT_EQ(place->GetGraphicViewClass(), CRuntimeClass::FromName("CKnuteOpplKBGrafFrame"));
        EXPECT_EQ(place->GetViewFlags(), 0x3Fu);
        const UINT format = BeamClipboardFormat(BeamFormat::kGenArmering);
        // The formats are searched as a whole, so their number and order do not matter, just
        // whether the general data's format is among them.
        bool offered = false;
        for (int i = 0; i < place->GetClipboardFormatCount(); ++i)
            offered = offered || place->GetClipboardFormat(i) == format;
        EXPECT_EQ(offered, c.offersClipboard);
        EXPECT_EQ(TestResponder().Texts(), std::vector<CString>());
    }
}

// Calls ShowCalcError with known numbers and reads the details dialog from inside its modal loop,
// then compares the texts after the call has returned.
TEST(CalculationErrorDetails, TheDialogShowsWhereAndWhatReinforcement)
{
    BeamViewProgram program;
    ASSERT_NE(OpenViewOfClass(program, RUNTIME_CLASS(CMinMangelKBView), QB_MODEL_BEAM, ThreeSpans), nullptr);
    TestResponder().Reset();
    // The answer has to be ready beforehand, because ShowCalcError does not return until its
    // message and its dialog are finished.
    TestResponder().Answer(IDYES);
    std::vector<std::string> shown;
    WhenModalLoopRuns([&] {
        CFeilDialogTrelk* dialog = nullptr;
        for (CWnd* window = CWnd::GetFocus(); window && !dialog; window = window->GetParent())
            dialog = dynamic_cast<CFeilDialogTrelk*>(window);
        ASSERT_NE(dialog, nullptr);
        CString caption;
        dialog->GetWindowText(caption);
        shown.emplace_back(caption.c_str());
        // The ids are read in the order of the expected list below, after the caption, so both
        // have to be changed together.
        for (const int id : {IDC_QB_ERROR_SPAN, IDC_QB_ERROR_POSITION, IDC_QB_ERROR_BOTTOM_AREA,
                             IDC_QB_ERROR_BOTTOM_COVER, IDC_QB_ERROR_TOP_AREA, IDC_QB_ERROR_TOP_COVER})
            shown.push_back(ControlText(*dialog, id));
        DialogPicture(*dialog, "Informasjon om feilmelding.png");
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    // The order is bottom area, bottom cover, top area, top cover. The form shows whole numbers:
    // 804.2 becomes 804, and 402.5 has to become 403, so a half is rounded up and not to the even
    // neighbour.
    const double values[] = {804.2, 43.0, 402.5, 41.0};
    // 4 is the length of values, 2 the span, and 1499.6 the position, which is shown as 1500.
    EXPECT_EQ(program.Run()->ShowCalcError(4225, 0, 4, values, 2, 1499.6), IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"Informasjon om feilmelding", "2", "1500", "804", "43", "403", "41"}));
}
