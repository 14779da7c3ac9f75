// The reinforcement window's figures in the beam report: the beam with its
// section marks, the longitudinal bars and the stirrups, each drawn over the
// beam's length in the world of its own model; and the drawing of a
// reinforcement section wherever a section is shown or printed: in the
// report, in the sections' table and in the sections' own printout.
#include "programs/qvbeam/ui/ArmSnittDrawing.h"
#include "programs/qvbeam/ui/BeamReportDrawers.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/ui/CArmSnittFigure.h"
#include "programs/qvbeam/ui/CArmSnittListView.h"
#include "programs/qvbeam/ui/CBArmFigure.h"
#include "programs/qvbeam/ui/CLArmFigure.h"

#include "framework/graphics/CClientDCDrawing.h"
#include "framework/graphics/CSectionPreviewDrawing.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/SysColor.h"

#include <cmath>

namespace {

// Ten model units to one of the figure's own size, as in the window.
constexpr float kModelPerView = 10.0f;

// On paper a line of the figures' text (8 points with a little air) takes
// this many tenths of a millimetre.
constexpr int kTextLine = 36;
// The drawing of the section marks: the marks about 10 mm high.
constexpr int kSectionMarksDrawn = 210;
// The least room in model units that a line of text must fit into: in the
// bar figure between the title's top and the highest point of the curves;
// in the stirrup figure between the foot of the spacing label and the lower
// edge of the zone (the title's top is as close to the curves).
constexpr float kBarTextRoom =
    CArmFigure::kModelHeight - CArmFigure::kAxisY + CArmFigure::kTitleHeight - CLArmFigure::kCurveFill;
constexpr float kStirrupTextRoom = 450.0f;

// The world a figure draws in, upwards from its bottom: all of its model,
// for its lines run from its foot to its top.
BeamReportDrawers::World WorldOf(const CQvFigure& figure)
{
    return {-figure.GetModelOrigin().y, figure.GetModelExtent().cy};
}

// The figure's world on paper, drawn so high that a line of text fits into
// the room given.
BeamReportDrawers::Layout LayoutOf(const CQvFigure& figure, float textRoom)
{
    const BeamReportDrawers::World world = WorldOf(figure);
    return {world, static_cast<int>(std::ceil(static_cast<float>(kTextLine) * world.height / textRoom))};
}

void Draw(CQvFigure& figure, CVrkPrintFile& file)
{
    figure.CreateObjects();
    figure.PrepareDraw(&file);
    figure.DrawAll(&file);
}

void DrawSectionMarks(CVrkPrintFile& file, CQvRecordDocument& document, float beamLength)
{
    CArmSnittFigure figure(beamLength / kModelPerView, beamLength, 0.0f);
    figure.SetDocument(&document);
    figure.BindLayout();
    Draw(figure, file);
}

void DrawBars(CVrkPrintFile& file, CQvRecordDocument& document, float beamLength)
{
    CLArmFigure figure(beamLength / kModelPerView, beamLength, 0.0f, TRUE);
    figure.SetDocument(&document);
    figure.BindLayouts();
    Draw(figure, file);
}

void DrawStirrups(CVrkPrintFile& file, CQvRecordDocument& document, float beamLength)
{
    CBArmFigure figure(beamLength / kModelPerView, beamLength, 0.0f, TRUE);
    figure.SetDocument(&document);
    figure.BindLayout();
    Draw(figure, file);
}

// The section's cross-section at its station in a figure of its own.
bool PrintSectionDrawing(CVrkPrintFile& file, CArmSnittRec& section)
{
    if (!DrawReinforcementSectionInPane(section, file))
        return false;
    file.EndFigure();
    return true;
}

// The report's section: its heading, span and distance, and its drawing.
void DrawSection(CVrkPrintFile& file, CQvRecordDocument&, CQvRecord* section)
{
    constexpr int kSectionLevel = 2;
    if (auto* drawn = dynamic_cast<CArmSnittRec*>(section))
        drawn->Print(file, kSectionLevel);
}

// In a pane the labels keep their screen size and still fit, as in the
// section dialog's preview.
bool PaintSection(CDC& dc, const CRect& area, CArmSnittRec& section)
{
    return CSectionPreviewDrawing::DrawFitted(
        dc, area, GetSysColor(COLOR_WINDOW),
        [&](CQvDrawing& drawing) { return BeginReinforcementSectionFigure(section, drawing) != 0; },
        [&](CQvDrawing& drawing) { return DrawReinforcementSection(section, drawing, ASD_ALL) != 0; });
}

} // namespace

void RegisterBeamReportFigures()
{
    CArmSnittRec::SetSectionPrinter(&PrintSectionDrawing);
    CArmSnittListViewNy::SetSectionPainter(&PaintSection);
    constexpr float kAnyLength = 1000.0f;
    BeamReportDrawers drawers;
    drawers.reinforcementSections = &DrawSectionMarks;
    drawers.longitudinalBars = &DrawBars;
    drawers.stirrups = &DrawStirrups;
    drawers.section = &DrawSection;
    drawers.sectionsLayout = {WorldOf(CArmSnittFigure(kAnyLength, kAnyLength, 0.0f)), kSectionMarksDrawn};
    drawers.barsLayout = LayoutOf(CLArmFigure(kAnyLength, kAnyLength, 0.0f, TRUE), kBarTextRoom);
    drawers.stirrupsLayout = LayoutOf(CBArmFigure(kAnyLength, kAnyLength, 0.0f, TRUE), kStirrupTextRoom);
    SetBeamReportDrawers(drawers);
}
