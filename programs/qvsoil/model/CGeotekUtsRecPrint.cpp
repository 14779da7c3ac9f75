// The printout of a geotechnics document: the sections the print contents
// choose, in their fixed order.
#include "programs/qvsoil/model/CGeotekUtsRec.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CVrkPrintFile.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/ResultLists.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CStaBjeUtsRec.h"

namespace {

// The printout's heading and the status texts of its sections.
constexpr UINT IDS_GT_CAPACITY_HEADING = 1780;       // "KAPASITETSUTNYTTELSE"
constexpr UINT IDS_GT_PRINTING_LOADS = 1943;
constexpr UINT IDS_GT_PRINTING_SOIL = 1944;
constexpr UINT IDS_GT_PRINTING_RESULTS = 1945;       // of the stability and of the bearing capacity
constexpr UINT IDS_GT_PRINTING_MINIMUM = 1946;
constexpr UINT IDS_GT_PRINTING_CAPACITY = 1947;
constexpr UINT IDS_GT_PRINTING_MATERIAL = 5008;
constexpr UINT IDS_GT_PRINTING_GEOMETRY = 5009;
constexpr UINT IDS_GT_PRINTING_REINFORCEMENT = 5011;

constexpr int kPrintFileMode = SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE;

// The calculation steps whose results the sections print.
constexpr int kStabilityStep = 0x002;
constexpr int kBearingStep = 0x004;
constexpr int kCapacityStep = 0x020;
constexpr int kCrackStep = 0x040;

// One sink serves every printout: setting another replaces it, and null turns the messages off.
CGeotekUtsRec::StatusSink g_statusSink = nullptr;

void ShowStatus(UINT textId)
{
    if (g_statusSink)
        g_statusSink(textId);
}

} // namespace

void CGeotekUtsRec::SetStatusSink(StatusSink sink)
{
    g_statusSink = sink;
}

// Returns a file object in every case, made with new and not kept here, so the caller has to take
// charge of it. Each section tests its own choice, then reports its status text before it prints,
// so the text shows while the work is going on.
CVrkPrintFile* CGeotekUtsRec::WritePrintout(CQvRecordDocument& document)
{
    auto* file = new CVrkPrintFile;
    // A root record of another class gives null here, which leads to the early return below rather
    // than to a failed cast.
    auto* run = dynamic_cast<CQvGeotekKjor*>(document.GetRootRecord());
    file->SetRunRecord(run);
    CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    // The test for the problem comes first, so without one the file is not even opened. Past this
    // line both run and problem are non-null, and the sections use them unchecked.
    if (!problem || !file->Open(nullptr, kPrintFileMode))
        return file;
    // Read once, so all result sections are judged by the same state. Each step is one bit: with
    // state 0x006 the stability and bearing results can be printed, while capacity (0x020) and
    // cracks (0x040) are left out even if chosen.
    const int state = document.GetCalcState();

    if (Wants(GU_MATERIAL) || Wants(GU_DERIVED_MATERIAL)) {
        ShowStatus(IDS_GT_PRINTING_MATERIAL);
        // One call prints both parts, so the choices are passed on; either of them alone is enough
        // to get here.
        run->PrintMaterial(*file, Wants(GU_MATERIAL), Wants(GU_DERIVED_MATERIAL));
    }
    if (Wants(GU_GEOMETRY_FIGURE) || Wants(GU_GEOMETRY_TEXT)) {
        ShowStatus(IDS_GT_PRINTING_GEOMETRY);
        problem->PrintGeometry(*file, Wants(GU_GEOMETRY_TEXT), Wants(GU_GEOMETRY_FIGURE));
    }
    if (Wants(GU_REINFORCEMENT)) {
        ShowStatus(IDS_GT_PRINTING_REINFORCEMENT);
        problem->PrintReinforcement(*file);
    }
    if (Wants(GU_LOADS) || Wants(GU_CALCULATED_LOADS)) {
        ShowStatus(IDS_GT_PRINTING_LOADS);
        problem->PrintLoads(*file);
    }
    if (Wants(GU_SOIL)) {
        ShowStatus(IDS_GT_PRINTING_SOIL);
        problem->PrintSoil(*file);
    }
    if (Wants(GU_STABILITY) && (state & kStabilityStep)) {
        ShowStatus(IDS_GT_PRINTING_RESULTS);
        PrintResultList(problem->GetStabilityCheckResults(), *file);
    }
    if (Wants(GU_BEARING) && (state & kBearingStep)) {
        ShowStatus(IDS_GT_PRINTING_RESULTS);
        PrintResultList(problem->GetBearingResults(), *file);
    }
    // Needs no calculation bit, unlike the result sections around it.
    if (Wants(GU_MINIMUM)) {
        ShowStatus(IDS_GT_PRINTING_MINIMUM);
        problem->PrintMinimumReinforcement(*file);
    }
    // The column and the punching belong to the rectangular footing.
    const bool footing = run->GetModel() == GT_MODEL_FOOTING;
    // Masking with the model here keeps a choice that does not apply from opening the capacity
    // section. For a wall with only the column chosen, all five terms of capacity are false and no
    // heading is written without contents.
    const bool column = footing && Wants(GU_COLUMN);
    const bool punchingTables = footing && Wants(GU_PUNCHING_TABLES);
    const bool punchingFigure = footing && Wants(GU_PUNCHING_FIGURE);
    const bool capacity = Wants(GU_CAPACITY_TABLE) || Wants(GU_CAPACITY_FIGURE) || column || punchingTables ||
                          punchingFigure;
    if (capacity && (state & kCapacityStep)) {
        // Has to come before the heading, since it is the heading and the lines after it that are
        // to be kept together.
        CStaBjeUtsRec::KeepWithNextLines(*file);
        file->WriteHeadingId(IDS_GT_CAPACITY_HEADING, 0);
        file->NewLines(1);
        ShowStatus(IDS_GT_PRINTING_CAPACITY);
        run->PrintCapacityResults(*file, Wants(GU_CAPACITY_TABLE), Wants(GU_CAPACITY_FIGURE), column, punchingTables,
                                  punchingFigure);
    }
    if (Wants(GU_CRACKS) && (state & kCrackStep)) {
        ShowStatus(IDS_GT_PRINTING_CAPACITY);
        run->PrintCrackResults(*file);
    }
    // Outside every condition: the remarks are printed even when all choices are off.
    problem->PrintRemarks(*file);
    return file;
}
