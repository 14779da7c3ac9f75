// Each model calculated in the program with every check, for the eye and
// for the report: the graphic views of every figure kind in the lower pane
// (geometry, punching, capacity, cracks, ground pressure) and the whole
// printed report written into a PDF file through the print command.
#include "SoilProgram.h"

#include "framework/model/CQvUndoList.h"
#include "framework/model/QvCommandIds.h"
#include "platform/base/CFile.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/CPrintDialog.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsoil/ui/CGeoBasGrafView.h"
#include "programs/qvsoil/ui/CGeot3WaySplitter.h"
#include "programs/qvsoil/ui/CGeotekBerDial.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/model/CGFundProblem.h"
#include "programs/qvsoil/model/CGStotteProblem.h"
#include "programs/qvsoil/model/CGStripeProblem.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/StaticsListTypes.h"

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// Passes no record, leaving it to the list to make one of its own type, and returns that new last
// record. Callers cast it to the list's record type and fill it in at once, so it has to be called
// on a list of the matching type.
CQvRecord* Append(CQvRecordList* list)
{
    return list->GetRecordAt(list->AddTail(nullptr));
}

// The pages of a PDF file.
int PdfPages(const CString& path)
{
    // A file that cannot be opened gives an empty text and so 0 pages, which fails the check for
    // at least two.
    std::ifstream in(VkaloSystemPath(path), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int pages = 0;
    for (size_t at = text.find("/Type /Page"); at != std::string::npos; at = text.find("/Type /Page", at + 1)) {
        // "/Type /Page" is also the beginning of "/Type /Pages", the node that groups pages.
        // Comparing 12 characters leaves these nodes out, so one "/Pages" and two "/Page" objects
        // count as 2.
        if (text.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    }
    return pages;
}

// One model's input and expected figures. The rows are filled by position, so the order of the
// members matters. N and H are written to the load fields LG_N and LG_H, and name becomes part of
// the output file names.
struct ReportModel {
    UINT command;
    const char* name;
    std::vector<std::pair<int, float>> fields;
    float N, H;
    std::vector<CRuntimeClass*> figures;
};

} // namespace

TEST_F(SoilProgram, EachModelCalculatedShowsItsGraphicViewsAndPrintsItsReport)
{
    ASSERT_TRUE(Start());
    // The fields are set in the order listed. The footing has one figure more than the other two,
    // CGeotekGjennomGrafView.
    const ReportModel models[] = {
        {ID_QVSOIL_MODEL_WALL, "mur",
         {{GS_HEIGHT, 3000.0f}, {GS_FRONT_TERRAIN, 400.0f}, {GS_WATER_LEVEL, 0.0f}, {GS_BASE_WIDTH, 2000.0f},
          {GS_TOE_LENGTH, 500.0f}, {GS_STEM_FOOT, 300.0f}, {GS_STEM_TOP, 300.0f}, {GS_BASE_THICKNESS, 400.0f},
          {GS_BACKFILL_SLOPE, 0.0f}},
         50.0f, 10.0f,
         {RUNTIME_CLASS(CGeotekGrafView), RUNTIME_CLASS(CGeotekResultGrafView), RUNTIME_CLASS(CGeotekResultRissGrafView),
          RUNTIME_CLASS(CGeotekStabilResultGrafView)}},
        {ID_QVSOIL_MODEL_FOOTING, "fundament",
         {{FD_WIDTH, 2000.0f}, {FD_LENGTH, 2400.0f}, {FD_COLUMN_X, 1000.0f}, {FD_COLUMN_Z, 1200.0f},
          {FD_THICKNESS, 500.0f}, {FD_DEPTH, 1000.0f}, {FD_WATER_LEVEL, 700.0f}},
         400.0f, 20.0f,
         {RUNTIME_CLASS(CGeotekGrafView), RUNTIME_CLASS(CGeotekGjennomGrafView), RUNTIME_CLASS(CGeotekResultGrafView),
          RUNTIME_CLASS(CGeotekResultRissGrafView), RUNTIME_CLASS(CGeotekStabilResultGrafView)}},
        {ID_QVSOIL_MODEL_STRIP, "stripe",
         {{SF_WIDTH, 1200.0f}, {SF_WALL_POSITION, 600.0f}, {SF_WALL_THICKNESS, 300.0f}, {SF_DEPTH, 1000.0f},
          {SF_WATER_LEVEL, 600.0f}, {SF_THICKNESS, 400.0f}},
         200.0f, 15.0f,
         {RUNTIME_CLASS(CGeotekGrafView), RUNTIME_CLASS(CGeotekResultGrafView), RUNTIME_CLASS(CGeotekResultRissGrafView),
          RUNTIME_CLASS(CGeotekStabilResultGrafView)}},
    };
    for (const ReportModel& model : models) {
        SCOPED_TRACE(model.name);
        Command(model.command);
        CQvSoilDoc* document = ActiveDocument();
        ASSERT_NE(document, nullptr);
        CGeotekProblem* problem = document->GetProblem();
        // Everything entered up to EndAction belongs to one undo action. The calculation comes
        // after it, when the input is complete.
        document->GetUndoList()->BeginAction(IDS_QVSOIL_ACTION_INSERT);
        // The values go through the validating setter, and a refused one stops the test with the
        // field's id in the message.
        for (const auto& [id, value] : model.fields)
            ASSERT_TRUE(problem->SetFloat(value, QV_CHANGE_VALIDATE, nullptr, id)) << id;
        // The load case is made before the combinations because their terms point to this record.
        auto* load = static_cast<CLastGeoRec*>(Append(problem->GetLoadCases()));
        load->PutString("Nyttelast på dekke", LCF_NAME);
        load->PutFloat(model.N, LG_N);
        load->PutFloat(model.H, LG_H);
        // One combination of each of four kinds, all with the same single load, so that each kind
        // of check has something to work on.
        for (const int kind : {GT_COMBINATION_CAPACITY, GT_COMBINATION_CRACKS, GT_COMBINATION_STABILITY,
                               GT_COMBINATION_BEARING}) {
            auto* combination = static_cast<CKombGeoRec*>(Append(problem->GetCombinations()));
            combination->SetInt(kind, 0, nullptr, KB_KIND);
            CQvRecord* term = Append(combination->GetEntries());
            term->PutRecordPtr(load, EK_LOAD_CASE);
            term->PutInt(1, EK_CRITERION);
            term->PutFloat(1.5f, EK_MAX_FACTOR);
            // For the wall the factor may range from 0 to 1.5. For the footing and the strip the
            // lowest and highest factor are both 1.5, which leaves no range.
            term->PutFloat(model.command == ID_QVSOIL_MODEL_WALL ? 0.0f : 1.5f, EK_MIN_FACTOR);
            term->PutFloat(1.0f, EK_PSI);
        }
        document->GetUndoList()->EndAction();
        // Every check chosen, the reinforcement computed.
        WhenModalLoopRuns([] {
            auto* dialog = OpenDialog<CGeotekBerDial>();
            ASSERT_NE(dialog, nullptr);
            for (const int id : {IDC_CALC_STABILITY, IDC_CALC_BEARING, IDC_CALC_CAPACITY, IDC_CALC_CRACKS,
                                 IDC_CALC_PUNCHING}) {
                // A box the dialog lacks is skipped and a disabled one is left unmarked, so one
                // loop serves all the models even where a check is not offered.
                if (CWnd* box = dialog->GetDlgItem(id))
                    dialog->CheckDlgButton(id, box->IsWindowEnabled() ? 1 : 0);
            }
            dialog->SendMessage(WM_COMMAND, IDOK, 0);
        });
        // The checks' warnings (cracks over their limit and the like) are
        // answered as they come.
        Command(ID_QV_CALCULATE);
        // Tests one bit of the state, as other checks may have set theirs. Without calculated
        // capacity the result figures below would have nothing to show.
        ASSERT_NE(document->GetCalcState() & GT_STATE_CAPACITY, 0) << document->GetCalcState();

        CGeot3WaySplitter* workspace = ActiveWorkspace();
        ASSERT_NE(workspace, nullptr);
        // A fixed size and a maximized child give the pictures the same room for each model.
        MainFrame()->MoveWindow(0, 0, 1200, 800);
        MainFrame()->MDIMaximize(workspace);
        for (CRuntimeClass* figure : model.figures) {
            ASSERT_TRUE(workspace->ReplaceLowerPane(figure, 0, TRUE));
            // Fetched after the replacement, since the lower pane is now a different window for
            // each figure.
            CWnd* pane = workspace->GetSecondRightView();
            ASSERT_NE(pane, nullptr);
            pane->Invalidate(TRUE);
            // Lets the pending painting run, so that the picture taken next shows the finished
            // figure.
            Process();
            EXPECT_TRUE(SaveWindowPicture(pane->m_hWnd, TestOutputFolder() + "/Grafisk " + model.name + " " +
                                                            figure->m_lpszClassName + ".png"));
        }
        WindowPicture(MainFrame(), (std::string("qvsoil-beregnet-") + model.name).c_str());
        // The stability and the bearing results in their views; a new
        // calculation from either shows the same results again.
        const bool footing = model.command == ID_QVSOIL_MODEL_FOOTING;
        // The footing has result forms of its own: 204 and 265, where the wall and the strip share
        // 202 and 264.
        const struct {
            UINT command;
            UINT form;
            const char* name;
        } results[] = {{ID_GT_STABILITY, footing ? 204u : 202u, "stabilitet"},
                       {ID_GT_BEARING, footing ? 265u : 264u, "grunnbrudd"}};
        for (const auto& result : results) {
            SCOPED_TRACE(result.name);
            Command(result.command);
            auto* form = dynamic_cast<CFormView*>(workspace->GetFirstRightView());
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->m_nIDTemplate, result.form);
            // The document keeps the command of the results shown last, which is how a new
            // calculation can return to the same view.
            EXPECT_EQ(document->GetResultCommand(), result.command);
            Process();
            WindowPicture(MainFrame(), (std::string("qvsoil-") + result.name + "-" + model.name).c_str());
        }

        // The whole report on paper.
        const CString pdf = TestOutputFolder() + "/qvsoil-rapport-" + model.name + ".pdf";
        EXPECT_TRUE(IsEnabled(ID_FILE_PRINT));
        EXPECT_TRUE(IsEnabled(ID_FILE_PRINT_PREVIEW));
        // The answer for the print dialog is set before the command, which opens the dialog and
        // prints before it returns.
        TestPrintDialogs().AnswerPdf(pdf);
        Command(ID_FILE_PRINT);
        EXPECT_GE(PdfPages(pdf), 2);
        // The entered data has changed the document. Clearing the flag lets it close without the
        // question about saving, and the next model starts with no document open.
        document->SetModifiedFlag(FALSE);
        m_app->CloseAllDocuments(FALSE);
        Process();
    }
}
