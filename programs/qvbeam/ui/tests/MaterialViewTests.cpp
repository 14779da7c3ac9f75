// The material form of the beam program: the field each control shows, the
// choices and common values of its combo boxes, the crack data editable in
// a severe environment only, the controls of each edition of the standard
// with the label of light-weight concrete, the reduction of support moments
// within its limits, and the grid of the sections' long-term values.
#include "BeamViewProgram.h"

#include "concrete/members/CBMatQvRec.h"
#include "statics/ui/concrete/CConcreteMaterialView.h"
#include "platform/dialog/DialogTemplate.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CRissdataQvRec.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"
#include "programs/qvbeam/model/CBMatKBRec.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/CBetMat2View.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

const std::set<int> kEditionControls = {IDC_QB_C_LABEL,        IDC_QB_C_CLASS,  IDC_QB_ENVIRONMENT_LABEL,
                                        IDC_QB_ENVIRONMENT,    IDC_QB_B_LABEL,  IDC_QB_LB_LABEL,
                                        IDC_QB_EXPOSURE_LABEL, IDC_QB_EXPOSURE, IDC_QB_LIFE_LABEL,
                                        IDC_QB_LIFE,           IDC_QB_LIFE_UNIT, IDC_QB_B_CLASS};
const std::set<int> kOldEdition = {IDC_QB_C_LABEL, IDC_QB_C_CLASS, IDC_QB_ENVIRONMENT_LABEL, IDC_QB_ENVIRONMENT};
std::set<int> NewEditionWith(int strengthLabel)
{
    return {strengthLabel, IDC_QB_EXPOSURE_LABEL, IDC_QB_EXPOSURE, IDC_QB_LIFE_LABEL,
            IDC_QB_LIFE,   IDC_QB_LIFE_UNIT,      IDC_QB_B_CLASS};
}
constexpr int kCrackEdits[] = {IDC_QB_CRACK_WIDTH, IDC_QB_CRACK_FACTOR, IDC_QB_MIN_COVER};

std::set<int> Shown(CWnd& form, const std::set<int>& ids)
{
    std::set<int> shown;
    for (const int id : ids) {
        if (ShowsControl(form, id))
            shown.insert(id);
    }
    return shown;
}

std::vector<bool> CrackEditsReadOnly(CWnd& form)
{
    std::vector<bool> readOnly;
    for (const int id : kCrackEdits) {
        CWnd* edit = form.GetDlgItem(id);
        readOnly.push_back(edit && (edit->GetStyle() & ES_READONLY) != 0);
    }
    return readOnly;
}

class MaterialView : public testing::Test {
protected:
    void SetUp() override
    {
        m_view = dynamic_cast<CBetMat2View*>(m_program.Open(BeamView::Material, QB_MODEL_BEAM, [](CBetBjelkeQvRec& run) {
            CTverrGeomKBList* geometries = run.GetSectionGeometries();
            for (const char* name : {"Støtte", "Felt"}) {
                CQvRecord* made = geometries->CreateRecord(5, TG_KIND);
                geometries->GetRecordAt(geometries->AddTail(made))->SetString(name, kTyped, nullptr, TG_NAME);
            }
        }));
        ASSERT_NE(m_view, nullptr);
        m_material = m_program.Run()->GetConcreteMaterial();
        ASSERT_NE(m_material, nullptr);
    }

    BeamViewProgram m_program;
    CBetMat2View* m_view = nullptr;
    CBMatKBRec* m_material = nullptr;
};

} // namespace

TEST_F(MaterialView, EachControlShowsItsField)
{
    struct Case {
        bool crackData;
        int field;
        float value;
        int control;
        std::string shown;
        int newEdition = 1;
    };
    const Case cases[] = {
        {false, BM_GAMMA_C, 1.5f, IDC_QB_GAMMA_C, Number("1", "50")},
        {false, BM_GAMMA_S, 1.25f, IDC_QB_GAMMA_S, Number("1", "25")},
        {false, BM_C_CLASS, 45.0f, IDC_QB_C_CLASS, Number("45", "0"), 0},
        {false, BM_DENSITY, 2300.0f, IDC_QB_DENSITY, Number("2300")},
        {false, BM_FSK, 400.0f, IDC_QB_FSK, Number("400")},
        {false, BM_FSKB, 300.0f, IDC_QB_FSKB, Number("300")},
        {false, BM_TOLERANCE, 15.0f, IDC_QB_TOLERANCE, Number("15", "0")},
        {false, BM_HUMIDITY, 70.0f, IDC_QB_HUMIDITY, Number("70")},
        {false, BM_AGE, 90.0f, IDC_QB_AGE, Number("90")},
        {false, BM_LONG_TERM_SHARE, 0.5f, IDC_QB_LONG_TERM, Number("0", "500")},
        {false, BM_SUPPORT_REDUCTION, 0.1f, IDC_QB_REDUCTION, Number("0", "10")},
        {false, BM_B_CLASS, 45.0f, IDC_QB_B_CLASS, Number("45", "0")},
        {false, BM_DESIGN_LIFE, 100.0f, IDC_QB_LIFE, Number("100")},
        {false, BM_ECK, 31000.0f, IDC_QB_ECK, Number("31000")},
        {false, BM_ECN, 29000.0f, IDC_QB_ECN, Number("29000")},
        {false, BM_EPS_CN, -1.5f, IDC_QB_EPS_CN, Number("-1", "50")},
        {false, BM_EPS_CO, -2.25f, IDC_QB_EPS_C0, Number("-2", "25")},
        {false, BM_EPS_CU, -3.5f, IDC_QB_EPS_CU, Number("-3", "50")},
        {false, BM_FTK, 2.5f, IDC_QB_FTK, Number("2", "50")},
        {false, BM_FTN, 1.75f, IDC_QB_FTN, Number("1", "75")},
        {false, BM_FCN, 22.5f, IDC_QB_FCN, Number("22", "50")},
        {false, BM_CRACK_LOAD, 0.75f, IDC_QB_CRACK_LOAD, Number("0", "75")},
        // The user's own crack data: environment class "SA" of the older
        // edition.
        {true, RD_CRACK_WIDTH, 0.2f, IDC_QB_CRACK_WIDTH, Number("0", "2"), 0},
        {true, RD_FACTOR, 2.5f, IDC_QB_CRACK_FACTOR, Number("2", "5"), 0},
        {true, RD_COVER, 45.0f, IDC_QB_MIN_COVER, Number("45"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.control);
        CQvRecord* record = c.crackData ? static_cast<CQvRecord*>(m_material->GetCrackData()) : m_material;
        ASSERT_NE(record, nullptr);
        ASSERT_TRUE(m_material->SetInt(c.newEdition, kTyped, nullptr, BM_SIXTH_EDITION));
        // The crack data are the user's in a severe environment only.
        ASSERT_TRUE(m_material->SetInt(c.crackData ? 3 : 2, kTyped, nullptr, BM_ENVIRONMENT));
        ASSERT_TRUE(record->SetFloat(c.value, kTyped, nullptr, c.field));
        ProcessTestEvents();
        EXPECT_EQ(ControlText(*m_view, c.control), c.shown);
    }
    struct Choice {
        int field;
        int value;
        int control;
        const char* shown;
    };
    const Choice choices[] = {
        {BM_ENVIRONMENT, 0, IDC_QB_ENVIRONMENT, "LA"}, {BM_ENVIRONMENT, 3, IDC_QB_ENVIRONMENT, "SA"},
        {BM_EXPOSURE, 0, IDC_QB_EXPOSURE, "X0"},       {BM_EXPOSURE, 19, IDC_QB_EXPOSURE, "XSA"},
        {BM_CORROSION, 1, IDC_QB_CORROSION, "Korrosjonsømfintlig"},
        {BM_STEEL_TYPE, 3, IDC_QB_STEEL, "Nett"},      {BM_STEEL_TYPE, 1, IDC_QB_STEEL, "Preget stål"},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(testing::Message() << "control " << c.control << ", value " << c.value);
        ASSERT_TRUE(m_material->SetInt(c.value, kTyped, nullptr, c.field));
        ProcessTestEvents();
        EXPECT_EQ(ControlText(*m_view, c.control), c.shown);
    }
    ASSERT_TRUE(m_material->SetInt(1, kTyped, nullptr, BM_SIXTH_EDITION));
    ProcessTestEvents();
    EXPECT_EQ(m_view->SendDlgItemMessage(IDC_QB_NEW_EDITION, BM_GETCHECK), BST_CHECKED);
    ASSERT_TRUE(m_material->SetInt(0, kTyped, nullptr, BM_SIXTH_EDITION));
    ProcessTestEvents();
    EXPECT_EQ(m_view->SendDlgItemMessage(IDC_QB_NEW_EDITION, BM_GETCHECK), BST_UNCHECKED);
}

TEST_F(MaterialView, TheComboBoxesOfferTheirChoicesAndCommonValues)
{
    EXPECT_EQ(ComboItems(*m_view, IDC_QB_ENVIRONMENT), (std::vector<std::string>{"LA", "NA", "MA", "SA"}));
    const std::vector<std::string> exposure = ComboItems(*m_view, IDC_QB_EXPOSURE);
    ASSERT_EQ(exposure.size(), 20u);
    EXPECT_EQ(exposure.front(), "X0");
    EXPECT_EQ(exposure.back(), "XSA");
    EXPECT_EQ(ComboItems(*m_view, IDC_QB_CORROSION),
              (std::vector<std::string>{"Lite korrosjonsømfintlig", "Korrosjonsømfintlig"}));
    EXPECT_EQ(ComboItems(*m_view, IDC_QB_STEEL),
              (std::vector<std::string>{"Kamstål", "Preget stål", "Glattstål", "Nett"}));
    // Written with the format of their field.
    const auto numbers = [](std::vector<const char*> wholes, const char* decimals) {
        std::vector<std::string> texts;
        for (const char* whole : wholes)
            texts.push_back(Number(whole, decimals));
        return texts;
    };
    EXPECT_EQ(ComboItems(*m_view, IDC_QB_C_CLASS), numbers({"15", "25", "35", "45", "55", "65", "75", "85"}, "0"));
    EXPECT_EQ(ComboItems(*m_view, IDC_QB_HUMIDITY), (std::vector<std::string>{"40", "70", "100"}));
    EXPECT_EQ(ComboItems(*m_view, IDC_QB_B_CLASS),
              numbers({"10", "12", "20", "25", "30", "35", "45", "55", "65", "75", "85", "95"}, "0"));
    EXPECT_EQ(ComboItems(*m_view, IDC_QB_LIFE), (std::vector<std::string>{"50", "100"}));

    // A choice stores the value of its text.
    ASSERT_TRUE(ChooseItem(*m_view, IDC_QB_EXPOSURE, 7));
    EXPECT_EQ(m_material->GetInt(BM_EXPOSURE), 7);
    ASSERT_TRUE(ChooseItem(*m_view, IDC_QB_STEEL, 2));
    EXPECT_EQ(m_material->GetInt(BM_STEEL_TYPE), 2);
}

TEST_F(MaterialView, TheCrackDataAreEditableInEnvironmentClassSAOnly)
{
    ClickCheckBox(*m_view, IDC_QB_NEW_EDITION);
    if (m_material->GetInt(BM_SIXTH_EDITION) != 0)
        ClickCheckBox(*m_view, IDC_QB_NEW_EDITION);
    ASSERT_EQ(m_material->GetInt(BM_SIXTH_EDITION), 0);
    struct Case {
        int environment;
        bool readOnly;
    };
    // "MA" (2) makes wd, kt and Minc read-only.
    const Case cases[] = {{3, false}, {2, true}, {0, true}, {1, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "environment " << c.environment);
        ASSERT_TRUE(ChooseItem(*m_view, IDC_QB_ENVIRONMENT, c.environment));
        EXPECT_EQ(m_material->GetInt(BM_ENVIRONMENT), c.environment);
        EXPECT_EQ(CrackEditsReadOnly(*m_view), std::vector<bool>(3, c.readOnly));
        // The values of the class show at once.
        for (int field = RD_CRACK_WIDTH; field <= RD_COVER; ++field) {
            CString value;
            m_material->GetCrackData()->FormatFloat(value, field, 0);
            EXPECT_EQ(ControlText(*m_view, kCrackEdits[field]), std::string(value.c_str())) << field;
        }
    }
    // Editable, they take what is typed.
    TypeInto(*m_view, IDC_QB_MIN_COVER, "55");
    EXPECT_FLOAT_EQ(m_material->GetCrackData()->GetFloat(RD_COVER), 55.0f);
    // The new edition keeps the rule of the environment class.
    ClickCheckBox(*m_view, IDC_QB_NEW_EDITION);
    ASSERT_EQ(m_material->GetInt(BM_SIXTH_EDITION), 1);
    EXPECT_EQ(CrackEditsReadOnly(*m_view), (std::vector<bool>{false, false, false}));
}

TEST_F(MaterialView, EachEditionShowsItsControlsAndLightWeightConcreteTheLabelLB)
{
    if (m_material->GetInt(BM_SIXTH_EDITION) == 0)
        ClickCheckBox(*m_view, IDC_QB_NEW_EDITION);
    ASSERT_EQ(m_material->GetInt(BM_SIXTH_EDITION), 1);
    TypeInto(*m_view, IDC_QB_DENSITY, "2400");
    EXPECT_EQ(Shown(*m_view, kEditionControls), NewEditionWith(IDC_QB_B_LABEL));
    EXPECT_EQ(TextsThatDoNotFit(*m_view), std::vector<int>());
    SaveViewPicture(*m_view, "Materialdata 6. utgave.png");

    // 2100 kg/m3 is light-weight concrete.
    TypeInto(*m_view, IDC_QB_DENSITY, "2100");
    EXPECT_FLOAT_EQ(m_material->GetFloat(BM_DENSITY), 2100.0f);
    EXPECT_EQ(Shown(*m_view, kEditionControls), NewEditionWith(IDC_QB_LB_LABEL));
    SaveViewPicture(*m_view, "Materialdata 6. utgave lettbetong.png");
    TypeInto(*m_view, IDC_QB_DENSITY, "2200");
    EXPECT_EQ(Shown(*m_view, kEditionControls), NewEditionWith(IDC_QB_B_LABEL));

    // The older edition: the C class and the environment class.
    ClickCheckBox(*m_view, IDC_QB_NEW_EDITION);
    ASSERT_EQ(m_material->GetInt(BM_SIXTH_EDITION), 0);
    EXPECT_EQ(Shown(*m_view, kEditionControls), kOldEdition);
    TypeInto(*m_view, IDC_QB_DENSITY, "2100");
    EXPECT_EQ(Shown(*m_view, kEditionControls), kOldEdition);
    EXPECT_EQ(TextsThatDoNotFit(*m_view), std::vector<int>());
    SaveViewPicture(*m_view, "Materialdata 5. utgave.png");

    // Undo of the edition brings its controls back.
    m_view->GetParentFrame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    m_view->GetParentFrame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    ProcessTestEvents();
    ASSERT_EQ(m_material->GetInt(BM_SIXTH_EDITION), 1);
    EXPECT_EQ(Shown(*m_view, kEditionControls), NewEditionWith(IDC_QB_B_LABEL));
}

TEST_F(MaterialView, TheReductionOfSupportMomentsRefusesAValueAboveItsLimit)
{
    TypeInto(*m_view, IDC_QB_REDUCTION, Number("0", "1"));
    EXPECT_FLOAT_EQ(m_material->GetFloat(BM_SUPPORT_REDUCTION), 0.1f);
    TestResponder().Answer(IDOK);
    TypeInto(*m_view, IDC_QB_REDUCTION, Number("0", "2"));
    EXPECT_FLOAT_EQ(m_material->GetFloat(BM_SUPPORT_REDUCTION), 0.1f);
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
}

TEST_F(MaterialView, TheGridShowsTheLongTermValuesOfEverySection)
{
    CSpreadControl* grid = m_view->GetSectionGrid();
    ASSERT_NE(grid, nullptr);
    CTverrGeomKBList* geometries = m_program.Run()->GetSectionGeometries();
    ASSERT_EQ(grid->GetRecordCount(), geometries->GetCount());
    EXPECT_STREQ(grid->GetCellText(0, 0).c_str(), "");
    EXPECT_STREQ(grid->GetCellText(1, 0).c_str(), "Id");
    EXPECT_STREQ(grid->GetCellText(2, 0).c_str(), "EcL (MPa)");
    EXPECT_STREQ(grid->GetCellText(3, 0).c_str(), "Fi");
    for (int row = 1; row <= geometries->GetCount(); ++row) {
        SCOPED_TRACE(row);
        auto* geometry = dynamic_cast<CBetTGQvRec*>(geometries->GetAt(row - 1));
        ASSERT_NE(geometry, nullptr);
        EXPECT_STREQ(grid->GetCellText(1, row).c_str(), geometry->GetString(TG_NAME).c_str());
        CQvRecord* longTerm = geometry->GetMaterialSections()->GetAt(0);
        ASSERT_NE(longTerm, nullptr);
        CString modulus;
        CString creep;
        longTerm->FormatFloat(modulus, 1, 0);
        longTerm->FormatFloat(creep, 0, 0);
        EXPECT_STREQ(grid->GetCellText(2, row).c_str(), modulus.c_str());
        EXPECT_STREQ(grid->GetCellText(3, row).c_str(), creep.c_str());
    }
    // A new section is a new row.
    CQvRecord* added = geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(5, TG_KIND)));
    added->SetString("Ny", kTyped, nullptr, TG_NAME);
    ProcessTestEvents();
    ASSERT_EQ(grid->GetRecordCount(), 3);
    EXPECT_STREQ(grid->GetCellText(1, 3).c_str(), "Ny");

    // A new C class, density, humidity or age shows the long-term values
    // again (the calculation derives them).
    ClickCheckBox(*m_view, IDC_QB_NEW_EDITION);
    if (m_material->GetInt(BM_SIXTH_EDITION) != 0)
        ClickCheckBox(*m_view, IDC_QB_NEW_EDITION);
    auto* first = dynamic_cast<CBetTGQvRec*>(geometries->GetAt(0));
    struct Input {
        int control;
        const char* typed;
    };
    const Input inputs[] = {{IDC_QB_C_CLASS, "55"}, {IDC_QB_DENSITY, "2350"}, {IDC_QB_HUMIDITY, "40"}, {IDC_QB_AGE, "28"}};
    float modulusValue = 7000.0f;
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.control);
        modulusValue += 111.0f;
        first->GetMaterialSections()->GetAt(0)->PutFloat(modulusValue, 1);
        TypeInto(*m_view, input.control, input.typed);
        CString modulus;
        first->GetMaterialSections()->GetAt(0)->FormatFloat(modulus, 1, 0);
        EXPECT_STREQ(grid->GetCellText(2, 1).c_str(), modulus.c_str());
    }
    // Another control leaves the grid as it was.
    first->GetMaterialSections()->GetAt(0)->PutFloat(9999.0f, 1);
    TypeInto(*m_view, IDC_QB_GAMMA_C, Number("1", "4"));
    EXPECT_STRNE(grid->GetCellText(2, 1).c_str(), "9999");
}

TEST_F(MaterialView, TheGridFollowsTheStrengthClassOfTheSixthEditionAndTheEditionItself)
{
    CSpreadControl* grid = m_view->GetSectionGrid();
    ASSERT_NE(grid, nullptr);
    auto* geometry = dynamic_cast<CBetTGQvRec*>(m_program.Run()->GetSectionGeometries()->GetAt(0));
    ASSERT_NE(geometry, nullptr);
    CQvRecord* longTerm = geometry->GetMaterialSections()->GetAt(0);
    ASSERT_NE(longTerm, nullptr);
    const auto shown = [&] { return std::string(grid->GetCellText(2, 1).c_str()) + " " + grid->GetCellText(3, 1).c_str(); };
    const auto held = [&] {
        CString modulus;
        CString creep;
        longTerm->FormatFloat(modulus, 1, 0);
        longTerm->FormatFloat(creep, 0, 0);
        return std::string(modulus.c_str()) + " " + creep.c_str();
    };
    // The edition switched either way, then the B class typed: the grid
    // shows what the sections hold after each, not what it showed before.
    for (int step = 0; step < 2; ++step) {
        longTerm->PutFloat(9999.0f, 1);
        ClickCheckBox(*m_view, IDC_QB_NEW_EDITION);
        EXPECT_EQ(shown(), held()) << step;
    }
    if (m_material->GetInt(BM_SIXTH_EDITION) == 0)
        ClickCheckBox(*m_view, IDC_QB_NEW_EDITION);
    // B30 gives EcL 6952 MPa and a creep number of 2.79 for this section;
    // B35 7555 MPa and 2.65.
    TypeInto(*m_view, IDC_QB_B_CLASS, "30");
    EXPECT_EQ(shown(), held());
    EXPECT_EQ(shown(), Number("6952") + " " + Number("2", "79"));
    TypeInto(*m_view, IDC_QB_B_CLASS, "35");
    EXPECT_EQ(shown(), held());
    EXPECT_EQ(shown(), Number("7555") + " " + Number("2", "65"));
}

TEST_F(MaterialView, TheViewTellsTheHelpPaneTheBeamProgramsMaterialText)
{
    // The statics has a material text of the same id; the beam program's
    // own is the one shown.
    EXPECT_EQ(m_view->GetDrawingTitleId(), static_cast<int>(IDS_QB_HELP_MATERIAL));
    ASSERT_NE(m_view->GetDrawingInfo(), nullptr);
    CString text;
    ASSERT_TRUE(AfxLoadString(IDS_QB_HELP_MATERIAL, text));
    EXPECT_STREQ(text.c_str(), "\tMaterialdata\n\nSpesifikk tyngde blir benyttet ved beregning av egenvekt.");
    EXPECT_EQ(m_view->GetHelpContextId(), HID_QB_MATERIAL);
}

TEST_F(MaterialView, IsTheSharedFormWithTheBeamsReductionAndFieldFormats)
{
    EXPECT_TRUE(m_view->IsKindOf(RUNTIME_CLASS(CConcreteMaterialView)));
    EXPECT_STREQ(m_view->GetRuntimeClass()->m_lpszClassName, "CBetMat2View");
    const ConcreteMaterialForm& form = m_view->GetForm();
    EXPECT_EQ(form.controls.sixthEdition, IDC_QB_NEW_EDITION);
    EXPECT_EQ(form.columns.sixthEdition, MC_SIXTH_EDITION);
    EXPECT_EQ(form.spinStep, 100.0);
    // The common values in the format of their fields; the reduction of
    // support moments is the beam program's own, on a row of its own.
    EXPECT_TRUE(form.commonValuesInFieldFormat);
    EXPECT_EQ((std::vector<std::pair<int, int>>(form.otherFields.begin(), form.otherFields.end())),
              (std::vector<std::pair<int, int>>{{IDC_QB_REDUCTION, MC_REDUCTION}}));
    const DialogTemplate* dialog = FindDialogResource(IDD_QB_MATERIAL);
    ASSERT_NE(dialog, nullptr);
    std::set<std::string> texts;
    std::set<int> ids;
    for (std::size_t i = 0; i < dialog->count; ++i) {
        if (dialog->items[i].text)
            texts.insert(dialog->items[i].text);
        ids.insert(dialog->items[i].id);
    }
    for (const char* text : {"GammaC:", "Red. av støttemoment:", "Bjelkens E-modul Ecn:", "Rissdel:",
                             "Langtidsverdier per tverrsnitt:"})
        EXPECT_TRUE(texts.count(text)) << text;
    EXPECT_TRUE(ids.count(IDC_QB_REDUCTION));
    EXPECT_TRUE(ids.count(IDC_QB_SECTION_MATERIAL_GRID));
}
