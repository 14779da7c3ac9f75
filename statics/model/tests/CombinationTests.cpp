// Combinations and their entries: the entry's check codes and the rules
// that keep its fields consistent, the walk of an evaluation, and the loads
// a load case copies for one span.
#include "BeamModel.h"

#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

namespace {

// AddTail(nullptr) leaves it to the list to create the record and answers its index, which
// GetRecordAt turns into the new entry. The load case may be null: several tests need an entry
// without one to provoke a failure.
CEnkKombQvRec* AddEntry(CKombKBRec* combination, CLastKBRec* loadCase)
{
    CQvRecordList* entries = combination->GetEntries();
    auto* entry = static_cast<CEnkKombQvRec*>(entries->GetRecordAt(entries->AddTail(nullptr)));
    entry->PutRecordPtr(loadCase, EK_LOAD_CASE);
    return entry;
}

// The type given to CreateRecord decides the class of the load record, so it has to be known
// before the record is added. EL_SPAN ties the load to its span, the field by which
// CopyLoadsOnSpan tells the loads apart.
CEnkLastQvRec* AddLoad(CLastKBRec* loadCase, int type, CQvRecord* span, float x1, float q1)
{
    CQvRecordList* loads = loadCase->GetLoads();
    auto* load = static_cast<CEnkLastQvRec*>(loads->GetRecordAt(loads->AddTail(loads->CreateRecord(type, EL_TYPE))));
    load->PutRecordPtr(span, EL_SPAN);
    load->PutFloat(x1, EL_X1);
    load->PutFloat(q1, EL_Q1);
    return load;
}

} // namespace

TEST(Combinations, NewEntryHasTheStaticsFactors)
{
    BeamModel model;
    CEnkKombQvRec* entry = AddEntry(model.AddCombination(KB_KIND_ULS), model.AddLoadCase("G"));
    EXPECT_EQ(entry->GetFloat(EK_MAX_FACTOR), 1.0f);
    EXPECT_EQ(entry->GetFloat(EK_MIN_FACTOR), 1.0f);
    EXPECT_EQ(entry->GetFloat(EK_PSI), 1.0f);
    // The serviceability values keep their declared defaults and are not
    // limited in the statics.
    EXPECT_EQ(entry->GetFloat(EK_LONG_TERM), 1.0f);
    EXPECT_EQ(entry->GetFloat(EK_CRACK_LOAD), 1.0f);
    // The limits belong to the column description, so they are asked for there without writing a
    // value: 3.5 lies outside those of the largest factor and -1.5 outside those of psi.
    const CQvRecordInfo* info = entry->GetRecordInfo();
    EXPECT_FALSE(info->GetColInfo(EK_MAX_FACTOR)->IsFloatValid(3.5f));
    EXPECT_FALSE(info->GetColInfo(EK_PSI)->IsFloatValid(-1.5f));
    EXPECT_TRUE(info->GetColInfo(EK_LONG_TERM)->IsFloatValid(7.0f));
}

TEST(Combinations, CheckEntryReportsTheFaultOfAnEntry)
{
    BeamModel model;
    CKombKBRec* combination = model.AddCombination(KB_KIND_SLS);
    CLastKBRec* loadCase = model.AddLoadCase("Q");
    struct Case {
        bool withLoadCase;
        float maxFactor, minFactor, psi, longTerm;
        int criterion;
        int code;
    };
    // Each faulty row breaks one rule: no load case; a smallest factor of 1.2 above the largest of
    // 1.0; a long-term share of 0.8 above psi 0.7. The fourth row repeats 0.8 against 0.7 with a
    // permanent criterion and passes. The last has 0.7 against 0.7, so a share equal to psi is
    // still allowed.
    const Case cases[] = {
        {false, 1.0f, 1.0f, 1.0f, 1.0f, EK_PERMANENT, EK_CHECK_NO_LOAD_CASE},
        {true, 1.0f, 1.2f, 1.0f, 1.0f, EK_PERMANENT, EK_CHECK_FACTORS},
        {true, 1.5f, 0.0f, 0.7f, 0.8f, EK_VARIABLE_TOTAL, EK_CHECK_LONG_TERM},
        {true, 1.35f, 1.0f, 0.7f, 0.8f, EK_PERMANENT, 0}, // the long-term share only matters when variable
        {true, 1.5f, 0.0f, 0.7f, 0.7f, EK_VARIABLE_SPANWISE, 0},
    };
    for (const Case& c : cases) {
        // The entries pile up in the one combination in row order. The entry without a load case
        // therefore comes first, and its code is the one the check of the whole combination has to
        // answer after the loop.
        CEnkKombQvRec* entry = AddEntry(combination, c.withLoadCase ? loadCase : nullptr);
        entry->PutFloat(c.maxFactor, EK_MAX_FACTOR);
        entry->PutFloat(c.minFactor, EK_MIN_FACTOR);
        entry->PutFloat(c.psi, EK_PSI);
        entry->PutFloat(c.longTerm, EK_LONG_TERM);
        entry->PutInt(c.criterion, EK_CRITERION);
        EXPECT_EQ(entry->CheckEntry(), c.code) << c.minFactor << " " << c.criterion;
    }
    // The generic combination answers the first fault of its entries.
    EXPECT_EQ(combination->CKombQvRec::CheckEntries(), EK_CHECK_NO_LOAD_CASE);
}

TEST(Combinations, EntryKeepsItsFieldsConsistent)
{
    BeamModel model;
    CEnkKombQvRec* entry = AddEntry(model.AddCombination(KB_KIND_ULS), model.AddLoadCase("Q"));

    // The long-term share gives the crack-load coefficient.
    struct Case {
        float longTerm;
        float crackLoad;
    };
    // The rows run in this order on the same entry. The last one, share 0.0, leaves the
    // coefficient at 0.5, and that is the value the calculated share of 0.9 must leave alone
    // afterwards.
    for (const Case c : {Case{0.1f, 0.5f}, Case{0.5f, 0.7f}, Case{1.0f, 1.0f}, Case{0.0f, 0.5f}}) {
        entry->SetFloat(c.longTerm, kTyped, nullptr, EK_LONG_TERM);
        EXPECT_FLOAT_EQ(entry->GetFloat(EK_CRACK_LOAD), c.crackLoad) << c.longTerm;
    }
    // A value from a calculation sets nothing off.
    entry->SetFloat(0.9f, QV_CHANGE_POST_HOOK | QV_CHANGE_PASTED, nullptr, EK_LONG_TERM);
    EXPECT_FLOAT_EQ(entry->GetFloat(EK_CRACK_LOAD), 0.5f);

    // The criterion sets the smallest factor and psi.
    entry->PutFloat(0.0f, EK_MIN_FACTOR);
    entry->PutFloat(0.7f, EK_PSI);
    // Starts from a variable criterion, with 0.0 and 0.7 in the factors, so that the step to
    // permanent is a real change and both values of 1.0 can only come from it.
    entry->PutInt(EK_VARIABLE_TOTAL, EK_CRITERION);
    entry->SetInt(EK_PERMANENT, kTyped, nullptr, EK_CRITERION);
    EXPECT_EQ(entry->GetFloat(EK_MIN_FACTOR), 1.0f);
    EXPECT_EQ(entry->GetFloat(EK_PSI), 1.0f);
    entry->PutFloat(0.6f, EK_PSI);
    // Going to a variable criterion resets the smallest factor from 1.0 to 0.0 but leaves psi at
    // the 0.6 just written; only the permanent criterion forces psi to 1.0.
    entry->SetInt(EK_VARIABLE_SPANWISE, kTyped, nullptr, EK_CRITERION);
    EXPECT_EQ(entry->GetFloat(EK_MIN_FACTOR), 0.0f);
    EXPECT_EQ(entry->GetFloat(EK_PSI), 0.6f);
}

TEST(Combinations, ServiceabilityEntryTakesTheDefaultServiceValues)
{
    BeamModel model;
    CEnkKombQvRec* entry = AddEntry(model.AddCombination(KB_KIND_SLS), model.AddLoadCase("Q"));
    // Both values differ from the defaults, so the 1.0 expected below shows that the change of
    // criterion wrote them.
    entry->PutFloat(0.3f, EK_LONG_TERM);
    entry->PutFloat(0.58f, EK_CRACK_LOAD);
    // The statics gives no values of its own: the declared defaults.
    entry->SetInt(EK_VARIABLE_TOTAL, kTyped, nullptr, EK_CRITERION);
    EXPECT_EQ(entry->GetFloat(EK_LONG_TERM), 1.0f);
    EXPECT_EQ(entry->GetFloat(EK_CRACK_LOAD), 1.0f);
}

TEST(Combinations, EvaluationWalksTheEntriesAndStopsAtTheFirstFailure)
{
    BeamModel model;
    model.AddGeometry();
    model.AppendSpan(5000.0f);
    model.Span(0)->GenerateSections(0.0f);
    CLastKBRec* dead = model.AddLoadCase("G");
    CLastKBRec* live = model.AddLoadCase("Q");
    CKombKBRec* combination = model.AddCombination(KB_KIND_ULS);
    AddEntry(combination, dead);
    CEnkKombQvRec* spanwise = AddEntry(combination, live);
    spanwise->PutInt(EK_VARIABLE_SPANWISE, EK_CRITERION);
    // The live load case has no generated combination yet. Evaluate succeeds all the same, while
    // EvaluateByFactor fails on the same entries.
    EXPECT_EQ(combination->Evaluate(0), 1);
    // By plain factors the span-wise criterion is no kind a load case can
    // be added with.
    EXPECT_EQ(combination->EvaluateByFactor(0), 0);

    // The span-wise entry takes the generated combination of its load case.
    CQvRecordList* generated = model.run->GetGeneratedCombinations();
    auto* g = static_cast<CKombKBRec*>(generated->GetRecordAt(generated->AddTail(nullptr)));
    // Only the span-wise field is filled, so the lookup by criterion finds g for
    // EK_VARIABLE_SPANWISE and null for EK_VARIABLE_TOTAL. This link is also what turns the answer
    // of EvaluateByFactor from 0 to 1.
    live->PutRecordPtr(g, LCF_GENERATED);
    EXPECT_EQ(live->GetGeneratedCombination(EK_VARIABLE_SPANWISE), g);
    EXPECT_EQ(live->GetGeneratedCombination(EK_VARIABLE_TOTAL), nullptr);
    EXPECT_EQ(combination->Evaluate(0), 1);
    EXPECT_EQ(combination->EvaluateByFactor(0), 1);

    // An entry whose load case is gone fails the evaluation.
    AddEntry(combination, nullptr);
    // The two entries before it still evaluate, so the 0 comes from the third.
    EXPECT_EQ(combination->Evaluate(0), 0);
}

TEST(Combinations, CopyLoadsOnSpanCopiesTheLoadsOfThatSpanOnly)
{
    BeamModel model;
    model.AddGeometry();
    for (float length : {5000.0f, 6000.0f, 4000.0f})
        model.AppendSpan(length);
    CLastKBRec* source = model.AddLoadCase("Q");
    AddLoad(source, LT_UNIFORM, model.Span(0), 0.0f, 10.0f);
    CEnkLastQvRec* point = AddLoad(source, LT_POINT, model.Span(1), 1500.0f, 25.0f);
    // An integer field beyond position and size, to show that the copy takes over more than the
    // common values.
    point->PutInt(4, EL_VALUE_2);
    AddLoad(source, LT_MOMENT, model.Span(1), 3000.0f, -12.0f);
    AddLoad(source, LT_UNIFORM, model.Span(2), 0.0f, 5.0f);

    CQvRecordList* temporary = model.run->GetTemporaryLoadCases();
    auto* target = static_cast<CLastKBRec*>(temporary->GetRecordAt(temporary->AddTail(nullptr)));
    AddLoad(target, LT_UNIFORM, model.Span(2), 0.0f, 99.0f); // emptied first
    ASSERT_EQ(source->CopyLoadsOnSpan(model.Span(1), target), 1);
    CQvRecordList* copied = target->GetLoads();
    // Two of the four source loads stand on the middle span. Had the 99.0 load stayed in the
    // target, the count would be 3.
    ASSERT_EQ(copied->GetCount(), 2);
    // Each copy must have the class of its original, and the copies keep the order of the source:
    // point load first, then moment.
    EXPECT_STREQ(copied->GetAt(0)->GetRuntimeClass()->m_lpszClassName, "CPunktLastKBRec");
    EXPECT_STREQ(copied->GetAt(1)->GetRuntimeClass()->m_lpszClassName, "CMomentLastKBRec");
    EXPECT_EQ(copied->GetAt(0)->GetRecordPtr(EL_SPAN), model.Span(1));
    EXPECT_EQ(copied->GetAt(0)->GetFloat(EL_X1), 1500.0f);
    EXPECT_EQ(copied->GetAt(0)->GetFloat(EL_Q1), 25.0f);
    EXPECT_EQ(copied->GetAt(0)->GetInt(EL_VALUE_2), 4);
    EXPECT_EQ(copied->GetAt(1)->GetFloat(EL_Q1), -12.0f);
    // The target remembers the load case it was filled from, and the source keeps its four loads:
    // they are copied, not moved.
    EXPECT_EQ(target->GetRecordPtr(LCF_SOURCE), source);
    EXPECT_EQ(source->GetLoads()->GetCount(), 4);
}

TEST(Combinations, LoadOfAnotherTypeKeepsOnlyWhatItUses)
{
    BeamModel model;
    model.AddGeometry();
    model.AppendSpan(5000.0f);
    CLastKBRec* loadCase = model.AddLoadCase("Q");
    CEnkLastQvRec* load = AddLoad(loadCase, LT_TRAPEZOID, model.Span(0), 1000.0f, 4.0f);
    load->PutFloat(2000.0f, EL_LENGTH);
    load->PutFloat(8.0f, EL_Q2);
    // The change of type answers a different record, because each type has its own class. Work
    // must go on with the returned pointer, not with load.
    CQvRecord* point = load->ChangeKind(LT_POINT, EL_TYPE);
    ASSERT_NE(point, load);
    EXPECT_STREQ(point->GetRuntimeClass()->m_lpszClassName, "CPunktLastKBRec");
    EXPECT_EQ(point->GetInt(EL_TYPE), LT_POINT);
    EXPECT_EQ(point->GetFloat(EL_X1), 1000.0f);
    EXPECT_EQ(point->GetFloat(EL_Q1), 4.0f);
    // The 2000.0 and 8.0 of the trapezoid are dropped, as a point load has neither length nor
    // second value, while position and first value carry over.
    EXPECT_EQ(point->GetFloat(EL_LENGTH), 0.0f);
    EXPECT_EQ(point->GetFloat(EL_Q2), 0.0f);
    EXPECT_EQ(point->GetRecordPtr(EL_SPAN), model.Span(0));
    // The second change starts from the point load: its position 1000.0 falls back to 0.0, and the
    // value 4.0 survives both changes.
    CQvRecord* uniform = point->ChangeKind(LT_UNIFORM, EL_TYPE);
    EXPECT_EQ(uniform->GetFloat(EL_X1), 0.0f);
    EXPECT_EQ(uniform->GetFloat(EL_Q1), 4.0f);
}

TEST(Combinations, KindChangeBetweenLimitStatesSetsTheLongTermValuesAgain)
{
    // A program that gives its own long-term values (as the concrete data
    // of the beam design program do).
    class CServiceRun : public CStatBjelkQvRec {
    public:
        // Answering true makes the entries take these two values in place of the declared
        // defaults; share goes to EK_LONG_TERM and crack to EK_CRACK_LOAD.
        bool GetEntryServiceValues(float& share, float& crack) override
        {
            share = 0.4f;
            crack = 0.64f;
            return true;
        }
    };
    BeamModel model(new CServiceRun);
    CKombKBRec* combination = model.AddCombination(KB_KIND_ULS);
    CEnkKombQvRec* permanent = AddEntry(combination, model.AddLoadCase("G"));
    CEnkKombQvRec* variable = AddEntry(combination, model.AddLoadCase("Q"));
    variable->PutInt(EK_VARIABLE_TOTAL, EK_CRITERION);
    // Neither 0.3 nor 0.58 is a default or a program value, so any value left unset by the first
    // change of kind would show.
    for (CEnkKombQvRec* entry : {permanent, variable}) {
        entry->PutFloat(0.3f, EK_LONG_TERM);
        entry->PutFloat(0.58f, EK_CRACK_LOAD);
    }
    struct Case {
        int kind;
        float variableShare, permanentShare;
    };
    // 0 -> 1: the program's values for the variable entry, the defaults for
    // the permanent one; 1 -> 8 stays within the serviceability kinds; 8 ->
    // 0 the defaults.
    for (const Case c : {Case{KB_KIND_SLS, 0.4f, 1.0f}, Case{KB_KIND_DISPLACEMENTS_ONLY, 0.4f, 1.0f},
                         Case{KB_KIND_ULS, 1.0f, 1.0f}}) {
        if (c.kind == KB_KIND_DISPLACEMENTS_ONLY)
            variable->PutFloat(0.2f, EK_LONG_TERM); // a value of the user's that stays
        // The kind is set on the combination, yet the values checked are those of its entries. The
        // variable share runs 0.3, 0.4, then 0.2 as written by hand and kept, then 1.0; the
        // permanent one is 1.0 after each step.
        combination->SetInt(c.kind, kTyped, nullptr, KB_KIND);
        // For the displacement kind the 0.4 of the table is replaced by the hand-written 0.2,
        // since a change within the serviceability kinds must not bring the program's value back.
        const float expected = c.kind == KB_KIND_DISPLACEMENTS_ONLY ? 0.2f : c.variableShare;
        EXPECT_FLOAT_EQ(variable->GetFloat(EK_LONG_TERM), expected) << c.kind;
        EXPECT_FLOAT_EQ(permanent->GetFloat(EK_LONG_TERM), c.permanentShare) << c.kind;
    }
    // Back in the ultimate limit state the crack-load coefficient is the default again, neither
    // the program's 0.64 nor the 0.58 from the start.
    EXPECT_FLOAT_EQ(variable->GetFloat(EK_CRACK_LOAD), 1.0f);
}
