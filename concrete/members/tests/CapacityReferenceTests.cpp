// The moment capacity of the 20-strip strain state against a reference
// worked out here on its own: the same design stress-strain laws of
// concrete and steel, strain compatibility, and the concrete integrated
// over 6000 strips of exact area, the plane found by bisection between the
// two ultimate strain limits.
#include "ConcreteModel.h"

#include "concrete/members/CBDekBjeTverr.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Layer {
    bool bottom;
    double diameter;
    int bars;
    double cover;
};

struct Case {
    const char* name;
    int kind;          // 5 rectangle, 6 T-beam
    double overhang;   // each side, T-beam
    double momentSign; // -1 sagging (tension at the bottom), +1 hogging
    std::vector<Layer> layers;
};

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
    double level;
    double area;
};

// The capacity (N mm, about the concrete centroid) from a fine strip
// integration: the plane turns from the steel at its limit (t in 0..1, the
// compression face from 0 to its limit) to the compression face at its
// limit (t in 1..2, the steel from its limit to 0); N(t) falls, and its
// zero is the ultimate plane.
double ReferenceCapacity(const CBetTGQvRec& geometry, const Laws& laws, const std::vector<Bar>& bars, bool sagging)
{
    const double h = const_cast<CBetTGQvRec&>(geometry).GetHeight();
    const double yc = geometry.GetCentroidHeight();
    double steelLevel = sagging ? h : 0.0;
    for (const Bar& bar : bars) {
        const bool tension = sagging ? bar.level < h / 2 : bar.level > h / 2;
        if (tension)
            steelLevel = sagging ? std::min(steelLevel, bar.level) : std::max(steelLevel, bar.level);
    }
    const double faceLevel = sagging ? h : 0.0;
    constexpr int kFine = 6000;
    std::vector<double> areas(kFine);
    for (int i = 0; i < kFine; ++i)
        areas[i] = geometry.AreaBetween(h * i / kFine, h * (i + 1) / kFine);
    const auto forces = [&](double t, double& moment) {
        const double face = t <= 1.0 ? t * laws.epsCu : laws.epsCu;
        const double steel = t <= 1.0 ? laws.epsSu : (2.0 - t) * laws.epsSu;
        const auto strain = [&](double y) { return steel + (y - steelLevel) * (face - steel) / (faceLevel - steelLevel); };
        double axial = 0.0;
        moment = 0.0;
        for (int i = 0; i < kFine; ++i) {
            const double y = h * (i + 0.5) / kFine;
            const double force = areas[i] * laws.Concrete(strain(y));
            axial += force;
            moment += force * (y - yc);
        }
        for (const Bar& bar : bars) {
            const double e = strain(bar.level);
            const double force = bar.area * (laws.Steel(e) - (e < 0.0 ? laws.Concrete(e) : 0.0));
            axial += force;
            moment += force * (bar.level - yc);
        }
        return axial;
    };
    double low = 0.0;
    double high = 2.0;
    double moment = 0.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2.0;
        (forces(mid, moment) > 0.0 ? low : high) = mid;
    }
    forces((low + high) / 2.0, moment);
    return moment;
}

struct Section {
    explicit Section(const Case& c)
    {
        geometry = model.AddGeometry(c.kind);
        if (c.kind == 6) {
            EXPECT_TRUE(model.Type(geometry, TT_LEFT_FLANGE, static_cast<float>(c.overhang)));
            EXPECT_TRUE(model.Type(geometry, TT_RIGHT_FLANGE, static_cast<float>(c.overhang)));
        }
        CStavQvElem* span = model.AppendSpan(c.kind, 6000.0f);
        span->GenerateSections(1000.0f);
        section = dynamic_cast<CBDekBjeTverr*>(span->GetStation(0));
        section->SelectBarLists(4);
        for (const Layer& layer : c.layers) {
            CBTArmStrekk* list = section->GetBarList(layer.bottom);
            auto* group = dynamic_cast<CBTArmSQvRec*>(list->GetRecordAt(list->AddTail(nullptr)));
            group->PutFloat(static_cast<float>(layer.diameter), BA_DIAMETER);
            group->PutInt(layer.bars, BA_BARS);
            group->PutInt(1, BA_BUNDLE);
            group->PutFloat(static_cast<float>(layer.cover), BA_COVER);
            bars.push_back({group->LevelAboveBottom(geometry, -1), group->Area(-1)});
        }
        section->SortBarLists();
    }
    ConcreteModel model;
    CBetTGQvRec* geometry = nullptr;
    CBDekBjeTverr* section = nullptr;
    std::vector<Bar> bars;
};

} // namespace

TEST(CapacityReference, TwentyStripsAgreeWithAFineIntegration)
{
    const Case cases[] = {
        {"rectangle, one layer 4d20", 5, 0.0, -1.0, {{true, 20, 4, 40}}},
        {"rectangle, two layers 4d25 + 3d25", 5, 0.0, -1.0, {{true, 25, 4, 40}, {true, 25, 3, 90}}},
        {"rectangle, hogging 3d16 at the top", 5, 0.0, 1.0, {{false, 16, 3, 40}, {true, 12, 2, 40}}},
        {"rectangle, two heavy layers 5d32 + 5d32", 5, 0.0, -1.0, {{true, 32, 5, 40}, {true, 32, 5, 97}}},
        {"T-beam, one layer 4d25", 6, 500.0, -1.0, {{true, 25, 4, 40}}},
        {"T-beam, two layers 5d32 + 5d32", 6, 500.0, -1.0, {{true, 32, 5, 40}, {true, 32, 5, 97}}},
        {"T-beam, hogging 8d20 in the flange", 6, 500.0, 1.0, {{false, 20, 8, 40}, {true, 16, 2, 40}}},
    };
    double largest = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Section s(c);
        double capacity = 0.0;
        ASSERT_EQ(s.section->CapacityMoment(capacity, c.momentSign * 100e6), 0);
        const double reference =
            ReferenceCapacity(*s.geometry, Laws(*s.model.Material()), s.bars, c.momentSign < 0.0);
        const double difference = (capacity - reference) / reference;
        largest = std::max(largest, std::fabs(difference));
        std::printf("%-40s 20 strips %9.2f kNm, fine %9.2f kNm, difference %+.3f %%\n", c.name, capacity / 1e6,
                    reference / 1e6, 100.0 * difference);
        EXPECT_GT(capacity * c.momentSign, 0.0);
        EXPECT_LT(std::fabs(difference), 0.005);
    }
    std::printf("largest difference %.3f %%\n", 100.0 * largest);
}
