// Pictures of the models' figures on paper, for the eye: the retaining
// wall, the rectangular footing and the strip footing calculated with
// their reinforcement, each figure kind on a page of its own (the
// geometry, the punching perimeter, the utilisations of the capacity and
// crack checks, and the ground pressure of a stability and of a bearing
// result), written into one PDF file per model.
#include "framework/graphics/CQvPrinter.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvProgram.h"
#include "platform/base/MessageBox.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/window/CPrintInfo.h"
#include "programs/qvsoil/model/CGFundProblem.h"
#include "programs/qvsoil/model/CGStotteProblem.h"
#include "programs/qvsoil/model/CGStripeProblem.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/StaticsListTypes.h"

#include "framework/graphics/tests/PdfPrinting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

class CPictureDocument : public CObject, public CQvRecordDocument {
public:
    // PictureModel hands its run record over through SetRootRecord and never deletes it itself;
    // releasing the model is left to this call.
    ~CPictureDocument() override { DeleteModel(); }
    LRESULT SendToViews(UINT, WPARAM, LPARAM, CObject*) override { return 0; }
    BOOL IsModified() override { return FALSE; }
    void SetModifiedFlag(BOOL) override {}
    int GetFileDataVersion() const override { return QV_PROGRAM_VERSION; }
    // Passes the caller's flags back unchanged, so this document adds no format flag of its own.
    int GetFileFormatFlags(int& flags) override { return flags; }
};

// Answers every message box at once with the default for its button type, so a calculation that
// asks something neither waits for a click nor stops the test run.
class CSilentBoxes : public IMessageBoxPresenter {
public:
    int Show(const MessageBoxRequest& request) override { return DefaultAnswer(request.type); }
};

// A model of the kind with the fields, one load case and one combination
// of each kind, calculated with its reinforcement.
struct PictureModel {
    // The fields are pairs of field id and value, written into the problem before the calculation;
    // N and H go into the single load case. The whole calculation runs inside this constructor, so
    // a test holds a calculated model as soon as the object exists.
    PictureModel(int model, std::initializer_list<std::pair<int, float>> fields, float N, float H)
        : run(new CQvGeotekKjor)
    {
        // Installed before the model is built, so that boxes raised from here on are answered
        // silently. The presenter it replaces is kept for the destructor to put back.
        previous = SetMessageBoxPresenter(&boxes);
        run->SetDocument(&doc);
        doc.SetRootRecord(run);
        run->Initialize();
        // The model kind is set before GetProblem is called, because the tests cast the problem to
        // the class that belongs to this kind.
        run->SetModel(model);
        CGeotekProblem* problem = run->GetProblem();
        // PutFloat takes the value first and the id second, the reverse of the order in the pairs.
        for (const auto& [id, value] : fields)
            problem->PutFloat(value, id);
        auto* load = static_cast<CLastGeoRec*>(Append(problem->GetLoadCases()));
        load->PutFloat(N, LG_N);
        load->PutFloat(H, LG_H);
        // Each kind of check gets a combination of its own, with one term that points to the same
        // load case.
        for (const int kind : {GT_COMBINATION_CAPACITY, GT_COMBINATION_CRACKS, GT_COMBINATION_STABILITY,
                               GT_COMBINATION_BEARING}) {
            auto* combination = static_cast<CKombGeoRec*>(Append(problem->GetCombinations()));
            combination->SetInt(kind, 0, nullptr, KB_KIND);
            CQvRecord* term = Append(combination->GetEntries());
            term->PutRecordPtr(load, EK_LOAD_CASE);
            term->PutInt(1, EK_CRITERION);
            term->PutFloat(1.5f, EK_MAX_FACTOR);
            // For the wall the factor may range from 0 to 1.5, so the load can also drop out; for
            // the footings both ends are 1.5, which leaves a single factor.
            term->PutFloat(model == GT_MODEL_WALL ? 0.0f : 1.5f, EK_MIN_FACTOR);
            term->PutFloat(1.0f, EK_PSI);
        }
        CGeotekBerRec* options = run->GetOptions();
        const int punching = model == GT_MODEL_FOOTING ? 1 : 0;
        // The two arrays run in parallel: values[i] belongs to fields_[i]. The loop's bound of 6
        // is written out, so a new option needs an entry in both arrays and a higher bound.
        const int fields_[] = {GB_STABILITY, GB_BEARING, GB_CAPACITY, GB_CRACKS, GB_COLUMN, GB_PUNCHING};
        const int values[] = {1, 1, 1, 1, 0, punching};
        for (int i = 0; i < 6; ++i)
            options->PutBool(values[i], fields_[i]);
        options->PutInt(0, GB_REINFORCEMENT_MODE);
        // Holds for the rest of the constructor, and so covers the calculation and the storing of
        // its state.
        CQvUndoSuspend suspended(doc.GetUndoList());
        // Calculate returns the state bits and the document keeps them; the tests read them there
        // to see that the capacity step was reached before they draw.
        doc.SetCalcState(options->Calculate());
    }
    // Runs before the members are destroyed, so the presenter in boxes is already uninstalled when
    // doc deletes the model and boxes itself goes away.
    ~PictureModel() { SetMessageBoxPresenter(previous); }

    // AddTail is given no record of its own; the one found at the position it returns is what the
    // caller fills in. The static_casts at the calls rely on the list holding records of that
    // type.
    static CQvRecord* Append(CQvRecordList* list) { return list->GetRecordAt(list->AddTail(nullptr)); }
    // The first result of the list.
    CQvRecord* FirstOf(int listType) const
    {
        // GetChildList gives a pointer to the problem's list pointer, hence the dereference. A
        // list that is null or empty yields nullptr, which the tests pass on to DrawFigure.
        CQvRecordList* list = *run->GetProblem()->GetChildList(listType);
        return list && list->GetCount() > 0 ? list->GetAt(0) : nullptr;
    }

    CSilentBoxes boxes;
    IMessageBoxPresenter* previous = nullptr;
    CPictureDocument doc;
    // Not owned here: the document has it as its root record. It is created after doc, which is
    // declared before it.
    CQvGeotekKjor* run;
};

// The figures of the kinds, each under its heading on a page of its own.
template <class Draw>
int PrintFigures(PictureModel& model, const std::vector<std::pair<std::string, int>>& figures, Draw draw,
                 const std::string& name)
{
    // The figures are first written to a print file in memory and then printed to the PDF. With
    // five figures NewPage is called five times: four times between them and once after the last.
    CVrkPrintFile file;
    file.SetRunRecord(model.run);
    EXPECT_TRUE(file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    bool first = true;
    for (const auto& [heading, kind] : figures) {
        if (!first)
            file.NewPage();
        first = false;
        file.WriteHeading(heading.c_str(), 0);
        file.NewLines(1);
        draw(file, kind, heading);
        file.EndFigure();
    }
    // The last figure goes onto paper with the page that follows it.
    file.NewPage();
    // The tests compare this result with the number of figures they asked for.
    return PrintToPdf(file, TestOutputFolder() + "/" + name.c_str(), "Geoteknikk", 40);
}

// The utilisation labels ("Uo = ", "Uu = ") of the figure of the kind on
// paper, each with the box it covers in the font it is printed in.
template <class Draw>
std::vector<std::pair<std::string, CRect>> PrintedUtilisationLabels(PictureModel& model, int kind, Draw draw)
{
    // Prints the figure's first page onto a recording device, finds the labels' font in the
    // recorded calls, selects that font again and then reads the texts with their boxes.
    CVrkPrintFile file;
    file.SetRunRecord(model.run);
    EXPECT_TRUE(file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    draw(file, kind);
    file.EndFigure();
    file.WriteEnd();
    CRecordingDC paper(2100, 2970, 254);
    CPrintInfo info;
    CQvPrinter printer;
    EXPECT_TRUE(printer.AttachPrintFile(&file));
    printer.BeginPrinting(&paper, &info);
    info.m_nCurPage = 1;
    EXPECT_TRUE(printer.PrintPage(&paper, &info));
    printer.EndPrinting(&paper, &info);
    // The text must start with "U" and have " = " at index 2, so exactly one character stands
    // between them: "Uo = 0.45" passes, "Uoo = 0.45" does not.
    const auto isLabel = [](const CString& text) { return text.Find("U") == 0 && text.Find(" = ") == 2; };
    // The labels' font: the one selected before the first label.
    LOGFONT lf{};
    // Each font selection overwrites the one before, and the loop stops at the first label, so lf
    // is left with the font in force there.
    for (const CDCCall& call : paper.GetCalls()) {
        if (call.name == "SelectFont") {
            lf.lfHeight = call.args.at(0);
            lf.lfWeight = call.args.at(4);
            // The copy stops one short of the array and lf started as zeros, so the name stays
            // terminated. strncpy also fills up with zeros, so a shorter name leaves nothing of a
            // longer one behind.
            std::strncpy(lf.lfFaceName, call.text.IsEmpty() ? "Arial" : static_cast<LPCTSTR>(call.text),
                         LF_FACESIZE - 1);
        } else if (call.name == "TextOut" && isLabel(call.text)) {
            break;
        }
    }
    CFont font;
    EXPECT_TRUE(font.CreateFontIndirect(&lf));
    // Must come before WrittenTexts, so that the labels are measured in their own font and not in
    // whichever was selected last.
    paper.SelectObject(&font);
    std::vector<std::pair<std::string, CRect>> labels;
    for (const auto& [text, box] : paper.WrittenTexts()) {
        if (isLabel(text))
            labels.emplace_back(static_cast<LPCTSTR>(text), box);
    }
    return labels;
}

// Compares each pair once, 45 pairs for ten labels. A wrong count is reported without stopping, so
// overlaps among the labels found still show.
void ExpectApart(const std::vector<std::pair<std::string, CRect>>& labels, std::size_t count)
{
    EXPECT_EQ(labels.size(), count);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            CRect both;
            // IntersectRect returns false for an empty intersection, so boxes that only share an
            // edge, such as 0 to 10 and 10 to 20, count as apart.
            EXPECT_FALSE(both.IntersectRect(labels[i].second, labels[j].second))
                << labels[i].first << " and " << labels[j].first << " (labels " << i << " and " << j << ")";
        }
    }
}

} // namespace

TEST(FigurePictures, TheRetainingWall)
{
    PictureModel wall(GT_MODEL_WALL,
                      {{GS_HEIGHT, 3000.0f}, {GS_FRONT_TERRAIN, 400.0f}, {GS_WATER_LEVEL, 0.0f}, {GS_BASE_WIDTH, 2000.0f},
                       {GS_TOE_LENGTH, 500.0f}, {GS_STEM_FOOT, 300.0f}, {GS_STEM_TOP, 300.0f},
                       {GS_BASE_THICKNESS, 400.0f}, {GS_BACKFILL_SLOPE, 0.0f}},
                      50.0f, 10.0f);
    // Stops the test here if the capacity step was not calculated, before figures are drawn from
    // its results.
    ASSERT_NE(wall.doc.GetCalcState() & GT_STATE_CAPACITY, 0);
    auto* problem = static_cast<CGStotteProblem*>(wall.run->GetProblem());
    // Kind 6 appears twice in the list below, so the kind alone cannot tell the two ground
    // pressure figures apart; the heading chooses the bearing or the stability result. Other kinds
    // get no record.
    const auto draw = [&](CVrkPrintFile& file, int kind, const std::string& heading) {
        CQvRecord* record = heading.find("grunnbrudd") != std::string::npos ? wall.FirstOf(GT_LIST_BEARING)
                                                                              : wall.FirstOf(GT_LIST_STABILITY_CHECKS);
        problem->DrawFigure(file, kind, kind == 6 ? record : nullptr);
    };
    // At least one page per figure is required; what the pages show is left to the eye.
    EXPECT_GE(PrintFigures(wall,
                           {{"Geometri", 0},
                            {"Kapasitet", 3},
                            {"Riss", 4},
                            {"Grunntrykk, stabilitet", 6},
                            {"Grunntrykk, grunnbrudd", 6}},
                           draw, "qvsoil-figurer-stottemur.pdf"),
              5);
}

// The only model calculated with punching switched on, and so the only one whose list has kind 1.
TEST(FigurePictures, TheRectangularFooting)
{
    PictureModel footing(GT_MODEL_FOOTING,
                         {{FD_WIDTH, 2000.0f}, {FD_LENGTH, 2400.0f}, {FD_COLUMN_X, 1000.0f}, {FD_COLUMN_Z, 1200.0f},
                          {FD_THICKNESS, 500.0f}, {FD_DEPTH, 1000.0f}, {FD_WATER_LEVEL, 700.0f}},
                         400.0f, 20.0f);
    ASSERT_NE(footing.doc.GetCalcState() & GT_STATE_CAPACITY, 0);
    auto* problem = static_cast<CGFundProblem*>(footing.run->GetProblem());
    // The sole kind 6 heading here names the bearing result; a stability record is looked up for
    // the other figures but not passed on.
    const auto draw = [&](CVrkPrintFile& file, int kind, const std::string& heading) {
        CQvRecord* record = heading.find("grunnbrudd") != std::string::npos
                                ? footing.FirstOf(GT_LIST_BEARING)
                                : footing.FirstOf(GT_LIST_STABILITY_CHECKS);
        problem->DrawFigure(file, kind, kind == 6 ? record : nullptr);
    };
    EXPECT_GE(PrintFigures(footing,
                           {{"Geometri", 0},
                            {"Gjennomlokking", 1},
                            {"Kapasitet", 3},
                            {"Riss", 4},
                            {"Grunntrykk, grunnbrudd", 6}},
                           draw, "qvsoil-figurer-fundament.pdf"),
              5);
}

TEST(FigurePictures, TheStripFooting)
{
    PictureModel strip(GT_MODEL_STRIP,
                       {{SF_WIDTH, 1200.0f}, {SF_WALL_POSITION, 600.0f}, {SF_WALL_THICKNESS, 300.0f},
                        {SF_DEPTH, 1000.0f}, {SF_WATER_LEVEL, 600.0f}, {SF_THICKNESS, 400.0f}},
                       200.0f, 15.0f);
    ASSERT_NE(strip.doc.GetCalcState() & GT_STATE_CAPACITY, 0);
    auto* problem = static_cast<CGStripeProblem*>(strip.run->GetProblem());
    const auto draw = [&](CVrkPrintFile& file, int kind, const std::string& heading) {
        CQvRecord* record = heading.find("grunnbrudd") != std::string::npos ? strip.FirstOf(GT_LIST_BEARING)
                                                                              : strip.FirstOf(GT_LIST_STABILITY_CHECKS);
        problem->DrawFigure(file, kind, kind == 6 ? record : nullptr);
    };
    // Four figures, so at least four pages.
    EXPECT_GE(PrintFigures(strip,
                           {{"Geometri", 0},
                            {"Kapasitet", 3},
                            {"Riss", 4},
                            {"Grunntrykk, grunnbrudd", 6}},
                           draw, "qvsoil-figurer-stripefundament.pdf"),
              4);
}

TEST(FigurePictures, TheWallsCapacityLabelsStandApartOnPaper)
{
    PictureModel wall(GT_MODEL_WALL,
                      {{GS_HEIGHT, 3000.0f}, {GS_FRONT_TERRAIN, 400.0f}, {GS_WATER_LEVEL, 0.0f}, {GS_BASE_WIDTH, 2000.0f},
                       {GS_TOE_LENGTH, 500.0f}, {GS_STEM_FOOT, 300.0f}, {GS_STEM_TOP, 300.0f},
                       {GS_BASE_THICKNESS, 400.0f}, {GS_BACKFILL_SLOPE, 0.0f}},
                      50.0f, 10.0f);
    ASSERT_NE(wall.doc.GetCalcState() & GT_STATE_CAPACITY, 0);
    auto* problem = static_cast<CGStotteProblem*>(wall.run->GetProblem());
    // Three stem sections, the lowest where the stem meets the base, and
    // the toe's and the heel's root: two labels each.
    ExpectApart(PrintedUtilisationLabels(wall, 3, [&](CVrkPrintFile& file, int kind) { problem->DrawFigure(file, kind, nullptr); }),
                10);
}

TEST(FigurePictures, TheFootingsCapacityLabelsStandApartOnPaper)
{
    PictureModel footing(GT_MODEL_FOOTING,
                         {{FD_WIDTH, 2000.0f}, {FD_LENGTH, 2400.0f}, {FD_COLUMN_X, 1000.0f}, {FD_COLUMN_Z, 1200.0f},
                          {FD_THICKNESS, 500.0f}, {FD_DEPTH, 1000.0f}, {FD_WATER_LEVEL, 700.0f}},
                         400.0f, 20.0f);
    ASSERT_NE(footing.doc.GetCalcState() & GT_STATE_CAPACITY, 0);
    // Eight labels make four sections: two column faces in each of the two directions.
    auto* problem = static_cast<CGFundProblem*>(footing.run->GetProblem());
    // The sections at the column's faces in both directions: two labels
    // each.
    ExpectApart(PrintedUtilisationLabels(footing, 3,
                                         [&](CVrkPrintFile& file, int kind) { problem->DrawFigure(file, kind, nullptr); }),
                8);
}
