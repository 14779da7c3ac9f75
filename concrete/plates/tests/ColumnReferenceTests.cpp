// The capacities of the column engine against a reference worked out here
// on its own: the same design stress-strain laws of concrete and steel,
// strain compatibility, the concrete integrated over 4000 strips of exact
// area (and the bars at their own levels, the bars of a circle one by
// one), and for each axial force the largest moment of the planes that keep
// the strain limits of the section: the compression face not beyond the
// ultimate concrete strain, the tension steel not beyond the ultimate steel
// strain, the mean of the two face strains not beyond the mean of the
// ultimate and the peak strain.
//
// The worked column: 400 x 400 of B35 (fcn 27.3, Ecn 26954), fsk 500, the
// material factors 1.4 and 1.25, 4 bars of 20 mm 50 mm from each face, no
// creep, no shrinkage. By hand from the laws and 20 strips: the axial
// capacity -4076 kN (concrete and bars at their design strengths, the bars
// displacing concrete: 160000 x 19.5 + 2513 x 380.5), the moment capacity
// 159.9 kNm at N = 0 (the steel at 10 per mille), 253.8 kNm at -2000 kN and
// at most 294.8 kNm about -1340 kN.
#include "ColumnModel.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/CBSSoyTGQvRec.h"
#include "concrete/plates/CBTKapSResult.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/PlateListTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// The design laws of the material, written out from their definitions.
struct Laws {
    explicit Laws(const CBMatQvRec& m)
        : fcn(m.GetFloat(BM_FCN)), gammaC(m.GetFloat(BM_GAMMA_C)), epsCn(m.GetFloat(BM_EPS_CN) / 1000.0),
          epsCo(m.GetFloat(BM_EPS_CO) / 1000.0), epsCu(m.GetFloat(BM_EPS_CU) / 1000.0), fsk(m.GetFloat(BM_FSK)),
          gammaS(m.GetFloat(BM_GAMMA_S)), es(m.GetFloat(BM_ES)), epsSu(m.GetFloat(BM_EPS_SU) / 1000.0)
    {
    }
    // Linear to 0.6 fcn, curved to the peak at eps_co, then the plateau.
    double Concrete(double e) const
    {
        if (e >= 0.0)
            return 0.0;
        const double ec = -fcn / epsCn;
        if (e > 0.6 * epsCn)
            return ec * e / gammaC;
        if (e > epsCo) {
            const double k = epsCo / epsCn;
            const double b = (0.6 * fcn + ec * e) / (fcn * (0.6 - k));
            return (ec * e + fcn * (k - 1.0) * std::pow(b, (k - 0.6) / (k - 1.0))) / gammaC;
        }
        return -fcn / gammaC;
    }
    double Steel(double e) const { return std::clamp(es * e, -fsk, fsk) / gammaS; }

    double fcn, gammaC, epsCn, epsCo, epsCu, fsk, gammaS, es, epsSu;
};

struct Bar {
    double height; // above the bottom face
    double area;
};

// A section of fine strips: the width at a height, the bars, the height.
struct Section {
    double h = 0.0;
    std::function<double(double)> width;
    std::vector<Bar> bars;
    double centroid = 0.0;
};

constexpr int kFineStrips = 4000;

// N and M (positive: the bottom in tension, about the centroid) of the
// plane with the strains at the bottom and the top face.
std::pair<double, double> Forces(const Section& s, const Laws& laws, double bottom, double top)
{
    const auto strain = [&](double y) { return bottom + (top - bottom) * y / s.h; };
    double n = 0.0;
    double m = 0.0;
    const double dy = s.h / kFineStrips;
    for (int i = 0; i < kFineStrips; ++i) {
        const double y = (i + 0.5) * dy;
        const double f = laws.Concrete(strain(y)) * s.width(y) * dy;
        n += f;
        m -= f * (y - s.centroid);
    }
    for (const Bar& bar : s.bars) {
        const double e = strain(bar.height);
        const double f = (laws.Steel(e) - laws.Concrete(e)) * bar.area;
        n += f;
        m -= f * (bar.height - s.centroid);
    }
    return {n, m};
}

// The root of g in [a, b] by bisection, g(a) and g(b) of opposite signs.
std::optional<double> Root(const std::function<double(double)>& g, double a, double b)
{
    double ga = g(a);
    if (ga * g(b) > 0.0)
        return std::nullopt;
    for (int i = 0; i < 60; ++i) {
        const double c = (a + b) / 2.0;
        const double gc = g(c);
        if ((gc < 0.0) == (ga < 0.0)) {
            a = c;
            ga = gc;
        } else {
            b = c;
        }
    }
    return (a + b) / 2.0;
}

// The largest positive moment at the axial force (N), with the top the
// compression face and the bottom bars the tension steel: over the three
// edges of the strain limits, the planes that carry N and keep all limits;
// the edge that governs: 0 the steel, 1 the compression face, 2 the mean
// strain.
double ReferenceMoment(const Section& s, const Laws& laws, double n, int* governing = nullptr)
{
    double steelLevel = s.h;
    for (const Bar& bar : s.bars)
        steelLevel = std::min(steelLevel, bar.height);
    const double meanLimit = (laws.epsCu + laws.epsCo) / 2.0;
    const auto feasible = [&](double bottom, double top) {
        const double steel = bottom + (top - bottom) * steelLevel / s.h;
        const double tolerance = 1e-9;
        return top >= laws.epsCu - tolerance && steel <= laws.epsSu + tolerance &&
               (top + bottom) / 2.0 >= meanLimit - tolerance;
    };
    double best = -1e300;
    int edge = -1;
    const auto consider = [&](double bottom, double top, int which) {
        if (!feasible(bottom, top))
            return;
        const double m = Forces(s, laws, bottom, top).second;
        if (m > best) {
            best = m;
            edge = which;
        }
    };
    // The steel at its limit, the top strain free.
    const auto bottomFromSteel = [&](double top) {
        return (laws.epsSu * s.h - top * steelLevel) / (s.h - steelLevel);
    };
    if (auto top = Root([&](double t) { return Forces(s, laws, bottomFromSteel(t), t).first - n; }, laws.epsCu, 0.01))
        consider(bottomFromSteel(*top), *top, 0);
    // The top at its limit, the bottom strain free.
    if (auto bottom = Root([&](double b) { return Forces(s, laws, b, laws.epsCu).first - n; }, laws.epsCu, 0.05))
        consider(*bottom, laws.epsCu, 1);
    // The mean strain at its limit.
    if (auto top = Root([&](double t) { return Forces(s, laws, 2.0 * meanLimit - t, t).first - n; }, laws.epsCu,
                        meanLimit))
        consider(2.0 * meanLimit - *top, *top, 2);
    if (governing)
        *governing = edge;
    return best;
}

// The largest compression of the uniform planes that keep the limits.
double ReferenceAxial(const Section& s, const Laws& laws)
{
    double best = 0.0;
    const double meanLimit = (laws.epsCu + laws.epsCo) / 2.0;
    for (int i = 0; i <= 2000; ++i) {
        const double e = meanLimit * i / 2000.0;
        best = std::min(best, Forces(s, laws, e, e).first);
    }
    return best;
}

// The utilisation of the loads without slenderness: the scale 1 / lambda
// at which they reach the reference capacity.
double ReferenceUtilisation(const Section& s, const Laws& laws, double m, double n)
{
    const auto reserve = [&](double lambda) { return ReferenceMoment(s, laws, n / lambda) - m / lambda; };
    return *Root(reserve, 0.3, 3.0);
}

Section RectangleOf(ColumnModel& model)
{
    Section s;
    CBetTGQvRec* geometry = model.geometry;
    s.h = geometry->GetHeight();
    s.centroid = geometry->GetCentroidHeight();
    const double b = geometry->GetWidth();
    s.width = [b](double) { return b; };
    for (const bool bottom : {true, false}) {
        CBTArmStrekk* list = model.section->GetBarList(bottom);
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            auto* group = dynamic_cast<CBTArmSQvRec*>(list->GetNextRecord(pos));
            s.bars.push_back({group->LevelAboveBottom(geometry, -1), group->Area(-1)});
        }
    }
    return s;
}

struct WorkedColumn {
    WorkedColumn() : laws(*model.Material())
    {
        model.AddStandardBars();
        section = RectangleOf(model);
    }
    ColumnModel model;
    Laws laws;
    Section section;
};

} // namespace

TEST(ColumnReference, TheWorkedColumnByHandAndByFineStrips)
{
    WorkedColumn w;
    CBSoyleTverr* column = w.model.section;
    double axial = 0.0;
    ASSERT_EQ(column->FindAxialCapacity(0.0, 1.0, axial), 0);
    EXPECT_NEAR(axial / 1000.0 / -4076.0, 1.0, 0.01);
    EXPECT_NEAR(axial / ReferenceAxial(w.section, w.laws), 1.0, 0.01);

    // By hand (20 strips) and against the fine strips, within 1 %.
    const struct {
        double n;       // kN
        double byHand;  // kNm
    } cases[] = {{0.0, 159.9}, {-500.0, 0.0}, {-1340.0, 294.8}, {-2000.0, 253.8}, {-3000.0, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        double m = 0.0;
        ASSERT_EQ(column->FindMomentCapacity(0.0, c.n * 1000.0, 1, m), 0);
        if (c.byHand > 0.0) {
            EXPECT_NEAR(m / 1e6 / c.byHand, 1.0, 0.01);
        }
        EXPECT_NEAR(m / ReferenceMoment(w.section, w.laws, c.n * 1000.0), 1.0, 0.01);
        // The other direction of the symmetric section is the same.
        double negative = 0.0;
        ASSERT_EQ(column->FindMomentCapacity(0.0, c.n * 1000.0, -1, negative), 0);
        EXPECT_NEAR(negative / -m, 1.0, 0.01);
    }
    // At N = 0 the tension steel reaches its limit; at -2000 kN the
    // compression face does. One per cent more moment is not carried.
    for (const auto& [n, edge] : {std::pair{0.0, 0}, std::pair{-2000e3, 1}}) {
        int governing = -1;
        ReferenceMoment(w.section, w.laws, n, &governing);
        EXPECT_EQ(governing, edge);
        double m = 0.0;
        ASSERT_EQ(column->FindMomentCapacity(0.0, n, 1, m), 0);
        EXPECT_NE(column->SolveColumnStrainState(true, true, m * 1.01, n, 0.0, 0.0, 0.0, true), 0);
        column->GetStrainState().FreeBuffers();
    }
}

TEST(ColumnReference, UtilisationOfTheWorkedCombination)
{
    // Ng -1000 kN, Mg 200 kNm: without slenderness lambda = 0.693 by hand;
    // with le = 2000 mm the additional eccentricity max(400 / 30, 2000 /
    // 300, 20) = 20 mm adds 20 kNm (not slender: lambda_N = 6.5), 0.746.
    const struct {
        float le;
        double byHand;
        double moment; // the moment the reference scales, kNm
        float eccentricity;
    } cases[] = {{0.0f, 0.693, 200.0, 0.0f}, {2000.0f, 0.746, 220.0, 20.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.le);
        WorkedColumn w;
        w.model.SetEffectiveLength(c.le);
        CTKapSSnittRec* combination = w.model.AddCapacity(200.0f, -1000.0f);
        CBTKapSResult* result = combination->GetResult();
        ASSERT_EQ(w.model.section->CalculateCapacity(*combination, *result), 0);
        const double lambda = result->GetFloat(SR_UTILISATION);
        EXPECT_NEAR(lambda, c.byHand, 0.01);
        EXPECT_NEAR(lambda, ReferenceUtilisation(w.section, w.laws, c.moment * 1e6, -1000e3), 0.01);
        EXPECT_FALSE(w.model.section->IsSlender());
        EXPECT_FLOAT_EQ(result->GetFloat(SR_ECCENTRICITY_M), c.eccentricity);
        EXPECT_FLOAT_EQ(result->GetFloat(SR_SECOND_ORDER_M), 0.0f);
        // The strains of the full loads: the bottom bars in tension, the top
        // face compressed, within their limits.
        EXPECT_GT(result->GetFloat(SR_STEEL_STRAIN), 0.0f);
        EXPECT_LT(result->GetFloat(SR_CONCRETE_STRAIN), 0.0f);
        EXPECT_GT(result->GetFloat(SR_CONCRETE_STRAIN), -3.5f);
    }
}

TEST(ColumnReference, UnequalBarsFollowTheSignOfTheMoment)
{
    // 4 bars of 25 at the bottom, 2 of 12 at the top: a positive moment puts
    // the bottom bars in tension and is carried far better.
    ColumnModel model;
    ColumnModel::AddBars(model.section->GetBarList(true), 25.0f, 4, 50.0f);
    ColumnModel::AddBars(model.section->GetBarList(false), 12.0f, 2, 50.0f);
    const Laws laws(*model.Material());
    Section s = RectangleOf(model);
    Section mirrored = s;
    for (Bar& bar : mirrored.bars)
        bar.height = s.h - bar.height;
    CBSoyleTverr* column = model.section;
    EXPECT_TRUE(column->HasUnequalFaces());
    for (const double n : {0.0, -800e3, -2000e3}) {
        SCOPED_TRACE(n);
        double positive = 0.0;
        double negative = 0.0;
        ASSERT_EQ(column->FindMomentCapacity(0.0, n, 1, positive), 0);
        ASSERT_EQ(column->FindMomentCapacity(0.0, n, -1, negative), 0);
        EXPECT_NEAR(positive / ReferenceMoment(s, laws, n), 1.0, 0.01);
        EXPECT_NEAR(-negative / ReferenceMoment(mirrored, laws, n), 1.0, 0.01);
    }
    double positive = 0.0;
    double negative = 0.0;
    ASSERT_EQ(column->FindMomentCapacity(0.0, 0.0, 1, positive), 0);
    ASSERT_EQ(column->FindMomentCapacity(0.0, 0.0, -1, negative), 0);
    EXPECT_GT(positive, 3.0 * -negative);
}

TEST(ColumnReference, CircularColumn)
{
    // d = 400 with 8 bars of 20 mm on the circle 50 mm inside the face.
    // The engine takes the circle at 20 strips and its bar group at six
    // positions (a sixth of the bars each, the lowest at the bottom of the
    // circle); the reference takes the circle at fine strips and the bars
    // at those six positions, or one by one: the six positions carry up to
    // 4 % less than the eight bars (at N = 0, where the lever of the bars
    // counts most).
    ColumnModel model(CP_KIND_ROUND_COLUMN);
    model.AddStandardBars();
    const Laws laws(*model.Material());
    Section s;
    s.h = 400.0;
    s.centroid = 200.0;
    s.width = [](double y) { return 2.0 * std::sqrt(std::max(0.0, 200.0 * 200.0 - (y - 200.0) * (y - 200.0))); };
    Section six = s;
    for (int i = 0; i < 8; ++i)
        s.bars.push_back({200.0 + 150.0 * std::sin(i * std::numbers::pi / 4.0 - std::numbers::pi / 2.0),
                          std::numbers::pi * 100.0});
    for (int i = 0; i < 6; ++i)
        six.bars.push_back({200.0 + 150.0 * std::sin(i * std::numbers::pi / 3.0 - std::numbers::pi / 2.0),
                            8.0 * std::numbers::pi * 100.0 / 6.0});
    CBSoyleTverr* column = model.section;
    double axial = 0.0;
    ASSERT_EQ(column->FindAxialCapacity(0.0, 1.0, axial), 0);
    EXPECT_NEAR(axial / ReferenceAxial(s, laws), 1.0, 0.01);
    for (const double n : {0.0, -1000e3, -2000e3}) {
        SCOPED_TRACE(n);
        double m = 0.0;
        ASSERT_EQ(column->FindMomentCapacity(0.0, n, 1, m), 0);
        EXPECT_NEAR(m / ReferenceMoment(six, laws, n), 1.0, 0.01);
        EXPECT_NEAR(m / ReferenceMoment(s, laws, n), 1.0, 0.04);
    }
}
