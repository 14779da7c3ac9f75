// What the bar and stirrup drawings of a section share: a bar or a bundle
// of bars as circles of the bar diameter, the label texts of a bar group
// and the drawing colours of the section drawings.
#pragma once

#include "platform/base/CString.h"

class CQvDrawing;

// The drawing kinds whose colours the section drawings ask of the program.
constexpr int CM_COLOR_REINFORCEMENT = 9;
constexpr int CM_COLOR_REINFORCEMENT_TEXT = 10;

// Label flags of the bar and stirrup labels.
constexpr int CM_LABEL_LAST = 16448;
constexpr int CM_LABEL_MORE_FOLLOW = 16576;
constexpr int CM_LABEL_CIRCLE = 16640;

// Radii of the circle on which the bars of a bundle of 3 and of 4 lie, as
// shares of the bar diameter, and the angle of the first bar (degrees).
constexpr double CM_BUNDLE3_RADIUS = 0.5813953;
constexpr double CM_BUNDLE3_START = -30.0;
constexpr double CM_BUNDLE4_RADIUS = 0.7092199;
constexpr double CM_BUNDLE4_START = 45.0;

// Draws a point of a section drawing, with the axes swapped when asked
// (sections drawn turned by a quarter).
struct SectionAxes {
    bool swapped = false;
    void Map(double& x, double& y) const;
};

// A bar of diameter d centred at (cx, cy), or a bundle of 2 to 4 bars.
void DrawBarBundle(CQvDrawing& drawing, const SectionAxes& axes, double cx, double cy, double d, int bundle);

// How many of count bars (or stirrup legs) a drawing shows along a length
// of the section (mm): no more than lie a millimetre apart along it, and
// along no more than the 10 m a section's sizes may be; none along a length
// that is no finite number. A count no field allows (a damaged file) thus
// never draws more than some thousands of circles.
int DrawnBars(double count, double length);

// "3Ø20", "2x3Ø20"; per metre "Ø12cc150", "2xØ12cc150".
CString BarGroupLabel(int bars, int bundle, double diameter);
CString BarSpacingLabel(int bundle, double diameter, double spacing);

// Where the leader of a label ends that runs from what it names out past
// the section's face at `face`: at `reach`, or further out when the
// label's text, which ends at the leader's end, would otherwise lie over
// the face (the text's length on the surface decides).
double LabelEnd(CQvDrawing& drawing, double face, double reach, const CString& text);
// The end of a leader that runs out past a face on the left, at `reach` or
// further out: the label's text, which stands beyond the leader's end,
// then lies wholly beside the face.
double LabelStart(CQvDrawing& drawing, double face, double reach, const CString& text);

// An arrow from the first point to the second with the text.
void DrawLabel(CQvDrawing& drawing, const SectionAxes& axes, double x1, double y1, double x2, double y2,
               const CString& text, int flags);
