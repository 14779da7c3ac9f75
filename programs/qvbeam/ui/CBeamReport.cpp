/*
 * Prints the beam report by letting the statics base's writers and its own chapter writers take
 * turns on one print file. Registration installs a writer that picks this class or the plain
 * statics report by the type of the print contents. The chapters then run in a fixed order, gated
 * by the choices in the print contents, the calculation state and the records at hand. The
 * graphics share one keep-together block, whose open state is held in m_keepOpen so that whichever
 * part comes to its end first can close it.
 */
#include "programs/qvbeam/ui/CBeamReport.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvPageLayout.h"
#include "platform/base/StringTable.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/CBetBjeUtsRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CBetStavKBList.h"
#include "programs/qvbeam/model/CDimFeltValgRec.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKMengdeKBRec.h"
#include "programs/qvbeam/model/CMinMangelKBListe.h"
#include "programs/qvbeam/ui/BeamReportDrawers.h"
#include "programs/qvbeam/ui/CUtilisationFigures.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/StaticsPrintStrings.h"

#include <memory>
#include <vector>

namespace {

const StringTableEntry kReportTexts[] = {
    {IDS_QB_REPORT_STATICS_RESULTS, "Statikkresultater"},
    {IDS_QB_REPORT_REINFORCEMENT, "Armering"},
    {IDS_QB_REPORT_CAPACITY, "Kapasitetskontroll"},
    {IDS_QB_PRINTING_REINFORCEMENT, "Skriver ut armering"},
    {IDS_QB_PRINTING_CAPACITY, "Skriver ut kapasitetskontroll"},
    {IDS_QB_PRINTING_QUANTITIES, "Skriver ut mengder"},
};

// The report's own texts, in the program's block of ids.
const StringTableEntry kReportOwnTexts[] = {
    {IDS_QB_REPORT_EXTREMES, "Ekstremverdier fra alle kombinasjoner"},
};

// Heading levels: 0 opens a chapter, 1 a part within the result graphics.
constexpr int kTextLevel = 0;
constexpr int kGraphicsLevel = 1;

// Figures are drawn as they are placed, framed as the page layout asks;
// one that draws nothing is dropped.
constexpr int kFigureFlags = 0x74;
// The heights of the reinforcement figures and of their worlds (tenths of
// a millimetre and model units) where their drawers give no layout.
constexpr int kSectionMarkHeight = 250;
constexpr int kBarFigureHeight = 350;
constexpr int kStirrupFigureHeight = 250;
// World units for each tenth of a millimetre of figure height when a drawer gives no world: a
// figure 350 high gets a world 3500 high.
constexpr float kWorldPerHeight = 10.0f;
// Figures need a beam of at least this length (mm).
constexpr float kShortestDrawnBeam = 1.0f;

// Tested with &, so either of the two checks is enough.
constexpr int kCapacityStates = QB_CALC_ULS_CHECK | QB_CALC_CRACKS;

// A null list counts as empty.
bool HasRecords(const CQvRecordList* list)
{
    return list && list->GetCount() > 0;
}

} // namespace

void RegisterBeamReportTexts()
{
    CStringTableRegistry::RegisterProgram(kReportTexts);
    CStringTableRegistry::RegisterProgram(kReportOwnTexts);
}

// The contents go to the base and are also kept under their own type, so that the design fields
// can be read without a cast. The beam may be null here; Write then prints nothing.
CBeamReport::CBeamReport(CBetBjeUtsRec& contents, CVrkPrintFile& file, CQvRecordDocument& document)
    : CStaticsReport(contents, file, document), m_design(contents), m_pBeam(CBetBjelkeQvRec::Of(&contents))
{
    // Null without a beam or when its span list is of another class. The chapters that use the
    // spans test for this.
    m_pSpans = m_pBeam ? dynamic_cast<CBetStavKBList*>(m_pBeam->GetSpans()) : nullptr;
}

std::span<const StringTableEntry> CBeamReport::OwnTexts()
{
    return kReportOwnTexts;
}

void CBeamReport::Register()
{
    CStaBjeUtsRec::SetReportWriter(&CBeamReport::WriteAny);
}

// The report object is a temporary that lives for this one call, so it keeps no state between two
// printouts. Contents of any other type fall through to the statics report.
void CBeamReport::WriteAny(CStaBjeUtsRec& contents, CVrkPrintFile& file, CQvRecordDocument& document)
{
    if (auto* design = dynamic_cast<CBetBjeUtsRec*>(&contents))
        CBeamReport(*design, file, document).Write();
    else
        CStaticsReport::Write(contents, file, document);
}

bool CBeamReport::Design(int fieldId) const
{
    return m_design.GetInt(fieldId) != 0;
}

// A set of QB_CALC bits, each telling that one calculation has results; 0 means there are none to
// print.
int CBeamReport::State() const
{
    return m_document.GetCalcState();
}

bool CBeamReport::HasUls() const
{
    return m_pRun && m_pRun->HasUlsCombinations() != 0;
}

bool CBeamReport::HasSls() const
{
    return m_pRun && m_pRun->HasSlsCombinations() != 0;
}

// Without a beam the model counts as pure statics, which shuts out the parts meant for beams.
int CBeamReport::ModelKind() const
{
    return m_pBeam ? m_pBeam->GetModelKind() : QB_MODEL_STATICS;
}

// Flange bars and stirrups count only in a beam model, matching WriteBarTables, which prints them
// only there. A model of another kind that holds nothing but stirrups therefore has no bars to
// report.
bool CBeamReport::HasBars() const
{
    if (!m_pBeam)
        return false;
    if (HasRecords(m_pBeam->GetBottomBars()) || HasRecords(m_pBeam->GetTopBars()))
        return true;
    return ModelKind() == QB_MODEL_BEAM &&
           (HasRecords(m_pBeam->GetFlangeBars()) || HasRecords(m_pBeam->GetStirrups()));
}

// True as soon as one span has the field set; a null or empty list gives false.
bool CBeamReport::AnySpanChosen(int field) const
{
    const CQvRecordList* choices = m_design.GetDesignSpanChoices();
    for (POSITION pos = choices ? choices->GetHeadPosition() : nullptr; pos;) {
        if (choices->GetNextRecord(pos)->GetInt(field))
            return true;
    }
    return false;
}

// Only with a figure to draw them: the heading alone is no drawing.
bool CBeamReport::ReinforcementDrawingsChosen() const
{
    const BeamReportDrawers& drawers = GetBeamReportDrawers();
    const bool drawable = drawers.reinforcementSections || drawers.longitudinalBars || drawers.stirrups;
    return drawable && Design(BU_REINFORCEMENT_DRAWINGS) && m_beamLength > kShortestDrawnBeam && HasBars();
}

// Only what has something to show opens the graphics: the statics curves
// after a calculation, the utilisation curves after the capacity check.
bool CBeamReport::AnyGraphicsChosen() const
{
    // Any calculation will do for the statics curves, while the utilisation curves need the bit of
    // the capacity check and ultimate limit state combinations.
    const bool staticsCurves = State() != 0 && m_beamLength >= kShortestDrawnBeam &&
                               (Chosen(PU_SLS_DISPLACEMENT_CURVES) || Chosen(PU_ULS_CURVES) || Chosen(PU_SLS_CURVES));
    const bool utilisation = (State() & QB_CALC_ULS_CHECK) && HasUls() &&
                             (Design(BU_MOMENT_CURVES) || Design(BU_SHEAR_CURVES) || Design(BU_CRACK_CURVES));
    return ReinforcementDrawingsChosen() || utilisation || staticsCurves;
}

void CBeamReport::Write()
{
    // The chapter writers below use the run and the beam without testing them again, so this check
    // has to stay first.
    if (!m_pRun || !m_pBeam)
        return;
    if (m_contents.HasInputGraphics()) {
        m_contents.KeepWithNextLines(m_file);
        m_file.WriteHeadingId(IDS_SP_INPUT_GRAPHICS, kTextLevel);
        m_file.NewLines(1);
        WriteInputGraphics();
    }
    WriteInputTables();
    m_contents.SetFirstTableFlags();
    if (AnyGraphicsChosen()) {
        // The block opens before the heading so that the heading stays on the page of the first
        // figures. WriteGraphics closes it through EndKeepTogether, which relies on the flag set
        // here.
        m_file.BeginKeepTogether(1, 0);
        m_keepOpen = true;
        m_file.WriteHeadingId(IDS_SP_RESULT_GRAPHICS, kTextLevel);
        m_file.NewLines(1);
        WriteGraphics();
    }
    WriteReinforcementChapter();
    WriteCapacityChapter();
    WriteQuantities();
    // The statics results and the sign conventions as the statics report
    // has them: after a calculation.
    if (State() == 0)
        return;
    WriteStaticsResults();
    WriteSignConventions();
}

// May be called more than once: the first call closes the block and clears the flag, later ones do
// nothing. This lets each graphics part close it without knowing whether an earlier one did.
void CBeamReport::EndKeepTogether()
{
    if (!m_keepOpen)
        return;
    m_file.EndKeepTogether();
    m_keepOpen = false;
}

// ---- The graphics ----

void CBeamReport::WriteGraphics()
{
    // Where the block ends depends on what is printed. With drawings it ends inside
    // WriteReinforcementDrawings, with utilisation curves alone after those curves, and with
    // neither only after the statics curves at the end.
    const bool drawings = WriteReinforcementDrawings();
    const bool curves = WriteUtilisationCurves();
    if (curves && !drawings)
        EndKeepTogether();
    // The statics curves need a heading of their own only when another part came before them;
    // alone they stand under the chapter's heading.
    if (drawings || curves) {
        m_file.WriteHeadingId(IDS_QB_REPORT_STATICS_RESULTS, kGraphicsLevel);
        m_file.NewLines(1);
    }
    // The index -1 stands for no single combination; WriteStaticsResults passes real indexes, from
    // 0 up.
    if (State() != 0)
        WriteDiagrams(-1);
    EndKeepTogether();
}

bool CBeamReport::WriteReinforcementDrawings()
{
    if (!ReinforcementDrawingsChosen())
        return false;
    m_file.WriteHeadingId(IDS_QB_REPORT_REINFORCEMENT, kGraphicsLevel);
    m_file.NewLines(1);
    WriteBarFigure(BeamReportFigure::kSectionMarks);
    WriteBarFigure(BeamReportFigure::kBars);
    WriteBarFigure(BeamReportFigure::kStirrups);
    // The block ends before the section drawings, so only the heading and the beam-long figures
    // are held together. There can be many sections, and those drawings may run on to further
    // pages.
    EndKeepTogether();
    WriteSectionDrawings();
    return true;
}

// Picks the drawer, its layout and a default height for the figure, then opens a frame of that
// size and lets the drawer fill it. A figure without a drawer leaves no frame behind.
void CBeamReport::WriteBarFigure(BeamReportFigure which)
{
    const BeamReportDrawers& drawers = GetBeamReportDrawers();
    BeamReportDrawers::FigureDrawer draw = nullptr;
    BeamReportDrawers::Layout layout;
    int height = 0;
    int margin = QB_BAR_FIGURE_MARGIN;
    switch (which) {
    case BeamReportFigure::kSectionMarks:
        // Without a section to mark the figure would be empty space.
        draw = AnySectionDrawn() ? drawers.reinforcementSections : nullptr;
        layout = drawers.sectionsLayout;
        height = kSectionMarkHeight;
        margin = QB_SECTION_MARK_MARGIN;
        break;
    case BeamReportFigure::kBars:
        draw = drawers.longitudinalBars;
        layout = drawers.barsLayout;
        height = kBarFigureHeight;
        break;
    case BeamReportFigure::kStirrups:
        draw = drawers.stirrups;
        layout = drawers.stirrupsLayout;
        height = kStirrupFigureHeight;
        break;
    }
    if (!draw)
        return;
    // The layout's height covers the drawing alone, so the margins above and below are added: 300
    // with a margin of 20 gives a frame of 340.
    if (layout.drawnHeight > 0)
        height = layout.drawnHeight + 2 * margin;
    BeamReportDrawers::World world = layout.world;
    // A world without height would give the frame no vertical scale. The replacement starts at 0
    // and follows the height found above, so a frame of 250 gets 2500 units.
    if (world.height <= 0.0f)
        world = {0.0f, height * kWorldPerHeight};
    // The frame's offset moves the world's bottom onto the frame's foot.
    m_file.BeginFigure(0, height, margin, margin, 0.0f, -world.bottom, m_beamLength, world.height, kFigureFlags);
    draw(m_file, m_document, m_beamLength);
    m_file.EndFigure();
}

// Uses the same test as WriteSectionDrawings, so the beam is marked only when at least one section
// is chosen to be drawn.
bool CBeamReport::AnySectionDrawn() const
{
    CArmSnittList* sections = m_pBeam->GetDrawnSections();
    for (int i = 0; sections && i < sections->GetCount(); ++i) {
        if (sections->GetAt(i)->GetInt(AS_DRAWN))
            return true;
    }
    return false;
}

void CBeamReport::WriteSectionDrawings()
{
    const BeamReportDrawers::SectionDrawer draw = GetBeamReportDrawers().section;
    CArmSnittList* sections = m_pBeam->GetDrawnSections();
    // A missing drawer or list ends the loop before its first round.
    for (int i = 0; draw && sections && i < sections->GetCount(); ++i) {
        CQvRecord* section = sections->GetAt(i);
        if (section->GetInt(AS_DRAWN))
            draw(m_file, m_document, section);
    }
}

// The result tells WriteGraphics whether this part wrote its heading, which decides where the
// keep-together block ends and whether the statics curves get a heading.
bool CBeamReport::WriteUtilisationCurves()
{
    if (!(State() & QB_CALC_ULS_CHECK) || !HasUls())
        return false;
    if (!Design(BU_MOMENT_CURVES) && !Design(BU_SHEAR_CURVES) && !Design(BU_CRACK_CURVES))
        return false;
    m_file.WriteHeadingId(IDS_QB_REPORT_CAPACITY, kGraphicsLevel);
    m_file.NewLines(1);
    const float x0 = m_beamLength;
    std::vector<std::unique_ptr<CMinMaxFigure>> figures;
    // The moment choice gives two figures and the others one each, so with all three chosen four
    // are drawn, in the order they are added here.
    if (Design(BU_MOMENT_CURVES)) {
        figures.emplace_back(new CMaxUKUtnyttFigure(x0, x0, 0.0f));
        figures.emplace_back(new CMaxOKUtnyttFigure(x0, x0, 0.0f));
    }
    if (Design(BU_SHEAR_CURVES))
        figures.emplace_back(new CMaxSkjarUtnyttFigure(x0, x0, 0.0f));
    if (Design(BU_CRACK_CURVES))
        figures.emplace_back(new CMaxRissUtnyttFigure(x0, x0, 0.0f));
    // The vector owns the figures and frees them on return, so nothing may hold on to one after it
    // is drawn.
    for (const auto& figure : figures)
        WriteUtilisationFigure(figure.get());
    return true;
}

void CBeamReport::WriteUtilisationFigure(CMinMaxFigure* figure)
{
    if (m_beamLength < kShortestDrawnBeam)
        return;
    // Both frames keep one scale. A height of 190 less two margins of 40 leaves 110 for 1900 world
    // units, and 250 leaves 170 for 2936: about 17.3 units for each tenth of a millimetre in
    // either case.
    const bool below = figure->IsReversed() && figure->IsUtilisation();
    m_file.BeginFigure(0, below ? QB_UTILISATION_HEIGHT_BELOW : QB_UTILISATION_HEIGHT, QB_UTILISATION_MARGIN,
                       QB_UTILISATION_MARGIN, 0.0f, below ? QB_UTILISATION_WORLD_TOP_BELOW : QB_UTILISATION_WORLD_TOP,
                       m_beamLength, below ? QB_UTILISATION_WORLD_HEIGHT_BELOW : QB_UTILISATION_WORLD_HEIGHT,
                       kFigureFlags);
    // The order matters: the figure gets its document before it attaches to the run's record, and
    // its objects are made before they are prepared and drawn. Drawing takes place between
    // BeginFigure and EndFigure, in the frame opened above.
    figure->SetDocument(&m_document);
    figure->AttachToRunRecord();
    figure->CreateObjects();
    figure->PrepareDraw(&m_file);
    figure->DrawAll(&m_file);
    m_file.EndFigure();
}

// ---- The statics results ----

// The statics results after the concrete chapters: the tables of the
// extremes in a chapter of their own (else they would be numbered as parts
// of the chapter before), the support forces and every combination chosen
// in chapters of theirs.
void CBeamReport::WriteStaticsResults()
{
    if (HasExtremeTables()) {
        m_contents.KeepWithNextLines(m_file);
        m_file.WriteHeadingId(IDS_QB_REPORT_EXTREMES, kTextLevel);
        m_file.NewLines(1);
    }
    WriteExtremeTables();
    const int count = m_pRun->GetCombinations()->GetCount();
    for (int i = 0; i < count; ++i) {
        // A combination whose title is not written is passed over whole, graphics and tables
        // alike.
        if (!WriteCombinationTitle(i))
            continue;
        if (m_contents.HasCombinationGraphics(i)) {
            WriteCombinationGraphicsHeading(CombinationAt(i)->GetInt(KB_KIND));
            WriteDiagrams(i);
        }
        WriteCombinationTables(i);
    }
}

// ---- The text chapters ----

void CBeamReport::WriteReinforcementChapter()
{
    // The heading only when a table follows it.
    const bool hasSpans = m_pSpans && m_pSpans->GetCount() > 0;
    // These four conditions repeat the ones that guard the tables further down. A table added or
    // changed below needs the same change here, or its heading may be lost or stand alone.
    const bool text = Design(BU_REINFORCEMENT_TEXT) && HasBars();
    const bool required = hasSpans && (State() & QB_CALC_REQUIRED) && HasUls() && AnySpanChosen(DV_REQUIRED);
    const bool minimum = hasSpans && Design(BU_MINIMUM) && (State() & QB_CALC_MINIMUM);
    const bool unmet = Design(BU_MINIMUM_UNMET) && HasUls() && HasRecords(m_pBeam->GetUnmetRequirements());
    if (!text && !required && !minimum && !unmet)
        return;
    ShowStatus(IDS_QB_PRINTING_REINFORCEMENT);
    m_contents.KeepWithNextLines(m_file);
    m_file.WriteHeadingId(IDS_QB_REPORT_REINFORCEMENT, kTextLevel);
    m_file.NewLines(1);
    if (Design(BU_REINFORCEMENT_TEXT))
        WriteBarTables();
    if (!m_pSpans)
        return;
    // The chosen spans are passed on to the list, while the minimum tables below take no choice of
    // spans.
    if ((State() & QB_CALC_REQUIRED) && HasUls())
        m_pSpans->PrintRequiredTables(m_file, m_design.GetDesignSpanChoices());
    if (Design(BU_MINIMUM) && (State() & QB_CALC_MINIMUM)) {
        if (ModelKind() == QB_MODEL_BEAM) {
            m_pSpans->PrintMinimumBeam(m_file);
            m_pSpans->PrintMinimumStirrups(m_file);
        } else {
            m_pSpans->PrintMinimumSlab(m_file);
        }
    }
    if (Design(BU_MINIMUM_UNMET) && HasUls())
        if (CMinMangelKBListe* findings = m_pBeam->GetUnmetRequirements())
            findings->PrintTable(m_file);
    // The flange widths follow the statics report's choice of geometry, not one of the design's.
    // They take no part in the test for the heading, so they are printed only when another table
    // has opened the chapter.
    if (HasBars() && ModelKind() == QB_MODEL_BEAM && Chosen(PU_GEOMETRY))
        m_pSpans->PrintFlangeWidths(m_file);
}

// The bar tables of the faces; only the last of the longitudinal tables
// explains its columns when several are printed.
void CBeamReport::WriteBarTables()
{
    const int kind = ModelKind();
    CKLArmSKBListe* bottom = m_pBeam->GetBottomBars();
    CKLArmSKBListe* top = m_pBeam->GetTopBars();
    CKLArmSKBListe* flange = kind == QB_MODEL_BEAM ? m_pBeam->GetFlangeBars() : nullptr;
    const bool hasFlange = HasRecords(flange);
    // The option belongs to the print file, which the later chapters share, so its value is kept
    // and put back rather than simply switched on.
    const bool explained = m_file.HasOption(PL_TABLE_EXPLANATIONS);
    const bool severalTables = HasRecords(bottom) && (HasRecords(top) || hasFlange);
    if (severalTables)
        m_file.SetOption(PL_TABLE_EXPLANATIONS, false);
    if (bottom)
        bottom->PrintTable(1, kind, m_file);
    // With bottom and top bars but no flange bars, the explanations are off for the bottom table
    // and back for the top one. With flange bars too, they stay off through the top table and come
    // back for the flange table.
    if (!hasFlange)
        m_file.SetOption(PL_TABLE_EXPLANATIONS, explained);
    if (top)
        top->PrintTable(0, kind, m_file);
    // Restored before the early return below, so that models of other kinds also leave the option
    // as they found it.
    m_file.SetOption(PL_TABLE_EXPLANATIONS, explained);
    if (kind != QB_MODEL_BEAM)
        return;
    if (flange)
        flange->PrintTable(0, kind, m_file);
    if (CKLArmBKBListe* stirrups = m_pBeam->GetStirrups())
        stirrups->PrintTable(m_file);
}

void CBeamReport::WriteCapacityChapter()
{
    CQvRecordList* choices = m_design.GetDesignSpanChoices();
    // Every table of the chapter needs a capacity or crack check: without
    // one the heading would stand alone.
    if (!HasRecords(choices) || !m_pSpans || !(State() & kCapacityStates) ||
        (!Design(BU_SPAN_UTILISATIONS) && !m_design.AnySpanCapacityChosen()))
        return;
    ShowStatus(IDS_QB_PRINTING_CAPACITY);
    m_contents.KeepWithNextLines(m_file);
    m_file.WriteHeadingId(IDS_QB_REPORT_CAPACITY, kTextLevel);
    m_file.NewLines(1);
    const int state = State();
    if (Design(BU_SPAN_UTILISATIONS) && (state & kCapacityStates))
        m_pSpans->PrintCapacitySummary(m_file);
    if (state & kCapacityStates)
        m_pSpans->PrintSummaryTables(m_file, choices);
    // Moment and shear tables rest on the ultimate limit state, crack tables on the serviceability
    // limit state. After a crack calculation alone the chapter has the summaries and the crack
    // tables, but no moment or shear tables.
    if ((state & QB_CALC_ULS_CHECK) && HasUls()) {
        m_pSpans->PrintMomentTables(m_file, choices);
        m_pSpans->PrintShearTables(m_file, choices);
    }
    if ((state & QB_CALC_CRACKS) && HasSls())
        m_pSpans->PrintCrackTables(m_file, choices);
}

void CBeamReport::WriteQuantities()
{
    CKMengdeKBRec* quantities = m_pBeam->GetQuantities();
    // The status text comes after this test, so it is not shown when no quantities are printed.
    if (!Design(BU_QUANTITIES) || !(State() & QB_CALC_QUANTITIES) || !quantities)
        return;
    ShowStatus(IDS_QB_PRINTING_QUANTITIES);
    quantities->PrintGroup(m_file, ModelKind());
}
