// The material view: the field each control shows, the choices and the
// common values its combo boxes offer, the crack data editable in a severe
// environment only, the controls of each edition of the standard with the
// label of light-weight concrete, and the spin buttons' step.
#include "SoilViewProgram.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CRissdataQvRec.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/QvChangeFlags.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CommonControls.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsoil/ui/CBMatGeotView.h"
#include "statics/ui/concrete/CConcreteMaterialView.h"
#include "platform/dialog/DialogTemplate.h"
#include "programs/qvsoil/ui/SoilViewResources.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The flags for values the tests set straight in a record, so that the view is expected to follow
// without anyone typing in it.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// The controls that depend on the edition: the four of the older edition, the six the 6th shows at
// any density, and both labels of the B class. Shown looks at these ids alone, so a new control of
// either edition has to be added here to be checked.
const std::set<int> kEditionControls = {IDC_MAT_C_LABEL,     IDC_MAT_C_CLASS,    IDC_MAT_ENVIRONMENT_LABEL,
                                        IDC_MAT_ENVIRONMENT, IDC_MAT_B_LABEL,    IDC_MAT_LB_LABEL,
                                        IDC_MAT_EXPOSURE_LABEL, IDC_MAT_EXPOSURE, IDC_MAT_LIFE_LABEL,
                                        IDC_MAT_LIFE,        IDC_MAT_LIFE_UNIT,  IDC_MAT_B_CLASS};
const std::set<int> kFifthEdition = {IDC_MAT_C_LABEL, IDC_MAT_C_CLASS, IDC_MAT_ENVIRONMENT_LABEL,
                                     IDC_MAT_ENVIRONMENT};
// Just one of the two B class labels is expected at a time; the caller passes the one that fits
// the density.
const std::set<int> kSixthEditionWith(int strengthLabel)
{
    return {strengthLabel,     IDC_MAT_EXPOSURE_LABEL, IDC_MAT_EXPOSURE, IDC_MAT_LIFE_LABEL,
            IDC_MAT_LIFE,      IDC_MAT_LIFE_UNIT,      IDC_MAT_B_CLASS};
}
constexpr int kCrackEdits[] = {IDC_MAT_CRACK_WIDTH, IDC_MAT_CRACK_FACTOR, IDC_MAT_MIN_COVER};

// Keeps the ids whose control is visible. Comparing the result with a whole set catches a control
// shown too many as well as one that is lacking.
std::set<int> Shown(CWnd& form, const std::set<int>& ids)
{
    std::set<int> shown;
    for (const int id : ids) {
        if (ShowsControl(form, id))
            shown.insert(id);
    }
    return shown;
}

// Puts the decimal separator of the country settings between the parts, so the expected texts hold
// under either separator: Number("1", "50") is "1,50" with a comma. Without decimals no separator
// is added.
std::string Number(const char* whole, const char* decimals = nullptr)
{
    std::string number(whole);
    if (decimals)
        number += std::string(1, CQvCountrySettings::Instance().GetDecimalSeparator()) + decimals;
    return number;
}

// Which of the crack-data edits are read-only.
std::vector<bool> CrackEditsReadOnly(CWnd& form)
{
    // The answers stand in the order of kCrackEdits: width, factor, cover. A control that is not
    // found counts as not read-only.
    std::vector<bool> readOnly;
    for (const int id : kCrackEdits) {
        CWnd* edit = form.GetDlgItem(id);
        readOnly.push_back(edit && (edit->GetStyle() & ES_READONLY) != 0);
    }
    return readOnly;
}

void ClickCheckBox(CWnd& form, int id)
{
    CWnd* box = form.GetDlgItem(id);
    // A fatal failure here leaves only this helper, not the test that called it; the callers
    // therefore assert the edition in the record after the click.
    ASSERT_NE(box, nullptr);
    ClickTestWindow(box->m_hWnd);
    ProcessTestEvents();
}

class MaterialView : public testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own fixture and so a newly opened wall document; what one test
        // changes does not reach the next. If the view or the material is lacking, the assertion
        // ends the set-up and the test body is not run.
        m_view = dynamic_cast<CBMat2GeotView*>(m_program.Open(SoilView::Material, GT_MODEL_WALL));
        ASSERT_NE(m_view, nullptr);
        m_material = m_program.Run()->GetMaterial();
        ASSERT_NE(m_material, nullptr);
    }

    SoilViewProgram m_program;
    CBMat2GeotView* m_view = nullptr;
    CBMatGeotRec* m_material = nullptr;
};

} // namespace

TEST_F(MaterialView, EachControlShowsItsField)
{
    // The strength class of the edition in use is the input; the other
    // follows from it.
    struct Case {
        // Picks the record that holds the field: the crack data if true, else the material itself.
        bool crackData;
        int field;
        float value;
        int control;
        std::string shown;
        // Left out in the table except for the C class, the input of the older edition, which is
        // entered with 0.
        int sixthEdition = 1;
    };
    // The expected texts also fix the decimals of each control: a long-term share of 0.5 must read
    // with three, a density of 2300 with none.
    const Case cases[] = {
        {false, BM_GAMMA_C, 1.5f, IDC_MAT_GAMMA_C, Number("1", "50")},
        {false, BM_GAMMA_S, 1.15f, IDC_MAT_GAMMA_S, Number("1", "15")},
        {false, BM_C_CLASS, 45.0f, IDC_MAT_C_CLASS, Number("45", "0"), 0},
        {false, BM_DENSITY, 2300.0f, IDC_MAT_DENSITY, Number("2300")},
        {false, BM_FSK, 400.0f, IDC_MAT_FSK, Number("400")},
        {false, BM_FSKB, 300.0f, IDC_MAT_FSKB, Number("300")},
        {false, BM_TOLERANCE, 15.0f, IDC_MAT_TOLERANCE, Number("15", "0")},
        {false, BM_HUMIDITY, 70.0f, IDC_MAT_HUMIDITY, Number("70")},
        {false, BM_AGE, 90.0f, IDC_MAT_AGE, Number("90")},
        {false, BM_LONG_TERM_SHARE, 0.5f, IDC_MAT_LONG_TERM, Number("0", "500")},
        {false, BM_B_CLASS, 45.0f, IDC_MAT_B_CLASS, Number("45", "0")},
        {false, BM_DESIGN_LIFE, 100.0f, IDC_MAT_LIFE, Number("100")},
        {false, BM_ECK, 31000.0f, IDC_MAT_ECK, Number("31000")},
        {false, BM_ECN, 29000.0f, IDC_MAT_ECN, Number("29000")},
        {false, BM_EPS_CN, -1.5f, IDC_MAT_EPS_CN, Number("-1", "50")},
        {false, BM_EPS_CO, -2.25f, IDC_MAT_EPS_CO, Number("-2", "25")},
        {false, BM_EPS_CU, -3.5f, IDC_MAT_EPS_CU, Number("-3", "50")},
        {false, BM_FTK, 2.5f, IDC_MAT_FTK, Number("2", "50")},
        {false, BM_FTN, 1.75f, IDC_MAT_FTN, Number("1", "75")},
        {false, BM_FCN, 22.5f, IDC_MAT_FCN, Number("22", "50")},
        {false, BM_CRACK_LOAD, 0.75f, IDC_MAT_CRACK_LOAD, Number("0", "75")},
        {true, RD_CRACK_WIDTH, 0.2f, IDC_MAT_CRACK_WIDTH, Number("0", "2")},
        {true, RD_FACTOR, 2.5f, IDC_MAT_CRACK_FACTOR, Number("2", "5")},
        {true, RD_COVER, 45.0f, IDC_MAT_MIN_COVER, Number("45")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.control);
        // The cast gives both branches the common base type, so one SetFloat call serves either
        // record.
        CQvRecord* record = c.crackData ? static_cast<CQvRecord*>(m_material->GetCrackData()) : m_material;
        ASSERT_NE(record, nullptr);
        // The edition goes in before the value because it decides which strength class is the
        // input. Set afterwards, it could let the class just entered be derived from the other
        // one.
        ASSERT_TRUE(m_material->SetInt(c.sixthEdition, kTyped, nullptr, BM_SIXTH_EDITION));
        ASSERT_TRUE(record->SetFloat(c.value, kTyped, nullptr, c.field));
        ProcessTestEvents();
        EXPECT_EQ(ControlText(*m_view, c.control), c.shown);
    }
    // The choices show the text of the value.
    struct Choice {
        int field;
        int value;
        int control;
        const char* shown;
    };
    // The values 0 and 3 of the environment and 0 and 19 of the exposure are the two ends of their
    // lists. The last case above left the 6th edition on, where the environment box is hidden, so
    // its text must follow the record even then.
    const Choice choices[] = {
        {BM_ENVIRONMENT, 0, IDC_MAT_ENVIRONMENT, "LA"},   {BM_ENVIRONMENT, 3, IDC_MAT_ENVIRONMENT, "SA"},
        {BM_EXPOSURE, 0, IDC_MAT_EXPOSURE, "X0"},         {BM_EXPOSURE, 19, IDC_MAT_EXPOSURE, "XSA"},
        {BM_CORROSION, 1, IDC_MAT_CORROSION, "Korrosjonsømfintlig"},
        {BM_STEEL_TYPE, 3, IDC_MAT_STEEL, "Nett"},        {BM_STEEL_TYPE, 1, IDC_MAT_STEEL, "Preget stål"},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(testing::Message() << "control " << c.control << ", value " << c.value);
        ASSERT_TRUE(m_material->SetInt(c.value, kTyped, nullptr, c.field));
        ProcessTestEvents();
        EXPECT_EQ(ControlText(*m_view, c.control), c.shown);
    }
    // The check box is the edition.
    EXPECT_EQ(m_view->SendDlgItemMessage(IDC_MAT_SIXTH, BM_GETCHECK), BST_CHECKED);
    // Here the record changes and the box must follow; the tests that click the box check the
    // other direction.
    ASSERT_TRUE(m_material->SetInt(0, kTyped, nullptr, BM_SIXTH_EDITION));
    ProcessTestEvents();
    EXPECT_EQ(m_view->SendDlgItemMessage(IDC_MAT_SIXTH, BM_GETCHECK), BST_UNCHECKED);
}

TEST_F(MaterialView, TheComboBoxesOfferTheirChoicesAndCommonValues)
{
    EXPECT_EQ(ComboItems(*m_view, IDC_MAT_ENVIRONMENT), (std::vector<std::string>{"LA", "NA", "MA", "SA"}));
    const std::vector<std::string> exposure = ComboItems(*m_view, IDC_MAT_EXPOSURE);
    // Fatal, because the lines below read the first, the fourth and the last item. With 20 items
    // the last has index 19, the value that shows "XSA" in the test above.
    ASSERT_EQ(exposure.size(), 20u);
    EXPECT_EQ(exposure.front(), "X0");
    EXPECT_EQ(exposure[3], "XC3");
    EXPECT_EQ(exposure.back(), "XSA");
    EXPECT_EQ(ComboItems(*m_view, IDC_MAT_CORROSION),
              (std::vector<std::string>{"Lite korrosjonsømfintlig", "Korrosjonsømfintlig"}));
    EXPECT_EQ(ComboItems(*m_view, IDC_MAT_STEEL),
              (std::vector<std::string>{"Kamstål", "Preget stål", "Glattstål", "Nett"}));
    EXPECT_EQ(ComboItems(*m_view, IDC_MAT_C_CLASS),
              (std::vector<std::string>{"15", "25", "35", "45", "55", "65", "75", "85"}));
    EXPECT_EQ(ComboItems(*m_view, IDC_MAT_HUMIDITY), (std::vector<std::string>{"40", "70", "100"}));
    EXPECT_EQ(ComboItems(*m_view, IDC_MAT_B_CLASS),
              (std::vector<std::string>{"10", "12", "20", "25", "30", "35", "45", "55", "65", "75", "85", "95"}));
    EXPECT_EQ(ComboItems(*m_view, IDC_MAT_LIFE), (std::vector<std::string>{"50", "100"}));
    // A new material: environment MA, exposure XC3.
    EXPECT_EQ(ControlText(*m_view, IDC_MAT_ENVIRONMENT), "MA");
    // "XC3" is item 3 of the exposure list, counted from 0.
    EXPECT_EQ(ControlText(*m_view, IDC_MAT_EXPOSURE), "XC3");

    // A choice stores the value of its text.
    ASSERT_TRUE(ChooseItem(*m_view, IDC_MAT_EXPOSURE, 7));
    // The number stored is the item's position in the list, so inserting or moving an item would
    // change what stored values mean.
    EXPECT_EQ(m_material->GetInt(BM_EXPOSURE), 7);
    ASSERT_TRUE(ChooseItem(*m_view, IDC_MAT_STEEL, 2));
    EXPECT_EQ(m_material->GetInt(BM_STEEL_TYPE), 2);
}

TEST_F(MaterialView, TheCrackDataAreEditableInASevereEnvironmentOnly)
{
    // A new material uses the 6th edition, environment MA.
    EXPECT_EQ(CrackEditsReadOnly(*m_view), (std::vector<bool>{true, true, true}));
    ClickCheckBox(*m_view, IDC_MAT_SIXTH);
    // The environment box belongs to the older edition, so the click must have taken effect before
    // a choice is made in it.
    ASSERT_EQ(m_material->GetInt(BM_SIXTH_EDITION), 0);

    struct Case {
        int environment;
        bool readOnly;
    };
    // Only 3, "SA", opens the edits. Going from 3 to 2 shows that they lock again, and ending on 3
    // leaves them open for the checks after the loop.
    const Case cases[] = {{3, false}, {2, true}, {0, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "environment " << c.environment);
        ASSERT_TRUE(ChooseItem(*m_view, IDC_MAT_ENVIRONMENT, c.environment));
        EXPECT_EQ(m_material->GetInt(BM_ENVIRONMENT), c.environment);
        EXPECT_EQ(CrackEditsReadOnly(*m_view), std::vector<bool>(3, c.readOnly));
    }
    // Back to the 6th edition the environment still rules.
    ClickCheckBox(*m_view, IDC_MAT_SIXTH);
    // The environment is still 3 from the last case, so the edits stay open although the 6th
    // edition now hides its box.
    ASSERT_EQ(m_material->GetInt(BM_SIXTH_EDITION), 1);
    EXPECT_EQ(CrackEditsReadOnly(*m_view), (std::vector<bool>{false, false, false}));
    // Editable, they take what is typed.
    TypeInto(*m_view, IDC_MAT_MIN_COVER, "55");
    // The value lands in the crack data record, not in a field of the material.
    EXPECT_FLOAT_EQ(m_material->GetCrackData()->GetFloat(RD_COVER), 55.0f);
}

TEST_F(MaterialView, EachEditionShowsItsControlsAndLightWeightConcreteTheLabelLB)
{
    // A new material gets the B label, so its own density does not count as light-weight.
    EXPECT_EQ(Shown(*m_view, kEditionControls), kSixthEditionWith(IDC_MAT_B_LABEL));
    EXPECT_EQ(TextsThatDoNotFit(*m_view), std::vector<int>());
    SaveViewPicture(*m_view, "Materialdata 6. utgave.png");

    // Light-weight concrete below 2200 kg/m3.
    TypeInto(*m_view, IDC_MAT_DENSITY, "1900");
    EXPECT_FLOAT_EQ(m_material->GetFloat(BM_DENSITY), 1900.0f);
    EXPECT_EQ(Shown(*m_view, kEditionControls), kSixthEditionWith(IDC_MAT_LB_LABEL));
    SaveViewPicture(*m_view, "Materialdata 6. utgave lettbetong.png");
    // The two sides of the limit: 2200 itself is ordinary concrete and 2199 is light-weight, so
    // the comparison must be strictly below.
    TypeInto(*m_view, IDC_MAT_DENSITY, "2200");
    EXPECT_EQ(Shown(*m_view, kEditionControls), kSixthEditionWith(IDC_MAT_B_LABEL));
    TypeInto(*m_view, IDC_MAT_DENSITY, "2199");
    EXPECT_EQ(Shown(*m_view, kEditionControls), kSixthEditionWith(IDC_MAT_LB_LABEL));

    // The older edition: neither label of the B class.
    ClickCheckBox(*m_view, IDC_MAT_SIXTH);
    // The density is still 2199 at this point, which the undo at the end relies on.
    ASSERT_EQ(m_material->GetInt(BM_SIXTH_EDITION), 0);
    EXPECT_EQ(Shown(*m_view, kEditionControls), kFifthEdition);
    // A density typed in this edition must not bring a B class label back. It is also the newest
    // step in the undo list.
    TypeInto(*m_view, IDC_MAT_DENSITY, "2400");
    EXPECT_EQ(Shown(*m_view, kEditionControls), kFifthEdition);
    // Measured again because this edition shows another set of controls.
    EXPECT_EQ(TextsThatDoNotFit(*m_view), std::vector<int>());
    SaveViewPicture(*m_view, "Materialdata 5. utgave.png");

    // Undo of the edition brings its controls back.
    m_view->GetParentFrame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    // Two steps are needed: the first undo takes the density from 2400 back to 2199, the second
    // takes back the click on the edition. With 2199 in place the label expected below is LB, not
    // B.
    m_view->GetParentFrame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    ProcessTestEvents();
    ASSERT_EQ(m_material->GetInt(BM_SIXTH_EDITION), 1);
    EXPECT_EQ(Shown(*m_view, kEditionControls), kSixthEditionWith(IDC_MAT_LB_LABEL));
}

TEST_F(MaterialView, TheSpinButtonsStepTheYieldStrengthsByAHundred)
{
    struct Case {
        int spin;
        int edit;
        int field;
    };
    const Case cases[] = {{IDC_MAT_FSK_SPIN, IDC_MAT_FSK, BM_FSK}, {IDC_MAT_FSKB_SPIN, IDC_MAT_FSKB, BM_FSKB}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spin " << c.spin);
        CWnd* spin = m_view->GetDlgItem(c.spin);
        ASSERT_NE(spin, nullptr);
        // Sends the view the notification an up-down control gives its parent before it moves, so
        // no mouse is needed. SendMessage returns after the view has handled it, and the edit's
        // text can be read at once.
        const auto step = [&](int delta) {
            NMUPDOWN change{};
            change.hdr.hwndFrom = spin->m_hWnd;
            change.hdr.idFrom = static_cast<UINT_PTR>(c.spin);
            change.hdr.code = UDN_DELTAPOS;
            change.iDelta = delta;
            m_view->SendMessage(WM_NOTIFY, static_cast<WPARAM>(c.spin), reinterpret_cast<LPARAM>(&change));
        };
        // The up arrow's change is negative.
        step(-1);
        // One step up has to arrive at 600 in the edit, before anything is said about the record.
        EXPECT_EQ(ControlText(*m_view, c.edit), "600");
        // Up, down and up again from 600 gives 700, 600 and 700: a delta of one counts as 100 in
        // both directions, and each step starts from the text the last one left in the edit.
        step(-1);
        step(1);
        step(-1);
        EXPECT_EQ(ControlText(*m_view, c.edit), "700");
        // The step is stored when the edit is left.
        PressTestKey(m_view->GetDlgItem(c.edit)->m_hWnd, VK_TAB);
        ProcessTestEvents();
        EXPECT_FLOAT_EQ(m_material->GetFloat(c.field), 700.0f);
    }
}

TEST_F(MaterialView, TheViewTellsTheHelpPaneItsMaterialText)
{
    // The view hands out the id of its help text; the text itself is loaded below to check that
    // the id leads to the right one.
    EXPECT_EQ(m_view->GetDrawingTitleId(), static_cast<int>(IDS_GT_MATERIAL_HELP));
    ASSERT_NE(m_view->GetDrawingInfo(), nullptr);
    CString text;
    ASSERT_TRUE(AfxLoadString(IDS_GT_MATERIAL_HELP, text));
    // The 14 characters are the tab, the 12 letters of the heading and the line break. The break
    // is part of the comparison so that a longer heading with the same start does not pass.
    EXPECT_EQ(std::string(text.c_str()).substr(0, 14), "\tMaterialdata\n");
    // The soil views tell theirs.
    CVrkAlfaFormView* soils = m_program.Open(SoilView::Wall, GT_MODEL_WALL);
    // The second Open uses the same program, and m_view is not used after it.
    ASSERT_NE(soils, nullptr);
    EXPECT_EQ(soils->GetDrawingTitleId(), static_cast<int>(IDS_GT_SOIL_HELP));
    ASSERT_TRUE(AfxLoadString(IDS_GT_SOIL_HELP, text));
    // The same comparison with 23 characters: tab, 21 for the heading with its spaces, and line
    // break.
    EXPECT_EQ(std::string(text.c_str()).substr(0, 23), "\tMaterialdata for jord\n");
}

TEST_F(MaterialView, IsTheSharedFormWithTheSoilProgramsControls)
{
    // The view must derive from the shared form and still report its own runtime class name; the
    // values below are what the soil program fills into that form.
    EXPECT_TRUE(m_view->IsKindOf(RUNTIME_CLASS(CConcreteMaterialView)));
    EXPECT_STREQ(m_view->GetRuntimeClass()->m_lpszClassName, "CBMat2GeotView");
    const ConcreteMaterialForm& form = m_view->GetForm();
    EXPECT_EQ(form.controls.gammaC, IDC_MAT_GAMMA_C);
    EXPECT_EQ(form.controls.sixthEdition, IDC_MAT_SIXTH);
    // The Ecn column is expected right after the Eck column, so a column put between them breaks
    // this.
    EXPECT_EQ(form.columns.ecn, GMC_ECK + 1);
    EXPECT_EQ(form.exposureTexts, 3588u);
    // The step behind the 600 and 700 of the spin button test.
    EXPECT_EQ(form.spinStep, 100.0);
    // The combo boxes therefore offer "45" while the field itself shows the value with a decimal,
    // as the tests above expect.
    EXPECT_FALSE(form.commonValuesInFieldFormat);
    EXPECT_TRUE(form.otherFields.empty());
    // The soil program's wording in the shared template.
    for (const char* text : {"Materialfaktor zavuda:", "Toleranse vertikalt:", "E-modul Ecn:", "Risslastkoeffisient:"}) {
        const DialogTemplate* dialog = FindDialogResource(IDD_MATERIAL);
        ASSERT_NE(dialog, nullptr);
        bool found = false;
        // An item may have no text, so the pointer is tested before a string is made of it. The
        // whole label must match, colon included, and the message names the one not found.
        for (std::size_t i = 0; i < dialog->count; ++i)
            found = found || (dialog->items[i].text && std::string(dialog->items[i].text) == text);
        EXPECT_TRUE(found) << text;
    }
}
