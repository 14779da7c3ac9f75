// The material view: the shared form's behaviour on the soil program's
// view, its help text and its controls and wording.
#include "SoilViewProgram.h"

#include "concrete/members/CBMatQvRec.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsoil/ui/CBMatGeotView.h"
#include "concrete/ui/CConcreteMaterialView.h"
#include "concrete/ui/tests/ConcreteMaterialViewTests.h"
#include "platform/dialog/DialogTemplate.h"
#include "programs/qvsoil/ui/SoilViewResources.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A wall, its material view open.
class SoilMaterial : public testing::Test {
protected:
    // The cast names the soil program's own view class although the declared result is the shared
    // one, so a form of another class comes back as null instead of passing for the right one.
    CConcreteMaterialView* OpenView()
    {
        return dynamic_cast<CBMat2GeotView*>(m_program.Open(SoilView::Material, GT_MODEL_WALL));
    }
    CBMatQvRec* Material() { return m_program.Run()->GetMaterial(); }

    SoilViewProgram m_program;
};

class MaterialView : public SoilMaterial {
protected:
    void SetUp() override
    {
        // OpenView hands out the shared type, so the pointer is cast down again. A fatal failure
        // here keeps the test body from running, which lets the tests use m_view without checking
        // it.
        m_view = dynamic_cast<CBMat2GeotView*>(OpenView());
        ASSERT_NE(m_view, nullptr);
    }

    CBMat2GeotView* m_view = nullptr;
};

} // namespace

// The shared tests run on SoilMaterial and not on MaterialView: that fixture opens nothing in
// SetUp and offers OpenView and Material instead.
INSTANTIATE_TYPED_TEST_SUITE_P(QvSoil, ConcreteMaterialView, SoilMaterial);

TEST_F(MaterialView, TheViewTellsTheHelpPaneItsMaterialText)
{
    EXPECT_EQ(m_view->GetDrawingTitleId(), static_cast<int>(IDS_GT_MATERIAL_HELP));
    ASSERT_NE(m_view->GetDrawingInfo(), nullptr);
    CString text;
    ASSERT_TRUE(AfxLoadString(IDS_GT_MATERIAL_HELP, text));
    // The compared start is the whole first line: a tab, twelve letters and the line break make 14
    // characters. What follows in the text is free to change.
    EXPECT_EQ(std::string(text.c_str()).substr(0, 14), "\tMaterialdata\n");
    // The soil views tell theirs.
    CVrkAlfaFormView* soils = m_program.Open(SoilView::Wall, GT_MODEL_WALL);
    ASSERT_NE(soils, nullptr);
    EXPECT_EQ(soils->GetDrawingTitleId(), static_cast<int>(IDS_GT_SOIL_HELP));
    ASSERT_TRUE(AfxLoadString(IDS_GT_SOIL_HELP, text));
    // Counted the same way: tab, 21 characters of title and line break make 23.
    EXPECT_EQ(std::string(text.c_str()).substr(0, 23), "\tMaterialdata for jord\n");
}

TEST_F(MaterialView, IsTheSharedFormWithTheSoilProgramsControls)
{
    EXPECT_TRUE(m_view->IsKindOf(RUNTIME_CLASS(CConcreteMaterialView)));
    EXPECT_STREQ(m_view->GetRuntimeClass()->m_lpszClassName, "CBMat2GeotView");
    const ConcreteMaterialForm& form = m_view->GetForm();
    EXPECT_EQ(form.controls.gammaC, IDC_MAT_GAMMA_C);
    EXPECT_EQ(form.controls.sixthEdition, IDC_MAT_SIXTH);
    EXPECT_EQ(form.columns.ecn, GMC_ECK + 1);
    EXPECT_EQ(form.exposureTexts, 3588u);
    EXPECT_EQ(form.spinStep, 100.0);
    EXPECT_FALSE(form.commonValuesInFieldFormat);
    EXPECT_TRUE(form.otherFields.empty());
    // The soil program's wording in the shared template.
    for (const char* text : {"Materialfaktor zavuda:", "Toleranse vertikalt:", "E-modul Ecn:", "Risslastkoeffisient:"}) {
        const DialogTemplate* dialog = FindDialogResource(IDD_MATERIAL);
        ASSERT_NE(dialog, nullptr);
        bool found = false;
        // Items without a text are passed over before the string is built, since std::string can't
        // be made from null.
        for (std::size_t i = 0; i < dialog->count; ++i)
            found = found || (dialog->items[i].text && std::string(dialog->items[i].text) == text);
        EXPECT_TRUE(found) << text;
    }
}
