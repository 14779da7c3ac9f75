// Deflections of the concrete beam: the curvatures of the cracked section
// integrated along the span, the short-term extremes of the span record and
// how the displacement table shows them.
#include "BeamModel.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBDekBjeTverr.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "programs/qvbeam/model/CForskyFeltKBetRec.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "programs/qvbeam/model/CTverrForskyKBetRec.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A slab strip of one span of 5000 mm on supports without width, t 200,
// bottom bars Ø12 c180 at 41 mm from the bottom face, under a
// characteristic 9.0 kN/m in one serviceability combination; the
// statics, the crack-check section forces and the deflections computed.
struct SlabStrip : BeamModel {
    SlabStrip() : BeamModel(QB_MODEL_SLAB)
    {
        CBetTGQvRec* slab = AddGeometry(QB_KIND_SLAB);
        EXPECT_TRUE(Type(slab, DT_THICKNESS, 200.0f));
        EXPECT_TRUE(Type(run->GetFirstMaterial(), BM_B_CLASS, 35.0f));
        AppendSpan(5000.0f);
        for (int i = 0; i < 2; ++i) {
            Node(i)->PutInt(ST_FREE, KO_TYPE);
            Node(i)->PutFloat(0.0f, KO_WIDTH);
        }
        GenerateSections(250.0f);
        CLastKBRec* load = AddLoadCase("q");
        AddLoad(load, LT_UNIFORM, 0, 0.0f, 0.0f, 9.0f);
        combination = AddCombination(KB_KIND_SLS);
        AddEntry(combination, load, EK_PERMANENT, 1.0f, 1.0f);
        EXPECT_EQ(run->SolveStiffness(), 1);
        // Every section's active bottom bars: Ø12 c180 with 35 mm clear
        // cover.
        for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(Span(0)->GetStations())) {
            auto* concrete = dynamic_cast<CBDekBjeTverr*>(section);
            CBTArmStrekk* bars = concrete ? concrete->GetBarList(true) : nullptr;
            CQvRecord* group = bars ? bars->GetRecordAt(bars->AddTail(nullptr)) : nullptr;
            EXPECT_NE(group, nullptr);
            if (!group)
                continue;
            group->PutFloat(12.0f, BA_DIAMETER);
            group->PutFloat(35.0f, BA_COVER);
            group->PutFloat(180.0f, BA_SPACING);
        }
        member = dynamic_cast<CStatikkBetStavKB*>(Span(0)->GetStaticsBar());
        member->BuildServiceabilitySectionForces(nullptr, 1);
        computed = run->ComputeDisplacements();
    }
    CForskyFeltKBetRec* SpanRecord() const
    {
        return dynamic_cast<CForskyFeltKBetRec*>(Span(0)->GetList(ST_LIST_SPAN_DISPLACEMENTS)->GetAt(0));
    }
    CKombKBRec* combination = nullptr;
    CStatikkBetStavKB* member = nullptr;
    int computed = 0;
};

} // namespace

TEST(Deflections, ASlabStripBendsWithItsCrackedCurvature)
{
    // B35: Ecn = 26968 MPa, n = Es / Ecn = 200000 / 26968 = 7.42. As =
    // 113.1 / 0.18 = 628.3 mm2/m, d = 200 - 41 = 159 mm, rho n = 0.0293:
    // x = d (-rho n + sqrt(rho n^2 + 2 rho n)) = 34.1 mm, Icr = b x3 / 3 +
    // n As (d - x)2 = 8.59e7 mm4/m. At mid-span M = qL2/8 = 28.125 kNm/m,
    // the short-term curvature M / (Ecn Icr) = 1.214e-5 /mm, and fmaxk =
    // 5 q L4 / (384 Ecn Icr) = 31.6 mm; over the stations 250 mm apart
    // 31.7. The section's law integrates the concrete in strips, which
    // adds 0.3 %.
    SlabStrip slab;
    ASSERT_EQ(slab.computed, 1);
    CQvTverrElem* mid = slab.Span(0)->GetStation(10);
    ASSERT_FLOAT_EQ(mid->GetPosition(), 2500.0f);
    const CQvRecord* section = mid->GetDisplacements()->GetAt(0);
    EXPECT_NEAR(-section->GetFloat(10), 1.214e-5, 1.214e-5 * 0.005);
    CForskyFeltKBetRec* span = slab.SpanRecord();
    ASSERT_NE(span, nullptr);
    EXPECT_NEAR(span->GetFloat(6), -31.7f, 0.15f);
    EXPECT_FLOAT_EQ(span->GetFloat(4), 0.0f); // no upward displacement
    EXPECT_FLOAT_EQ(span->GetFloat(5), span->GetFloat(6)); // all of it permanent
    // The long-term displacement with creep and shrinkage is larger.
    EXPECT_LT(span->GetFloat(3), span->GetFloat(6));
}

TEST(Deflections, TheSpanRecordAfterOneMerge)
{
    // Starting values of +-1e20 give way to the first section's values,
    // and the table shows a downward displacement without its sign.
    SlabStrip slab;
    CForskyFeltKBetRec* span = slab.SpanRecord();
    ASSERT_NE(span, nullptr);
    ASSERT_EQ(span->ResetExtremes(), 1);
    auto* section = dynamic_cast<CTverrForskyKBetRec*>(slab.Span(0)->GetStation(10)->GetDisplacements()->GetAt(0));
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(span->MergeExtremes(section), 1);
    for (int id = 1; id <= 6; ++id) {
        SCOPED_TRACE(id);
        EXPECT_LT(std::fabs(span->GetFloat(id)), 1e19f);
    }
    span->PutFloat(-12.3f, 6);
    slab.doc.AddCalcState(QB_CALC_DEFLECTIONS);
    CString shown;
    span->FormatField(shown, 6, 0, 0);
    EXPECT_STREQ(LPCTSTR(shown), "12,3"); // the decimal comma of the program
}

TEST(Deflections, ShortTermValuesByTypeAndSwap)
{
    CTverrForskyKBetRec record;
    const int types[] = {4, 5, 6, -4, -5, -6};
    for (int i = 0; i < 6; ++i)
        record.AddByType(10.0 * (i + 1), types[i]);
    struct Case {
        int type;
        double plain, swapped;
    };
    const Case cases[] = {
        {4, 10.0, 30.0}, {5, 20.0, 20.0}, {6, 30.0, 10.0}, {-4, 40.0, 60.0}, {-5, 50.0, 50.0}, {-6, 60.0, 40.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_DOUBLE_EQ(record.GetByType(c.type, 0), c.plain);
        EXPECT_DOUBLE_EQ(record.GetByType(c.type, 1), c.swapped);
    }
    record.PutFloat(1.0f, 10);
    record.PutFloat(2.0f, 13);
    record.PutFloat(3.0f, 16);
    EXPECT_DOUBLE_EQ(record.GetByType(TF_CURVATURE_TYPE + 4, 1), 3.0);
    EXPECT_DOUBLE_EQ(record.GetByType(TF_CURVATURE_TYPE + 5, 1), 2.0);
    EXPECT_DOUBLE_EQ(record.GetByType(TF_CURVATURE_TYPE + 6, 1), 1.0);
    // A reset clears the accumulators, not the curvatures.
    record.Reset();
    EXPECT_DOUBLE_EQ(record.GetByType(4, 0), 0.0);
    EXPECT_DOUBLE_EQ(record.GetByType(-6, 0), 0.0);
    EXPECT_DOUBLE_EQ(record.GetByType(TF_CURVATURE_TYPE + 4, 0), 1.0);
}
