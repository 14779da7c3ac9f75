// Deflections of the concrete beam: the curvatures of the cracked section
// integrated along the span, the short-term extremes of the span record and
// how the displacement table shows them.
#include "BeamModel.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBDekBjeTverr.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTRisBDResult.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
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

namespace {

// A rectangular beam 300 x 600 of one span of 7200 mm under G 20 kN/m and
// P 30 kN/m (1.35 G + 1.5 P), designed with every step ("Beregne"). Its
// serviceability combination takes G and P either as the quasi-permanent
// combination does (P variable, psi 0.3, long-term share 0.3) or with
// 0.3 P as a permanent load.
struct QuasiPermanentBeam : BeamModel {
    explicit QuasiPermanentBeam(bool asPermanent)
    {
        CBetTGQvRec* section = AddGeometry(QB_KIND_RECTANGLE);
        Type(section, RT_WIDTH, 300.0f);
        Type(section, RT_HEIGHT, 600.0f);
        AppendSpan(7200.0f);
        GenerateSections(400.0f);
        CLastKBRec* g = AddLoadCase("G");
        CLastKBRec* p = AddLoadCase("P");
        AddLoad(g, LT_UNIFORM, 0, 0.0f, 0.0f, 20.0f);
        AddLoad(p, LT_UNIFORM, 0, 0.0f, 0.0f, 30.0f);
        CKombKBRec* uls = AddCombination(KB_KIND_ULS);
        AddEntry(uls, g, EK_PERMANENT, 1.35f, 1.0f);
        AddEntry(uls, p, EK_VARIABLE_TOTAL, 1.5f, 0.0f);
        CKombKBRec* sls = AddCombination(KB_KIND_SLS);
        AddEntry(sls, g, EK_PERMANENT, 1.0f, 1.0f);
        if (asPermanent)
            AddEntry(sls, p, EK_PERMANENT, 0.3f, 0.3f);
        else
            AddEntry(sls, p, EK_VARIABLE_TOTAL, 1.0f, 0.0f, 0.3f)->PutFloat(0.3f, EK_LONG_TERM);
        auto* options = dynamic_cast<CBetBjeBerRec*>(run->GetCalcOptionsList()->GetAt(0));
        for (int field = 0; field <= 6; ++field)
            options->PutBool(1, field);
        options->PutInt(BB_MODE_DESIGN, BB_MODE);
        TestResponder().Reset();
        result = options->Calculate();
    }
    CQvTverrElem* Middle() const
    {
        for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(Span(0)->GetStations()))
            if (std::fabs(station->GetPosition() - 3600.0f) < 0.5f)
                return station;
        return nullptr;
    }
    // The sagging crack-check record at the middle and its result.
    const CQvRecord* CrackForces() const
    {
        for (const CQvRecord* r : RecordsOf<CQvRecord>(Middle()->GetList(ST_LIST_CRACK_SECTIONS)))
            if (r->GetInt(1) == 1)
                return r;
        return nullptr;
    }
    const CQvRecord* CrackResult() const
    {
        for (const CQvRecord* r : RecordsOf<CQvRecord>(Middle()->GetList(CM_LIST_CRACK_RESULTS)))
            if (r->GetRecordPtr(RR_SECTION) == CrackForces())
                return r;
        return nullptr;
    }
    float LongTermDeflection() const
    {
        return Span(0)->GetList(ST_LIST_SPAN_DISPLACEMENTS)->GetAt(0)->GetFloat(3);
    }
    int result = 0;
};

} // namespace

TEST(Deflections, TheQuasiPermanentVariableLoadActsLongTermAsAPermanentLoadOfPsi2Times)
{
    // In the quasi-permanent combination P enters reduced by psi2 = 0.3,
    // and its long-term share 0.3 is a share of P itself: all of the
    // reduced 0.3 P acts long-term (share relative to psi 0.3 / 0.3 = 1).
    // At x = 3600: Mg = 20 x 7.2^2 / 8 = 129.6 kNm and 0.3 Mp = 58.3 kNm;
    // the long-term moment is Mg + 58.3 = 187.9 kNm, as with 0.3 P entered
    // as a permanent load, and the crack width and the long-term
    // deflection are the same.
    QuasiPermanentBeam variable(false);
    QuasiPermanentBeam permanent(true);
    for (const QuasiPermanentBeam* beam : {&variable, &permanent}) {
        ASSERT_NE(beam->result & QB_CALC_CRACKS, 0);
        ASSERT_NE(beam->result & QB_CALC_DEFLECTIONS, 0);
        ASSERT_NE(beam->Middle(), nullptr);
        ASSERT_NE(beam->CrackForces(), nullptr);
        ASSERT_NE(beam->CrackResult(), nullptr);
    }
    const CQvRecord* forces = variable.CrackForces();
    EXPECT_NEAR(-forces->GetFloat(3), 129.6, 0.05);
    EXPECT_NEAR(-forces->GetFloat(4), 58.32, 0.05);
    EXPECT_FLOAT_EQ(forces->GetFloat(5), 1.0f);
    EXPECT_FLOAT_EQ(forces->GetFloat(6), 1.0f);
    const auto longTerm = [](const CQvRecord* r) { return r->GetFloat(3) + r->GetFloat(5) * r->GetFloat(4); };
    EXPECT_NEAR(longTerm(forces), longTerm(permanent.CrackForces()), 0.01);
    const float width = permanent.CrackResult()->GetFloat(RR_WIDTH_W1K);
    ASSERT_GT(width, 0.0f);
    ASSERT_LT(width, 10.0f);
    EXPECT_NEAR(variable.CrackResult()->GetFloat(RR_WIDTH_W1K), width, width * 1e-4);
    const float deflection = permanent.LongTermDeflection();
    ASSERT_LT(deflection, -1.0f);
    EXPECT_NEAR(variable.LongTermDeflection(), deflection, -deflection * 1e-4);
}
