// The drawing of a reinforcement section: the cross-section at the
// section's station with its bars and stirrups, captioned "Snitt: " and the
// section's name.
#pragma once

class CQvDrawing;
class CQvRecord;
class CZavudaTverr;

// What a section drawing shows.
enum ArmSnittDrawingMode : int {
    ASD_ALL = 0,          // the outline, then the section with its caption
    ASD_OUTLINE = 1,      // the outline only
    ASD_WITH_CAPTION = 2  // the section with its caption
};

// The station the section stands at: null without a span, without a
// calculation state of the document or for a station number outside the
// span's stations.
CZavudaTverr* StationOfSection(CQvRecord& section);
// Draws the section on a figure begun; 1 when it drew, else 0.
int DrawReinforcementSection(CQvRecord& section, CQvDrawing& drawing, int mode);
// Begins the figure of the station's geometry on the drawing (its own
// world and dimensions); 1 when the section has one, else 0.
int BeginReinforcementSectionFigure(CQvRecord& section, CQvDrawing& drawing);
// Begins the figure of the station's geometry on the drawing (its own
// world and dimensions) and draws the section: what a window or a preview
// shows; 1 when it drew.
int DrawReinforcementSectionInPane(CQvRecord& section, CQvDrawing& drawing);
