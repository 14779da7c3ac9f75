// The statics solver of the continuous beam against results derived by
// hand: the worked examples of a single span and two equal spans, and a
// table of beams whose support moments, station moments and shears,
// reactions and node rotations follow in closed form (three-moment
// equation, fixed-end beams, propped cantilevers, a cantilever overhang, a
// rotational spring, unequal spans and stiffnesses). The records hold
// single precision; every value must agree to 1e-6 of the largest value of
// its kind in the case.
//
// Signs as the results are kept: a moment is positive with the top face in
// tension (a sagging span moment is negative), shears and reactions are
// positive upward at the left end, rotations positive clockwise. Units N,
// mm, Nmm. E = 20000 N/mm2 and I = 5e9 mm4 give EI = 1e14 Nmm2.
#include "BeamModel.h"

#include "statics/model/CLoadTypes.h"
#include "statics/model/CQvMatrise.h"
#include "statics/model/CQvTridiagonalSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double kE = 20000.0;
constexpr float kI = 5e9f;
constexpr double kEI = kE * 5e9;

// A run record that lets the tests see the node matrix it assembles.
class CProbeRun : public CStatBjelkQvRec {
public:
    using CStatBjelkQvRec::AssembleNodeMatrix;
};

// A beam of spans with the given lengths on supports of the given types,
// one section geometry per span with the given second moments of area.
void BuildBeam(BeamModel& model, const std::vector<float>& lengths, const std::vector<int>& types,
               const std::vector<float>& inertias = {})
{
    CTGeomKBRec* standard = model.AddGeometry();
    standard->PutFloat(kI, TG_INERTIA);
    for (float length : lengths)
        model.AppendSpan(length);
    for (size_t i = 0; i < types.size(); ++i)
        model.Node(static_cast<int>(i))->PutInt(types[i], KO_TYPE);
    for (size_t i = 0; i < inertias.size(); ++i) {
        if (inertias[i] == kI)
            continue;
        CTGeomKBRec* geometry = model.AddGeometry();
        geometry->PutFloat(inertias[i], TG_INERTIA);
        model.Span(static_cast<int>(i))->SetSingleSegment(geometry, 1);
    }
}

} // namespace

TEST(Solver, SingleSpanUnderAUniformLoad)
{
    // End moments 0, end shears qL/2, rotations +-qL^3/(24EI), midspan
    // -qL^2/8.
    BeamModel model;
    BuildBeam(model, {6000.0f}, {ST_FREE, ST_FREE});
    CLastKBRec* q = model.AddLoadCase("q");
    model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
    ASSERT_EQ(model.run->SolveStiffness(), 1);

    const double L = 6000.0;
    const double w = 10.0;
    const CQvMatrise* end = model.EndForces(0, q);
    ASSERT_NE(end, nullptr);
    EXPECT_NEAR(end->At(0, 0), 0.0, 1e-6 * w * L * L);
    EXPECT_NEAR(end->At(1, 0), 0.0, 1e-6 * w * L * L);
    EXPECT_NEAR(end->At(0, 1), w * L / 2, 1e-9 * w * L);
    EXPECT_NEAR(end->At(1, 1), w * L / 2, 1e-9 * w * L);
    const double theta = w * L * L * L / (24 * kEI);
    EXPECT_NEAR(model.Rotation(0, q), theta, 1e-6 * theta);
    EXPECT_NEAR(model.Rotation(1, q), -theta, 1e-6 * theta);
    ASSERT_NE(model.Station(0, 3000.0f, q), nullptr);
    EXPECT_NEAR(model.Station(0, 3000.0f, q)->GetValue(1), -w * L * L / 8, 1e-6 * w * L * L / 8);
}

TEST(Solver, TwoEqualSpansUnderOneUniformLoad)
{
    BeamModel model(new CProbeRun);
    BuildBeam(model, {6000.0f, 6000.0f}, {ST_FREE, ST_FREE, ST_FREE});
    CLastKBRec* q = model.AddLoadCase("q");
    model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
    model.AddLoad(q, LT_UNIFORM, 1, 0.0f, 0.0f, 10.0f);
    ASSERT_EQ(model.run->SolveStiffness(), 1);

    const double L = 6000.0;
    const double w = 10.0;
    const double k = kEI / L;

    // K = (EI/L) [[4, 2, 0], [2, 8, 2], [0, 2, 4]].
    CQvTridiagonalSystem nodes(3);
    int spanCount = 0;
    ASSERT_EQ(static_cast<CProbeRun*>(model.run)->AssembleNodeMatrix(nodes, spanCount), 1);
    EXPECT_EQ(spanCount, 2);
    const double K[3][3] = {{4, 2, 0}, {2, 8, 2}, {0, 2, 4}};
    const CQvMatrise full = nodes.ToMatrix();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(full.At(r, c), K[r][c] * k, 1e-6 * k) << r << c;
    }

    // Rotations qL^3/(48EI), 0, -qL^3/(48EI).
    const double theta = w * L * L * L / (48 * kEI);
    EXPECT_NEAR(model.Rotation(0, q), theta, 1e-6 * theta);
    EXPECT_NEAR(model.Rotation(1, q), 0.0, 1e-6 * theta);
    EXPECT_NEAR(model.Rotation(2, q), -theta, 1e-6 * theta);

    // The load vector the rotations answer: R = K D = (qL^2/12, 0,
    // -qL^2/12), the fixed-end moments gathered at the unknowns.
    const double fixedEnd = w * L * L / 12;
    const double R[3] = {fixedEnd, 0.0, -fixedEnd};
    for (int r = 0; r < 3; ++r) {
        double sum = 0.0;
        for (int c = 0; c < 3; ++c)
            sum += full.At(r, c) * model.Rotation(c, q);
        EXPECT_NEAR(sum, R[r], 1e-6 * fixedEnd) << r;
    }

    // End forces: first span (0, 3qL/8, 3qL/8) and (-qL^2/8, 5qL/8,
    // -5qL/8); second span (qL^2/8, 5qL/8, 5qL/8) and (0, 3qL/8, -3qL/8).
    const double M = w * L * L / 8;
    const double V = w * L;
    const double rows[2][2][3] = {{{0, 3 * V / 8, 3 * V / 8}, {-M, 5 * V / 8, -5 * V / 8}},
                                  {{M, 5 * V / 8, 5 * V / 8}, {0, 3 * V / 8, -3 * V / 8}}};
    for (int span = 0; span < 2; ++span) {
        const CQvMatrise* end = model.EndForces(span, q);
        ASSERT_NE(end, nullptr);
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 3; ++c) {
                const double tolerance = c == 0 ? 1e-6 * M : 1e-6 * V;
                EXPECT_NEAR(end->At(r, c), rows[span][r][c], tolerance) << span << r << c;
            }
        }
    }

    // The middle support moment 45 kNm, reactions 22.5, 75 and 22.5 kN, and
    // the middle node's support moment 0 (the two end moments cancel).
    EXPECT_NEAR(model.Station(1, 0.0f, q)->GetValue(1), 45e6, 45.0);
    EXPECT_NEAR(model.SupportForce(0, q, 2), 22500.0, 0.1);
    EXPECT_NEAR(model.SupportForce(1, q, 2), 75000.0, 0.1);
    EXPECT_NEAR(model.SupportForce(2, q, 2), 22500.0, 0.1);
    EXPECT_NEAR(model.SupportForce(1, q, 1), 0.0, 45.0);

    // 21 stations at 300 mm; at 2100 and 2400 mm both -25.2 kNm, the
    // extreme -25.3125 kNm at 2250 mm falls between them.
    const std::vector<float> positions = model.StationPositions(0);
    ASSERT_EQ(positions.size(), 21u);
    for (int i = 0; i < 21; ++i)
        EXPECT_NEAR(positions[i], 300.0f * i, 0.01f);
    EXPECT_NEAR(model.Station(0, 2100.0f, q)->GetValue(1), -25.2e6, 45.0);
    EXPECT_NEAR(model.Station(0, 2400.0f, q)->GetValue(1), -25.2e6, 45.0);
}

namespace {

enum class Quantity { Rotation, Reaction, NodeMoment, StationMoment, StationShear };

// What the tolerance of a value is measured against: moments, forces and
// rotations each by the largest of their kind in the case.
int KindOf(Quantity what)
{
    switch (what) {
    case Quantity::Rotation:
        return 0;
    case Quantity::Reaction:
    case Quantity::StationShear:
        return 1;
    default:
        return 2;
    }
}

struct Expected {
    Quantity what;
    int index; // the node, or the span of a station
    float x;   // the station's position in its span
    double value;
};

struct LoadSpec {
    int type;
    int span;
    float x1;
    float length;
    float q1;
    float q2;
};

struct ClosedFormCase {
    const char* name;
    std::vector<float> lengths;
    std::vector<int> types;
    std::vector<float> inertias;
    std::map<int, float> springs; // node, Nmm per radian
    std::vector<LoadSpec> loads;
    std::vector<Expected> expected;
};

double Measured(const BeamModel& model, CLastKBRec* loadCase, const Expected& e)
{
    switch (e.what) {
    case Quantity::Rotation:
        return model.Rotation(e.index, loadCase);
    case Quantity::Reaction:
        return model.SupportForce(e.index, loadCase, 2);
    case Quantity::NodeMoment:
        return model.SupportForce(e.index, loadCase, 1);
    case Quantity::StationMoment:
    case Quantity::StationShear: {
        CTLastKBSnittRec* station = model.Station(e.index, e.x, loadCase);
        if (!station)
            return NAN;
        return station->GetValue(e.what == Quantity::StationMoment ? 1 : 2);
    }
    }
    return NAN;
}

std::vector<ClosedFormCase> ClosedFormCases()
{
    using Q = Quantity;
    std::vector<ClosedFormCase> cases;
    const double EI = kEI;

    {
        // Simply supported, uniform q: R = qL/2, M(x) = -q x (L - x) / 2,
        // V(x) = q (L/2 - x), end rotations +-qL^3/(24EI).
        const double q = 10, L = 6000;
        cases.push_back({"simple span", {6000}, {ST_FREE, ST_FREE}, {}, {}, {{LT_UNIFORM, 0, 0, 0, 10, 0}},
                         {{Q::Reaction, 0, 0, q * L / 2},
                          {Q::Reaction, 1, 0, q * L / 2},
                          {Q::StationMoment, 0, 1500, -q * 1500 * (L - 1500) / 2},
                          {Q::StationMoment, 0, 3000, -q * L * L / 8},
                          {Q::StationShear, 0, 0, q * L / 2},
                          {Q::StationShear, 0, 4500, q * (L / 2 - 4500)},
                          {Q::Rotation, 0, 0, q * L * L * L / (24 * EI)},
                          {Q::Rotation, 1, 0, -q * L * L * L / (24 * EI)}}});
    }
    {
        // Both ends fixed, uniform q: end moments qL^2/12 (hogging), midspan
        // -qL^2/24, reactions qL/2, no rotation. The node keeps the end
        // moments as the span hands them over: +qL^2/12 at the left end,
        // -qL^2/12 at the right end.
        const double q = 10, L = 6000;
        cases.push_back({"fixed-fixed, uniform", {6000}, {ST_FIXED, ST_FIXED}, {}, {},
                         {{LT_UNIFORM, 0, 0, 0, 10, 0}},
                         {{Q::StationMoment, 0, 0, q * L * L / 12},
                          {Q::StationMoment, 0, 6000, q * L * L / 12},
                          {Q::StationMoment, 0, 3000, -q * L * L / 24},
                          {Q::NodeMoment, 0, 0, q * L * L / 12},
                          {Q::NodeMoment, 1, 0, -q * L * L / 12},
                          {Q::Reaction, 0, 0, q * L / 2},
                          {Q::Reaction, 1, 0, q * L / 2},
                          {Q::Rotation, 0, 0, 0.0},
                          {Q::Rotation, 1, 0, 0.0}}});
    }
    {
        // Both ends fixed, point load P at a (b = L - a): MA = P a b^2 / L^2,
        // MB = P a^2 b / L^2 (both hogging), RA = P b^2 (3a + b) / L^3,
        // RB = P a^2 (a + 3b) / L^3; left of the load M(x) = MA - RA x,
        // right of it M(x) = MA - RA x + P (x - a).
        const double P = 50000, a = 2000, L = 6000, b = L - a;
        const double MA = P * a * b * b / (L * L), MB = P * a * a * b / (L * L);
        const double RA = P * b * b * (3 * a + b) / (L * L * L), RB = P * a * a * (a + 3 * b) / (L * L * L);
        const auto M = [&](double x) { return MA - RA * x + (x > a ? P * (x - a) : 0.0); };
        cases.push_back({"fixed-fixed, point load", {6000}, {ST_FIXED, ST_FIXED}, {}, {},
                         {{LT_POINT, 0, 2000, 0, 50, 0}},
                         {{Q::StationMoment, 0, 0, MA},
                          {Q::StationMoment, 0, 6000, MB},
                          {Q::StationMoment, 0, 1999.7f, M(1999.7)},
                          {Q::StationMoment, 0, 2000.3f, M(2000.3)},
                          {Q::StationMoment, 0, 3000, M(3000)},
                          {Q::StationShear, 0, 1999.7f, RA},
                          {Q::StationShear, 0, 2000.3f, RA - P},
                          {Q::Reaction, 0, 0, RA},
                          {Q::Reaction, 1, 0, RB}}});
    }
    {
        // Propped cantilever (fixed left, pinned right), uniform q: MA =
        // qL^2/8, RA = 5qL/8, RB = 3qL/8; the rotation at the prop is that
        // of the simple span less what MA turns back: -qL^3/(24EI) +
        // MA L/(6EI) = -qL^3/(48EI).
        const double q = 10, L = 6000;
        const double MA = q * L * L / 8, RA = 5 * q * L / 8;
        const auto M = [&](double x) { return MA - RA * x + q * x * x / 2; };
        cases.push_back({"propped cantilever, uniform", {6000}, {ST_FIXED, ST_FREE}, {}, {},
                         {{LT_UNIFORM, 0, 0, 0, 10, 0}},
                         {{Q::StationMoment, 0, 0, MA},
                          {Q::StationMoment, 0, 3600, M(3600)},
                          {Q::StationMoment, 0, 3900, M(3900)},
                          {Q::StationShear, 0, 3600, RA - q * 3600},
                          {Q::Reaction, 0, 0, RA},
                          {Q::Reaction, 1, 0, 3 * q * L / 8},
                          {Q::Rotation, 0, 0, 0.0},
                          {Q::Rotation, 1, 0, -q * L * L * L / (48 * EI)}}});
    }
    {
        // Propped cantilever, central point load P: MA = 3PL/16, RA = 11P/16,
        // RB = 5P/16, M under the load -5PL/32; rotation at the prop
        // -PL^2/(16EI) + MA L/(6EI) = -PL^2/(32EI).
        const double P = 40000, L = 6000;
        const double MA = 3 * P * L / 16, RA = 11 * P / 16;
        const auto M = [&](double x) { return MA - RA * x + (x > L / 2 ? P * (x - L / 2) : 0.0); };
        cases.push_back({"propped cantilever, point load", {6000}, {ST_FIXED, ST_FREE}, {}, {},
                         {{LT_POINT, 0, 3000, 0, 40, 0}},
                         {{Q::StationMoment, 0, 0, MA},
                          {Q::StationMoment, 0, 2999.7f, M(2999.7)},
                          {Q::StationMoment, 0, 3000.3f, M(3000.3)},
                          {Q::StationShear, 0, 3000.3f, RA - P},
                          {Q::Reaction, 0, 0, RA},
                          {Q::Reaction, 1, 0, 5 * P / 16},
                          {Q::Rotation, 1, 0, -P * L * L / (32 * EI)}}});
    }
    {
        // A span with a cantilever overhang loaded by q on the overhang
        // only: the overhang gives the support the moment M = q c^2 / 2; the
        // back span carries it linearly, M(x) = M x / L, with the reactions
        // -M/L and q c + M/L; its end rotations are those of a simple span
        // under an end moment: -M L/(6EI) and +M L/(3EI).
        const double q = 10, L = 6000, c = 2000;
        const double M = q * c * c / 2;
        cases.push_back({"cantilever overhang", {6000, 2000}, {ST_FREE, ST_FREE, ST_CANTILEVER_END}, {}, {},
                         {{LT_UNIFORM, 1, 0, 0, 10, 0}},
                         {{Q::StationMoment, 0, 3000, M * 3000 / L},
                          {Q::StationMoment, 0, 6000, M},
                          {Q::StationMoment, 1, 0, M},
                          {Q::StationMoment, 1, 1000, q * 1000 * 1000 / 2},
                          {Q::StationShear, 1, 0, q * c},
                          {Q::StationShear, 0, 3000, -M / L},
                          {Q::NodeMoment, 1, 0, 0.0},
                          {Q::Reaction, 0, 0, -M / L},
                          {Q::Reaction, 1, 0, q * c + M / L},
                          {Q::Reaction, 2, 0, 0.0},
                          {Q::Rotation, 0, 0, -M * L / (6 * EI)},
                          {Q::Rotation, 1, 0, M * L / (3 * EI)}}});
    }
    {
        // A fixed end with a cantilever: M(x) = q (L - x)^2 / 2, reaction qL.
        const double q = 10, L = 3000;
        cases.push_back({"fixed end with cantilever", {3000}, {ST_FIXED, ST_CANTILEVER_END}, {}, {},
                         {{LT_UNIFORM, 0, 0, 0, 10, 0}},
                         {{Q::StationMoment, 0, 0, q * L * L / 2},
                          {Q::StationMoment, 0, 1500, q * 1500 * 1500 / 2},
                          {Q::StationShear, 0, 1500, q * 1500},
                          {Q::NodeMoment, 0, 0, q * L * L / 2},
                          {Q::Reaction, 0, 0, q * L},
                          {Q::Rotation, 0, 0, 0.0}}});
    }
    {
        // A rotational spring ks at the left support, a pin at the right, q:
        // the spring takes MA = ks thetaA, and thetaA = qL^3/(24EI) -
        // MA L/(3EI), so MA = (ks qL^3/(24EI)) / (1 + ks L/(3EI)); with
        // ks = 4EI/L: MA = qL^2/14, thetaA = qL^3/(56EI), thetaB =
        // -qL^3/(24EI) + MA L/(6EI) = -5qL^3/(168EI). The spring takes the
        // whole support moment.
        const double q = 10, L = 6000, ks = 4 * EI / L;
        const double MA = q * L * L / 14;
        cases.push_back({"rotational spring", {6000}, {ST_SPRING, ST_FREE}, {}, {{0, static_cast<float>(ks)}},
                         {{LT_UNIFORM, 0, 0, 0, 10, 0}},
                         {{Q::StationMoment, 0, 0, MA},
                          {Q::StationMoment, 0, 3000, MA - (q * L / 2 + MA / L) * 3000 + q * 3000 * 3000 / 2},
                          {Q::NodeMoment, 0, 0, MA},
                          {Q::Reaction, 0, 0, q * L / 2 + MA / L},
                          {Q::Reaction, 1, 0, q * L / 2 - MA / L},
                          {Q::Rotation, 0, 0, q * L * L * L / (56 * EI)},
                          {Q::Rotation, 1, 0, -5 * q * L * L * L / (168 * EI)}}});
    }
    {
        // Three unequal spans, uniform q on all, by the three-moment
        // equation (support moments M1, M2 hogging):
        //   2 M1 (L1 + L2) + M2 L2 = q (L1^3 + L2^3) / 4
        //   M1 L2 + 2 M2 (L2 + L3) = q (L2^3 + L3^3) / 4
        // solved by Cramer's rule; each span then is a simple span with its
        // end moments: R = qL/2 -+ (Mright - Mleft)/L, rotation at the left
        // end qL^3/(24EI) - (2 Mleft + Mright) L/(6EI).
        const double q = 10, L1 = 5000, L2 = 7000, L3 = 4000;
        const double a11 = 2 * (L1 + L2), a12 = L2, a21 = L2, a22 = 2 * (L2 + L3);
        const double b1 = q * (L1 * L1 * L1 + L2 * L2 * L2) / 4, b2 = q * (L2 * L2 * L2 + L3 * L3 * L3) / 4;
        const double det = a11 * a22 - a12 * a21;
        const double M1 = (b1 * a22 - a12 * b2) / det, M2 = (a11 * b2 - a21 * b1) / det;
        const auto left = [&](double L, double Ml, double Mr) {
            return q * L * L * L / (24 * EI) - (2 * Ml + Mr) * L / (6 * EI);
        };
        cases.push_back({"three-moment equation", {5000, 7000, 4000}, {ST_FREE, ST_FREE, ST_FREE, ST_FREE}, {}, {},
                         {{LT_UNIFORM, 0, 0, 0, 10, 0}, {LT_UNIFORM, 1, 0, 0, 10, 0}, {LT_UNIFORM, 2, 0, 0, 10, 0}},
                         {{Q::StationMoment, 0, 5000, M1},
                          {Q::StationMoment, 1, 0, M1},
                          {Q::StationMoment, 1, 7000, M2},
                          {Q::StationMoment, 1, 3500, (M1 + M2) / 2 - q * L2 * L2 / 8},
                          {Q::StationShear, 1, 0, q * L2 / 2 + (M1 - M2) / L2},
                          {Q::Reaction, 0, 0, q * L1 / 2 - M1 / L1},
                          {Q::Reaction, 1, 0, q * L1 / 2 + M1 / L1 + q * L2 / 2 + (M1 - M2) / L2},
                          {Q::Reaction, 2, 0, q * L2 / 2 - (M1 - M2) / L2 + q * L3 / 2 + M2 / L3},
                          {Q::Reaction, 3, 0, q * L3 / 2 - M2 / L3},
                          {Q::Rotation, 0, 0, left(L1, 0, M1)},
                          {Q::Rotation, 1, 0, left(L2, M1, M2)},
                          {Q::Rotation, 2, 0, left(L3, M2, 0)},
                          {Q::Rotation, 3, 0, -q * L3 * L3 * L3 / (24 * EI) + M2 * L3 / (6 * EI)}}});
    }
    {
        // Two unequal spans of unequal stiffness (I2 = 2 I1), uniform q: the
        // three-moment equation with the lengths divided by I,
        //   2 M1 (L1/I1 + L2/I2) = q (L1^3/I1 + L2^3/I2) / 4,
        // and the rotations of each span by its own EI; the middle rotation
        // follows from either span.
        const double q = 10, L1 = 4000, L2 = 6000, I1 = 5e9, I2 = 1e10;
        const double M1 = q * (L1 * L1 * L1 / I1 + L2 * L2 * L2 / I2) / 4 / (2 * (L1 / I1 + L2 / I2));
        const double EI1 = kE * I1, EI2 = kE * I2;
        cases.push_back({"unequal spans and EI", {4000, 6000}, {ST_FREE, ST_FREE, ST_FREE}, {5e9f, 1e10f}, {},
                         {{LT_UNIFORM, 0, 0, 0, 10, 0}, {LT_UNIFORM, 1, 0, 0, 10, 0}},
                         {{Q::StationMoment, 0, 4000, M1},
                          {Q::StationMoment, 1, 3000, M1 / 2 - q * L2 * L2 / 8},
                          {Q::Reaction, 0, 0, q * L1 / 2 - M1 / L1},
                          {Q::Reaction, 1, 0, q * L1 / 2 + M1 / L1 + q * L2 / 2 + M1 / L2},
                          {Q::Reaction, 2, 0, q * L2 / 2 - M1 / L2},
                          {Q::Rotation, 0, 0, q * L1 * L1 * L1 / (24 * EI1) - M1 * L1 / (6 * EI1)},
                          {Q::Rotation, 1, 0, q * L2 * L2 * L2 / (24 * EI2) - M1 * L2 / (3 * EI2)},
                          {Q::Rotation, 2, 0, -q * L2 * L2 * L2 / (24 * EI2) + M1 * L2 / (6 * EI2)}}});
    }
    {
        // A moment load M0 (counterclockwise) at a = L/3 on a simple span:
        // equilibrium gives RA = M0/L = -RB, M(x) = -RA x left of a and
        // M0 - RA x right of it; the end rotations by the unit-load method,
        // thetaA = (1/(EI L)) int Ms (L - x) dx and thetaB =
        // -(1/(EI L)) int Ms x dx with the sagging moment Ms = -M, are
        // -M0 L/(18EI) and M0 L/(9EI).
        const double M0 = 30e6, L = 6000;
        cases.push_back({"moment load", {6000}, {ST_FREE, ST_FREE}, {}, {}, {{LT_MOMENT, 0, 2000, 0, 30, 0}},
                         {{Q::StationMoment, 0, 1999.7f, -M0 / L * 1999.7},
                          {Q::StationMoment, 0, 2000.3f, M0 - M0 / L * 2000.3},
                          {Q::StationShear, 0, 3000, M0 / L},
                          {Q::Reaction, 0, 0, M0 / L},
                          {Q::Reaction, 1, 0, -M0 / L},
                          {Q::Rotation, 0, 0, -M0 * L / (18 * EI)},
                          {Q::Rotation, 1, 0, M0 * L / (9 * EI)}}});
    }
    {
        // A triangular load rising from 0 to w over a simple span: RA = wL/6,
        // RB = wL/3, M(x) = -(RA x - w x^3/(6L)), rotations 7wL^3/(360EI)
        // and -8wL^3/(360EI).
        const double w = 12, L = 6000;
        const auto M = [&](double x) { return -(w * L / 6 * x - w * x * x * x / (6 * L)); };
        cases.push_back({"triangular load", {6000}, {ST_FREE, ST_FREE}, {}, {}, {{LT_TRAPEZOID, 0, 0, 6000, 0, 12}},
                         {{Q::StationMoment, 0, 3000, M(3000)},
                          {Q::StationMoment, 0, 3600, M(3600)},
                          {Q::StationShear, 0, 3000, w * L / 6 - w * 3000 * 3000 / (2 * L)},
                          {Q::Reaction, 0, 0, w * L / 6},
                          {Q::Reaction, 1, 0, w * L / 3},
                          {Q::Rotation, 0, 0, 7 * w * L * L * L / (360 * EI)},
                          {Q::Rotation, 1, 0, -8 * w * L * L * L / (360 * EI)}}});
    }
    return cases;
}

} // namespace

TEST(Solver, ClosedFormResultsOfContinuousBeams)
{
    for (const ClosedFormCase& c : ClosedFormCases()) {
        SCOPED_TRACE(c.name);
        BeamModel model;
        BuildBeam(model, c.lengths, c.types, c.inertias);
        for (const auto& [node, spring] : c.springs)
            model.Node(node)->PutFloat(spring, KO_SPRING);
        CLastKBRec* loadCase = model.AddLoadCase("Last");
        for (const LoadSpec& l : c.loads)
            model.AddLoad(loadCase, l.type, l.span, l.x1, l.length, l.q1, l.q2);
        // Every case is a model the input check lets through.
        EXPECT_EQ(model.run->CollectStateMessages(14, 0), std::vector<UINT>{});
        double largest[3] = {};
        for (const Expected& e : c.expected)
            largest[KindOf(e.what)] = std::max(largest[KindOf(e.what)], std::fabs(e.value));
        // The first run makes the stations; the second keeps them and starts
        // their results again, as a calculation after an edit does.
        for (const char* run : {"first run", "run again"}) {
            SCOPED_TRACE(run);
            ASSERT_EQ(model.run->SolveStiffness(), 1);
            for (const Expected& e : c.expected) {
                const double measured = Measured(model, loadCase, e);
                EXPECT_NEAR(measured, e.value, 1e-6 * largest[KindOf(e.what)])
                    << "quantity " << static_cast<int>(e.what) << " at " << e.index << ", x " << e.x;
            }
        }
    }
}
