// Pictures of the stability and bearing result views of each model, with
// the ground-pressure sketch in the help pane, for a reader's eye. Saved
// under the test output folder.
#include "SoilViewProgram.h"

#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsoil/CGStabilResultView.h"
#include "programs/qvsoil/model/SoilListTypes.h"

#include <gtest/gtest.h>

#include <string>

TEST(ResultViewPictures, TheStabilityAndBearingViewsOfEachModel)
{
    SoilViewProgram program;
    const struct {
        CRuntimeClass* view;
        int model;
        const char* name;
    } cases[] = {
        {RUNTIME_CLASS(CGStabilStotteView), GT_MODEL_WALL, "Stabilitet mur"},
        {RUNTIME_CLASS(CGGrunnbrStotteView), GT_MODEL_WALL, "Grunnbrudd mur"},
        {RUNTIME_CLASS(CGStabilFundamView), GT_MODEL_FOOTING, "Stabilitet fundament"},
        {RUNTIME_CLASS(CGGrunnbrFundamView), GT_MODEL_FOOTING, "Grunnbrudd fundament"},
        {RUNTIME_CLASS(CGStabilStotteView), GT_MODEL_STRIP, "Stabilitet stripe"},
        {RUNTIME_CLASS(CGGrunnbrStotteView), GT_MODEL_STRIP, "Grunnbrudd stripe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CVrkAlfaFormView* view = program.Open(c.view, c.model);
        ASSERT_NE(view, nullptr);
        for (int i = 0; i < 5; ++i)
            ProcessTestEvents();
        EXPECT_TRUE(TextsThatDoNotFit(*view).empty());
        SaveViewPicture(*view, (std::string("Resultat ") + c.name + ".png").c_str());
        program.m_app.CloseAllDocuments(FALSE);
    }
}
