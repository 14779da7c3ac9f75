// The rules of the corbel design that stand apart from its model: rounding
// of bar counts, the standard mandrel diameters and the steel stress allowed
// for crack control.
#pragma once

#include "platform/base/CalcMessages.h"

// The largest count the design works with; larger values (absurd loads) are
// cut to it, which the layer limits then report.
constexpr int kCorbelMaxCount = 1000000;

// Rounding up: a whole value stays, any other goes to the next whole number;
// a value that is not positive gives 0.
int RoundUpCount(double value);
// Bar counts: a whole value stays, any other goes to the next even number
// above it (3.2 gives 4, 4.2 gives 6); a value that is not positive gives 0.
int RoundBarCount(double value);
// The primary sections of an anchorage type: an end plate (type 3) rounds
// up, loops, hooks and S-shaped hoops round as bar counts.
int RoundSectionCount(double value, int anchorageType);
// The whole part of a value (towards zero), within the counts' range.
int WholePartCount(double value);

// The standard mandrel diameters, m: 0.02 to 0.63.
constexpr double kLargestStandardMandrel = 0.63;
// The smallest standard diameter at or above the value; the value itself
// above 0.63 m.
double StandardMandrelAtOrAbove(double value);
// The largest standard diameter below the value; 0 at or below 0.02 m.
double StandardMandrelBelow(double value);
// The text of a required mandrel diameter beyond the standard ones.
CString MandrelTooLargeText(double required);
// The mandrel of the primary bars for a required diameter: the standard
// diameter at or above it; above 0.63 m the message is added, valid is
// cleared and the required diameter is used.
double ChooseLoadEndMandrel(double required, int& valid, CCalcMessages& messages);

// The limits of the steel stress for crack control, MPa, by bar diameter
// (mm; 8, 10, 12, 14 or 16, 20, 25, 32, any other counts as 8) and by centre
// spacing (mm), for exposure class 1 or 2 (MA, NA) or 3 (LA).
double CrackLimitByDiameter(int diameter, int exposure);
double CrackLimitBySpacing(int exposure, double spacing);
// The allowed steel stress for crack control, MPa: the larger of the limit
// by bar diameter (mm) and the limit by centre spacing (mm) for exposure
// class 1 or 2 (MA, NA) and 3 (LA); 1 for any other class. The limit by
// diameter is taken as 10/11 of the table's when reduceByDiameter is set.
double CrackControlStressLimit(int diameter, int exposure, double spacing, bool reduceByDiameter);
