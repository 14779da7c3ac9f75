// The shapes of load areas and openings: the sides of a circle by size
// kind, the clear distance of two shapes, the shadow points as seen from a
// point, and the effective size of an opening beside a load area.
#include "PlateModel.h"

#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateUtsparing.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvGeoflateRekt.h"
#include "concrete/plates/CQvGeoflateSirk.h"
#include "concrete/plates/CQvLastflateRec.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// A free-standing shape of the kind with the values of its fields.
template <class Shape>
std::unique_ptr<Shape> MakeShape(double a, double b, double x, double z)
{
    auto shape = std::make_unique<Shape>();
    // The first size goes to the diameter of a circle but to the width of a rectangle. Values pass
    // through float, so the tests use sizes that a float holds exactly.
    shape->PutFloat(static_cast<float>(a), std::is_same_v<Shape, CQvGeoflateSirk> ? GF_DIAMETER : GF_WIDTH);
    shape->PutFloat(static_cast<float>(b), GF_LENGTH);
    shape->PutFloat(static_cast<float>(x), GF_X);
    shape->PutFloat(static_cast<float>(z), GF_Z);
    return shape;
}

} // namespace

TEST(PlateShapes, SidesOfACircleBySizeKind)
{
    const auto circle = MakeShape<CQvGeoflateSirk>(200.0, 0.0, 10.0, -20.0);
    // Side of the square with the circle's area: 0.8862 * 200 = 177.25 mm. Half of it, 88.62, on
    // either side of the centre puts the right side at 98.62 and the top at -108.62.
    const double equalArea = std::sqrt(std::numbers::pi / 4.0) * 200.0;
    EXPECT_DOUBLE_EQ(circle->GetSideLength(GF_SIDE_RIGHT, GF_SIZE_CENTRE), 10.0);
    EXPECT_NEAR(circle->GetSideLength(GF_SIDE_RIGHT, GF_SIZE_EQUAL_AREA), 10.0 + equalArea / 2.0, 1e-9);
    EXPECT_NEAR(circle->GetSideLength(GF_SIDE_TOP, GF_SIZE_EQUAL_AREA), -20.0 - equalArea / 2.0, 1e-9);
    // The circumscribed square reaches a full radius from the centre: 10 - 100 = -90 on the left
    // and -20 + 100 = 80 at the bottom. The z coordinate grows downwards, so the top has the
    // smaller value.
    EXPECT_DOUBLE_EQ(circle->GetSideLength(GF_SIDE_LEFT, GF_SIZE_CIRCUMSCRIBED), -90.0);
    EXPECT_DOUBLE_EQ(circle->GetSideLength(GF_SIDE_BOTTOM, GF_SIZE_CIRCUMSCRIBED), 80.0);
    // A rectangle is its own square whatever the size kind.
    const auto rectangle = MakeShape<CQvGeoflateRekt>(300.0, 100.0, 0.0, 0.0);
    // The width lies along x and the length along z, which gives 300 / 2 = 150 to the right and
    // -100 / 2 = -50 at the top.
    for (const int size : {GF_SIZE_CENTRE, GF_SIZE_EQUAL_AREA, GF_SIZE_CIRCUMSCRIBED}) {
        EXPECT_DOUBLE_EQ(rectangle->GetSideLength(GF_SIDE_RIGHT, size), 150.0);
        EXPECT_DOUBLE_EQ(rectangle->GetSideLength(GF_SIDE_TOP, size), -50.0);
    }
}

TEST(PlateShapes, GapOfTwoShapes)
{
    const auto square = MakeShape<CQvGeoflateRekt>(100.0, 100.0, 0.0, 0.0);
    const auto circle = MakeShape<CQvGeoflateSirk>(100.0, 0.0, 0.0, 0.0);
    // Separate shapes give the distance between their outlines: 150 - 50 - 50 = 50 along x, and
    // the root of 50 * 50 + 50 * 50 when apart both ways. Overlapping rectangles are expected at
    // -1000, and each circle takes off its radius as well: -1000 - 50 = -1050. Two circles with
    // different centres keep the plain difference, 30 - 50 - 50 = -70, but about one centre they
    // give -1000 - 50 - 50 = -1100.
    const struct {
        const char* what;
        // A reference, so the table borrows the square or the circle above, and both have to
        // outlive it.
        const CQvGeoFlate& shape;
        bool otherCircle;
        double x, z;
        double gap;
    } cases[] = {
        {"touching at the right", *square, false, 100.0, 0.0, 0.0},
        {"touching at the left", *square, false, -100.0, 0.0, 0.0},
        {"touching below", *square, false, 0.0, 100.0, 0.0},
        {"apart along x", *square, false, 150.0, 0.0, 50.0},
        {"apart diagonally", *square, false, 150.0, -150.0, std::sqrt(5000.0)},
        {"overlapping", *square, false, 50.0, 10.0, -1000.0},
        {"a circle beside the rectangle", *square, true, 200.0, 0.0, 100.0},
        {"a circle overlapping the rectangle", *square, true, 40.0, 0.0, -1050.0},
        {"the circle beside a rectangle", *circle, false, 200.0, 0.0, 100.0},
        {"two circles", *circle, true, 300.0, 0.0, 200.0},
        {"two circles overlapping", *circle, true, 30.0, 0.0, -70.0},
        {"two circles about one centre", *circle, true, 0.0, 0.0, -1100.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The second shape is a temporary that lives to the end of the statement, which is long
        // enough for Gap to use it.
        if (c.otherCircle)
            EXPECT_NEAR(c.shape.Gap(*MakeShape<CQvGeoflateSirk>(100.0, 0.0, c.x, c.z)), c.gap, 1e-9);
        else
            EXPECT_NEAR(c.shape.Gap(*MakeShape<CQvGeoflateRekt>(100.0, 100.0, c.x, c.z)), c.gap, 1e-9);
    }
}

TEST(PlateShapes, ShadowPointsOfARectangle)
{
    // The rectangle x -50..50, z -20..20; every place of the point.
    const auto rectangle = MakeShape<CQvGeoflateRekt>(100.0, 40.0, 0.0, 0.0);
    // Seen past a corner, the shadow is bounded by two opposite corners; seen straight at a side,
    // by the two ends of that side. The order of the points matters as well as their places, since
    // swapping them would reverse the turn checked below.
    const struct {
        const char* where;
        double x0, z0;
        double x1, z1, x2, z2;
    } rows[] = {
        {"left and above", -100.0, -100.0, -50.0, 20.0, 50.0, -20.0},
        {"left and below", -100.0, 100.0, 50.0, 20.0, -50.0, -20.0},
        {"left", -100.0, 0.0, -50.0, 20.0, -50.0, -20.0},
        {"right and above", 100.0, -100.0, -50.0, -20.0, 50.0, 20.0},
        {"right and below", 100.0, 100.0, 50.0, -20.0, -50.0, 20.0},
        {"right", 100.0, 0.0, 50.0, -20.0, 50.0, 20.0},
        {"above", 10.0, -100.0, -50.0, -20.0, 50.0, -20.0},
        {"below", 10.0, 100.0, 50.0, 20.0, -50.0, 20.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        double x1 = 0.0, z1 = 0.0, x2 = 0.0, z2 = 0.0;
        ASSERT_EQ(rectangle->GetShadowPoints(row.x0, row.z0, x1, z1, x2, z2), 1);
        // Exact equality is fair here because the expected points are the rectangle's own corners.
        // The extra parentheses keep the commas within the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::array{x1, z1, x2, z2}), (std::array{row.x1, row.z1, row.x2, row.z2}));
        // Turning counterclockwise as drawn (y = -z) from the first point
        // to the second.
        const double cross = (x1 - row.x0) * -(z2 - row.z0) - -(z1 - row.z0) * (x2 - row.x0);
        // For the row "left" the offsets from the point are (50, 20) and (50, -20), so the product
        // is 50 * 20 + 20 * 50 = 2000. Exchanging the points would give -2000.
        EXPECT_GT(cross, 0.0);
    }
    double x1 = 0.0, z1 = 0.0, x2 = 0.0, z2 = 0.0;
    EXPECT_EQ(rectangle->GetShadowPoints(10.0, 5.0, x1, z1, x2, z2), 0);
    EXPECT_EQ(rectangle->GetShadowPoints(-50.0, 20.0, x1, z1, x2, z2), 0); // on the corner
}

TEST(PlateShapes, ShadowPointsOfACircleAreItsTangentPoints)
{
    const auto circle = MakeShape<CQvGeoflateSirk>(100.0, 0.0, 100.0, 0.0);
    double x1 = 0.0, z1 = 0.0, x2 = 0.0, z2 = 0.0;
    ASSERT_EQ(circle->GetShadowPoints(0.0, 0.0, x1, z1, x2, z2), 1);
    // Length of the tangent from the origin: the root of 100 * 100 - 50 * 50, about 86.6. The half
    // angle is asin(50 / 100), 30 degrees, so the points are (75, 43.3) and (75, -43.3).
    const double h = std::sqrt(7500.0);
    EXPECT_NEAR(x1, h * std::cos(std::numbers::pi / 6.0), 1e-9);
    EXPECT_NEAR(z1, h * std::sin(std::numbers::pi / 6.0), 1e-9);
    EXPECT_NEAR(x2, x1, 1e-9);
    EXPECT_NEAR(z2, -z1, 1e-9);
    // A tangent point must also lie on the circle: the offset (-25, 43.3) from the centre has the
    // length 50.
    EXPECT_NEAR(std::hypot(x1 - 100.0, z1), 50.0, 1e-9);
    EXPECT_EQ(circle->GetShadowPoints(120.0, 10.0, x1, z1, x2, z2), 0); // inside
}

TEST(PlateShapes, ACircleOfNoSizeSeenFromItsCentreHasNoShadow)
{
    // asin(r / dist) would be asin(0 / 0): the point counts as inside.
    const auto point = MakeShape<CQvGeoflateSirk>(0.0, 0.0, 40.0, -30.0);
    // The values of 7 are markers: a call that returns 0 must leave its output arguments as they
    // were.
    double x1 = 7.0, z1 = 7.0, x2 = 7.0, z2 = 7.0;
    EXPECT_EQ(point->GetShadowPoints(40.0, -30.0, x1, z1, x2, z2), 0);
    EXPECT_EQ((std::array{x1, z1, x2, z2}), (std::array{7.0, 7.0, 7.0, 7.0}));
    // Seen from elsewhere both points are the point itself.
    ASSERT_EQ(point->GetShadowPoints(0.0, 0.0, x1, z1, x2, z2), 1);
    EXPECT_NEAR(x1, 40.0, 1e-9);
    EXPECT_NEAR(z2, -30.0, 1e-9);
}

TEST(PlateShapes, AnOpeningBesideTheLoadAreaCountsWithItsNearPart)
{
    PlateModel m;
    // An oblong that points at the load centre counts with the part inside the reach of 800, and
    // its other side becomes the root of the product of both. At x = 700 the width of 600 spans
    // 400 to 1000, so 400 remains and the length becomes the root of 400 * 100, which is 200. A
    // width of 300 at 450 ends at 600, inside the reach, and stays whole, but the length still
    // grows to 173.2.
    const struct {
        const char* what;
        int kind;
        double a, b, x, z;
        int adjusted;
        double width, length; // after the adjustment
    } cases[] = {
        {"a square beside", GF_RECTANGLE, 100.0, 100.0, 700.0, 0.0, 0, 100.0, 100.0},
        {"an oblong right of the centre", GF_RECTANGLE, 600.0, 100.0, 700.0, 0.0, 1, 400.0, 200.0},
        {"an oblong left of the centre", GF_RECTANGLE, 600.0, 100.0, -700.0, 0.0, 1, 400.0, 200.0},
        {"an oblong within the reach", GF_RECTANGLE, 300.0, 100.0, 450.0, 0.0, 1, 300.0, std::sqrt(30000.0)},
        {"an oblong below the centre", GF_RECTANGLE, 100.0, 600.0, 0.0, 700.0, 1, 200.0, 400.0},
        {"an oblong across the centre's line", GF_RECTANGLE, 100.0, 600.0, 700.0, 0.0, 0, 100.0, 600.0},
        {"diagonally off", GF_RECTANGLE, 600.0, 100.0, 700.0, 300.0, 0, 600.0, 100.0},
        {"a circle", GF_CIRCLE, 400.0, 0.0, 700.0, 0.0, 0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Openings pile up in the one model from case to case; each is restored before the next is
        // added.
        CBPlateUtsparing* opening = m.AddOpening(c.kind, c.a, c.b, c.x, c.z);
        CQvGeoFlate* shape = opening->GetShape();
        // Read before the adjustment, as the later comparison needs the sizes as they were given.
        // A circle is expected to show 0 for both.
        const float width = shape->GetFloat(GF_WIDTH);
        const float length = shape->GetFloat(GF_LENGTH);
        ASSERT_EQ(opening->AdjustForLoadArea(800.0, 0.0, 0.0), c.adjusted);
        EXPECT_NEAR(shape->GetFloat(GF_WIDTH), c.width, 1e-3);
        EXPECT_NEAR(shape->GetFloat(GF_LENGTH), c.length, 1e-3);
        EXPECT_DOUBLE_EQ(shape->GetFloat(GF_X), c.x); // the centre stays
        opening->Restore();
        // Compared without a tolerance: Restore has to bring back the very same sizes, not
        // recomputed ones.
        EXPECT_EQ(shape->GetFloat(GF_WIDTH), width);
        EXPECT_EQ(shape->GetFloat(GF_LENGTH), length);
        EXPECT_FALSE(opening->IsAdjusted());
    }
}

TEST(PlateShapes, AnAreaChangesItsShapeByKind)
{
    PlateModel m;
    ASSERT_NE(dynamic_cast<CQvGeoflateRekt*>(m.area->GetShape()), nullptr);
    // The shape object changes class with the kind, so the test fetches it anew after each change
    // instead of keeping a pointer.
    m.area->SetShape(GF_CIRCLE, 400.0, 0.0, 10.0, 20.0);
    ASSERT_NE(dynamic_cast<CQvGeoflateSirk*>(m.area->GetShape()), nullptr);
    EXPECT_EQ(m.area->GetShapeKind(), GF_CIRCLE);
    // The centre at 10 plus the radius of 200 gives 210.
    EXPECT_DOUBLE_EQ(m.area->GetSideLength(GF_SIDE_RIGHT, GF_SIZE_CIRCUMSCRIBED), 210.0);
    m.area->SetShape(GF_RECTANGLE, 300.0, 200.0, 0.0, 0.0);
    ASSERT_NE(dynamic_cast<CQvGeoflateRekt*>(m.area->GetShape()), nullptr);
    EXPECT_DOUBLE_EQ(m.area->GetSideLength(GF_SIDE_BOTTOM, GF_SIZE_CENTRE), 100.0);
    // The stored kind has to follow the class of the new shape, or the two would disagree about
    // what the area is.
    EXPECT_EQ(m.area->GetShape()->GetInt(GF_KIND), GF_RECTANGLE);
}
