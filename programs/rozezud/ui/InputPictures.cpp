// The pictures of the input pages' choice buttons: the four anchorages of a
// corbel's primary bars, sketched in an oblique view of the corbel's front
// with their names, and the two forms of a frame-corner joint.
#include "programs/rozezud/ui/InputPictures.h"

#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kAnchorageSize = 100;
constexpr int kJointSize = 40;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kConcreteTop = RGB(192, 192, 192);
constexpr COLORREF kConcreteFront = RGB(128, 128, 128);
constexpr COLORREF kBar = RGB(255, 0, 0);
constexpr COLORREF kPlate = RGB(0, 0, 128);
constexpr COLORREF kJoint = RGB(0, 0, 128);

constexpr double kPi = 3.14159265358979323846;

// A point of the sketch: x along the corbel to its nose, y across its
// width, z up; millimetre-like units of the picture.
struct Point3 {
    double x;
    double y;
    double z;
};

// The oblique view: depth (y) goes up and to the right at half scale.
POINT Project(const Point3& p)
{
    constexpr double originX = 10;
    constexpr double originY = 46;
    return POINT{static_cast<LONG>(std::lround(originX + p.x + 0.5 * p.y)),
                 static_cast<LONG>(std::lround(originY - p.z - 0.5 * p.y))};
}

void Polygon3(CDC& dc, const std::vector<Point3>& points)
{
    std::vector<POINT> projected;
    for (const Point3& p : points)
        projected.push_back(Project(p));
    dc.Polygon(projected.data(), static_cast<int>(projected.size()));
}

void Polyline3(CDC& dc, const std::vector<Point3>& points)
{
    std::vector<POINT> projected;
    for (const Point3& p : points)
        projected.push_back(Project(p));
    dc.Polyline(projected.data(), static_cast<int>(projected.size()));
}

// A half circle in the plane z of the radius about (x, y), from its side at
// y - r to y + r, bulging towards +x (or -x).
void AddHalfCircle(std::vector<Point3>& points, double x, double y, double z, double r, bool towardsNose)
{
    constexpr int steps = 10;
    for (int i = 0; i <= steps; ++i) {
        const double angle = -kPi / 2 + kPi * i / steps;
        const double dx = r * std::cos(angle) * (towardsNose ? 1 : -1);
        points.push_back(Point3{x + dx, y + r * std::sin(angle), z});
    }
}

// The corbel's end: its top face and its front (the nose).
constexpr double kLength = 58;
constexpr double kWidth = 40;
constexpr double kDepth = 26;

void DrawCorbelEnd(CDC& dc)
{
    CPen outline(PS_SOLID, 1, kBlack);
    CBrush top(kConcreteTop);
    CBrush front(kConcreteFront);
    CPen* oldPen = dc.SelectObject(&outline);
    CBrush* oldBrush = dc.SelectObject(&top);
    Polygon3(dc, {{0, 0, 0}, {kLength, 0, 0}, {kLength, kWidth, 0}, {0, kWidth, 0}});
    dc.SelectObject(&front);
    Polygon3(dc, {{kLength, 0, 0}, {kLength, kWidth, 0}, {kLength, kWidth, -kDepth}, {kLength, 0, -kDepth}});
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void DrawBars(CDC& dc, int anchorageType)
{
    CPen bar(PS_SOLID, 3, kBar);
    CPen* oldPen = dc.SelectObject(&bar);
    constexpr double end = kLength - 6;
    switch (anchorageType) {
    case 1: { // loop: two bars joined by a half circle at the nose
        std::vector<Point3> loop{{0, 10, 0}, {end - 10, 10, 0}};
        AddHalfCircle(loop, end - 10, 20, 0, 10, true);
        loop.push_back({0, 30, 0});
        Polyline3(dc, loop);
        break;
    }
    case 2: // hoop: each bar bent down the nose and back under the top
        for (double y : {10.0, 30.0})
            Polyline3(dc, {{0, y, 0}, {end, y, 0}, {end, y, -kDepth + 6}, {end - 24, y, -kDepth + 6}});
        break;
    case 3: { // end plate: straight bars welded to a plate behind the nose
        for (double y : {10.0, 30.0})
            Polyline3(dc, {{0, y, 0}, {end, y, 0}});
        CPen plateOutline(PS_SOLID, 1, kPlate);
        CBrush plate(kPlate);
        dc.SelectObject(&plateOutline);
        CBrush* oldBrush = dc.SelectObject(&plate);
        for (double y : {10.0, 30.0})
            Polygon3(dc, {{end, y - 5, 4}, {end, y + 5, 4}, {end, y + 5, -6}, {end, y - 5, -6}});
        dc.SelectObject(oldBrush);
        break;
    }
    default: { // S-hoop: one bar bent back and forth across the width
        std::vector<Point3> meander{{0, 4, 0}, {end - 6, 4, 0}};
        AddHalfCircle(meander, end - 6, 10, 0, 6, true);
        meander.push_back({16, 16, 0});
        AddHalfCircle(meander, 16, 22, 0, 6, false);
        meander.push_back({end - 6, 28, 0});
        AddHalfCircle(meander, end - 6, 34, 0, 6, true);
        meander.push_back({0, 40, 0});
        Polyline3(dc, meander);
        break;
    }
    }
    dc.SelectObject(oldPen);
}

const char* AnchorageName(int anchorageType)
{
    switch (anchorageType) {
    case 1: return "Sløyfe";
    case 2: return "Bøyle";
    case 3: return "Endeplate";
    default: return "S - bøyle";
    }
}

// Draws on a white bitmap of the size; the drawing gets the context.
template <class Draw>
bool MakePicture(CBitmap& bitmap, int size, Draw draw)
{
    bitmap.DeleteObject();
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateCompatibleBitmap(&dc, size, size))
        return false;
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, size, size, kWhite);
    draw(dc);
    dc.SelectObject(old);
    return true;
}

} // namespace

bool MakeAnchoragePicture(CBitmap& bitmap, int anchorageType)
{
    return MakePicture(bitmap, kAnchorageSize, [anchorageType](CDC& dc) {
        DrawCorbelEnd(dc);
        DrawBars(dc, anchorageType);
        CFont font;
        font.CreateFont(-13, 0, 0, 0, 700, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                        PROOF_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
        CFont* oldFont = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(kBlack);
        CRect caption(0, 77, kAnchorageSize, kAnchorageSize - 3);
        dc.DrawText(AnchorageName(anchorageType), &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.SelectObject(oldFont);
    });
}

bool MakeJointPicture(CBitmap& bitmap, int jointVariant)
{
    return MakePicture(bitmap, kJointSize, [jointVariant](CDC& dc) {
        CBrush bars(kJoint);
        if (jointVariant == 1) {
            // L: the column, and the beam going off to the right at its top.
            const CRect beam(6, 6, 36, 15);
            const CRect column(6, 15, 15, 36);
            dc.FillRect(&beam, &bars);
            dc.FillRect(&column, &bars);
        } else {
            // T: the beam passing over the column to both sides.
            const CRect beam(3, 6, 37, 15);
            const CRect column(15, 15, 25, 36);
            dc.FillRect(&beam, &bars);
            dc.FillRect(&column, &bars);
        }
    });
}
