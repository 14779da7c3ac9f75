// The line inside a corbel parallel to its sloped underside at the normal
// distance b from it, which the reinforcement drawings follow. Positions are
// x from the support face towards the nose (0 to l) and depths y below the
// top face (0 to h); the underside runs from depth h at x = 0 to depth h1 at
// x = l. All in mm, from h, h1 and l of the corbel input.
#pragma once

class CKonsDoc;

// The depth of the line at x; h - b everywhere under a level underside, 0
// outside the corbel.
double CorbelOffsetLineHeightAt(double x, double b, const CKonsDoc& corbel);

// The distance from the support face of the inner contour at depth y: the
// nose face moved inward by b down to the nose's depth, the line below it;
// l - b under a level underside, 0 outside the corbel.
double CorbelOffsetLineDistanceAt(double y, double b, const CKonsDoc& corbel);

// The rest of the projection l beyond that contour at depth y; 0 under a
// level underside and outside the corbel.
double CorbelOffsetLineRemainderAt(double y, double b, const CKonsDoc& corbel);
