// Beams designed by the program ("Beregne", every step) and checked: the
// sections whose utilisation exceeds 1.0, each told with whether the
// generated reinforcement falls short of the required reinforcement there
// (the proposal's rules left it short) or meets it (the capacity check
// itself finds more than the requirement gave). A bending overrun where
// the generated bars meet the requirement would be a design the program
// signs off wrongly; the list is printed for the engineer either way.
#include "BeamModel.h"

#include "concrete/members/CBTKapBDResult.h"
#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ReinforcementBars.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The summary's utilisations: bending with tension at the bottom and at
// the top, shear.
constexpr int kBottomBending = 1;
constexpr int kTopBending = 5;
constexpr int kShear = 8;
// The required reinforcement: effective and needed areas of the faces.
constexpr int kBottomEffective = 0;
constexpr int kTopEffective = 1;
constexpr int kBottomNeeded = 2;
constexpr int kTopNeeded = 3;
constexpr int kStirrupsEffective = 4;
constexpr int kStirrupsNeeded = 5;

struct Design {
    const char* name;
    int model;
    std::vector<float> spans; // mm
    float load;               // kN/m on every span
};

struct Overrun {
    int span;
    float x;
    float utilisation;
    const char* what;
    bool shortOfRequirement;
    float effective;
    float needed;
};

int DesignAndCheck(BeamModel& beam, const Design& d)
{
    if (d.model == QB_MODEL_SLAB) {
        BeamModel::Type(beam.AddGeometry(QB_KIND_SLAB), DT_THICKNESS, 250.0f);
    } else {
        CBetTGQvRec* section = beam.AddGeometry(QB_KIND_RECTANGLE);
        BeamModel::Type(section, RT_WIDTH, 300.0f);
        BeamModel::Type(section, RT_HEIGHT, 600.0f);
    }
    for (const float length : d.spans)
        beam.AppendSpan(length);
    beam.GenerateSections(500.0f);
    CLastKBRec* loadCase = beam.AddLoadCase("q");
    for (int i = 0; i < static_cast<int>(d.spans.size()); ++i)
        beam.AddLoad(loadCase, LT_UNIFORM, i, 0.0f, 0.0f, d.load);
    beam.AddEntry(beam.AddCombination(KB_KIND_ULS), loadCase, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
    beam.AddEntry(beam.AddCombination(KB_KIND_SLS), loadCase, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
    auto* options = dynamic_cast<CBetBjeBerRec*>(beam.run->GetCalcOptionsList()->GetAt(0));
    for (int field = 0; field <= 6; ++field)
        options->PutBool(1, field);
    options->PutInt(BB_MODE_DESIGN, BB_MODE);
    TestResponder().Reset();
    return options->Calculate();
}

std::vector<Overrun> Overruns(BeamModel& beam)
{
    std::vector<Overrun> found;
    for (int span = 0; span < beam.SpanCount(); ++span) {
        for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(beam.Span(span)->GetStations())) {
            auto* companion = dynamic_cast<CStatikkBetTverrKB*>(station->GetList(ST_LIST_COMPANION)->GetAt(0));
            CQvRecord* summary = companion ? companion->GetResult(QB_LIST_SECTION_SUMMARY) : nullptr;
            CQvRecord* required = companion ? companion->GetResult(QB_LIST_REQUIRED) : nullptr;
            if (!summary || !required)
                continue;
            struct Check {
                int field;
                const char* what;
                int effective;
                int needed;
            };
            const Check checks[] = {{kBottomBending, "Mfmax/Mduk", kBottomEffective, kBottomNeeded},
                                    {kTopBending, "Mfmin/Mdok", kTopEffective, kTopNeeded},
                                    {kShear, "Vred/Vd", kStirrupsEffective, kStirrupsNeeded}};
            for (const Check& check : checks) {
                const float u = summary->GetFloat(check.field);
                if (!(u > 1.0f) || u >= 1e30f)
                    continue;
                const float effective = required->GetFloat(check.effective);
                const float needed = required->GetFloat(check.needed);
                found.push_back({span + 1, station->GetFloat(0), u, check.what, effective + 0.5f < needed,
                                 effective, needed});
            }
        }
    }
    return found;
}

} // namespace

TEST(DesignUtilisation, StationsAboveOneAfterTheDesignAndTheirCause)
{
    const Design designs[] = {
        {"beam, 2 x 6 m, 30 kN/m", QB_MODEL_BEAM, {6000.0f, 6000.0f}, 30.0f},
        {"beam, 3 spans 5-7-5 m, 40 kN/m", QB_MODEL_BEAM, {5000.0f, 7000.0f, 5000.0f}, 40.0f},
        {"beam, 1 x 8 m, 50 kN/m", QB_MODEL_BEAM, {8000.0f}, 50.0f},
        {"beam, 4 x 4 m, 80 kN/m", QB_MODEL_BEAM, {4000.0f, 4000.0f, 4000.0f, 4000.0f}, 80.0f},
        {"slab, 2 x 5 m, 15 kN/m", QB_MODEL_SLAB, {5000.0f, 5000.0f}, 15.0f},
        {"slab, 3 x 4 m, 20 kN/m", QB_MODEL_SLAB, {4000.0f, 4000.0f, 4000.0f}, 20.0f},
    };
    for (const Design& d : designs) {
        SCOPED_TRACE(d.name);
        BeamModel beam(d.model);
        const int result = DesignAndCheck(beam, d);
        EXPECT_NE(result & QB_CALC_GENERATED_CHECKED, 0);
        EXPECT_NE(result & QB_CALC_ULS_CHECK, 0);
        const std::vector<Overrun> overruns = Overruns(beam);
        std::printf("%s: result 0x%03x, %zu station(s) above 1.0\n", d.name, result, overruns.size());
        for (const Overrun& o : overruns)
            std::printf("  span %d x %6.0f %-10s %.3f effective %.0f needed %.0f: %s\n", o.span,
                        static_cast<double>(o.x), o.what, static_cast<double>(o.utilisation),
                        static_cast<double>(o.effective), static_cast<double>(o.needed),
                        o.shortOfRequirement ? "the generated reinforcement is short of the requirement"
                                             : "the requirement is met");
        for (const Overrun& o : overruns) {
            if (o.what != std::string("Vred/Vd")) {
                EXPECT_TRUE(o.shortOfRequirement) << "span " << o.span << " x " << o.x << " " << o.what;
            }
        }
    }
}

namespace {

// The largest stirrup area per length (mm2 per mm) that the capacity check
// of the bars laid in requires at a station the record covers.
double LargestRequirement(CKLArmBKBRec& record)
{
    double largest = 0.0;
    for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(record.GetSpan()->GetStations())) {
        if (station->GetPosition() < record.GetStart() || station->GetPosition() > record.GetEnd())
            continue;
        for (const CQvRecord* result : RecordsOf<CQvRecord>(station->GetList(CM_LIST_CAPACITY_RESULTS)))
            largest = std::max(largest, result->GetFloat(KR_REQUIRED_STIRRUPS) / 1000.0);
    }
    return largest;
}

} // namespace

TEST(DesignUtilisation, TheProposedStirrupsPassTheShearCheckOfTheBarsLaidIn)
{
    // The stirrups are designed for the bars each station needs; the bars
    // laid in may give less (the 8 m beam: 2 Ø16 needed at d = 547 near the
    // supports, 12 Ø16 in three layers laid in, d = 506: 1.040 and 1.004 at
    // 150 and 400 mm from each end). The proposal's stirrups are fitted to
    // the bars laid in where their check fails.
    const Design designs[] = {
        {"beam, 1 x 8 m, 50 kN/m", QB_MODEL_BEAM, {8000.0f}, 50.0f},
        {"beam, 2 x 6 m, 30 kN/m", QB_MODEL_BEAM, {6000.0f, 6000.0f}, 30.0f},
        {"beam, 4 x 4 m, 80 kN/m", QB_MODEL_BEAM, {4000.0f, 4000.0f, 4000.0f, 4000.0f}, 80.0f},
    };
    for (const Design& d : designs) {
        SCOPED_TRACE(d.name);
        BeamModel beam(d.model);
        ASSERT_NE(DesignAndCheck(beam, d) & QB_CALC_ULS_CHECK, 0);
        for (const Overrun& o : Overruns(beam))
            EXPECT_NE(o.what, std::string("Vred/Vd")) << "span " << o.span << " x " << o.x << " " << o.utilisation;
    }
    // The 8 m beam's end zones were fitted to the widest spacing of whole
    // 10 mm that passes: 10 mm wider fails at a station of the zone.
    BeamModel beam(QB_MODEL_BEAM);
    ASSERT_NE(DesignAndCheck(beam, designs[0]) & QB_CALC_ULS_CHECK, 0);
    const std::vector<CKLArmBKBRec*> records = RecordsOf<CKLArmBKBRec>(beam.run->GetStirrups());
    ASSERT_GE(records.size(), 2u);
    for (CKLArmBKBRec* end : {records.front(), records.back()}) {
        SCOPED_TRACE(end->GetStart());
        const double area = BarArea(end->GetFloat(BO_DIAMETER)) * end->GetInt(BO_LEGS);
        const double spacing = end->GetFloat(BO_SPACING);
        EXPECT_GE(area / spacing, LargestRequirement(*end));
        EXPECT_LT(area / (spacing + 10.0), LargestRequirement(*end));
    }
}
