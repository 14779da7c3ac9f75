// The four load types: their fixed-end forces for every end condition,
// their own section forces at a station, the deductible shear near the
// supports, the trapezoid cut at span ends, and the load checks. The
// expected values are derived here independently: fixed-end moments of
// distributed loads by integrating the influence functions x (L - x)^2 / L^2
// and x^2 (L - x) / L^2 numerically, end shears by equilibrium, the moment
// load by compatibility, cantilevers by statics.
#include "BeamModel.h"

#include "statics/model/CLoadTypes.h"
#include "statics/model/CQvKEndKreftRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CTrapesLastKBRec.h"
#include "statics/model/LoadFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr int kBothHeld = ST_FREE + 256 * ST_FREE;
constexpr int kLeftHeld = ST_FIXED;               // right end free
constexpr int kLeftFree = 256 * ST_FIXED;         // left end free
constexpr int kBothFree = 0;                      // counts as left free

// The midpoint rule with many steps: the integral of f over [a, b].
double Integrate(const std::function<double(double)>& f, double a, double b, int steps = 20000)
{
    if (!(b > a))
        return 0.0;
    const double h = (b - a) / steps;
    double sum = 0.0;
    for (int i = 0; i < steps; ++i)
        sum += f(a + (i + 0.5) * h);
    return sum * h;
}

struct Forces {
    double ML, VL, MR, VR;
};

// A distributed load q(x) on [a, b] of a span L.
Forces DistributedReference(const std::function<double(double)>& q, double a, double b, double L, int codes)
{
    const double R = Integrate(q, a, b);
    const double aboutLeft = Integrate([&](double x) { return q(x) * x; }, a, b);
    const double aboutRight = Integrate([&](double x) { return q(x) * (L - x); }, a, b);
    if (codes % 256 == 0)
        return {0, 0, -aboutRight, R};
    if (codes / 256 == 0)
        return {aboutLeft, R, 0, 0};
    const double ML = Integrate([&](double x) { return q(x) * x * (L - x) * (L - x) / (L * L); }, a, b);
    const double MR = -Integrate([&](double x) { return q(x) * x * x * (L - x) / (L * L); }, a, b);
    // The right end's moment equilibrium: VL L = (load about the right end)
    // + ML + MR.
    const double VL = (aboutRight + ML + MR) / L;
    return {ML, VL, MR, R - VL};
}

Forces PointReference(double P, double a, double L, int codes)
{
    const double b = L - a;
    if (codes % 256 == 0)
        return {0, 0, -P * b, P};
    if (codes / 256 == 0)
        return {P * a, P, 0, 0};
    // The textbook fixed-end moments P a b^2 / L^2 and P a^2 b / L^2; the
    // shears by equilibrium.
    const double ML = P * a * b * b / (L * L);
    const double MR = -P * a * a * b / (L * L);
    const double VL = (P * b + ML + MR) / L;
    return {ML, VL, MR, P - VL};
}

Forces MomentReference(double M0, double a, double L, int codes)
{
    if (codes % 256 == 0)
        return {0, 0, -M0, 0};
    if (codes / 256 == 0)
        return {-M0, 0, 0, 0};
    // With M(x) = ML - VL x + M0 [x > a] the held ends turn by nothing and
    // do not move: int M dx = 0 and int M x dx = 0 give VL = 6 M0 a b / L^3
    // and ML = VL L / 2 - M0 b / L; the right end moment is -M(L).
    const double b = L - a;
    const double VL = 6 * M0 * a * b / (L * L * L);
    const double ML = VL * L / 2 - M0 * b / L;
    return {ML, VL, -(ML - VL * L + M0), -VL};
}

struct EndForceCase {
    const char* name;
    int type;
    float x1, length, q1, q2;
    int codes;
    Forces expected;
};

std::vector<EndForceCase> EndForceCases()
{
    const double L = 6000;
    std::vector<EndForceCase> cases;
    const auto uniform = [](double q) { return [q](double) { return q; }; };
    for (const int codes : {kBothHeld, kLeftHeld, kLeftFree, kBothFree}) {
        cases.push_back({"uniform", LT_UNIFORM, 0, 0, 10, 0, codes, DistributedReference(uniform(10), 0, L, L, codes)});
        cases.push_back({"point", LT_POINT, 1500, 0, 40, 0, codes, PointReference(40000, 1500, L, codes)});
        cases.push_back({"point at midspan", LT_POINT, 3000, 0, 40, 0, codes, PointReference(40000, 3000, L, codes)});
        cases.push_back({"moment", LT_MOMENT, 1000, 0, 25, 0, codes, MomentReference(25e6, 1000, L, codes)});
        cases.push_back({"moment at a third", LT_MOMENT, 2000, 0, 25, 0, codes, MomentReference(25e6, 2000, L, codes)});
        const auto rising = [](double x) { return 4.0 + (16.0 - 4.0) * (x - 1000.0) / 3500.0; };
        cases.push_back({"trapezoid", LT_TRAPEZOID, 1000, 3500, 4, 16, codes,
                         DistributedReference(rising, 1000, 4500, L, codes)});
        const auto falling = [L](double x) { return 9.0 - 9.0 * x / L; };
        cases.push_back({"full-length triangle", LT_TRAPEZOID, 0, 6000, 9, 0, codes,
                         DistributedReference(falling, 0, L, L, codes)});
        cases.push_back({"partial uniform", LT_TRAPEZOID, 2500, 1000, 7, 7, codes,
                         DistributedReference(uniform(7), 2500, 3500, L, codes)});
        cases.push_back({"too short", LT_TRAPEZOID, 2500, 1e-20f, 7, 7, codes, {0, 0, 0, 0}});
    }
    return cases;
}

} // namespace

TEST(LoadTypes, FixedEndForcesOfEveryLoadTypeAndEndCondition)
{
    BeamModel model;
    model.AddGeometry();
    model.AppendSpan(6000.0f);
    CLastKBRec* loadCase = model.AddLoadCase("Last");
    float length = 0.0f;
    int codes = 0;
    CQvEndKreftRec* record = model.Span(0)->GetLoadCaseRecord(length, codes, loadCase);
    ASSERT_NE(record, nullptr);
    for (const EndForceCase& c : EndForceCases()) {
        SCOPED_TRACE(testing::Message() << c.name << ", end codes " << c.codes);
        CEnkLastQvRec* load = model.AddLoad(loadCase, c.type, 0, c.x1, c.length, c.q1, c.q2);
        record->Reset();
        EXPECT_EQ(load->FixedEndForces(c.codes, 6000.0f, record), 1);
        const CQvMatrise& m = *record->GetMatrix();
        const double scale = std::max({std::fabs(c.expected.ML), std::fabs(c.expected.MR), 1.0});
        const double shears = std::max({std::fabs(c.expected.VL), std::fabs(c.expected.VR), 1.0});
        EXPECT_NEAR(m.At(0, 0), c.expected.ML, 1e-7 * scale);
        EXPECT_NEAR(m.At(0, 1), c.expected.VL, 1e-7 * shears);
        EXPECT_NEAR(m.At(1, 0), c.expected.MR, 1e-7 * scale);
        EXPECT_NEAR(m.At(1, 1), c.expected.VR, 1e-7 * shears);
        EXPECT_EQ(m.At(0, 2), 0.0);
        EXPECT_EQ(m.At(1, 2), 0.0);
        loadCase->GetLoads()->RemoveAll();
    }
}

TEST(LoadTypes, TheirOwnSectionForcesAtAStation)
{
    // The part of the load left of x, taken about x: M = int q(t) (x - t) dt,
    // V = -int q(t) dt; a point load or moment exactly at x adds nothing.
    struct Case {
        const char* name;
        int type;
        float x1, length, q1, q2;
        double x;
        std::function<double(double)> q; // the intensity, for the distributed loads
        double M, V;                     // for the concentrated loads
    };
    const auto trapezoid = [](double t) { return t < 1000 || t > 4500 ? 0.0 : 4.0 + 12.0 * (t - 1000.0) / 3500.0; };
    const Case cases[] = {
        {"uniform", LT_UNIFORM, 0, 0, 10, 0, 2500, [](double) { return 10.0; }, 0, 0},
        {"trapezoid before it", LT_TRAPEZOID, 1000, 3500, 4, 16, 800, trapezoid, 0, 0},
        {"trapezoid inside", LT_TRAPEZOID, 1000, 3500, 4, 16, 3000, trapezoid, 0, 0},
        {"trapezoid beyond", LT_TRAPEZOID, 1000, 3500, 4, 16, 5200, trapezoid, 0, 0},
        {"point left of x", LT_POINT, 1500, 0, 40, 0, 2000, nullptr, 40000.0 * 500, -40000},
        {"point at x", LT_POINT, 1500, 0, 40, 0, 1500, nullptr, 0, 0},
        {"point right of x", LT_POINT, 1500, 0, 40, 0, 1000, nullptr, 0, 0},
        {"moment left of x", LT_MOMENT, 1500, 0, 25, 0, 2000, nullptr, 25e6, 0},
        {"moment at x", LT_MOMENT, 1500, 0, 25, 0, 1500, nullptr, 0, 0},
        {"too short a trapezoid", LT_TRAPEZOID, 1000, 1e-20f, 4, 16, 3000, nullptr, 0, 0},
    };
    BeamModel model;
    model.AddGeometry();
    model.AppendSpan(6000.0f);
    CLastKBRec* loadCase = model.AddLoadCase("Last");
    model.Span(0)->GenerateSections(0.0f);
    CTLastKBSnittRec* record = model.Station(0, 0.0f, loadCase);
    ASSERT_NE(record, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEnkLastQvRec* load = model.AddLoad(loadCase, c.type, 0, c.x1, c.length, c.q1, c.q2);
        record->Reset();
        EXPECT_EQ(load->SectionForcesAt(kBothHeld, 6000.0f, static_cast<float>(c.x), record), 1);
        double M = c.M, V = c.V;
        if (c.q) {
            // Over the loaded part left of x (the trapezoid lies on 1000 to
            // 4500 mm).
            const double from = c.type == LT_TRAPEZOID ? 1000.0 : 0.0;
            const double to = c.type == LT_TRAPEZOID ? std::min(c.x, 4500.0) : c.x;
            M = Integrate([&](double t) { return c.q(t) * (c.x - t); }, from, to);
            V = -Integrate(c.q, from, to);
        }
        EXPECT_NEAR(record->GetValue(1), M, 1e-6 * std::max(std::fabs(M), 1.0));
        EXPECT_NEAR(record->GetValue(2), V, 1e-6 * std::max(std::fabs(V), 1.0));
        EXPECT_EQ(record->GetValue(3), 0.0f);
        loadCase->GetLoads()->RemoveAll();
    }
}

TEST(LoadTypes, ATrapezoidCarriesNothingOnlyBelowItsShortestLength)
{
    // Below 1e-19 mm a trapezoid adds neither end forces nor station
    // forces; from there on it carries its resultant q1 c, however small.
    // Fixed at the left and free at the right, its end forces are the
    // resultant and its moment about the held end; a station beyond it
    // takes the resultant as shear.
    BeamModel model;
    model.AddGeometry();
    model.AppendSpan(6000.0f);
    CLastKBRec* loadCase = model.AddLoadCase("Last");
    model.Span(0)->GenerateSections(0.0f);
    float length = 0.0f;
    int codes = 0;
    CQvEndKreftRec* end = model.Span(0)->GetLoadCaseRecord(length, codes, loadCase);
    CTLastKBSnittRec* station = model.Station(0, 0.0f, loadCase);
    ASSERT_TRUE(end && station);
    const struct {
        float length;
        bool carries;
    } cases[] = {{9e-20f, false}, {2e-19f, true}, {1e-18f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        CEnkLastQvRec* load = model.AddLoad(loadCase, LT_TRAPEZOID, 0, 2500.0f, c.length, 7.0f, 7.0f);
        end->Reset();
        station->Reset();
        EXPECT_EQ(load->FixedEndForces(kLeftHeld, 6000.0f, end), 1);
        EXPECT_EQ(load->SectionForcesAt(kBothHeld, 6000.0f, 4000.0f, station), 1);
        const double resultant = c.carries ? 7.0 * static_cast<double>(c.length) : 0.0;
        const CQvMatrise& m = *end->GetMatrix();
        EXPECT_NEAR(m.At(0, 1), resultant, 1e-6 * resultant);
        EXPECT_NEAR(m.At(0, 0), resultant * 2500.0, 1e-6 * resultant * 2500.0);
        EXPECT_NEAR(station->GetValue(2), -resultant, 1e-6 * resultant);
        EXPECT_EQ(m.At(0, 1) != 0.0, c.carries);
        loadCase->GetLoads()->RemoveAll();
    }
}

namespace {

// The deductible shear by its definition: the load within the zone of a
// support face beyond the station, weighted by 1 - s/h (s from the face),
// negative at the left support and positive at the right one.
double ReferenceShear(const std::function<double(double)>& q, double x, const ShearZones& z)
{
    const double h = z.h();
    if (z.left && x < z.XL + h)
        return -Integrate([&](double s) { return (1 - s / h) * q(z.XL + s); }, std::max(x - z.XL, 0.0), h, 200000);
    if (z.right && z.XR - x < h)
        return Integrate([&](double s) { return (1 - s / h) * q(z.XR - s); }, std::max(z.XR - x, 0.0), h, 200000);
    return 0.0;
}

} // namespace

TEST(LoadTypes, DeductibleShearNearTheSupports)
{
    // d = 400 (zones of 800 mm), support faces at 150 and 5800 mm.
    const ShearZones held(400, 150, 5800, kBothHeld);
    const ShearZones cantileverRight(400, 150, 5800, kLeftHeld);
    const ShearZones cantileverLeft(400, 150, 5800, kLeftFree);
    EXPECT_TRUE(held.left && held.right);
    EXPECT_TRUE(cantileverRight.left && !cantileverRight.right);
    EXPECT_TRUE(!cantileverLeft.left && cantileverLeft.right);

    // A uniform load and trapezoids (one reaching over the left face, one
    // ending inside the right zone) at stations in and out of the zones.
    Trapezoid overLeftFace;
    overLeftFace.a = 0, overLeftFace.c = 700, overLeftFace.q1 = 3, overLeftFace.q2 = 10;
    Trapezoid inRightZone;
    inRightZone.a = 5200, inRightZone.c = 500, inRightZone.q1 = 8, inRightZone.q2 = 2;
    const auto intensity = [](const Trapezoid& t) {
        return [t](double p) { return p < t.a || p > t.a + t.c ? 0.0 : t.IntensityAt(p); };
    };
    for (const ShearZones* zones : {&held, &cantileverRight, &cantileverLeft}) {
        for (const double x : {0.0, 100.0, 150.0, 400.0, 650.0, 949.0, 3000.0, 5100.0, 5300.0, 5600.0, 5900.0}) {
            SCOPED_TRACE(testing::Message() << "x " << x << ", rules " << zones->left << zones->right);
            EXPECT_NEAR(UniformDeductibleShear(10, x, *zones), ReferenceShear([](double) { return 10.0; }, x, *zones),
                        1e-6 * 10 * 800);
            EXPECT_NEAR(TrapezoidDeductibleShear(overLeftFace, x, *zones),
                        ReferenceShear(intensity(overLeftFace), x, *zones), 1e-6 * 10 * 800);
            EXPECT_NEAR(TrapezoidDeductibleShear(inRightZone, x, *zones),
                        ReferenceShear(intensity(inRightZone), x, *zones), 1e-6 * 10 * 800);
        }
    }
    // Left of the loaded part's far end the trapezoid reaching over the face
    // weights only what lies beyond the station; beyond it nothing is left.
    EXPECT_EQ(TrapezoidDeductibleShear(overLeftFace, 800, held), 0.0);

    // A point load weighs 1 - s/h with s from the face, for stations between
    // it and that face.
    struct Point {
        double a, x, w;
    };
    const double P = 50000;
    for (const Point& p : {Point{100, 50, -P}, Point{350, 200, -P * (1 - 200.0 / 800)}, Point{350, 400, 0},
                           Point{1200, 300, 0}, Point{5500, 5600, P * (1 - 300.0 / 800)},
                           Point{5500, 5400, 0}, Point{5900, 5950, P}}) {
        SCOPED_TRACE(testing::Message() << "a " << p.a << ", x " << p.x);
        EXPECT_NEAR(PointDeductibleShear(P, p.a, p.x, held), p.w, 1e-9 * P);
    }
    EXPECT_EQ(PointDeductibleShear(P, 350, 200, cantileverLeft), 0.0);
    EXPECT_EQ(PointDeductibleShear(P, 5500, 5600, cantileverRight), 0.0);
    // Without an effective depth there is none.
    EXPECT_EQ(UniformDeductibleShear(10, 200, ShearZones(0, 150, 5800, kBothHeld)), 0.0);
}

namespace {

// A station with an effective depth, as the concrete sections have.
class CDeepStation : public CQvTverrElem {
public:
    double GetEffectiveDepth(int flag) override { return flag == 1 ? 400.0 : 0.0; }
};

} // namespace

TEST(LoadTypes, DeductibleShearReachesTheStationRecords)
{
    BeamModel model;
    model.AddGeometry();
    model.AppendSpan(6000.0f);
    model.Node(0)->PutFloat(300.0f, KO_WIDTH);
    model.Node(1)->PutFloat(400.0f, KO_WIDTH);
    CLastKBRec* loadCase = model.AddLoadCase("Last");
    model.AddLoad(loadCase, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
    model.AddLoad(loadCase, LT_POINT, 0, 5500.0f, 0.0f, 50.0f);
    model.AddLoad(loadCase, LT_MOMENT, 0, 500.0f, 0.0f, 20.0f);
    ASSERT_EQ(model.run->SolveStiffness(), 1);

    // The plain stations of the statics have no depth: nothing anywhere.
    loadCase->AddShearReductions();
    for (float x : model.StationPositions(0))
        EXPECT_EQ(model.Station(0, x, loadCase)->GetValue(3), 0.0f) << x;

    // A station with a depth of 400 mm at 5600 mm: the uniform load and the
    // point load of the right zone (face at 5800 mm), the moment load nothing.
    auto* deep = new CDeepStation;
    model.Span(0)->GetStations()->AddTail(deep);
    deep->PutFloat(5600.0f, TV_POSITION);
    loadCase->AddShearReductions();
    float x = 0.0f;
    auto* record = dynamic_cast<CTLastKBSnittRec*>(deep->FindLoadCaseResult(x, loadCase));
    ASSERT_NE(record, nullptr);
    const ShearZones zones(400, 150, 5800, kBothHeld);
    const double expected = UniformDeductibleShear(10, 5600, zones) + PointDeductibleShear(50000, 5500, 5600, zones);
    EXPECT_GT(expected, 0.0);
    EXPECT_NEAR(record->GetValue(3), expected, 1e-6 * expected);
}

TEST(LoadTypes, ATrapezoidOverTwoSpansIsCutAtTheSpanEnd)
{
    // From 2 m to 9 m over spans of 5 m and 6 m: 2 m to 5 m on the first
    // span and 0 m to 4 m on the second, the intensity at the cut
    // interpolated; the user's load stays one record as it was.
    BeamModel model;
    model.AddGeometry();
    model.AppendSpan(5000.0f);
    model.AppendSpan(6000.0f);
    CLastKBRec* loadCase = model.AddLoadCase("Last");
    CEnkLastQvRec* load = model.AddLoad(loadCase, LT_TRAPEZOID, 0, 2000.0f, 7000.0f, 2.0f, 9.0f);
    CEnkLastQvRec* first = nullptr;
    load->SplitAtSpanEnd(5000.0f, first, 1);
    ASSERT_NE(first, nullptr);
    CQvRecordList* parts = loadCase->GetSplitLoads();
    ASSERT_EQ(parts->GetCount(), 2);
    EXPECT_EQ(parts->GetAt(0), first);
    const float cut = 2.0f + 7.0f * 3000.0f / 7000.0f;
    struct Part {
        int span;
        float x1, length, q1, q2;
    };
    const Part expected[] = {{0, 2000.0f, 3000.0f, 2.0f, cut}, {1, 0.0f, 4000.0f, cut, 9.0f}};
    for (int i = 0; i < 2; ++i) {
        CQvRecord* part = parts->GetAt(i);
        EXPECT_EQ(part->GetInt(EL_TYPE), LT_TRAPEZOID);
        EXPECT_EQ(part->GetRecordPtr(EL_SPAN), model.Span(expected[i].span));
        EXPECT_EQ(part->GetFloat(EL_X1), expected[i].x1);
        EXPECT_EQ(part->GetFloat(EL_LENGTH), expected[i].length);
        EXPECT_FLOAT_EQ(part->GetFloat(EL_Q1), expected[i].q1);
        EXPECT_FLOAT_EQ(part->GetFloat(EL_Q2), expected[i].q2);
    }
    EXPECT_EQ(load->GetRecordPtr(EL_SPAN), model.Span(0));
    EXPECT_EQ(load->GetFloat(EL_X1), 2000.0f);
    EXPECT_EQ(load->GetFloat(EL_LENGTH), 7000.0f);
    load->ClearSplitLoads(first);
    EXPECT_EQ(parts->GetCount(), 0);

    // A load that lies on its own span makes no pieces, nor does one too
    // short to carry anything.
    CEnkLastQvRec* inside = model.AddLoad(loadCase, LT_TRAPEZOID, 0, 1000.0f, 4000.0f, 2.0f, 9.0f);
    inside->SplitAtSpanEnd(5000.0f, first, 1);
    EXPECT_EQ(first, nullptr);
    CEnkLastQvRec* tiny = model.AddLoad(loadCase, LT_TRAPEZOID, 0, 4999.0f, 1e-20f, 2.0f, 9.0f);
    tiny->SplitAtSpanEnd(5000.0f, first, 1);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(parts->GetCount(), 0);
}

TEST(LoadTypes, ACutTrapezoidActsAsItsPieces)
{
    // Over three spans the cut repeats at each span end; the beam under the
    // whole trapezoid gives what it gives under the three pieces typed in.
    const auto build = [](BeamModel& model) {
        model.AddGeometry();
        for (float length : {5000.0f, 2000.0f, 6000.0f})
            model.AppendSpan(length);
        return model.AddLoadCase("Last");
    };
    BeamModel whole;
    CLastKBRec* wholeCase = build(whole);
    whole.AddLoad(wholeCase, LT_TRAPEZOID, 0, 1000.0f, 10000.0f, 0.0f, 20.0f);
    BeamModel pieces;
    CLastKBRec* piecesCase = build(pieces);
    pieces.AddLoad(piecesCase, LT_TRAPEZOID, 0, 1000.0f, 4000.0f, 0.0f, 8.0f);
    pieces.AddLoad(piecesCase, LT_TRAPEZOID, 1, 0.0f, 2000.0f, 8.0f, 12.0f);
    pieces.AddLoad(piecesCase, LT_TRAPEZOID, 2, 0.0f, 4000.0f, 12.0f, 20.0f);
    ASSERT_EQ(whole.run->SolveStiffness(), 1);
    ASSERT_EQ(pieces.run->SolveStiffness(), 1);
    for (int n = 0; n < 4; ++n) {
        EXPECT_FLOAT_EQ(whole.Rotation(n, wholeCase), pieces.Rotation(n, piecesCase)) << n;
        EXPECT_FLOAT_EQ(whole.SupportForce(n, wholeCase, 2), pieces.SupportForce(n, piecesCase, 2)) << n;
    }
    for (int s = 0; s < 3; ++s) {
        for (float x : whole.StationPositions(s))
            EXPECT_FLOAT_EQ(whole.Station(s, x, wholeCase)->GetValue(1), pieces.Station(s, x, piecesCase)->GetValue(1));
    }
    EXPECT_EQ(wholeCase->GetLoads()->GetCount(), 1);
}

TEST(LoadTypes, ATrapezoidStartingBeyondItsSpanIsMovedForTheRunOnly)
{
    BeamModel model;
    model.AddGeometry();
    model.AppendSpan(5000.0f);
    model.AppendSpan(6000.0f);
    CLastKBRec* loadCase = model.AddLoadCase("Last");
    CEnkLastQvRec* load = model.AddLoad(loadCase, LT_TRAPEZOID, 0, 6000.0f, 2000.0f, 5.0f, 5.0f);
    CEnkLastQvRec* first = nullptr;
    load->SplitAtSpanEnd(5000.0f, first, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetRecordPtr(EL_SPAN), model.Span(1));
    EXPECT_EQ(first->GetFloat(EL_X1), 1000.0f);
    EXPECT_EQ(first->GetFloat(EL_LENGTH), 2000.0f);
    // The user's load keeps its span and position (the load check reports
    // it as lying outside its span).
    EXPECT_EQ(load->GetRecordPtr(EL_SPAN), model.Span(0));
    EXPECT_EQ(load->GetFloat(EL_X1), 6000.0f);
    EXPECT_EQ(load->Check(), 1811);
    load->ClearSplitLoads(first);
}

TEST(LoadTypes, TheLoadChecks)
{
    BeamModel model;
    model.AddGeometry();
    model.AppendSpan(5000.0f);
    model.AppendSpan(6000.0f);
    CLastKBRec* loadCase = model.AddLoadCase("Last");
    struct Case {
        const char* name;
        int type;
        int span; // -1: none
        float x1, length;
        int message;
    };
    const Case cases[] = {
        {"uniform", LT_UNIFORM, 0, 9000.0f, 9000.0f, 0},
        {"uniform without span", LT_UNIFORM, -1, 0.0f, 0.0f, 1810},
        {"point at the span end", LT_POINT, 0, 5000.0f, 0.0f, 0},
        {"point beyond the span", LT_POINT, 0, 5000.5f, 0.0f, 1811},
        {"moment beyond the span", LT_MOMENT, 1, 6001.0f, 0.0f, 1811},
        {"point without span", LT_POINT, -1, 0.0f, 0.0f, 1810},
        {"trapezoid over both spans", LT_TRAPEZOID, 0, 1000.0f, 10000.0f, 0},
        {"trapezoid beyond the beam end", LT_TRAPEZOID, 0, 1000.0f, 10001.0f, 1812},
        {"trapezoid beyond its span", LT_TRAPEZOID, 1, 6500.0f, 100.0f, 1811},
        {"trapezoid without span", LT_TRAPEZOID, -1, 0.0f, 100.0f, 1810},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEnkLastQvRec* load = model.AddLoad(loadCase, c.type, c.span < 0 ? 0 : c.span, c.x1, c.length, 5.0f, 5.0f);
        if (c.span < 0)
            load->PutRecordPtr(nullptr, EL_SPAN);
        EXPECT_EQ(load->Check(), c.message);
        EXPECT_EQ(loadCase->CheckLoads(), c.message);
        loadCase->GetLoads()->RemoveAll();
    }
    // A trapezoid on a span without its start node counts as on no span.
    CEnkLastQvRec* load = model.AddLoad(loadCase, LT_TRAPEZOID, 1, 0.0f, 100.0f, 5.0f, 5.0f);
    model.Span(1)->PutRecordPtr(nullptr, SB_START_NODE);
    EXPECT_EQ(load->Check(), 1810);
}
