// The effective flange width of a span: the longest negative-moment stretch
// limits each flange part to 0.075 L0 and their sum to 0.1 L0 and 8 t.
#include "BeamModel.h"

#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvbeam/model/CKFlensKBRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A span of the length with sections every 500 mm, its section of the kind
// (T: overhangs of 1000 mm and flange thickness t), one combination of the
// kind and the envelope's smallest moment from the line.
struct FlangeSpan : BeamModel {
    FlangeSpan(int kind, float length, float t, int combinationKind, const std::function<float(float)>& moment)
    {
        CBetTGQvRec* geometry = AddGeometry(kind);
        if (kind == QB_KIND_TBEAM) {
            geometry->PutFloat(t, TT_FLANGE);
            geometry->PutFloat(1000.0f, TT_LEFT_FLANGE);
            geometry->PutFloat(1000.0f, TT_RIGHT_FLANGE);
        }
        AppendSpan(length);
        GenerateSections(500.0f);
        if (combinationKind >= 0)
            AddCombination(combinationKind);
        const int envelope = combinationKind == KB_KIND_ULS ? ST_ENVELOPE_ULS : ST_ENVELOPE_SLS;
        for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(Span(0)->GetStations()))
            section->GetEnvelopes()->GetAt(envelope)->PutFloat(moment(section->GetPosition()), 4);
    }
    float Width()
    {
        auto* flange = dynamic_cast<CKFlensKBRec*>(Span(0)->GetList(CM_LIST_FLANGES)->GetAt(0));
        EXPECT_NE(flange, nullptr);
        if (!flange)
            return -1.0f;
        EXPECT_TRUE(flange->Calculate());
        return flange->GetValue();
    }
};

// Negative between a and b, positive outside, 0 at both.
std::function<float(float)> NegativeBetween(std::initializer_list<std::pair<float, float>> zones)
{
    std::vector<std::pair<float, float>> list(zones);
    return [list](float x) {
        for (const auto& [a, b] : list) {
            if (x == a || x == b)
                return 0.0f;
            if (x > a && x < b)
                return -10.0f;
        }
        return 10.0f;
    };
}

} // namespace

TEST(FlangeWidths, FromTheLongestNegativeMomentZone)
{
    struct Case {
        const char* name;
        int kind;
        float length, t;
        int combinationKind;
        std::function<float(float)> moment;
        float width;
    };
    const Case cases[] = {
        {"a rectangular span", QB_KIND_RECTANGLE, 8000.0f, 150.0f, KB_KIND_ULS, NegativeBetween({{1000, 7000}}), 0.0f},
        // L0 6000: 450 a side, 600 in all; 8 t = 1200 does not bind.
        {"one zone of 6000", QB_KIND_TBEAM, 8000.0f, 150.0f, KB_KIND_ULS, NegativeBetween({{1000, 7000}}), 600.0f},
        // 8 t = 480 binds.
        {"flange of 60", QB_KIND_TBEAM, 8000.0f, 60.0f, KB_KIND_ULS, NegativeBetween({{1000, 7000}}), 480.0f},
        // L0 = 4000: 300 a side, 400 in all.
        {"zones of 3000 and 4000", QB_KIND_TBEAM, 10000.0f, 150.0f, KB_KIND_ULS,
         NegativeBetween({{500, 3500}, {5000, 9000}}), 400.0f},
        // The serviceability envelope when there is no ultimate combination.
        {"serviceability only", QB_KIND_TBEAM, 8000.0f, 150.0f, KB_KIND_SLS, NegativeBetween({{1000, 7000}}), 600.0f},
        {"no combinations", QB_KIND_TBEAM, 8000.0f, 150.0f, -1, NegativeBetween({{1000, 7000}}), 0.0f},
        // A zone open at the last section ends there when the moment no
        // longer changes (the sections lie at 150 ... 5850): L0 = 5850,
        // 438.75 a side, 585 in all. The line through two equal moments
        // never crosses zero; before, the zone grew without end and the
        // width became 8 t = 1200.
        {"equal moments at the end", QB_KIND_TBEAM, 6000.0f, 150.0f, KB_KIND_ULS, [](float) { return -10.0f; },
         585.0f},
        // A moment of exactly 0 inside the zone neither closes it nor opens
        // another: L0 stays 6000 (closed there, 3000 and 300 in all).
        {"a zero moment inside the zone", QB_KIND_TBEAM, 8000.0f, 150.0f, KB_KIND_ULS,
         [](float x) { return x == 4000.0f ? 0.0f : NegativeBetween({{1000, 7000}})(x); }, 600.0f},
        // A zone that first opens at the last section has no length.
        {"a zone opening at the last section", QB_KIND_TBEAM, 8000.0f, 150.0f, KB_KIND_ULS,
         [](float x) { return x > 7800.0f ? -10.0f : 10.0f; }, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlangeSpan span(c.kind, c.length, c.t, c.combinationKind, c.moment);
        const float width = span.Width();
        EXPECT_TRUE(std::isfinite(width));
        EXPECT_NEAR(width, c.width, 1e-2);
    }
}
