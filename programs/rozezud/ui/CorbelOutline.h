// The outline of a corbel shared by its pictures: column and corbel in
// elevation with the bearing plate on top and, 0.3 h below the column's
// lower end, the same in plan. Horizontal lengths are drawn with |s| and
// vertical ones with s, so the corbel points right whether y grows downward
// (screen, s > 0) or upward (report page, s < 0).
#pragma once

class CDrawObject;
class CKonsDoc;
class CKonsRes;

// Centres the picture on (x, y) and moves them to the column face at the
// mid-height of h; ext lengthens the column downward (mm).
void DrawCorbelOutline(CDrawObject& object, const CKonsDoc& k, double s, double& x, double& y, double ext);

// The bearing plate in plan, in whole units as drawn.
struct CorbelPlanPlate {
    long left, right, nearY, farY;
};
CorbelPlanPlate CorbelPlanPlateAt(const CKonsDoc& k, double s, double x, double y, double ext);

// How far the column of a reinforcement picture reaches below 1.5 h so that
// the hooked bar ends of the deepest layer stay inside it (mm, 0 if none).
double ColumnExtension(const CKonsDoc& k, const CKonsRes& res);
