/*
 * Draws a corbel's concrete and bearing plate in elevation and in plan, and supplies the geometry
 * that drawings on top of it need. DrawCorbelOutline moves the caller's x and y to the column
 * face; CorbelPlanPlateAt expects that moved point with the same s and ext. ColumnExtension
 * derives from the design results a length in mm that can serve as that ext.
 */
#include "programs/rozezud/ui/CorbelOutline.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/CDrawObject.h"

#include "programs/rozezud/model/CKonsDoc.h"
#include "programs/rozezud/model/CKonsRes.h"

#include <algorithm>

#include <cmath>

namespace {

POINT At(double x, double y) { return DevicePoint(x, y); }

const COLORREF kConcrete = RGB(192, 192, 192);
const COLORREF kPlanConcrete = RGB(220, 220, 220);
const COLORREF kPlate = RGB(192, 192, 250);

} // namespace

CorbelPlanPlate CorbelPlanPlateAt(const CKonsDoc& k, double s, double X, double Y, double ext)
{
    const double u = std::fabs(s);
    const double yp = Y + s * (1.3 * k.h + ext);
    // Has to match the plan plate in DrawCorbelOutline term by term, cut to whole units the same
    // way; for s < 0 nearY is the larger number.
    return CorbelPlanPlate{DeviceUnits(X + u * (k.a - k.l1 / 2)), DeviceUnits(X + u * (k.a + k.l1 / 2)),
                           DeviceUnits(yp + s * (k.b - k.l2) / 2), DeviceUnits(yp + s * (k.b + k.l2) / 2)};
}

void DrawCorbelOutline(CDrawObject& o, const CKonsDoc& k, double s, double& x, double& y, double ext)
{
    const double u = std::fabs(s);
    x += u * (k.ls - k.l) / 2;
    // The picture spans h above the new y and 1.3 h + b below it, 2.3 h + b in all. ext is left
    // out of the centring, so it moves only the column's lower end and the plan.
    y = y - s * (2.3 * k.h + k.b) / 2 + s * k.h;
    const double X = x, Y = y;

    o.SetBrushColor(kConcrete);
    const POINT elevation[8] = {
        At(X - u * k.ls, Y + s * (k.h + ext)),     At(X, Y + s * (k.h + ext)),    At(X, Y + s * k.h / 2),
        At(X + u * k.l, Y + s * (k.h1 - k.h / 2)), At(X + u * k.l, Y - s * k.h / 2), At(X, Y - s * k.h / 2),
        At(X, Y - s * k.h),                        At(X - u * k.ls, Y - s * k.h),
    };
    o.DrawPolygon(elevation, 8);

    o.SetBrushColor(kPlate);
    const int yt = DeviceUnits(Y - s * k.h / 2);
    const int dt = DeviceUnits(s * k.t);
    const double right = X + u * (k.a + k.l1 / 2);
    const double left = X + u * (k.a - k.l1 / 2);
    const POINT plate[4] = {At(right, yt), At(right, yt - dt), At(left, yt - dt), At(left, yt)};
    o.DrawPolygon(plate, 4);

    const double yp = Y + s * (1.3 * k.h + ext);
    const double yq = yp + s * k.b;
    o.SetBrushColor(kConcrete);
    const POINT column[4] = {At(X - u * k.ls, yq), At(X, yq), At(X, yp), At(X - u * k.ls, yp)};
    o.DrawPolygon(column, 4);
    o.SetBrushColor(kPlanConcrete);
    const POINT corbel[4] = {At(X, yq), At(X + u * k.l, yq), At(X + u * k.l, yp), At(X, yp)};
    o.DrawPolygon(corbel, 4);
    o.SetBrushColor(kPlate);
    const double nearY = yp + s * (k.b - k.l2) / 2;
    const double farY = yp + s * (k.b + k.l2) / 2;
    const POINT plan[4] = {At(left, farY), At(right, farY), At(right, nearY), At(left, nearY)};
    o.DrawPolygon(plan, 4);
}

double ColumnExtension(const CKonsDoc& k, const CKonsRes& res)
{
    const int n = std::min(res.LayerCount, CKonsRes::kMaxLayers);
    // With h = 400, a deepest level of 500, cover 40 and anchorage 100, e0 is 640 against 600 and
    // the column grows by 40. Without layers only cover and anchorage count.
    const double e0 = (n >= 1 ? res.LayerLevel[n - 1] + res.CoverPrim : res.CoverPrim) + res.AnchorExtension;
    return e0 > 1.5 * k.h ? e0 - 1.5 * k.h : 0;
}
