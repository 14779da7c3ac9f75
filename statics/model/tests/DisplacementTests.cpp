// The displacements of the spans by the conjugate-beam integration of M/EI:
// the three passes over a span of uniform curvature, the rigid turn of a
// cantilever with its neighbouring span, the span records of the
// serviceability combinations only, and a simply supported span under a
// uniform load against its closed form.
#include "BeamModel.h"

#include "statics/model/CForskyFeltKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/CTKombKBSnittRec.h"
#include "statics/model/CTverrForskyKBRec.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The statics' default section and material: I 5.4e9 mm4, E 20000 MPa.
constexpr double kEI = 20000.0 * 5.4e9;

// The moments (kNm) every station of the combination carries: the largest,
// the smallest and the always-acting part, and their curvatures (1/mm).
struct Moments {
    float largest;
    float smallest;
    float permanent;
};

double Curvature(float moment)
{
    return 1.0e6 * moment / kEI;
}

void SetMoments(const BeamModel& model, CKombQvRec* combination, const Moments& m)
{
    for (int s = 0; s < model.SpanCount(); ++s) {
        CQvRecordList* stations = model.Span(s)->GetStations();
        for (int i = 0; i < stations->GetCount(); ++i) {
            CQvRecord* result = model.Span(s)->GetStation(i)->GetCombinationResult(combination, -1);
            result->PutFloat(m.largest, 1);
            result->PutFloat(m.smallest, 4);
            result->PutFloat(m.permanent, 13);
        }
    }
}

CTverrForskyKBRec* Displacement(const BeamModel& model, int span, int station, CKombQvRec* combination)
{
    return dynamic_cast<CTverrForskyKBRec*>(
        model.Span(span)->GetStation(station)->FindDisplacementRecord(combination));
}

// A beam of spans with stations every 1000 mm and the support types.
void BuildBeam(BeamModel& model, const std::vector<float>& lengths, const std::vector<int>& types)
{
    model.AddGeometry();
    for (float length : lengths)
        model.AppendSpan(length);
    for (size_t i = 0; i < types.size(); ++i)
        model.Node(static_cast<int>(i))->PutInt(types[i], KO_TYPE);
    for (int s = 0; s < model.SpanCount(); ++s)
        model.Span(s)->GenerateSections(1000.0f);
}

void ExpectRelative(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 1e-5 * std::fabs(expected) + 1e-12) << what;
}

} // namespace

TEST(Displacements, UniformCurvatureOverOneSpan)
{
    BeamModel model;
    BuildBeam(model, {6000.0f}, {ST_FREE, ST_FREE});
    CKombKBRec* uls = model.AddCombination(KB_KIND_ULS);
    CKombKBRec* sls = model.AddCombination(KB_KIND_SLS);
    const Moments m{10.0f, -20.0f, -5.0f};
    SetMoments(model, sls, m);
    SetMoments(model, uls, m);
    ASSERT_EQ(model.run->ComputeDisplacements(), 1);

    const double L = 6000.0;
    CQvRecordList* stations = model.Span(0)->GetStations();
    ASSERT_EQ(stations->GetCount(), 7);
    // Field by pass: 1 the largest moment, 7 the always-acting part, 2 the
    // smallest moment; their curvatures and end rotations.
    struct Pass {
        int displacement;
        int curvature;
        int rotation;
        float moment;
    };
    for (const Pass p : {Pass{1, 3, 4, m.largest}, Pass{7, 5, 6, m.permanent}, Pass{2, 8, 9, m.smallest}}) {
        const double kappa = Curvature(p.moment);
        for (int i = 0; i < stations->GetCount(); ++i) {
            CTverrForskyKBRec* record = Displacement(model, 0, i, sls);
            ASSERT_NE(record, nullptr);
            const double x = model.Span(0)->GetStation(i)->GetPosition();
            ExpectRelative(record->GetFloat(p.curvature), kappa, "curvature");
            ExpectRelative(record->GetFloat(p.displacement), kappa * x * (L - x) / 2, "displacement");
        }
        ExpectRelative(Displacement(model, 0, 3, sls)->GetFloat(p.displacement), kappa * L * L / 8, "mid-span");
        EXPECT_EQ(Displacement(model, 0, 0, sls)->GetFloat(p.displacement), 0.0f);
        EXPECT_NEAR(Displacement(model, 0, 6, sls)->GetFloat(p.displacement), 0.0, 1e-9);
        ExpectRelative(Displacement(model, 0, 0, sls)->GetFloat(p.rotation), kappa * L / 2, "start rotation");
        ExpectRelative(Displacement(model, 0, 6, sls)->GetFloat(p.rotation), kappa * L / 2, "end rotation");
        EXPECT_EQ(Displacement(model, 0, 3, sls)->GetFloat(p.rotation), 0.0f);
    }

    // The span keeps the envelope and the serviceability combination only:
    // 1 the largest of passes 1 and 3, 2 the smallest of pass 2, 3 the
    // smallest of passes 1 and 3.
    CQvRecordList* spanRecords = model.Span(0)->GetList(ST_LIST_SPAN_DISPLACEMENTS);
    ASSERT_EQ(spanRecords->GetCount(), 2);
    EXPECT_EQ(spanRecords->GetAt(0)->GetRecordPtr(0), nullptr);
    EXPECT_EQ(spanRecords->GetAt(1)->GetRecordPtr(0), sls);
    for (int index : {0, 1}) {
        auto* span = static_cast<CForskyFeltKBRec*>(spanRecords->GetAt(index));
        ExpectRelative(span->GetValue(1), Curvature(m.largest) * L * L / 8, "largest");
        ExpectRelative(span->GetValue(2), Curvature(m.permanent) * L * L / 8, "permanent");
        ExpectRelative(span->GetValue(3), Curvature(m.smallest) * L * L / 8, "smallest");
    }
    EXPECT_EQ(Displacement(model, 0, 3, uls), nullptr);
    // The station's envelope: the largest pass 1 and the smallest pass 3.
    CQvRecord* envelope = model.Span(0)->GetStation(3)->GetList(ST_LIST_STATION_ENVELOPE)->GetAt(0);
    ExpectRelative(envelope->GetFloat(1), Curvature(m.largest) * L * L / 8, "station envelope, largest");
    ExpectRelative(envelope->GetFloat(2), Curvature(m.smallest) * L * L / 8, "station envelope, smallest");

    // A second computation builds the span's records again from 0.
    ASSERT_EQ(model.run->ComputeDisplacements(), 1);
    ASSERT_EQ(spanRecords->GetCount(), 2);
    ExpectRelative(Displacement(model, 0, 3, sls)->GetFloat(1), Curvature(m.largest) * L * L / 8, "again");

    // One combination computed again on its own: its span record holds the
    // new extremes, not the larger ones of before.
    const Moments smaller{2.0f, -4.0f, -1.0f};
    SetMoments(model, sls, smaller);
    auto* statics = static_cast<CStatikkStavKB*>(model.Span(0)->GetStaticsBar());
    ASSERT_EQ(statics->ComputeDisplacementCurvature(model.Span(0), sls, 0), 1);
    ASSERT_EQ(statics->GatherSpanDisplacements(model.Span(0), sls, 0), 1);
    ASSERT_EQ(spanRecords->GetCount(), 2);
    auto* again = static_cast<CForskyFeltKBRec*>(spanRecords->GetAt(1));
    ExpectRelative(again->GetValue(1), Curvature(smaller.largest) * L * L / 8, "largest, alone");
    ExpectRelative(again->GetValue(3), Curvature(smaller.smallest) * L * L / 8, "smallest, alone");
    EXPECT_EQ(statics->ComputeDisplacementCurvature(model.Span(0), uls, 0), 0);
}

TEST(Displacements, ACantileverTurnsWithItsNeighbouringSpan)
{
    // Uniform curvature over a beam on two supports 6000 mm apart with a
    // cantilever of 2000 mm: with t measured from the left support, every
    // station lies on y = kappa t (6000 - t) / 2. In the cantilever the
    // largest and the smallest moment exchange their passes.
    struct Case {
        const char* name;
        std::vector<float> lengths;
        std::vector<int> types;
        int cantilever;
        double cantileverStart; // t at the cantilever's first station
    };
    const Case cases[] = {
        {"free start", {2000.0f, 6000.0f}, {ST_CANTILEVER_END, ST_FREE, ST_FREE}, 0, -2000.0},
        {"free end", {6000.0f, 2000.0f}, {ST_FREE, ST_FREE, ST_CANTILEVER_END}, 1, 6000.0},
    };
    const Moments m{10.0f, -20.0f, -5.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamModel model;
        BuildBeam(model, c.lengths, c.types);
        CKombKBRec* sls = model.AddCombination(KB_KIND_DISPLACEMENTS_ONLY);
        SetMoments(model, sls, m);
        ASSERT_EQ(model.run->ComputeDisplacements(), 1);

        const float cantileverPasses[] = {m.smallest, m.permanent, m.largest};
        const float spanPasses[] = {m.largest, m.permanent, m.smallest};
        for (int s = 0; s < 2; ++s) {
            const bool cantilever = s == c.cantilever;
            const float* moments = cantilever ? cantileverPasses : spanPasses;
            const double start = cantilever ? c.cantileverStart : 0.0;
            for (int i = 0; i < model.Span(s)->GetStations()->GetCount(); ++i) {
                const double t = start + model.Span(s)->GetStation(i)->GetPosition();
                CTverrForskyKBRec* record = Displacement(model, s, i, sls);
                int pass = 0;
                for (const int fieldId : {1, 7, 2}) {
                    const double expected = Curvature(moments[pass++]) * t * (6000.0 - t) / 2;
                    EXPECT_NEAR(record->GetFloat(fieldId), expected, 1e-5 * std::fabs(expected) + 1e-9)
                        << s << " " << t << " " << fieldId;
                }
            }
        }
    }
}

TEST(Displacements, NothingToComputeWithoutServiceabilityCombinations)
{
    BeamModel model;
    BuildBeam(model, {6000.0f}, {ST_FREE, ST_FREE});
    CKombKBRec* uls = model.AddCombination(KB_KIND_ULS);
    SetMoments(model, uls, {10.0f, -20.0f, -5.0f});
    EXPECT_EQ(model.run->ComputeDisplacements(), 0);
    EXPECT_EQ(Displacement(model, 0, 3, uls), nullptr);
    // Only the envelope, which no combination reached.
    CQvRecordList* spanRecords = model.Span(0)->GetList(ST_LIST_SPAN_DISPLACEMENTS);
    ASSERT_EQ(spanRecords->GetCount(), 1);
    EXPECT_EQ(spanRecords->GetAt(0)->GetFloat(1), -1e20f);
}

TEST(Displacements, ASimplySupportedSpanUnderAUniformLoad)
{
    // 10 kN/m over 6000 mm as a permanent load: 5 q L^4 / (384 EI) =
    // 1.5625 mm downward in every pass, which the curvature lumped at 21
    // stations gives within 0.3 %.
    BeamModel model;
    model.AddGeometry();
    model.AppendSpan(6000.0f);
    CLastKBRec* q = model.AddLoadCase("q");
    model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
    CKombKBRec* sls = model.AddCombination(KB_KIND_SLS);
    model.AddEntry(sls, q, 0, 1.0f, 1.0f);
    ASSERT_EQ(model.run->SolveStiffness(), 1);
    ASSERT_EQ(model.Span(0)->GetStations()->GetCount(), 21);
    ASSERT_EQ(model.run->ComputeDisplacements(), 1);

    const double expected = -5.0 * 10.0 * std::pow(6000.0, 4) / (384.0 * kEI);
    CTverrForskyKBRec* mid = Displacement(model, 0, 10, sls);
    ASSERT_NE(mid, nullptr);
    for (const int fieldId : {1, 7, 2})
        EXPECT_NEAR(mid->GetFloat(fieldId), expected, 0.003 * std::fabs(expected)) << fieldId;
    auto* span = static_cast<CForskyFeltKBRec*>(model.Span(0)->GetList(ST_LIST_SPAN_DISPLACEMENTS)->GetAt(1));
    EXPECT_NEAR(span->GetValue(3), expected, 0.003 * std::fabs(expected));
    EXPECT_NEAR(span->GetValue(2), expected, 0.003 * std::fabs(expected));
    EXPECT_NEAR(span->GetValue(1), 0.0, 1e-6);
}
