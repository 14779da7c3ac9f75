// Pictures of the input and result views for a reader's eye: each load,
// geometry and combination form of each model, and the stability and
// bearing result views of each model. Saved under the test output folder.
#include "SoilViewProgram.h"

#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/ui/CBerLastGeoAlfaView.h"
#include "programs/qvsoil/ui/CGFundamentProblemView.h"
#include "programs/qvsoil/ui/CGStabilResultView.h"
#include "programs/qvsoil/ui/CKombGeoAlfaView.h"
#include "programs/qvsoil/ui/CLastGeoAlfaView.h"

#include <gtest/gtest.h>

#include <string>

// Each case opens one form class on one model, gives it records, checks that its texts fit, saves
// a picture and closes the documents again, so no case starts with the documents of the one
// before.
TEST(InputViewPictures, EveryFormOfEachModel)
{
    SoilViewProgram program;
    const struct {
        CRuntimeClass* view;
        int model;
        const char* name;
    } cases[] = {
        {RUNTIME_CLASS(CLastStotteView), GT_MODEL_WALL, "Last mur"},
        {RUNTIME_CLASS(CLastFundView), GT_MODEL_FOOTING, "Last fundament"},
        {RUNTIME_CLASS(CLastStripeView), GT_MODEL_STRIP, "Last stripe"},
        {RUNTIME_CLASS(CBerLastGeoAlfaView), GT_MODEL_WALL, "Beregnet last mur"},
        {RUNTIME_CLASS(CGStotteProblemView), GT_MODEL_WALL, "Geometri mur"},
        {RUNTIME_CLASS(CGFundamentProblemView), GT_MODEL_FOOTING, "Geometri fundament"},
        {RUNTIME_CLASS(CGStripeProblemView), GT_MODEL_STRIP, "Geometri stripe"},
        {RUNTIME_CLASS(CKombGeoAlfaView), GT_MODEL_FOOTING, "Kombinasjon fundament"},
        {RUNTIME_CLASS(CKombGeoResultView), GT_MODEL_FOOTING, "Beregnet kombinasjon fundament"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CVrkAlfaFormView* view = program.Open(c.view, c.model);
        ASSERT_NE(view, nullptr);
        // A record to show: a load case and a combination of the model.
        CGeotekProblem* problem = program.Run()->GetProblem();
        // A blank record goes into each of the three lists, and the view is offered all of them in
        // turn, whichever kind it shows. The list supplies the record itself when given null, so
        // it is read back through the position returned.
        for (CQvRecordList* list : {problem->GetLoadCases(), problem->GetCombinations(), problem->GetCalculatedCases()}) {
            const POSITION at = list->AddTail(nullptr);
            if (CQvRecord* record = at ? list->GetRecordAt(at) : nullptr)
                view->SetChangeView(record);
        }
        // The form is initialised after the records are handed over, so that it fills its fields
        // with them in place.
        view->OnInitialUpdate();
        // Handling one message can post another, so several rounds run before the texts are
        // measured and the picture is taken.
        for (int i = 0; i < 5; ++i)
            ProcessTestEvents();
        // A text that does not fit fails the test without stopping it, so the picture that shows
        // the problem is still saved.
        EXPECT_TRUE(TextsThatDoNotFit(*view).empty());
        SaveViewPicture(*view, (std::string("Skjema ") + c.name + ".png").c_str());
        program.m_app.CloseAllDocuments(FALSE);
    }
}

// No records are added here: the result views are pictured as Open leaves them. The wall and the
// strip share their two view classes, and the footing has its own, so six cases cover four
// classes.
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
        // The file name joins the prefix and the case name, as in "Resultat Stabilitet mur.png",
        // so case names must differ or a later picture replaces an earlier one.
        SaveViewPicture(*view, (std::string("Resultat ") + c.name + ".png").c_str());
        program.m_app.CloseAllDocuments(FALSE);
    }
}
