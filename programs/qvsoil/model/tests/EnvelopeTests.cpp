// The section-force envelopes of the capacity and crack combinations: the
// running sums of the factor sets and the extremes they update, the
// term-wise additions, and the records the section administrator makes.
#include "SoilModel.h"

#include "programs/qvsoil/model/CAATverrGeo.h"
#include "programs/qvsoil/model/CKombSnittGeoRec.h"
#include "programs/qvsoil/model/CLastSnittGeoRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>

namespace {

// A load-case section result in N and Nmm.
void SetForces(CLastSnittGeoRec& record, float N, float M, float V, float R, float M2 = 0.0f)
{
    // The array follows the field order, so field id reads values[id - 1]. The loop stops at the
    // record's own value count, so M2 goes only to a record that reports a fifth value.
    const float values[] = {N, M, V, R, M2, 0.0f};
    for (int id = LS_AXIAL; id <= record.GetValueCount(); ++id)
        record.PutFloat(values[id - 1], id);
}

// One factor set of the forces with the factor.
void RunSet(CKombSnittGeoRec& envelope, CLastSnittGeoRec& forces, float factor)
{
    // Adding the set and later the same set with the opposite factor brings running sums that
    // began at zero back to exactly zero. The next set can then follow without a reset.
    EXPECT_EQ(envelope.AccumulateLoadCase(&forces, factor, 0), 1);
    // The extremes must be taken between the two accumulations. After the second one the sums are
    // back where they began, and a set of zero forces would enter the envelope.
    EXPECT_EQ(envelope.UpdateSectionEnvelopes(), 1);
    EXPECT_EQ(envelope.AccumulateLoadCase(&forces, -factor, 0), 1);
}

std::vector<float> ValuesOf(const CKombSnittGeoRec& envelope)
{
    // Field ids start at 1, so element i holds field i + 1. The failure messages below print the
    // field that way.
    std::vector<float> values;
    for (int id = 1; id <= envelope.GetFieldCount(); ++id)
        values.push_back(envelope.GetValue(id));
    return values;
}

// When the term is applied, psi multiplies both factors: 1.5 and 0.9 with psi 0.5 act as 0.75 and
// 0.45.
void SetFactors(CEnkKombQvRec& term, float largest, float smallest, float psi)
{
    term.PutFloat(largest, EK_MAX_FACTOR);
    term.PutFloat(smallest, EK_MIN_FACTOR);
    term.PutFloat(psi, EK_PSI);
}

} // namespace

TEST(Envelopes, OneFactorSetGivesBothSidesItsForces)
{
    // The same two-axis record feeds both kinds of envelope, so the one-axis envelope must leave
    // M2 out by itself.
    CLastSnitt2GeoRec forces;
    // N -2000 N, M 3e6 Nmm, V 4000 N, R 500 N, M2 1e6 Nmm, taken 1.5 times.
    SetForces(forces, -2000.0f, 3.0e6f, 4000.0f, 500.0f, 1.0e6f);
    for (const bool twoWay : {false, true}) {
        SCOPED_TRACE(twoWay);
        std::unique_ptr<CKombSnittGeoRec> envelope(twoWay ? new CKombSnitt2GeoRec : new CKombSnittGeoRec);
        // The argument 1 starts the extremes afresh as well as the running sums. With 0, as at the
        // end of this loop, the sums alone are cleared.
        EXPECT_EQ(envelope->ResetSectionResults(1), 1);
        EXPECT_EQ(envelope->AccumulateLoadCase(&forces, 1.5f, 0), 1);
        // The envelope works in kNm and kN while the load-case record holds Nmm and N: 3e6 x 1.5 /
        // 1e6 = 4.5 and 4000 x 1.5 / 1000 = 6.
        EXPECT_FLOAT_EQ(envelope->GetRunningMoment(), 4.5f);
        EXPECT_FLOAT_EQ(envelope->GetRunningShear(), 6.0f);
        EXPECT_FLOAT_EQ(envelope->GetRunningReduced(), 0.75f);
        EXPECT_FLOAT_EQ(envelope->GetRunningAxial(), -3.0f);
        EXPECT_FLOAT_EQ(envelope->GetRunningSecondMoment(), twoWay ? 1.5f : 0.0f);
        envelope->UpdateSectionEnvelopes();
        // Field order: largest moment with its shear and axial force, smallest moment likewise,
        // largest and smallest shear with R, largest and smallest axial force with the moment. A
        // single set is both largest and smallest, so the groups come in equal pairs.
        std::vector<float> expected = {4.5f, 6.0f, -3.0f, 4.5f, 6.0f, -3.0f, 6.0f, 0.75f, 6.0f, 0.75f,
                                       -3.0f, 4.5f, -3.0f, 4.5f};
        if (twoWay) {
            // Fields 15 to 18 are the extremes of the second moment with their axial force, 19 to
            // 22 the second moment at other extremes, and the last two the first-axis moment at
            // the extremes of the second.
            const std::vector<float> second = {1.5f, -3.0f, 1.5f, -3.0f, 1.5f, 1.5f, 1.5f, 1.5f, 4.5f, 4.5f};
            expected.insert(expected.end(), second.begin(), second.end());
        }
        const std::vector<float> values = ValuesOf(*envelope);
        // Stops before the loop could index past the expected values: there are 14 for one axis
        // and 24 for two.
        ASSERT_EQ(values.size(), expected.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_FLOAT_EQ(values[i], expected[i]) << "field " << i + 1;
        // The running sums are the set's until the next reset.
        EXPECT_EQ(envelope->ResetSectionResults(0), 1);
        EXPECT_EQ(envelope->GetRunningMoment(), 0.0f);
        // The extremes outlive a reset of the sums, which lets one envelope collect many factor
        // sets in turn.
        EXPECT_EQ(ValuesOf(*envelope), values);
    }
}

TEST(Envelopes, EqualMomentsKeepTheFirstSetOnTheLargestSideAndTheLastOnTheSmallest)
{
    CKombSnittGeoRec envelope;
    CLastSnittGeoRec first, second;
    SetForces(first, 1000.0f, 10.0e6f, 1000.0f, 0.0f);
    SetForces(second, 2000.0f, 10.0e6f, 2000.0f, 0.0f);
    envelope.ResetSectionResults(1);
    RunSet(envelope, first, 1.0f);
    RunSet(envelope, second, 1.0f);
    // A tie at 10 kNm does not replace the largest side but does replace the smallest. The forces
    // beside the moment show which set was kept: shear 1 from the first, 2 from the second.
    EXPECT_FLOAT_EQ(envelope.GetValue(KS_MOMENT_MAX), 10.0f);
    EXPECT_FLOAT_EQ(envelope.GetValue(KS_SHEAR_AT_MAX), 1.0f);
    EXPECT_FLOAT_EQ(envelope.GetValue(KS_AXIAL_AT_MAX), 1.0f);
    EXPECT_FLOAT_EQ(envelope.GetValue(KS_MOMENT_MIN), 10.0f);
    EXPECT_FLOAT_EQ(envelope.GetValue(KS_SHEAR_AT_MIN), 2.0f);
    EXPECT_FLOAT_EQ(envelope.GetValue(KS_AXIAL_AT_MIN), 2.0f);
    // Shear has extremes of its own, independent of which set won the moment: 2000 N gives 2 and
    // 1000 N gives 1.
    EXPECT_FLOAT_EQ(envelope.GetValue(KS_SHEAR_MAX), 2.0f);
    EXPECT_FLOAT_EQ(envelope.GetValue(KS_SHEAR_MIN), 1.0f);
}

TEST(Envelopes, ASectionThatNoSetReachedShowsNothing)
{
    SoilModel model(GT_MODEL_WALL);
    CKombSnitt2GeoRec envelope;
    envelope.SetDocument(&model.doc);
    model.doc.SetCalcState(GT_STATE_STABILITY);
    envelope.ResetSectionResults(1);
    // These ids are the extremes themselves. The forces that accompany them are not looked at
    // here.
    for (const int id : {KS_MOMENT_MAX, KS_MOMENT_MIN, KS_SHEAR_MAX, KS_SHEAR_MIN, KS_AXIAL_MAX, KS_AXIAL_MIN,
                         KS_M2_MAX, KS_M2_MIN}) {
        CString text;
        envelope.FormatField(text, id, 0, 0);
        EXPECT_EQ(text, "****") << id;
    }
    // The moments are shown with the opposite sign.
    envelope.PutFloat(12.5f, KS_MOMENT_MAX);
    CString text;
    envelope.FormatField(text, KS_MOMENT_MAX, 0, 0);
    EXPECT_EQ(text, "-12,5");
    envelope.SetDocument(nullptr);
}

TEST(Envelopes, ALoadCaseByATermGoesToTheSideItMakesWorse)
{
    CLastSnitt2GeoRec forces;
    // A negative moment and axial force, a positive shear.
    SetForces(forces, -1000.0f, -2.0e6f, 3000.0f, 100.0f, 4.0e6f);
    // In the second case M = -2 kNm makes the smallest side worse. That side takes 0.75 and gets
    // -1.5, while the largest side takes 0.45 and gets -0.9. Shear and axial force beside a moment
    // use the factor of that moment: 3 kN becomes 2.25 and 1.35.
    const struct {
        float largest, smallest, psi;
        std::vector<float> expected;
    } cases[] = {
        // fmax 1.5 on the worse side, fmin 0: the other side unchanged.
        {1.5f, 0.0f, 1.0f, {0, 0, 0, -3, 4.5f, -1.5f, 4.5f, 0.15f, 0, 0, 0, 0, -1.5f, -3,
                            6, -1.5f, 0, 0, 0, 6, 0, 6, -3, 0}},
        // psi 0.5, fmax 0.75 and fmin 0.45.
        {1.5f, 0.9f, 0.5f, {-0.9f, 1.35f, -0.45f, -1.5f, 2.25f, -0.75f, 2.25f, 0.075f, 1.35f, 0.045f,
                            -0.45f, -0.9f, -0.75f, -1.5f, 3, -0.75f, 1.8f, -0.45f, 1.8f, 3, 1.8f, 3, -1.5f, -0.9f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.smallest);
        CKombSnitt2GeoRec envelope;
        // Reset sets the fields to zero, which the term-wise additions need as their starting
        // value. ResetSectionResults(1) instead leaves the extremes in the state that is shown as
        // asterisks.
        envelope.Reset();
        CEnkKombQvRec term;
        SetFactors(term, c.largest, c.smallest, c.psi);
        EXPECT_EQ(envelope.AddLoadCaseEntry(&forces, &term, 0), 1);
        const std::vector<float> values = ValuesOf(envelope);
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.expected[i], 1e-5) << "field " << i + 1;
    }
}

TEST(Envelopes, ALoadCaseByKindActsEverywhereOrWhereItIsUnfavourable)
{
    CLastSnittGeoRec forces;
    SetForces(forces, 1000.0f, -2.0e6f, 3000.0f, 100.0f);
    CKombSnittGeoRec envelope;
    envelope.Reset();
    // Mode 2 changes nothing and says so.
    EXPECT_EQ(envelope.AddLoadCase(&forces, 2, 1.0f, 0), 0);
    EXPECT_EQ(ValuesOf(envelope), std::vector<float>(14, 0.0f));
    // Kind 0 enters both sides whatever its sign: M = -2 x 2 = -4, V = 3 x 2 = 6, N = 1 x 2 = 2
    // and R = 0.1 x 2 = 0.2.
    EXPECT_EQ(envelope.AddLoadCase(&forces, 0, 2.0f, 0), 1);
    EXPECT_EQ(ValuesOf(envelope),
              (std::vector<float>{-4, 6, 2, -4, 6, 2, 6, 0.2f, 6, 0.2f, 2, -4, 2, -4}));
    envelope.Reset();
    // Kind 1 enters just the side it worsens. M = -2 goes to the smallest moment with V = 3 and N
    // = 1, while the positive shear and axial force go to their largest sides. The opposite sides
    // stay zero.
    EXPECT_EQ(envelope.AddLoadCase(&forces, 1, 1.0f, 0), 1);
    EXPECT_EQ(ValuesOf(envelope), (std::vector<float>{0, 0, 0, -2, 3, 1, 3, 0.1f, 0, 0, 1, -2, 0, 0}));
}

TEST(Envelopes, ANestedCombinationAddsEachExtremeWithTheFactorThatWorsensIt)
{
    CKombSnitt2GeoRec nested;
    nested.Reset();
    // Positive largest moment and shear, negative smallest ones, the axial
    // forces both negative, the second-axis moments of both signs.
    const float values[24] = {10, 1, 2, -20, 3, 4, 5, 0.5f, -6, 0.6f, -1, 7, -3, 8,
                              4, 1, -5, 1, 2, 3, 4, 5, 6, 7};
    for (int id = 1; id <= 24; ++id)
        nested.PutFloat(values[id - 1], id);
    CKombSnitt2GeoRec envelope;
    envelope.Reset();
    CEnkKombQvRec term;
    SetFactors(term, 2.0f, 0.5f, 1.0f);
    // The sign of an extreme chooses the factor, and the forces beside it follow. The largest
    // axial force, -1, is not positive and takes 0.5 together with its moment 7, giving -0.5 and
    // 3.5; the smallest, -3, takes 2. Field 19 is scaled along with the largest axial force.
    EXPECT_EQ(envelope.AddSpanwiseCombination(&nested, &term, 0), 1);
    // largest side: fmax where positive; smallest side: fmax where not.
    const float factors[24] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0.5f, 0.5f, 2, 2,
                               2, 2, 2, 2, 0.5f, 2, 2, 2, 2, 2};
    for (int id = 1; id <= 24; ++id)
        EXPECT_FLOAT_EQ(envelope.GetValue(id), values[id - 1] * factors[id - 1]) << id;
    // And the other's fields scaled.
    CKombSnittGeoRec sum;
    sum.Reset();
    // One factor applies here whatever the signs, and a one-axis sum accepts a two-axis source,
    // taking its first 14 fields.
    EXPECT_EQ(sum.AddScaled(&nested, 0.5f, 0), 1);
    for (int id = 1; id <= 14; ++id)
        EXPECT_FLOAT_EQ(sum.GetValue(id), 0.5f * values[id - 1]) << id;
}

TEST(Envelopes, TheSectionsOfTheFootingsColumnKeepTheSecondAxis)
{
    // Two axes need both a footing model and a rectangular or round column. Another section kind
    // in a footing, or a rectangular column in a wall model, gives the one-axis records.
    const struct {
        int model;
        int kind;
        bool twoWay;
    } cases[] = {{GT_MODEL_FOOTING, CP_KIND_RECT_COLUMN, true},
                 {GT_MODEL_FOOTING, CP_KIND_ROUND_COLUMN, true},
                 {GT_MODEL_FOOTING, 3, false},
                 {GT_MODEL_WALL, CP_KIND_RECT_COLUMN, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model * 100 + c.kind);
        SoilModel model(c.model);
        CQvTverrElem section;
        section.SetDocument(&model.doc);
        section.PutInt(c.kind, TV_KIND);
        CAATverrGeo administrator;
        administrator.OnInitialize(&section, true);
        std::unique_ptr<CQvRecord> envelope(administrator.CreateChild(ST_LIST_COMBINATION_SECTIONS, 0, 0));
        std::unique_ptr<CQvRecord> loads(administrator.CreateChild(ST_LIST_LOAD_CASE_SECTIONS, 0, 0));
        // The two-axis record derives from the one-axis record, so this cast succeeds for both.
        // The next cast tells them apart.
        ASSERT_NE(dynamic_cast<CKombSnittGeoRec*>(envelope.get()), nullptr);
        EXPECT_EQ(dynamic_cast<CKombSnitt2GeoRec*>(envelope.get()) != nullptr, c.twoWay);
        EXPECT_EQ(dynamic_cast<CLastSnitt2GeoRec*>(loads.get()) != nullptr, c.twoWay);
        section.SetDocument(nullptr);
    }
}
