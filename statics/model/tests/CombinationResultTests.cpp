// What the combinations and envelopes keep at the stations, supports and
// spans after a run: the factors of the entries on the unfavourable and the
// favourable set, the span-wise entry that puts each span's load where it is
// unfavourable, the envelopes that keep the first of equal values, and the
// span forces with the mark of an interior peak.
#include "BeamModel.h"

#include "framework/model/CQvUndoList.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CFeltKreftKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/COpplKKreftKBRec.h"
#include "statics/model/COpplExtKreftKBRec.h"
#include "statics/model/CKnutExtForskyKBRec.h"
#include "statics/model/CKnutKForskyKBRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CTExtrKBSnittRec.h"
#include "statics/model/CTKombKBSnittRec.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

void BuildBeam(BeamModel& model, std::initializer_list<float> lengths)
{
    model.AddGeometry();
    for (float length : lengths)
        model.AppendSpan(length);
    for (int i = 0; i < model.NodeCount(); ++i)
        model.Node(i)->PutInt(ST_FREE, KO_TYPE);
}

CQvTverrElem* StationAt(const BeamModel& model, int span, float x)
{
    CQvRecordList* stations = model.Span(span)->GetStations();
    for (POSITION pos = stations->GetHeadPosition(); pos;) {
        auto* station = static_cast<CQvTverrElem*>(stations->GetNextRecord(pos));
        if (std::fabs(station->GetPosition() - x) <= 0.01f)
            return station;
    }
    return nullptr;
}

// The combination's (or with a null combination the envelope's) record at
// the station of the span at x.
template <class T>
T* StationResult(const BeamModel& model, int span, float x, CKombQvRec* combination, int envelope = -1)
{
    CQvTverrElem* station = StationAt(model, span, x);
    return station ? dynamic_cast<T*>(station->GetCombinationResult(combination, envelope)) : nullptr;
}

CFeltKreftKBRec* SpanForces(const BeamModel& model, int span, CKombQvRec* combination)
{
    CQvRecordList* list = model.Span(span)->GetSpanForces();
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        auto* record = dynamic_cast<CFeltKreftKBRec*>(list->GetNextRecord(pos));
        if (record && record->GetLink() == combination)
            return record;
    }
    return nullptr;
}

// The node's record of the combination in the list of the type, or with a
// null combination envelope record number envelope.
template <class T>
T* NodeResult(const BeamModel& model, int node, int listType, CKombQvRec* combination, int envelope = -1)
{
    CQvRecordList* list = model.Node(node)->GetList(listType);
    if (!list)
        return nullptr;
    if (!combination)
        return dynamic_cast<T*>(list->GetAt(envelope));
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        CQvRecord* record = list->GetNextRecord(pos);
        if (record->GetRecordPtr(0) == combination)
            return dynamic_cast<T*>(record);
    }
    return nullptr;
}

} // namespace

TEST(CombinationResults, EntryFactorsGoToTheUnfavourableAndTheFavourableSet)
{
    // A simply supported span of 6 m under 10 kN/m: -45 kNm at mid-span,
    // 30 kN at each support.
    struct Case {
        int criterion;
        float maxFactor, minFactor, psi;
        float largest, smallest, always; // fields 1, 4 and 13 at mid-span (kNm)
        float reactionLargest, reactionSmallest; // support fields 11 and 16 (kN)
    };
    const Case cases[] = {
        {EK_VARIABLE_TOTAL, 1.5f, 0.0f, 1.0f, 0.0f, -67.5f, 0.0f, 45.0f, 0.0f},
        {EK_PERMANENT, 1.35f, 1.0f, 1.0f, -45.0f, -60.75f, -45.0f, 40.5f, 30.0f},
        {EK_VARIABLE_TOTAL, 1.5f, 0.0f, 0.7f, 0.0f, -47.25f, 0.0f, 31.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxFactor);
        SCOPED_TRACE(c.psi);
        BeamModel model;
        BuildBeam(model, {6000.0f});
        CLastKBRec* q = model.AddLoadCase("q");
        model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
        CKombKBRec* combination = model.AddCombination(KB_KIND_ULS);
        model.AddEntry(combination, q, c.criterion, c.maxFactor, c.minFactor, c.psi);
        ASSERT_EQ(model.run->SolveStiffness(), 1);

        auto* mid = StationResult<CTKombKBSnittRec>(model, 0, 3000.0f, combination);
        ASSERT_NE(mid, nullptr);
        EXPECT_NEAR(mid->GetValue(1), c.largest, 1e-3);
        EXPECT_NEAR(mid->GetValue(4), c.smallest, 1e-3);
        EXPECT_NEAR(mid->GetValue(13), c.always, 1e-3);
        EXPECT_NEAR(mid->GetValue(2), 0.0, 1e-3); // no shear at mid-span
        auto* support = NodeResult<COpplKKreftKBRec>(model, 0, ST_LIST_COMBINATION_SUPPORTS, combination);
        ASSERT_NE(support, nullptr);
        EXPECT_NEAR(support->GetValue(11), c.reactionLargest, 1e-3);
        EXPECT_NEAR(support->GetValue(16), c.reactionSmallest, 1e-3);

        // The span forces: the smallest moment at mid-span, no interior peak
        // of the largest moment.
        CFeltKreftKBRec* forces = SpanForces(model, 0, combination);
        ASSERT_NE(forces, nullptr);
        EXPECT_NEAR(forces->GetValue(2), c.smallest, 1e-3);
        EXPECT_FLOAT_EQ(forces->GetValue(1), 3000.0f);
        EXPECT_STREQ(LPCTSTR(forces->GetString(7)), "  ");
    }
}

TEST(CombinationResults, SpanwiseEntryLoadsEachSpanWhereItIsUnfavourable)
{
    // Three spans of 6 m on four simple supports under 10 kN/m, factor 1.5.
    // By the three-moment equation a load on span 1 alone gives the moments
    // -qL2/15 at B and +qL2/60 at C (sagging positive), a load on span 2
    // alone -qL2/20 at B and C. In span 1 (x in m, kNm, sagging positive):
    // span 1 loaded 26x - 5x2, span 2 loaded -3x, span 3 loaded +x.
    BeamModel model;
    BuildBeam(model, {6000.0f, 6000.0f, 6000.0f});
    CLastKBRec* q = model.AddLoadCase("Nyttelast");
    for (int span = 0; span < 3; ++span)
        model.AddLoad(q, LT_UNIFORM, span, 0.0f, 0.0f, 10.0f);
    CKombKBRec* spanwise = model.AddCombination(KB_KIND_ULS);
    model.AddEntry(spanwise, q, EK_VARIABLE_SPANWISE, 1.5f, 0.0f, 1.0f);
    CKombKBRec* total = model.AddCombination(KB_KIND_ULS);
    model.AddEntry(total, q, EK_VARIABLE_TOTAL, 1.5f, 0.0f, 1.0f);
    ASSERT_EQ(model.run->SolveStiffness(), 1);

    // Mid-span of span 1: sagging from spans 1 and 3, hogging from span 2.
    auto* mid = StationResult<CTKombKBSnittRec>(model, 0, 3000.0f, spanwise);
    ASSERT_NE(mid, nullptr);
    EXPECT_NEAR(mid->GetValue(4), -1.5 * (33.0 + 3.0), 1e-3);
    EXPECT_NEAR(mid->GetValue(1), 1.5 * 9.0, 1e-3);
    // Support B: spans 1 and 2 loaded give the largest support moment
    // (qL2/15 + qL2/20 = 42 kNm), span 3 alone the sagging 6 kNm.
    auto* overB = StationResult<CTKombKBSnittRec>(model, 0, 6000.0f, spanwise);
    ASSERT_NE(overB, nullptr);
    EXPECT_NEAR(overB->GetValue(1), 1.5 * 42.0, 1e-3);
    EXPECT_NEAR(overB->GetValue(4), -1.5 * 6.0, 1e-3);

    // The largest span moment of span 1 is that of spans 1 and 3 loaded,
    // -1.5 (27x - 5x2), at most 1.5 * 36.45 at x = 2.7 m; loading every
    // span gives only 1.5 * 28.8.
    CFeltKreftKBRec* forces = SpanForces(model, 0, spanwise);
    ASSERT_NE(forces, nullptr);
    const double x = forces->GetValue(1) / 1000.0;
    EXPECT_NEAR(forces->GetValue(2), -1.5 * (27.0 * x - 5.0 * x * x), 1e-3);
    EXPECT_LE(forces->GetValue(2), -1.5 * 36.0);
    EXPECT_GE(forces->GetValue(2), -1.5 * 36.45 - 1e-3);
    EXPECT_NEAR(forces->GetValue(5), 1.5 * 42.0, 1e-3);
    CFeltKreftKBRec* loadedEverywhere = SpanForces(model, 0, total);
    ASSERT_NE(loadedEverywhere, nullptr);
    EXPECT_GE(loadedEverywhere->GetValue(2), -1.5 * 28.8 - 1e-3);
    EXPECT_NEAR(StationResult<CTKombKBSnittRec>(model, 0, 6000.0f, total)->GetValue(1), 1.5 * 36.0, 1e-3);

    // The reaction at A: 26 kN from span 1 loaded, -3 kN from span 2, +1 kN
    // from span 3.
    auto* support = NodeResult<COpplKKreftKBRec>(model, 0, ST_LIST_COMBINATION_SUPPORTS, spanwise);
    ASSERT_NE(support, nullptr);
    EXPECT_NEAR(support->GetValue(11), 1.5 * 27.0, 1e-3);
    EXPECT_NEAR(support->GetValue(16), -1.5 * 3.0, 1e-3);

    // Nothing of the span-wise parts is left.
    EXPECT_EQ(model.run->GetTemporaryLoadCases()->GetCount(), 0);
    EXPECT_EQ(model.run->GetGeneratedCombinations()->GetCount(), 0);
}

TEST(CombinationResults, EnvelopesKeepTheFirstOfEqualValues)
{
    BeamModel model;
    BuildBeam(model, {6000.0f});
    CLastKBRec* q = model.AddLoadCase("q");
    CKombKBRec* first = model.AddCombination(KB_KIND_ULS);
    CKombKBRec* second = model.AddCombination(KB_KIND_ULS);
    model.Span(0)->GenerateSections(0.0f);
    (void)q;

    auto* envelope = StationResult<CTExtrKBSnittRec>(model, 0, 0.0f, nullptr, ST_ENVELOPE_ULS);
    auto* a = StationResult<CTKombKBSnittRec>(model, 0, 0.0f, first);
    auto* b = StationResult<CTKombKBSnittRec>(model, 0, 0.0f, second);
    ASSERT_TRUE(envelope && a && b);
    // Each set's key: equal in both combinations, the values beside it not.
    struct Case {
        int key, companion;
        float keyValue;
    };
    for (const Case c : {Case{1, 2, 10.0f}, Case{4, 5, -10.0f}, Case{7, 8, 4.0f}, Case{10, 11, -4.0f}}) {
        SCOPED_TRACE(c.key);
        envelope->Reset();
        a->Reset();
        b->Reset();
        a->PutFloat(c.keyValue, c.key);
        b->PutFloat(c.keyValue, c.key);
        a->PutFloat(1.0f, c.companion);
        b->PutFloat(2.0f, c.companion);
        a->PutFloat(0.3f, 15);
        b->PutFloat(0.6f, 15);
        a->PutFloat(0.3f, 17);
        b->PutFloat(0.6f, 17);
        ASSERT_EQ(envelope->GatherEnvelope(a), 1);
        ASSERT_EQ(envelope->GatherEnvelope(b), 1);
        EXPECT_EQ(envelope->GetValue(c.key), c.keyValue);
        EXPECT_EQ(envelope->GetValue(c.companion), 1.0f);
        if (c.key == 1) {
            EXPECT_EQ(envelope->GetValue(13), 0.3f);
        }
        if (c.key == 4) {
            EXPECT_EQ(envelope->GetValue(15), 0.3f);
        }
        // A larger key wins.
        b->PutFloat(c.key == 1 || c.key == 7 ? c.keyValue + 1 : c.keyValue - 1, c.key);
        ASSERT_EQ(envelope->GatherEnvelope(b), 1);
        EXPECT_EQ(envelope->GetValue(c.companion), 2.0f);
    }

    // Supports and nodes likewise.
    auto* supportEnvelope = NodeResult<COpplExtKreftKBRec>(model, 0, ST_LIST_SUPPORT_ENVELOPES, nullptr, ST_ENVELOPE_ULS);
    auto* sa = NodeResult<COpplKKreftKBRec>(model, 0, ST_LIST_COMBINATION_SUPPORTS, first);
    auto* sb = NodeResult<COpplKKreftKBRec>(model, 0, ST_LIST_COMBINATION_SUPPORTS, second);
    ASSERT_TRUE(supportEnvelope && sa && sb);
    supportEnvelope->Reset();
    for (int key : {1, 11}) {
        sa->PutFloat(7.0f, key);
        sb->PutFloat(7.0f, key);
        sa->PutFloat(1.0f, key + 1);
        sb->PutFloat(2.0f, key + 1);
    }
    supportEnvelope->GatherEnvelope(sa);
    supportEnvelope->GatherEnvelope(sb);
    EXPECT_EQ(supportEnvelope->GetValue(2), 1.0f);
    EXPECT_EQ(supportEnvelope->GetValue(12), 1.0f);
    EXPECT_EQ(supportEnvelope->GetValue(6), 0.0f); // smallest moment of the first: 0
}

TEST(CombinationResults, MarkOfTheLargestMomentInsideTheSpan)
{
    // An upward load makes the largest moment peak at mid-span: "**"; a
    // downward one leaves both ends the largest: two blanks.
    struct Case {
        float q;
        LPCTSTR mark;
    };
    for (const Case c : {Case{10.0f, "  "}, Case{-10.0f, "**"}}) {
        BeamModel model;
        BuildBeam(model, {6000.0f});
        CLastKBRec* g = model.AddLoadCase("g");
        model.AddLoad(g, LT_UNIFORM, 0, 0.0f, 0.0f, c.q);
        CKombKBRec* combination = model.AddCombination(KB_KIND_ULS);
        model.AddEntry(combination, g, EK_PERMANENT, 1.35f, 1.0f);
        ASSERT_EQ(model.run->SolveStiffness(), 1);
        CFeltKreftKBRec* forces = SpanForces(model, 0, combination);
        ASSERT_NE(forces, nullptr);
        EXPECT_STREQ(LPCTSTR(forces->GetString(7)), c.mark) << c.q;
        // The envelope's span forces carry the same mark.
        auto* envelope = dynamic_cast<CFeltKreftKBRec*>(model.Span(0)->GetSpanForces()->GetAt(ST_ENVELOPE_ULS));
        ASSERT_NE(envelope, nullptr);
        EXPECT_STREQ(LPCTSTR(envelope->GetString(7)), c.mark) << c.q;
    }
}

TEST(CombinationResults, LongTermShareOfTheVariablePartInAServiceabilityCombination)
{
    // Mid-span of a 6 m span, each case -45 kNm: G permanent; Q psi 0.6 with
    // long-term share 0.3; R psi 1.0 with long-term share 0.5. The smallest
    // moment takes -45, then -27 (Q reduced by psi) of which 0.3 / 0.6 acts
    // long-term, then -45 with share 0.5: (27 * 0.5 + 45 * 0.5) / 72 = 0.5.
    // The largest moment has no variable part (factor 0): its share stays
    // 1.
    struct Case {
        int kind;
        float smallestShare, smallestCrack;
    };
    for (const Case c : {Case{KB_KIND_SLS, 0.5f, 0.7f}, Case{KB_KIND_ULS, 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.kind);
        BeamModel model;
        BuildBeam(model, {6000.0f});
        CKombKBRec* combination = model.AddCombination(c.kind);
        struct Term {
            LPCTSTR name;
            int criterion;
            float minFactor, psi, longTerm;
        };
        for (const Term t : {Term{"G", EK_PERMANENT, 1.0f, 1.0f, 1.0f}, Term{"Q", EK_VARIABLE_TOTAL, 0.0f, 0.6f, 0.3f},
                             Term{"R", EK_VARIABLE_TOTAL, 0.0f, 1.0f, 0.5f}}) {
            CLastKBRec* loadCase = model.AddLoadCase(t.name);
            model.AddLoad(loadCase, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
            model.AddEntry(combination, loadCase, t.criterion, 1.0f, t.minFactor, t.psi)
                ->PutFloat(t.longTerm, EK_LONG_TERM);
        }
        ASSERT_EQ(model.run->SolveStiffness(), 1);
        auto* mid = StationResult<CTKombKBSnittRec>(model, 0, 3000.0f, combination);
        ASSERT_NE(mid, nullptr);
        EXPECT_NEAR(mid->GetValue(4), -45.0 - 27.0 - 45.0, 1e-3);
        EXPECT_NEAR(mid->GetValue(1), -45.0, 1e-3);
        EXPECT_NEAR(mid->GetValue(13), -45.0, 1e-3);
        EXPECT_NEAR(mid->GetValue(15), 1.0, 1e-6);
        EXPECT_NEAR(mid->GetValue(16), 1.0, 1e-6);
        EXPECT_NEAR(mid->GetValue(17), c.smallestShare, 1e-6);
        EXPECT_NEAR(mid->GetValue(18), c.smallestCrack, 1e-6);
        // The serviceability envelope takes the share with the smallest
        // moment.
        if (c.kind == KB_KIND_SLS) {
            auto* envelope = StationResult<CTExtrKBSnittRec>(model, 0, 3000.0f, nullptr, ST_ENVELOPE_SLS);
            ASSERT_NE(envelope, nullptr);
            EXPECT_NEAR(envelope->GetValue(4), -117.0, 1e-3);
            EXPECT_NEAR(envelope->GetValue(15), c.smallestShare, 1e-6);
            EXPECT_NEAR(envelope->GetValue(16), c.smallestCrack, 1e-6);
        }
    }
}

TEST(CombinationResults, SaggingAndHoggingTakeTheSameShareOfTheVariableMoment)
{
    // Two spans of 6 m under G and Q, 10 kN/m each, in one serviceability
    // combination. The entry's long-term share is a share of Q itself; the
    // moment added is psi Q, of which share / psi acts long-term. The
    // support takes it into the largest moment, the middle of the first
    // span into the smallest; both keep the same share.
    struct Case {
        float psi, longTerm;
        float share;
    };
    const Case cases[] = {
        {0.3f, 0.3f, 1.0f}, // quasi-permanent: all of psi2 Q acts long-term
        {0.5f, 0.3f, 0.6f}, // frequent with a quasi-permanent part of 0.3
        {1.0f, 0.4f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "psi " << c.psi << " share " << c.longTerm);
        BeamModel model;
        BuildBeam(model, {6000.0f, 6000.0f});
        CKombKBRec* combination = model.AddCombination(KB_KIND_SLS);
        CLastKBRec* g = model.AddLoadCase("G");
        CLastKBRec* q = model.AddLoadCase("Q");
        for (CLastKBRec* loadCase : {g, q}) {
            for (int span = 0; span < 2; ++span)
                model.AddLoad(loadCase, LT_UNIFORM, span, 0.0f, 0.0f, 10.0f);
        }
        model.AddEntry(combination, g, EK_PERMANENT, 1.0f, 1.0f);
        model.AddEntry(combination, q, EK_VARIABLE_TOTAL, 1.0f, 0.0f, c.psi)->PutFloat(c.longTerm, EK_LONG_TERM);
        ASSERT_EQ(model.run->SolveStiffness(), 1);
        auto* support = StationResult<CTKombKBSnittRec>(model, 0, 6000.0f, combination);
        auto* field = StationResult<CTKombKBSnittRec>(model, 0, 3000.0f, combination);
        ASSERT_NE(support, nullptr);
        ASSERT_NE(field, nullptr);
        ASSERT_GT(support->GetValue(1), support->GetValue(13)); // hogging, with psi Q
        ASSERT_LT(field->GetValue(4), field->GetValue(13));     // sagging, with psi Q
        EXPECT_NEAR(support->GetValue(15), c.share, 1e-6);
        EXPECT_NEAR(field->GetValue(17), c.share, 1e-6);
        EXPECT_NEAR(support->GetValue(16), 0.6 * c.share + 0.4, 1e-6);
        EXPECT_NEAR(field->GetValue(18), 0.6 * c.share + 0.4, 1e-6);
    }
}

namespace {

// A station's serviceability terms of -45 kNm each, with the factors a run
// passes: a permanent case, and variable ones with factor times psi 0.6 and
// 1.0 and long-term shares 0.15 and 0.6 (relative to psi 0.25 and 0.6).
const float kTermMoment[3] = {-45e6f, 0.0f, 0.0f};
const CQvEntryFactors kPermanent{.fmax = 1.0, .fmin = 1.0};
const CQvEntryFactors kFirstVariable{.fmax = 0.6, .longTermShares = true, .relativeShare = 0.15f / 0.6};
const CQvEntryFactors kSecondVariable{.fmax = 1.0, .longTermShares = true, .relativeShare = 0.6f};

} // namespace

TEST(CombinationResults, CrackLoadCoefficientIsThatOfTheShareBeforeItIsRounded)
{
    // A station's serviceability record adds a permanent case and two
    // variable ones, each -45 kNm, with the factors a run passes: the
    // variable ones with factor times psi 0.6 and 1.0 and long-term shares
    // relative to psi 0.25 and 0.6. The smallest-moment set's share after
    // the first is 0.25, kept rounded, and after the last
    // (-27 * 0.25 - 45 * 0.6) / -72; stored, it is rounded once, and the
    // crack-load coefficient 0.6 s + 0.4 is that of the share before it is
    // rounded, which here rounds otherwise than that of the rounded share.
    const double first = static_cast<float>(kFirstVariable.relativeShare);
    const double share = (-27.0 * first + -45.0 * static_cast<double>(0.6f)) / -72.0;
    const float crack = static_cast<float>(0.6 * share + 0.4);
    ASSERT_NE(crack, static_cast<float>(0.6 * static_cast<float>(share) + 0.4));

    CEnkKombQvRec entry;
    CTKombKBSnittRec record;
    const CQvCombinationTerm terms[] = {{&record, &entry, false, kTermMoment, &kPermanent, 3},
                                        {&record, &entry, false, kTermMoment, &kFirstVariable, 3},
                                        {&record, &entry, false, kTermMoment, &kSecondVariable, 3}};
    ASSERT_EQ(record.ResetAndAddTerms(terms, 0), 1);
    EXPECT_EQ(record.GetValue(4), -117.0f);
    EXPECT_EQ(std::bit_cast<uint32_t>(record.GetValue(17)), std::bit_cast<uint32_t>(static_cast<float>(share)));
    EXPECT_EQ(std::bit_cast<uint32_t>(record.GetValue(18)), std::bit_cast<uint32_t>(crack));
}

TEST(CombinationResults, TermWithoutLongTermSharesTakesTheCoefficientOfTheRoundedShare)
{
    // The terms of the test above, and a generated span-wise combination's
    // record that weighs its shares and coefficients in: a permanent term
    // after them sets each crack-load coefficient to that of the share as
    // it is rounded and kept, as it would when added alone; one more leaves
    // it so.
    CEnkKombQvRec entry;
    CEnkKombQvRec spanwiseEntry;
    spanwiseEntry.PutInt(EK_VARIABLE_SPANWISE, EK_CRITERION);
    CTKombKBSnittRec generated;
    const CQvCombinationTerm variableTerms[] = {{&generated, &entry, false, kTermMoment, &kFirstVariable, 3},
                                                {&generated, &entry, false, kTermMoment, &kSecondVariable, 3}};
    ASSERT_EQ(generated.ResetAndAddTerms(variableTerms, 0), 1);

    CTKombKBSnittRec record;
    const CQvCombinationTerm G{&record, &entry, false, kTermMoment, &kPermanent, 3};
    const CQvCombinationTerm Q1{&record, &entry, false, kTermMoment, &kFirstVariable, 3};
    const CQvCombinationTerm Q2{&record, &entry, false, kTermMoment, &kSecondVariable, 3};
    const CQvCombinationTerm S{&generated, &spanwiseEntry, true};
    const auto crackOfKept = [&](int shareField) {
        return std::bit_cast<uint32_t>(static_cast<float>(0.6 * record.GetValue(shareField) + 0.4));
    };
    const std::vector<std::vector<CQvCombinationTerm>> cases = {{G, Q1, Q2}, {G, S}, {Q1, S}, {G, Q1, S}};
    for (const std::vector<CQvCombinationTerm>& before : cases) {
        SCOPED_TRACE(testing::Message() << before.size() << " terms before, the last generated "
                                        << before.back().generated);
        record.Reset();
        ASSERT_EQ(record.AddTerms(before, 0), 1);
        // Without the permanent term the coefficient is not that of the
        // kept share, so that the term has to set it.
        ASSERT_NE(std::bit_cast<uint32_t>(record.GetValue(18)), crackOfKept(17));
        for (const size_t permanents : {1u, 2u}) {
            std::vector<CQvCombinationTerm> terms = before;
            terms.insert(terms.end(), permanents, G);
            for (const bool reset : {false, true}) {
                record.Reset();
                ASSERT_EQ(reset ? record.ResetAndAddTerms(terms, 0) : record.AddTerms(terms, 0), 1);
                EXPECT_EQ(std::bit_cast<uint32_t>(record.GetValue(16)), crackOfKept(15));
                EXPECT_EQ(std::bit_cast<uint32_t>(record.GetValue(18)), crackOfKept(17));
            }
        }
    }
}

namespace {

// The values of a combination record (18 of a station's, 20 of a
// support's, 8 of a node's displacements), bit for bit.
template <class Record>
std::vector<uint32_t> ValueBits(const Record& record, int count = 18)
{
    std::vector<uint32_t> bits;
    for (int id = 1; id <= count; ++id)
        bits.push_back(std::bit_cast<uint32_t>(record.GetValue(id)));
    return bits;
}

// The record of the list whose pointer field 0 points to the target.
CQvRecord* LinkedIn(CQvRecordList* list, const CQvRecord* target)
{
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
        CQvRecord* record = list->GetNextRecord(pos);
        if (record->GetRecordPtr(0) == target)
            return record;
    }
    return nullptr;
}

} // namespace

TEST(CombinationResults, TermsAddedTogetherLeaveWhatTheyLeaveOneByOne)
{
    // Every station of a two-span beam, in a serviceability and an ultimate
    // combination of a permanent case, a variable case with a long-term
    // share and psi, a lifting case and the other combination's record
    // taken as a span-wise part: the terms added in one call leave the
    // record as adding them one at a time does, and as the run left it.
    BeamModel model;
    BuildBeam(model, {6000.0f, 4500.0f});
    CKombKBRec* sls = model.AddCombination(KB_KIND_SLS);
    CKombKBRec* uls = model.AddCombination(KB_KIND_ULS);
    struct Case {
        LPCTSTR name;
        float q;
        int criterion;
        float maxFactor, minFactor, psi, longTerm;
    };
    const Case cases[] = {{"G", 10.0f, EK_PERMANENT, 1.35f, 1.0f, 1.0f, 1.0f},
                          {"Q", 7.0f, EK_VARIABLE_TOTAL, 1.5f, 0.0f, 0.7f, 0.3f},
                          {"S", -3.0f, EK_VARIABLE_TOTAL, 1.5f, 0.2f, 1.0f, 0.5f}};
    std::vector<CLastKBRec*> loadCases;
    std::vector<CEnkKombQvRec*> slsEntries;
    for (const Case& c : cases) {
        CLastKBRec* loadCase = model.AddLoadCase(c.name);
        model.AddLoad(loadCase, LT_UNIFORM, 0, 0.0f, 0.0f, c.q);
        model.AddLoad(loadCase, LT_POINT, 1, 1500.0f, 0.0f, 4.0f * c.q);
        for (CKombKBRec* combination : {sls, uls}) {
            CEnkKombQvRec* entry = model.AddEntry(combination, loadCase, c.criterion, c.maxFactor, c.minFactor, c.psi);
            entry->PutFloat(c.longTerm, EK_LONG_TERM);
            if (combination == sls)
                slsEntries.push_back(entry);
        }
        loadCases.push_back(loadCase);
    }
    ASSERT_EQ(model.run->SolveStiffness(), 1);
    CEnkKombQvRec* spanwise = model.AddEntry(sls, loadCases[1], EK_VARIABLE_SPANWISE, 1.5f, 0.0f, 0.7f);
    spanwise->PutFloat(0.2f, EK_LONG_TERM);

    int stations = 0;
    for (int span = 0; span < model.SpanCount(); ++span) {
        for (const float x : model.StationPositions(span)) {
            SCOPED_TRACE(testing::Message() << "span " << span << " x " << x);
            auto* record = StationResult<CTKombKBSnittRec>(model, span, x, sls);
            auto* other = StationResult<CTKombKBSnittRec>(model, span, x, uls);
            ASSERT_TRUE(record && other);
            const std::vector<uint32_t> run = ValueBits(*record);
            std::vector<CQvCombinationTerm> terms;
            for (size_t i = 0; i < loadCases.size(); ++i) {
                float at = 0.0f;
                CQvTverrElem* station = StationAt(model, span, x);
                terms.push_back({station->FindLoadCaseResult(at, loadCases[i]), slsEntries[i], false});
            }
            record->Reset();
            ASSERT_EQ(record->CQvCombinationResult::AddTerms(terms, 0), 1);
            EXPECT_EQ(ValueBits(*record), run);
            record->Reset();
            ASSERT_EQ(record->AddTerms(terms, 0), 1);
            EXPECT_EQ(ValueBits(*record), run);

            const CQvCombinationTerm variable = terms[1];
            terms.push_back({other, spanwise, true});
            terms.push_back(variable);
            record->Reset();
            ASSERT_EQ(record->CQvCombinationResult::AddTerms(terms, 0), 1);
            const std::vector<uint32_t> oneByOne = ValueBits(*record);
            record->Reset();
            ASSERT_EQ(record->AddTerms(terms, 0), 1);
            EXPECT_EQ(ValueBits(*record), oneByOne);

            // Started again and added in one store, from the values another
            // sum left, with undo recorded and suspended alike.
            const auto expectResetAndAdded = [&](int answer, const std::vector<uint32_t>& bits) {
                for (const bool suspended : {false, true}) {
                    SCOPED_TRACE(suspended ? "undo suspended" : "undo recorded");
                    std::optional<CQvUndoSuspend> suspend;
                    if (suspended)
                        suspend.emplace(model.doc.GetUndoList());
                    record->Reset();
                    ASSERT_EQ(record->AddTerms(terms, 0), answer);
                    EXPECT_EQ(record->ResetAndAddTerms(terms, 0), answer);
                    EXPECT_EQ(ValueBits(*record), bits);
                }
            };
            expectResetAndAdded(1, oneByOne);

            // A term that cannot be added stops both after the terms before it.
            terms.insert(terms.begin() + 2, CQvCombinationTerm{nullptr, slsEntries[2], false});
            record->Reset();
            EXPECT_EQ(record->CQvCombinationResult::AddTerms(terms, 0), 0);
            const std::vector<uint32_t> stopped = ValueBits(*record);
            record->Reset();
            EXPECT_EQ(record->AddTerms(terms, 0), 0);
            EXPECT_EQ(ValueBits(*record), stopped);
            expectResetAndAdded(0, stopped);
            ++stations;
        }
    }
    EXPECT_GT(stations, 10);
}

TEST(CombinationResults, NodeTermsAddedTogetherLeaveWhatTheyLeaveOneByOne)
{
    // Every node of a two-span beam, its support forces and its
    // displacements: the terms of a serviceability combination (a
    // permanent, a variable and a lifting case, and the ultimate
    // combination's record taken as a span-wise part) added in one call
    // leave each record as adding them one at a time does, and as the run
    // left it; a term that cannot be added stops both after the terms before
    // it.
    BeamModel model;
    BuildBeam(model, {6000.0f, 4500.0f});
    model.Node(0)->PutInt(ST_FIXED, KO_TYPE);
    CKombKBRec* sls = model.AddCombination(KB_KIND_SLS);
    CKombKBRec* uls = model.AddCombination(KB_KIND_ULS);
    const float loads[][5] = {{10.0f, 1.35f, 1.0f, 1.0f, 1.0f}, {7.0f, 1.5f, 0.0f, 0.7f, 0.3f},
                              {-3.0f, 1.5f, 0.2f, 1.0f, 0.5f}};
    std::vector<CLastKBRec*> loadCases;
    std::vector<CEnkKombQvRec*> entries;
    for (const auto& load : loads) {
        CLastKBRec* loadCase = model.AddLoadCase(loadCases.empty() ? "G" : "Q");
        model.AddLoad(loadCase, LT_UNIFORM, 0, 0.0f, 0.0f, load[0]);
        model.AddLoad(loadCase, LT_POINT, 1, 1500.0f, 0.0f, 4.0f * load[0]);
        const int criterion = loadCases.empty() ? EK_PERMANENT : EK_VARIABLE_TOTAL;
        for (CKombKBRec* combination : {sls, uls}) {
            CEnkKombQvRec* entry = model.AddEntry(combination, loadCase, criterion, load[1], load[2], load[3]);
            entry->PutFloat(load[4], EK_LONG_TERM);
            if (combination == sls)
                entries.push_back(entry);
        }
        loadCases.push_back(loadCase);
    }
    ASSERT_EQ(model.run->SolveStiffness(), 1);
    CEnkKombQvRec* spanwise = model.AddEntry(sls, loadCases[1], EK_VARIABLE_SPANWISE, 1.5f, 0.0f, 0.7f);

    const auto check = [&](auto* record, auto* other, CQvRecordList* caseList, int count) {
        ASSERT_TRUE(record && other);
        const std::vector<uint32_t> run = ValueBits(*record, count);
        std::vector<CQvCombinationTerm> terms;
        for (size_t i = 0; i < loadCases.size(); ++i)
            terms.push_back({LinkedIn(caseList, loadCases[i]), entries[i], false});
        record->Reset();
        ASSERT_EQ(record->AddTerms(terms, 0), 1);
        EXPECT_EQ(ValueBits(*record, count), run);

        const CQvCombinationTerm permanent = terms[0];
        const CQvCombinationTerm variable = terms[1];
        terms.insert(terms.end(), {{other, spanwise, true}, variable, {nullptr, entries[2], false}, permanent});
        for (const size_t used : {terms.size() - 2, terms.size()}) {
            const std::span<const CQvCombinationTerm> part(terms.data(), used);
            record->Reset();
            const int answer = record->CQvCombinationResult::AddTerms(part, 0);
            EXPECT_EQ(answer, used < terms.size() ? 1 : 0);
            const std::vector<uint32_t> oneByOne = ValueBits(*record, count);
            record->Reset();
            EXPECT_EQ(record->AddTerms(part, 0), answer);
            EXPECT_EQ(ValueBits(*record, count), oneByOne);
        }
    };
    for (int node = 0; node < model.NodeCount(); ++node) {
        SCOPED_TRACE(testing::Message() << "node " << node);
        check(NodeResult<COpplKKreftKBRec>(model, node, ST_LIST_COMBINATION_SUPPORTS, sls),
              NodeResult<COpplKKreftKBRec>(model, node, ST_LIST_COMBINATION_SUPPORTS, uls),
              model.Node(node)->GetList(ST_LIST_LOAD_CASE_SUPPORTS), 20);
        check(NodeResult<CKnutKForskyKBRec>(model, node, ST_LIST_COMBINATION_ROTATIONS, sls),
              NodeResult<CKnutKForskyKBRec>(model, node, ST_LIST_COMBINATION_ROTATIONS, uls),
              model.Node(node)->GetList(ST_LIST_LOAD_CASE_ROTATIONS), 8);
    }
}
