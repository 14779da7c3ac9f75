// The reinforcement figures of the beam report, drawn by the figures of the
// reinforcement window once that window registers them. Until a drawer is
// set the report prints nothing in its place: an empty figure frame is
// dropped by the print file. RegisterBeamReportFigures sets the figures of
// the reinforcement window.
#pragma once

class CQvRecord;
class CQvRecordDocument;
class CVrkPrintFile;

struct BeamReportDrawers {
    // The world of a figure's frame upwards: from its bottom, its height.
    // A height of 0 leaves the report's own (from 0, the frame's height in
    // world units).
    struct World {
        float bottom = 0.0f;
        float height = 0.0f;
    };
    // A figure's page layout: its world, and the height of its drawing
    // inside the frame's margins (tenths of a millimetre), high enough that
    // the figure's texts keep clear of each other and of its lines. A
    // height of 0 leaves the report's own.
    struct Layout {
        World world;
        int drawnHeight = 0;
    };

    // Draws into the figure frame the report has opened: the world is the
    // beam's extent wide, from 0, and as the layout gives it upwards.
    using FigureDrawer = void (*)(CVrkPrintFile& file, CQvRecordDocument& document, float beamLength);
    // Draws one reinforcement section of list 1316 (in a frame of its own).
    using SectionDrawer = void (*)(CVrkPrintFile& file, CQvRecordDocument& document, CQvRecord* section);

    FigureDrawer reinforcementSections = nullptr; // the beam with its section marks
    FigureDrawer longitudinalBars = nullptr;      // the bars of both faces
    FigureDrawer stirrups = nullptr;              // the stirrups
    SectionDrawer section = nullptr;              // a reinforcement section's cross-section
    Layout sectionsLayout;
    Layout barsLayout;
    Layout stirrupsLayout;
};

void SetBeamReportDrawers(const BeamReportDrawers& drawers);
const BeamReportDrawers& GetBeamReportDrawers();
// The report draws the reinforcement window's figures and section drawings,
// and the sections' table and printout draw their sections.
void RegisterBeamReportFigures();
