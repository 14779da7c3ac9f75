// Pictures of the figures of a calculated footing (punching perimeter,
// capacity and crack labels), for a reader's eye. Saved under the test
// output folder.
#include "SoilViewProgram.h"

#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsoil/ui/CGStabilResultView.h"
#include "programs/qvsoil/ui/CGeoBasGrafView.h"
#include "programs/qvsoil/ui/CGeot3WaySplitter.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/model/CGFundProblem.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CEnkKombQvRec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A 2000 x 2000 footing, t 500, D 1000, with a 300 x 300 column at the
// centre under N 600 kN in a capacity and a crack combination.
void EnterCheckedFooting(CQvSoilDoc* document)
{
    auto* footing = dynamic_cast<CGFundProblem*>(document->GetProblem());
    ASSERT_NE(footing, nullptr);
    const struct {
        int id;
        float value;
    } values[] = {{FD_WIDTH, 2000.0f}, {FD_LENGTH, 2000.0f}, {FD_COLUMN_X, 1000.0f},
                  {FD_COLUMN_Z, 1000.0f}, {FD_THICKNESS, 500.0f}, {FD_DEPTH, 1000.0f}};
    // The values go in one by one through the validating setter, and the first one refused ends
    // the setup.
    for (const auto& v : values)
        ASSERT_TRUE(footing->SetFloat(v.value, QV_CHANGE_VALIDATE, nullptr, v.id));
    CQvRecordList* loadCases = footing->GetLoadCases();
    // AddTail gives the position of the new record and GetRecordAt fetches it from there, so the
    // pointer is to the record in the footing's own list. The combinations below refer to this
    // same record.
    auto* load = static_cast<CLastFundRec*>(loadCases->GetRecordAt(loadCases->AddTail(nullptr)));
    ASSERT_TRUE(load->SetFloat(600.0f, QV_CHANGE_VALIDATE, nullptr, LG_N));
    CQvRecordList* combinations = footing->GetCombinations();
    // The two combinations get the same single term and differ only in their kind, so both checks
    // work on the same load.
    for (const int kind : {GT_COMBINATION_CAPACITY, GT_COMBINATION_CRACKS}) {
        auto* combination = static_cast<CKombGeoRec*>(combinations->GetRecordAt(combinations->AddTail(nullptr)));
        combination->SetInt(kind, 0, nullptr, KB_KIND);
        CQvRecordList* terms = combination->GetEntries();
        CQvRecord* term = terms->GetRecordAt(terms->AddTail(nullptr));
        // The term refers to the load case by pointer, which is why the load case is made before
        // the combinations.
        term->PutRecordPtr(load, EK_LOAD_CASE);
        term->PutInt(1, EK_CRITERION);
        // The largest and the smallest factor are alike, so it makes no difference which of them
        // is used.
        term->PutFloat(1.5f, EK_MAX_FACTOR);
        term->PutFloat(1.5f, EK_MIN_FACTOR);
        term->PutFloat(1.0f, EK_PSI);
    }
    CGeotekBerRec* options = document->GetRunRecord()->GetOptions();
    // The two arrays run in parallel: chosen[i] is the setting of fields[i]. Capacity, cracks and
    // punching are on, while stability, bearing and column are off. An entry added to one needs
    // its partner in the other and a higher loop limit.
    const int fields[] = {GB_STABILITY, GB_BEARING, GB_CAPACITY, GB_CRACKS, GB_COLUMN, GB_PUNCHING};
    const int chosen[] = {0, 0, 1, 1, 0, 1};
    for (int i = 0; i < 6; ++i)
        options->PutBool(chosen[i], fields[i]);
    options->PutInt(0, GB_REINFORCEMENT_MODE);
}

} // namespace

// The footing is entered and calculated before a figure is opened, so the figures have results to
// show. The same frame size as for the uncalculated figures makes the two sets of pictures
// comparable.
TEST_F(SoilProgram, PicturesOfTheCheckedFootingsFigures)
{
    ASSERT_TRUE(Start());
    Command(ID_QVSOIL_MODEL_FOOTING);
    CQvSoilDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    EnterCheckedFooting(document);
    const int state = document->Calculate();
    // The state returned by the calculation is handed back to the document here, before the
    // figures are put in the pane.
    document->SetCalcState(state);
    // The state is a set of bits. Without the punching bit the pictures would lack what they are
    // taken for, so the test stops here.
    ASSERT_NE(state & GT_STATE_PUNCHING, 0);
    CGeot3WaySplitter* workspace = ActiveWorkspace();
    ASSERT_NE(workspace, nullptr);
    MainFrame()->MoveWindow(0, 0, 1200, 800);
    MainFrame()->MDIMaximize(workspace);
    for (CRuntimeClass* figure : {RUNTIME_CLASS(CGeotekGrafView), RUNTIME_CLASS(CGeotekGjennomGrafView),
                                  RUNTIME_CLASS(CGeotekResultGrafView), RUNTIME_CLASS(CGeotekResultRissGrafView)}) {
        ASSERT_TRUE(workspace->ReplaceLowerPane(figure, 0, TRUE));
        // The pane must be asked for after the replacement, and painted through the event loop
        // before it is saved.
        CWnd* pane = workspace->GetSecondRightView();
        ASSERT_NE(pane, nullptr);
        pane->Invalidate(TRUE);
        ProcessTestEvents();
        EXPECT_TRUE(SaveWindowPicture(pane->m_hWnd, TestOutputFolder() + "/Beregnet fundament " +
                                                        figure->m_lpszClassName + ".png"));
    }
}
