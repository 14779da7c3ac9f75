// How the minimum records of the walls take the results of the wall rule:
// the double wall's faces into the fields of types 298 and 307, the single
// wall's layer into those of types 299 and 308, without notification.
#pragma once

class CMinStrekkVegg;
class CQvRecord;

void StoreDoubleWallFaces(CQvRecord& record, const CMinStrekkVegg& left, const CMinStrekkVegg& right);
void StoreSingleWallLayer(CQvRecord& record, const CMinStrekkVegg& layer);

// The minimum area of a face from the fields of the face (area, centre
// distance, diameter): the larger of the area and the area that bars of
// the diameter at the centre distance give (none below 1 mm), less 0.3.
double WallFaceMinimumArea(float area, float spacing, float diameter);
