/*
 * Writes the report of a beam calculation to a print file, from the choices in the contents
 * record. Register hands the static Write to CStaBjeUtsRec, and that function builds a writer that
 * lives for one report. The member Write fixes the order: input figures, input tables, then for a
 * calculated document the extremes, each combination and the sign conventions. A part is printed
 * when it is chosen and, for results, when the calculation state has the bit and a fitting
 * combination exists. Headings are announced with KeepWithNextLines before they are written.
 */
#include "statics/ui/CStaticsReport.h"

#include "framework/app/CQvWinApp.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvPageLayout.h"
#include "platform/base/StringTable.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CGenMatQvRec.h"
#include "statics/model/CKnuteOpplKBList.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CKombValgRec.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CSoyleGeomKBList.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StaticsPrintStrings.h"
#include "statics/model/StaticsResultLayouts.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CLoadFigure.h"
#include "statics/ui/CMinMaxFigure.h"
#include "statics/ui/StaticsEditorResources.h"

#include <memory>
#include <vector>

namespace {

// Calculation-state bits of the document.
constexpr int kStaticsCalculated = 0x2;
// The bits are tested separately: a state of 0x2 allows force tables only, 0x4 displacements only,
// and 0x6 both.
constexpr int kDisplacementsCalculated = 0x4;

// Every figure of the report is drawn as it is placed, framed as the page
// layout asks.
constexpr int kFigureFlags = 0x74;
// The load figures fit a model height of 4300 and are 400 tenths of a
// millimetre high at that height.
constexpr float kLoadFitHeight = 4300.0f;
constexpr int kLoadFigureHeight = 400;
constexpr int kFigureMarginX = 40;

// Heading levels from the outermost inwards: a part of the report, a chapter in it, and a single
// load case or combination.
constexpr int kPartLevel = 0;
constexpr int kChapterLevel = 1;
constexpr int kItemLevel = 2;

// The kinds of a combination that have results of their own.
bool HasOwnResults(int kind)
{
    // CStatKombItemNode::HasResults lists the same kinds for the tree, so a change here belongs
    // there too.
    return kind == 0 || kind == 1 || kind == 6 || kind == 7 || kind == 8;
}

// Limits the displacement tables and curves of single combinations, and also selects the wording
// of their graphics heading.
bool HasDisplacements(int kind)
{
    return kind == KB_KIND_SLS || kind == KB_KIND_DISPLACEMENTS_ONLY;
}

// A span counts as chosen when field 0 of its record is not zero. A null or empty list gives
// false.
bool AnySpanChosen(CQvRecordList* choices)
{
    for (int i = 0; choices && i < choices->GetCount(); ++i) {
        if (choices->GetAt(i)->GetInt(0))
            return true;
    }
    return false;
}

} // namespace

// The run record comes from the root of the contents record and may be null. The beam length is
// then 0, and Write returns before it uses the run.
CStaticsReport::CStaticsReport(CStaBjeUtsRec& contents, CVrkPrintFile& file, CQvRecordDocument& document)
    : m_contents(contents), m_file(file), m_document(document),
      m_pRun(CStatBjelkQvRec::AsStatBjelkRec(contents.GetRootRecord()))
{
    m_beamLength = BeamLength(m_pRun);
}

void CStaticsReport::Register()
{
    // Only the function pointer is stored, so this has to be done before the first report is asked
    // for.
    CStaBjeUtsRec::SetReportWriter(&CStaticsReport::Write);
}

void CStaticsReport::Write(CStaBjeUtsRec& contents, CVrkPrintFile& file, CQvRecordDocument& document)
{
    // The writer is a temporary that keeps references to all three arguments, so they need to live
    // only as long as this call.
    CStaticsReport(contents, file, document).Write();
}

// Takes the position of the last node as the length, which assumes nodes ordered along the beam
// from 0: nodes at 0, 4000 and 9000 give 9000. Fewer than two nodes give 0, and the figures test
// for a length below 1 and are then left out.
float CStaticsReport::BeamLength(CStatBjelkQvRec* run)
{
    CQvRecordList* nodes = run ? run->GetNodes() : nullptr;
    if (!nodes || nodes->GetCount() < 2)
        return 0.0f;
    return nodes->GetAt(nodes->GetCount() - 1)->GetFloat(KN_X);
}

bool CStaticsReport::Chosen(int fieldId) const
{
    return m_contents.GetInt(fieldId) != 0;
}

bool CStaticsReport::Calculated(int bit) const
{
    // True when at least one of the given bits is set.
    return (m_document.GetCalcState() & bit) != 0;
}

void CStaticsReport::ShowStatus(UINT textId) const
{
    // Progress text only. With an application object of another class the report is written
    // without it.
    if (auto* app = dynamic_cast<CQvWinApp*>(AfxGetApp()))
        app->ShowStatusMessage(textId, 0, false);
}

// Null for a missing list, an index outside it, or a record of another class. The same index
// selects the matching choice in the contents record.
CKombKBRec* CStaticsReport::CombinationAt(int index) const
{
    CQvRecordList* combinations = m_pRun ? m_pRun->GetCombinations() : nullptr;
    if (!combinations || index < 0 || index >= combinations->GetCount())
        return nullptr;
    return dynamic_cast<CKombKBRec*>(combinations->GetAt(index));
}

void CStaticsReport::Write()
{
    if (!m_pRun)
        return;
    if (m_contents.HasInputGraphics()) {
        m_contents.KeepWithNextLines(m_file);
        m_file.WriteHeadingId(IDS_SP_INPUT_GRAPHICS, kPartLevel);
        m_file.NewLines(1);
        WriteInputGraphics();
    }
    WriteInputTables();
    // An uncalculated document ends after its input. The sign conventions are left out too, since
    // they stand at the very end.
    if (m_document.GetCalcState() == 0)
        return;
    // Must come before the result tables, which each ask FirstTable whether they are the first of
    // their kind.
    m_contents.SetFirstTableFlags();
    if (m_contents.HasResultGraphics()) {
        m_contents.KeepWithNextLines(m_file);
        m_file.WriteHeadingId(IDS_SP_RESULT_GRAPHICS, kPartLevel);
        m_file.NewLines(1);
        // The index -1 stands for the extremes over the combinations, while 0 and up is a single
        // combination.
        WriteDiagrams(-1);
    }
    WriteExtremeTables();
    const int count = m_pRun->GetCombinations()->GetCount();
    for (int i = 0; i < count; ++i) {
        // False means that the combination has no results of its own or nothing chosen, and it is
        // then skipped as a whole. True also guarantees that CombinationAt(i) is not null, which
        // the heading call below relies on.
        if (!WriteCombinationTitle(i))
            continue;
        if (m_contents.HasCombinationGraphics(i)) {
            WriteCombinationGraphicsHeading(CombinationAt(i)->GetInt(KB_KIND));
            WriteDiagrams(i);
        }
        WriteCombinationTables(i);
    }
    WriteSignConventions();
}

// ---- The input figures ----

void CStaticsReport::WriteInputGraphics()
{
    // A beam without a usable length would leave the figures with no width to scale by.
    if (m_beamLength < 1.0f)
        return;
    // One figure object serves the load cases and the combination terms alike, and WriteLoadFigure
    // switches it from case to case. The document is set before the figure attaches to the run
    // record, as for the other figures here.
    CLoadFigure loads(m_beamLength, m_beamLength, 0.0f);
    loads.SetDocument(&m_document);
    loads.AttachToRunRecord();
    bool geometryPrinted = false;
    if (Chosen(PU_LOAD_FIGURES))
        WriteLoadCaseFigures(loads, geometryPrinted);
    if (Chosen(PU_COMBINATION_FIGURES))
        WriteCombinationFigures(loads, geometryPrinted);
    // The geometry gets a chapter of its own only if neither section above has drawn it. With load
    // figures and geometry both chosen, it follows the last load case and the flag stops a second
    // drawing here.
    if (Chosen(PU_GEOMETRY_FIGURE) && !geometryPrinted) {
        m_contents.KeepWithNextLines(m_file);
        m_file.WriteHeadingId(IDS_SP_MAIN_GEOMETRY, kChapterLevel);
        m_file.NewLines(1);
        WriteGeometryFigure();
    }
}

void CStaticsReport::WriteLoadCaseFigures(CLoadFigure& loads, bool& geometryPrinted)
{
    m_contents.KeepWithNextLines(m_file);
    m_file.WriteHeadingId(IDS_SP_LOAD_CASES, kChapterLevel);
    m_file.NewLines(1);
    CQvRecordList* cases = m_pRun->GetLoadCases();
    // The name is written for every load case, also for one without loads, where WriteLoadFigure
    // draws nothing.
    for (int i = 0; i < cases->GetCount(); ++i) {
        CQvRecord* loadCase = cases->GetAt(i);
        m_contents.KeepWithNextLines(m_file);
        m_file.WriteHeading(loadCase->GetString(LCF_NAME), kItemLevel);
        m_file.NewLines(1);
        WriteLoadFigure(loads, loadCase);
    }
    // Drawn once, after the last load case, and reported back to the caller through the flag.
    if (Chosen(PU_GEOMETRY_FIGURE)) {
        WriteGeometryFigure();
        geometryPrinted = true;
    }
}

void CStaticsReport::WriteCombinationFigures(CLoadFigure& loads, bool& geometryPrinted)
{
    m_contents.KeepWithNextLines(m_file);
    m_file.WriteHeadingId(IDS_SP_COMBINATIONS, kChapterLevel);
    m_file.NewLines(1);
    CQvRecordList* combinations = m_pRun->GetCombinations();
    for (int i = 0; i < combinations->GetCount(); ++i) {
        auto* combination = dynamic_cast<CKombKBRec*>(combinations->GetAt(i));
        if (!combination)
            continue;
        m_contents.KeepWithNextLines(m_file);
        m_file.WriteHeading(combination->GetString(KB_NAME) + " (" +
                                combination->GetKindText(combination->GetInt(KB_KIND)) + ")",
                            kItemLevel);
        m_file.NewLines(1);
        CQvRecordList* entries = combination->GetEntries();
        // The factors in the display format of the first term, as the
        // country settings write numbers (two decimals without a format).
        CString format;
        if (entries && entries->GetCount() > 0)
            format = entries->GetAt(0)->GetRecordInfo()->GetFieldFormat(EK_MAX_FACTOR);
        for (int e = 0; entries && e < entries->GetCount(); ++e) {
            WriteTerm(entries->GetAt(e), format);
            // A term without a load case is accepted: WriteTerm then leaves the name empty and
            // WriteLoadFigure returns without a figure.
            WriteLoadFigure(loads, entries->GetAt(e)->GetRecordPtr(EK_LOAD_CASE));
        }
        // Stands inside the loop, so the geometry is repeated after each combination, unlike the
        // single drawing after the load cases.
        if (Chosen(PU_GEOMETRY_FIGURE)) {
            WriteGeometryFigure();
            geometryPrinted = true;
        }
    }
}

void CStaticsReport::WriteTerm(CQvRecord* entry, const CString& factorFormat)
{
    CQvRecord* loadCase = entry->GetRecordPtr(EK_LOAD_CASE);
    CString factor;
    CQvCountrySettings::Instance().FormatFloat(entry->GetFloat(EK_MAX_FACTOR), factor,
                                               factorFormat.IsEmpty() ? nullptr : factorFormat.c_str(), false, 2);
    // The text comes from the string table with %1 for the load case name and %2 for the factor,
    // so a translation may place them in either order.
    CString text = LoadStringText(IDS_SP_TERM);
    text.Replace("%1", loadCase ? loadCase->GetString(LCF_NAME).c_str() : "");
    text.Replace("%2", factor);
    m_file.SelectFont(PF_EXPLANATION);
    m_file.NewLines(1);
    m_file.WriteText(text);
    m_file.NewLines(1);
}

void CStaticsReport::WriteLoadFigure(CLoadFigure& loads, CQvRecord* loadCase)
{
    auto* withLoads = dynamic_cast<CLastQvRec*>(loadCase);
    // Skips a null record, a record of another class and a case without loads, so no empty frame
    // is printed.
    if (!withLoads || !withLoads->GetLoads() || withLoads->GetLoads()->GetCount() == 0)
        return;
    loads.ShowLoadCase(loadCase);
    // Every load figure of the report on the scale of the largest loads.
    loads.ComputeMaxima(true);
    loads.LayoutBandsFromMaxima();
    loads.FitHeight(kLoadFitHeight);
    // Read only after the bands are laid out and the height is fitted, since both come before the
    // final extent.
    const float height = loads.GetModelExtent().cy;
    // The printed height follows the model height, which keeps the vertical scale equal from
    // figure to figure: 4300 gives 400, 2150 gives 200, and 3000 gives 279 after the fraction is
    // cut off.
    m_file.BeginFigure(0, static_cast<int>(height * kLoadFigureHeight / kLoadFitHeight), kFigureMarginX, 0, 0.0f,
                       100.0f, m_beamLength, height, kFigureFlags);
    loads.PrepareDraw(&m_file);
    loads.DrawAll(&m_file);
    m_file.EndFigure();
}

void CStaticsReport::WriteGeometryFigure()
{
    CBeamFigure geometry(m_beamLength, m_beamLength, 0.0f, 1);
    geometry.SetDocument(&m_document);
    geometry.AttachToRunRecord();
    geometry.CreateObjects();
    // The geometry has a fixed printed height of 300 and a fixed vertical window, unlike the load
    // figures, whose height follows their content. Preparing and drawing must lie between
    // BeginFigure and EndFigure.
    m_file.BeginFigure(0, 300, kFigureMarginX, 0, 0.0f, 1450.0f, m_beamLength, 1850.0f, kFigureFlags);
    geometry.PrepareDraw(&m_file);
    geometry.DrawAll(&m_file);
    m_file.EndFigure();
}

// ---- The input tables ----

void CStaticsReport::WriteInputTables()
{
    if (Chosen(PU_MATERIAL)) {
        ShowStatus(IDS_SP_PRINTING_MATERIAL);
        // The cast also covers a run without a material, and the table is then left out.
        if (auto* material = dynamic_cast<CGenMatQvRec*>(m_pRun->GetFirstMaterial()))
            material->Print(m_file);
    }
    auto* nodes = dynamic_cast<CKnuteOpplKBList*>(m_pRun->GetNodes());
    CTverrGeomKBList* sections = m_pRun->GetSectionGeometries();
    auto* columns = dynamic_cast<CSoyleGeomKBList*>(m_pRun->GetColumns());
    const bool hasNodes = nodes && nodes->GetCount() > 0;
    const bool hasSections = sections && sections->GetCount() > 0;
    const bool hasColumns = columns && columns->GetCount() > 0;
    // Choosing only the geometry figure is enough to open this part. The node table still needs
    // PU_GEOMETRY itself, while sections and columns print in either case. The heading is held
    // back when all three lists are empty.
    if ((Chosen(PU_GEOMETRY) || Chosen(PU_GEOMETRY_FIGURE)) && (hasNodes || hasSections || hasColumns)) {
        ShowStatus(IDS_SP_PRINTING_GEOMETRY);
        m_contents.KeepWithNextLines(m_file);
        m_file.WriteHeadingId(IDS_SP_GEOMETRY, kPartLevel);
        m_file.NewLines(1);
        if (hasNodes && Chosen(PU_GEOMETRY))
            nodes->PrintTable(m_file);
        if (hasSections)
            sections->PrintAll(m_file);
        if (hasColumns)
            columns->PrintAll(m_file);
    }
    CLasterKBList* loadCases = m_pRun->GetLoadCaseList();
    auto* combinations = dynamic_cast<CKombinasjonerKBList*>(m_pRun->GetCombinations());
    const bool printLoads = Chosen(PU_LOADS) && loadCases && loadCases->GetCount() > 0;
    const bool printCombinations = Chosen(PU_COMBINATIONS) && combinations && combinations->GetCount() > 0;
    // Load cases and combinations share one heading, so this return keeps it from being printed
    // with nothing under it.
    if (!printLoads && !printCombinations)
        return;
    m_contents.KeepWithNextLines(m_file);
    m_file.WriteHeadingId(IDS_SP_LOADS, kPartLevel);
    m_file.NewLines(1);
    if (printLoads) {
        ShowStatus(IDS_SP_PRINTING_LOAD_CASES);
        loadCases->PrintAll(m_file);
    }
    if (printCombinations) {
        ShowStatus(IDS_SP_PRINTING_COMBINATIONS);
        combinations->PrintAll(m_file);
    }
}

// ---- The results ----

// Whether the tables of the extremes print anything before the support
// forces, which have a chapter of their own.
bool CStaticsReport::HasExtremeTables() const
{
    // Repeats the conditions of WriteExtremeTables without printing, so a change in one belongs in
    // the other. The run is tested here because this method does not count on the check in Write.
    const bool uls = m_pRun && m_pRun->HasUlsCombinations() != 0;
    const bool sls = m_pRun && m_pRun->HasSlsCombinations() != 0;
    if (Chosen(PU_SLS_DISPLACEMENTS) && Calculated(kDisplacementsCalculated) && sls)
        return true;
    if (!Calculated(kStaticsCalculated))
        return false;
    if ((Chosen(PU_ULS_SUMMARY) && uls) || (Chosen(PU_SLS_SUMMARY) && sls))
        return true;
    // Section forces of the ultimate state need no summary choice, those of the serviceability
    // state do. Both need at least one chosen span.
    const bool sectionSets = uls || (Chosen(PU_SLS_SUMMARY) && sls);
    return sectionSets && AnySpanChosen(m_contents.GetSpanChoices());
}

void CStaticsReport::WriteExtremeTables()
{
    const bool uls = m_pRun->HasUlsCombinations() != 0;
    const bool sls = m_pRun->HasSlsCombinations() != 0;
    CStavKBList* spans = m_pRun->GetSpans();
    auto* nodes = dynamic_cast<CKnuteOpplKBList*>(m_pRun->GetNodes());
    // Depends on its own state bit and therefore stands before the return below: with a state of
    // 0x4 this table prints and the force tables do not.
    if (Chosen(PU_SLS_DISPLACEMENTS) && Calculated(kDisplacementsCalculated) && sls) {
        ShowStatus(IDS_SP_PRINTING_DISPLACEMENTS);
        // The null combination asks for the extremes instead of one combination's values. The
        // force and support tables below use null in the same way.
        spans->PrintDisplacementTable(m_file, m_contents.FirstTable(PU_FIRST_DISPLACEMENTS), nullptr);
    }
    if (!Calculated(kStaticsCalculated))
        return;
    if (Chosen(PU_ULS_SUMMARY) || Chosen(PU_SLS_SUMMARY)) {
        ShowStatus(IDS_SP_PRINTING_FORCES);
        if (Chosen(PU_ULS_SUMMARY) && uls)
            spans->PrintSpanForceTable(m_file, nullptr, ST_RESULT_ULS, m_contents.FirstTable(PU_FIRST_SUMMARY));
        if (Chosen(PU_SLS_SUMMARY) && sls)
            spans->PrintSpanForceTable(m_file, nullptr, ST_RESULT_SLS, m_contents.FirstTable(PU_FIRST_SUMMARY));
    }
    ShowStatus(IDS_SP_PRINTING_FORCES);
    CQvRecordList* choices = m_contents.GetSpanChoices();
    // Not tied to PU_ULS_SUMMARY. The span choices passed along decide what is printed, which is
    // why HasExtremeTables asks AnySpanChosen.
    if (uls)
        spans->PrintSectionForces(m_file, nullptr, ST_RESULT_ULS, choices, m_contents.FirstTable(PU_FIRST_SPAN_FORCES));
    if (Chosen(PU_SLS_SUMMARY) && sls)
        spans->PrintSectionForces(m_file, nullptr, ST_RESULT_SLS, choices, m_contents.FirstTable(PU_FIRST_SPAN_FORCES));
    const bool ulsReactions = Chosen(PU_ULS_REACTIONS) && uls;
    const bool slsReactions = Chosen(PU_SLS_REACTIONS) && sls;
    // Returns before the heading, so the support forces get a part of their own only when at least
    // one table follows.
    if (!nodes || (!ulsReactions && !slsReactions))
        return;
    ShowStatus(IDS_SP_PRINTING_SUPPORT_FORCES);
    m_contents.KeepWithNextLines(m_file);
    m_file.WriteHeadingId(IDS_SP_SUPPORT_FORCES, kPartLevel);
    m_file.NewLines(1);
    if (ulsReactions)
        nodes->PrintSupportForces(m_file, nullptr, ST_RESULT_ULS, m_contents.FirstTable(PU_FIRST_SUPPORT_FORCES));
    if (slsReactions)
        nodes->PrintSupportForces(m_file, nullptr, ST_RESULT_SLS, m_contents.FirstTable(PU_FIRST_SUPPORT_FORCES));
}

// Decides whether a combination is printed at all, as well as writing its title. On false nothing
// has been written, so the caller can simply go on to the next one.
bool CStaticsReport::WriteCombinationTitle(int index)
{
    CKombKBRec* combination = CombinationAt(index);
    CKombValgRec* choice = m_contents.GetCombinationChoice(index);
    if (!combination || !choice || !HasOwnResults(combination->GetInt(KB_KIND)))
        return false;
    bool any = AnySpanChosen(choice->GetSpanChoices());
    // Runs through the choice fields as consecutive numbers. A new choice must lie between
    // KV_SUMMARY and KV_DISPLACEMENT_CURVES, or a combination with only that choice set would be
    // skipped.
    for (int field = KV_SUMMARY; field <= KV_DISPLACEMENT_CURVES; ++field)
        any = any || choice->GetInt(field) != 0;
    if (!any)
        return false;
    CString title;
    // The string table text is the format itself and must take two strings, first the name and
    // then the kind.
    title.Format(LoadStringText(IDS_SP_COMBINATION_RESULTS).c_str(), combination->GetString(KB_NAME).c_str(),
                 combination->GetKindText(combination->GetInt(KB_KIND)).c_str());
    m_contents.KeepWithNextLines(m_file);
    m_file.WriteHeading(title, kPartLevel);
    m_file.NewLines(1);
    return true;
}

void CStaticsReport::WriteCombinationGraphicsHeading(int kind)
{
    m_contents.KeepWithNextLines(m_file);
    // Kinds 0, 6 and 7 have force curves only, so their heading speaks of forces. Kinds with
    // displacements get the wider heading, and a kind in neither group gets just the line break.
    if (kind == 0 || kind == 6 || kind == 7)
        m_file.WriteHeadingId(IDS_SP_FORCE_GRAPHICS, kChapterLevel);
    else if (HasDisplacements(kind))
        m_file.WriteHeadingId(IDS_SP_RESULT_GRAPHICS, kChapterLevel);
    m_file.NewLines(1);
}

void CStaticsReport::WriteCombinationTables(int index)
{
    CKombKBRec* combination = CombinationAt(index);
    CKombValgRec* choice = m_contents.GetCombinationChoice(index);
    if (!combination || !choice)
        return;
    CStavKBList* spans = m_pRun->GetSpans();
    // Three conditions must hold: the table is chosen, displacements are calculated, and the kind
    // has them. It stands before the force check because it does not depend on that bit.
    if (choice->GetInt(KV_DISPLACEMENTS) && Calculated(kDisplacementsCalculated) &&
        HasDisplacements(combination->GetInt(KB_KIND))) {
        ShowStatus(IDS_SP_PRINTING_DISPLACEMENTS);
        spans->PrintDisplacementTable(m_file, m_contents.FirstTable(PU_FIRST_DISPLACEMENTS), combination);
    }
    if (!Calculated(kStaticsCalculated))
        return;
    if (choice->GetInt(KV_SUMMARY)) {
        ShowStatus(IDS_SP_PRINTING_FORCES);
        spans->PrintSpanForceTable(m_file, combination, ST_RESULT_COMBINATION,
                                   m_contents.FirstTable(PU_FIRST_SUMMARY));
    }
    ShowStatus(IDS_SP_PRINTING_FORCES);
    // Has no choice of its own in this method. The combination's span choices go along and settle
    // which spans are printed.
    spans->PrintSectionForces(m_file, combination, ST_RESULT_COMBINATION, choice->GetSpanChoices(),
                              m_contents.FirstTable(PU_FIRST_SPAN_FORCES));
    if (choice->GetInt(KV_SUPPORT_FORCES)) {
        ShowStatus(IDS_SP_PRINTING_SUPPORT_FORCES);
        if (auto* nodes = dynamic_cast<CKnuteOpplKBList*>(m_pRun->GetNodes()))
            nodes->PrintSupportForces(m_file, combination, ST_RESULT_COMBINATION,
                                      m_contents.FirstTable(PU_FIRST_SUPPORT_FORCES));
    }
}

// Collects the wanted figures first and draws them afterwards. A negative index takes the extremes
// and the choices of the whole report, any other index one combination and its own choices.
void CStaticsReport::WriteDiagrams(int index)
{
    if (m_beamLength < 1.0f)
        return;
    const float x0 = m_beamLength;
    // The vector owns the figures and frees them on return. The order in which they are added is
    // the order on paper: displacements, moment, shear.
    std::vector<std::unique_ptr<CMinMaxFigure>> figures;
    if (index >= 0) {
        CKombKBRec* combination = CombinationAt(index);
        CKombValgRec* choice = m_contents.GetCombinationChoice(index);
        auto* combinations = dynamic_cast<CKombinasjonerKBList*>(m_pRun->GetCombinations());
        if (!combination || !choice || !combinations)
            return;
        const int kind = combination->GetInt(KB_KIND);
        // Displacement curves find their row with SlsIndexOf and the force curves below with
        // CalculatedIndexOf. These are separate numberings, so neither can stand in for the other
        // or for the index argument.
        if (HasDisplacements(kind) && choice->GetInt(KV_DISPLACEMENT_CURVES) && Calculated(kDisplacementsCalculated))
            figures.emplace_back(new CMinMaxForskyFigure(x0, x0, 0.0f, ST_LIST_STATION_DISPLACEMENTS,
                                                         combinations->SlsIndexOf(combination),
                                                         IDS_BJ_DISPLACEMENT_CURVES));
        if (choice->GetInt(KV_CURVES) && Calculated(kStaticsCalculated) && kind != KB_KIND_NOT_CALCULATED) {
            const int row = combinations->CalculatedIndexOf(combination);
            figures.emplace_back(
                new CMinMaxMomentFigure(x0, x0, 0.0f, ST_LIST_COMBINATION_SECTIONS, row, IDS_BJ_MOMENT_CURVES));
            figures.emplace_back(
                new CMinMaxSkjaerFigure(x0, x0, 0.0f, ST_LIST_COMBINATION_SECTIONS, row, IDS_BJ_SHEAR_CURVES));
        }
    } else {
        const bool uls = m_pRun->HasUlsCombinations() != 0;
        const bool sls = m_pRun->HasSlsCombinations() != 0;
        if (Chosen(PU_SLS_DISPLACEMENT_CURVES) && Calculated(kDisplacementsCalculated) && sls)
            figures.emplace_back(new CMinMaxForskyFigure(x0, x0, 0.0f, ST_LIST_STATION_ENVELOPE, 0,
                                                         IDS_BJ_SLS_DISPLACEMENT_CURVES));
        // Both limit states read the same envelope list: row 0 holds the ultimate state and row 1,
        // used below, the serviceability state.
        if (Chosen(PU_ULS_CURVES) && Calculated(kStaticsCalculated) && uls) {
            figures.emplace_back(
                new CMinMaxMomentFigure(x0, x0, 0.0f, ST_LIST_SECTION_ENVELOPES, 0, IDS_BJ_ULS_MOMENT_CURVES));
            figures.emplace_back(
                new CMinMaxSkjaerFigure(x0, x0, 0.0f, ST_LIST_SECTION_ENVELOPES, 0, IDS_BJ_ULS_SHEAR_CURVES));
        }
        // Extra results are enough for these curves, so they may print for a run without
        // serviceability combinations.
        if (Chosen(PU_SLS_CURVES) && Calculated(kStaticsCalculated) && (sls || m_pRun->HasExtraResults())) {
            figures.emplace_back(new CMinMaxMomentBruksFigure(x0, x0, 0.0f, ST_LIST_SECTION_ENVELOPES, 1));
            figures.emplace_back(new CMinMaxSkjaerBruksFigure(x0, x0, 0.0f, ST_LIST_SECTION_ENVELOPES, 1));
        }
    }
    for (const auto& figure : figures)
        WriteCurves(figure.get());
}

void CStaticsReport::WriteCurves(CMinMaxFigure* figure)
{
    // Each diagram gets the same printed height of 270 and the same vertical window, so curves
    // from different combinations are laid out alike.
    m_file.BeginFigure(0, 270, kFigureMarginX, 40, 0.0f, 1200.0f, m_beamLength, 2700.0f, kFigureFlags);
    figure->SetDocument(&m_document);
    // The figure needs its document and run record before CreateObjects builds what is drawn, and
    // the objects must exist before PrepareDraw and DrawAll.
    figure->AttachToRunRecord();
    figure->CreateObjects();
    figure->PrepareDraw(&m_file);
    figure->DrawAll(&m_file);
    m_file.EndFigure();
}

void CStaticsReport::WriteSignConventions()
{
    m_contents.KeepWithNextLines(m_file);
    m_file.WriteHeadingId(IDS_SP_SIGN_CONVENTIONS, kPartLevel);
    m_file.NewLines(1);
    m_file.SelectFont(PF_FIXED_TEXT);
    m_file.NewLines(m_file.GetBlankLines(BK_BEFORE_HEADING));
    // The rules are read by counting up from IDS_SP_FIRST_SIGN_RULE, so their string ids must be
    // consecutive and SP_SIGN_RULE_COUNT must match their number.
    for (int i = 0; i < SP_SIGN_RULE_COUNT; ++i) {
        m_file.WriteTextId(IDS_SP_FIRST_SIGN_RULE + i);
        m_file.NewLines(1);
    }
}
