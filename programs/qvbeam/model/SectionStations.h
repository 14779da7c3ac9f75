// The station of a span that a reinforcement section placed at a distance
// stands at: the nearest, the later of two at equal distance.
#pragma once

class CStavQvElem;

// The index of the span's station nearest to x (mm from the span's left
// support); -1 when the span has no stations.
int NearestStation(const CStavQvElem& span, float x);
