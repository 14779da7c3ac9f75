// The material form of the beam program: the shared form's behaviour on
// the beam's view, the reduction of support moments within its limits, and
// the grid of the sections' long-term values.
#include "BeamViewProgram.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/ui/CConcreteMaterialView.h"
#include "concrete/ui/tests/ConcreteMaterialViewTests.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"
#include "programs/qvbeam/model/CBMatKBRec.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/CBetMat2View.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/StaticsTableIds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Drives the material form through its controls and compares what the form and its grid show with
// what the model's records hold. One fixture builds a beam with two named sections and opens the
// form on it, and also carries the shared form's typed tests; the fixture derived from it opens
// the form before each test and keeps the view and the material record at hand. Values reach the
// records either directly or by typing into a control. After a direct change that the form should
// show, the waiting events must be processed before a control or the grid is read.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// A beam with two sections, its material view open.
class BeamMaterial : public testing::Test {
protected:
    // Returns the view as its shared base class, the form in which the typed tests can use it. The
    // cast goes by way of CBetMat2View, so a view of another class comes back as null instead of
    // passing as the beam's.
    CConcreteMaterialView* OpenView()
    {
        return dynamic_cast<CBetMat2View*>(m_program.Open(BeamView::Material, QB_MODEL_BEAM, [](CBetBjelkeQvRec& run) {
            CTverrGeomKBList* geometries = run.GetSectionGeometries();
            // AddTail gives a position, and the record is fetched through it before it is named.
            // The two names fix the count the grid test builds on: a section added there lands in
            // row 3.
            for (const char* name : {"Støtte", "Felt"}) {
                CQvRecord* made = geometries->CreateRecord(5, TG_KIND);
                geometries->GetRecordAt(geometries->AddTail(made))->SetString(name, kTyped, nullptr, TG_NAME);
            }
        }));
    }
    CBMatQvRec* Material() { return m_program.Run()->GetConcreteMaterial(); }

    BeamViewProgram m_program;
};

class MaterialView : public BeamMaterial {
protected:
    // Casts the base pointer down again to reach the members of the beam's own view, such as its
    // section grid. A failed ASSERT here keeps the test body from running, so the tests use both
    // pointers without checking them again.
    void SetUp() override
    {
        m_view = dynamic_cast<CBetMat2View*>(OpenView());
        ASSERT_NE(m_view, nullptr);
        m_material = m_program.Run()->GetConcreteMaterial();
        ASSERT_NE(m_material, nullptr);
    }

    CBetMat2View* m_view = nullptr;
    CBMatKBRec* m_material = nullptr;
};

} // namespace

// The shared tests are compiled against BeamMaterial as their type, not against MaterialView, so
// they open the view themselves. A change to the names or return types in BeamMaterial must still
// suit them.
INSTANTIATE_TYPED_TEST_SUITE_P(QvBeam, ConcreteMaterialView, BeamMaterial);


// Takes the field through three steps: 0.1 set in the record is shown with two decimals, 0.1 typed
// is accepted, and 0.2 typed is refused with the record still at 0.1.
TEST_F(MaterialView, TheReductionOfSupportMomentsShowsItsFieldAndRefusesAValueAboveItsLimit)
{
    ASSERT_TRUE(m_material->SetFloat(0.1f, kTyped, nullptr, BM_SUPPORT_REDUCTION));
    ProcessTestEvents();
    EXPECT_EQ(ControlText(*m_view, IDC_QB_REDUCTION), Number("0", "10"));
    TypeInto(*m_view, IDC_QB_REDUCTION, Number("0", "1"));
    EXPECT_FLOAT_EQ(m_material->GetFloat(BM_SUPPORT_REDUCTION), 0.1f);
    // The answer must be ready before the typing, because the refusal shows its message while
    // TypeInto is still running.
    TestResponder().Answer(IDOK);
    TypeInto(*m_view, IDC_QB_REDUCTION, Number("0", "2"));
    EXPECT_FLOAT_EQ(m_material->GetFloat(BM_SUPPORT_REDUCTION), 0.1f);
    // A single message in all also shows that typing the permitted 0.1 raised none.
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
}

// Row 0 and column 0 of the grid are headings, so the sections start at row 1. The expected texts
// come from the records themselves, first for the two sections of the fixture and then after a
// section is added and after inputs are typed.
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
    // Grid rows count from 1 and the list from 0: row 1 shows GetAt(0), row 2 shows GetAt(1).
    for (int row = 1; row <= geometries->GetCount(); ++row) {
        SCOPED_TRACE(row);
        auto* geometry = dynamic_cast<CBetTGQvRec*>(geometries->GetAt(row - 1));
        ASSERT_NE(geometry, nullptr);
        EXPECT_STREQ(grid->GetCellText(1, row).c_str(), geometry->GetString(TG_NAME).c_str());
        // The first record of the section's material sections holds the long-term values, with the
        // creep number in field 0 and the modulus in field 1. The grid has them the other way
        // round, the modulus in column 2 and the creep number in column 3.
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
    // Leaves the sixth edition off whatever it was at the start. If it was off, the first click
    // turns it on and this one turns it off again; if it was on, the first click was enough.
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
        // Each round puts a modulus of its own in the record (7111, 7222, 7333, 7444), so a grid
        // still showing the round before cannot match by chance. The expected text is read after
        // the typing, as the typing may have replaced the value put here.
        modulusValue += 111.0f;
        first->GetMaterialSections()->GetAt(0)->PutFloat(modulusValue, 1);
        TypeInto(*m_view, input.control, input.typed);
        CString modulus;
        first->GetMaterialSections()->GetAt(0)->FormatFloat(modulus, 1, 0);
        EXPECT_STREQ(grid->GetCellText(2, 1).c_str(), modulus.c_str());
    }
    // Another control leaves the grid as it was.
    first->GetMaterialSections()->GetAt(0)->PutFloat(9999.0f, 1);
    // The 9999 was put in the record without telling the grid. It would turn up in the cell if
    // this control made the grid read the sections again.
    TypeInto(*m_view, IDC_QB_GAMMA_C, Number("1", "4"));
    EXPECT_STRNE(grid->GetCellText(2, 1).c_str(), "9999");
}

// Compares the grid's first section with its record after each switch of edition and each new B
// class, and for two classes also with fixed numbers.
TEST_F(MaterialView, TheGridFollowsTheStrengthClassOfTheSixthEditionAndTheEditionItself)
{
    CSpreadControl* grid = m_view->GetSectionGrid();
    ASSERT_NE(grid, nullptr);
    auto* geometry = dynamic_cast<CBetTGQvRec*>(m_program.Run()->GetSectionGeometries()->GetAt(0));
    ASSERT_NE(geometry, nullptr);
    CQvRecord* longTerm = geometry->GetMaterialSections()->GetAt(0);
    ASSERT_NE(longTerm, nullptr);
    // Both lambdas read afresh at each call and join modulus and creep number with a space, so one
    // comparison covers the two cells.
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
        // Makes the record differ from what the grid shows before the click, so a grid that is not
        // filled again fails the comparison.
        longTerm->PutFloat(9999.0f, 1);
        ClickCheckBox(*m_view, IDC_QB_NEW_EDITION);
        EXPECT_EQ(shown(), held()) << step;
    }
    // The B class belongs to the sixth edition, so that edition is switched on first if the two
    // switches left it off.
    if (m_material->GetInt(BM_SIXTH_EDITION) == 0)
        ClickCheckBox(*m_view, IDC_QB_NEW_EDITION);
    // B30 gives EcL 6952 MPa and a creep number of 2.79 for this section;
    // B35 7555 MPa and 2.65.
    TypeInto(*m_view, IDC_QB_B_CLASS, "30");
    EXPECT_EQ(shown(), held());
    // The check against the record alone would also pass if the record had kept an old value; the
    // fixed numbers show that the new class was really used.
    EXPECT_EQ(shown(), Number("6952") + " " + Number("2", "79"));
    TypeInto(*m_view, IDC_QB_B_CLASS, "35");
    EXPECT_EQ(shown(), held());
    EXPECT_EQ(shown(), Number("7555") + " " + Number("2", "65"));
}

TEST_F(MaterialView, TheViewTellsTheHelpPaneTheBeamProgramsMaterialText)
{
    // The statics' general material view has a material text of its own;
    // the beam program's stands under an id of its own and is the one shown.
    EXPECT_NE(IDS_QB_HELP_MATERIAL, IDS_BJ_HELP_MATERIAL);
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
    // The whole list is compared, so a further field added to the form fails here until it is
    // listed too.
    EXPECT_EQ((std::vector<std::pair<int, int>>(form.otherFields.begin(), form.otherFields.end())),
              (std::vector<std::pair<int, int>>{{IDC_QB_REDUCTION, MC_REDUCTION}}));
    const DialogTemplate* dialog = FindDialogResource(IDD_QB_MATERIAL);
    ASSERT_NE(dialog, nullptr);
    std::set<std::string> texts;
    std::set<int> ids;
    for (std::size_t i = 0; i < dialog->count; ++i) {
        // Items without a text hold a null pointer, which must not be made into a std::string.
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
