// The result records of nodes, spans and stations: one per load case and
// combination of the model and the envelopes, made when an element is new
// and kept in step when load cases and combinations come and go.
#include "BeamModel.h"

#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CGenMatQvRec.h"
#include "statics/model/CQvKEndKreftRec.h"
#include "statics/model/CQvKStivhetRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CTKombKBSnittRec.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

namespace {

// GetChildList gives the address of the owner's list pointer, so the type has to be one the owner
// keeps. A list that does not exist counts as -1, which keeps it apart from a list that exists but
// is empty (0).
int CountOf(CQvRecord* owner, int typeId)
{
    CQvRecordList* list = *owner->GetChildList(typeId);
    return list ? list->GetCount() : -1;
}

} // namespace

TEST(ResultRecords, NewNodeHoldsARecordPerLoadCaseCombinationAndEnvelope)
{
    BeamModel model;
    model.AddGeometry();
    model.AddLoadCase("G");
    model.AddLoadCase("Q");
    model.AddCombination(0);
    // A node made after the load cases and the combination.
    model.AppendSpan(5000.0f);
    // The records here come from the making of the nodes, not from a later change to the load
    // cases: 2 load cases and 1 combination give 2 and 1 records. The envelopes number 2 for
    // rotations and 2 for supports.
    for (CKnuteOpplKBElem* node : {model.Node(0), model.Node(1)}) {
        EXPECT_EQ(CountOf(node, ST_LIST_LOAD_CASE_ROTATIONS), 2);
        EXPECT_EQ(CountOf(node, ST_LIST_COMBINATION_ROTATIONS), 1);
        EXPECT_EQ(CountOf(node, ST_LIST_ROTATION_ENVELOPES), 2);
        EXPECT_EQ(CountOf(node, ST_LIST_LOAD_CASE_SUPPORTS), 2);
        EXPECT_EQ(CountOf(node, ST_LIST_COMBINATION_SUPPORTS), 1);
        EXPECT_EQ(CountOf(node, ST_LIST_SUPPORT_ENVELOPES), 2);
    }
}

// The opposite order to the test before: spans and the stations of span 0 exist first, so each
// load case and combination has to be carried out to them as it is added, changed or removed.
TEST(ResultRecords, LoadCasesAndCombinationsReachEverySpanStationAndNode)
{
    BeamModel model;
    model.AddGeometry();
    model.AppendSpan(5000.0f);
    model.AppendSpan(6000.0f);
    model.Span(0)->GenerateSections(0.0f);
    CLastKBRec* dead = model.AddLoadCase("G");
    CLastKBRec* live = model.AddLoadCase("Q");
    CKombKBRec* uls = model.AddCombination(KB_KIND_ULS);
    CKombKBRec* sls = model.AddCombination(KB_KIND_SLS);
    CQvTverrElem* station = model.Span(0)->GetStation(10);
    ASSERT_NE(station, nullptr);

    EXPECT_EQ(CountOf(model.Span(0), ST_LIST_END_FORCES), 2);
    EXPECT_EQ(CountOf(model.Span(1), ST_LIST_END_FORCES), 2);
    // 2 envelopes + 2 combinations = 4; once the combinations are removed at the end, the 2
    // envelopes are what remains.
    EXPECT_EQ(CountOf(model.Span(0), ST_LIST_SPAN_FORCES), 4); // two envelopes first
    EXPECT_EQ(CountOf(station, ST_LIST_LOAD_CASE_SECTIONS), 2);
    EXPECT_EQ(CountOf(station, ST_LIST_COMBINATION_SECTIONS), 2);
    EXPECT_EQ(CountOf(station, ST_LIST_SECTION_ENVELOPES), 2);
    EXPECT_EQ(CountOf(station, ST_LIST_STATION_DISPLACEMENTS), 1); // the serviceability one
    EXPECT_EQ(CountOf(station, ST_LIST_STATION_ENVELOPE), 1);
    float x = 0.0f;
    EXPECT_NE(station->FindLoadCaseResult(x, live), nullptr);
    // The lookup also hands back the station's position through x, which started at 0.
    EXPECT_EQ(x, station->GetPosition());
    EXPECT_NE(station->FindDisplacementRecord(sls), nullptr);
    EXPECT_EQ(station->FindDisplacementRecord(uls), nullptr);
    // The print options keep one choice per combination, in step with the combination list; it is
    // 0 again after RemoveAll.
    EXPECT_EQ(model.run->GetPrintOptions()->GetCombinationChoices()->GetCount(), 2);

    // A removed load case takes exactly its own records; the envelopes stay.
    model.run->GetLoadCases()->Remove(model.run->GetLoadCases()->FindIndex(0));
    EXPECT_EQ(CountOf(model.Node(1), ST_LIST_LOAD_CASE_ROTATIONS), 1);
    EXPECT_EQ(CountOf(model.Node(1), ST_LIST_LOAD_CASE_SUPPORTS), 1);
    // The count alone would not show which record went, so the link in field 0 has to lead to the
    // load case that was kept.
    EXPECT_EQ(model.Node(1)->GetLoadCaseRecord(live)->GetRecordPtr(0), live);
    EXPECT_EQ(CountOf(model.Node(1), ST_LIST_ROTATION_ENVELOPES), 2);
    EXPECT_EQ(CountOf(station, ST_LIST_LOAD_CASE_SECTIONS), 1);
    EXPECT_EQ(CountOf(model.Span(1), ST_LIST_END_FORCES), 1);
    (void)dead;

    // A combination that turns to the ultimate limit state loses its
    // displacements; one that is not calculated gets no station records.
    uls->SetInt(KB_KIND_SLS, kTyped, nullptr, KB_KIND);
    // From here the variable names no longer tell the kinds: uls ends as the combination with
    // displacements, and sls, turned ultimate below, loses its own. The count goes 1, 2, 1.
    uls->SetInt(KB_KIND_DISPLACEMENTS_ONLY, kTyped, nullptr, KB_KIND);
    EXPECT_EQ(CountOf(station, ST_LIST_STATION_DISPLACEMENTS), 2);
    sls->SetInt(KB_KIND_ULS, kTyped, nullptr, KB_KIND);
    EXPECT_EQ(CountOf(station, ST_LIST_STATION_DISPLACEMENTS), 1);
    model.AddCombination(KB_KIND_NOT_CALCULATED);
    model.Span(0)->GenerateSections(0.0f);
    // The stations are made anew by GenerateSections, so the station has to be fetched again
    // before its lists are read.
    station = model.Span(0)->GetStation(0);
    EXPECT_EQ(CountOf(station, ST_LIST_COMBINATION_SECTIONS), 2);
    // Nodes do hold a record for the combination that is not calculated: 3 here, against 2 at the
    // station.
    EXPECT_EQ(CountOf(model.Node(0), ST_LIST_COMBINATION_ROTATIONS), 3);

    model.run->GetCombinations()->RemoveAll();
    // 0 and not -1: the list itself stays when its records go.
    EXPECT_EQ(CountOf(station, ST_LIST_COMBINATION_SECTIONS), 0);
    EXPECT_EQ(CountOf(station, ST_LIST_STATION_DISPLACEMENTS), 0);
    EXPECT_EQ(CountOf(model.Span(0), ST_LIST_SPAN_FORCES), 2);
    EXPECT_EQ(CountOf(model.Node(0), ST_LIST_COMBINATION_SUPPORTS), 0);
    EXPECT_EQ(model.run->GetPrintOptions()->GetCombinationChoices()->GetCount(), 0);
}

TEST(ResultRecords, SpanStiffnessAndEndForceMatrices)
{
    BeamModel model;
    CTGeomKBRec* geometry = model.AddGeometry();
    CStavQvElem* span = model.AppendSpan(6000.0f);
    CLastKBRec* loadCase = model.AddLoadCase("G");
    ASSERT_EQ(span->UpdateStiffness(1), 1);
    // k is EI/L with E = 20000 and L = 6000. A beam end turned by 1 while the other is held takes
    // 4k at itself and 2k at the far end, which are the diagonal and coupling terms checked below.
    // The tolerance is relative, as the inertia makes the terms large.
    const double k = 20000.0 * geometry->GetInertia() / 6000.0;
    // This pointer is read again after both failed updates below, so the matrix has to stay in
    // place with its values.
    CQvMatrise* stiffness = span->GetRotationalStiffness();
    ASSERT_NE(stiffness, nullptr);
    EXPECT_NEAR(stiffness->At(0, 0), 4 * k, 4 * k * 1e-6);
    EXPECT_NEAR(stiffness->At(0, 1), 2 * k, 2 * k * 1e-6);

    float length = 0.0f;
    int codes = 0;
    CQvMatrise* endForces = span->GetElementMatrix(length, codes, loadCase, 0);
    ASSERT_NE(endForces, nullptr);
    EXPECT_EQ(endForces->GetRows(), 2);
    EXPECT_EQ(endForces->GetColumns(), 3);
    EXPECT_EQ(length, 6000.0f);
    // The support types of both ends come packed in one number, the second multiplied by 256.
    EXPECT_EQ(codes, ST_FREE + 256 * ST_FREE);

    // A span of length 0 has no stiffness: the inversion fails with its
    // message, and the former stiffness stays.
    span->PutFloat(0.0f, SB_LENGTH);
    // The answer must be waiting before the update, which shows its message while it runs.
    TestResponder().Answer(IDOK);
    EXPECT_EQ(span->UpdateStiffness(1), 0);
    EXPECT_EQ(TestResponder().Texts(),
              std::vector<CString>{"Feil ved matriseinvertering - Ett pivotelement er null."});
    EXPECT_NEAR(stiffness->At(0, 0), 4 * k, 4 * k * 1e-6);

    // A span whose material has no modulus has no stiffness either: nothing
    // is computed, without a message, and the former stiffness stays.
    span->PutFloat(6000.0f, SB_LENGTH);
    span->GetRecordPtr(SB_MATERIAL)->PutFloat(0.0f, GM_E);
    // Clears the message of the failed inversion, so that an empty list proves this update silent.
    TestResponder().Reset();
    EXPECT_EQ(span->UpdateStiffness(1), 0);
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_NEAR(stiffness->At(0, 0), 4 * k, 4 * k * 1e-6);
}

namespace {

// A pointer as a file leaves it when it holds only the target's index.
void ForgetTarget(CQvRecord* record, int fieldId, int index)
{
    // The target is cleared first and the index then written straight into the pointer field,
    // leaving the index as the only trace of the target. The cast is unchecked: fieldId must name
    // a pointer field.
    record->PutRecordPtr(nullptr, fieldId);
    auto* ptr = static_cast<CQvRecordPtr*>(record->FieldAddress(record->GetRecordInfo()->GetColInfo(fieldId)));
    ptr->m_nIndex = index;
}

} // namespace

TEST(ResultRecords, PointersHeldAsAnIndexFindTheirTargetInTheRunRecordsLists)
{
    BeamModel model;
    CTGeomKBRec* geometry = model.AddGeometry();
    model.AppendSpan(5000.0f);
    CStavQvElem* span = model.AppendSpan(4000.0f);
    span->GenerateSections(1000.0f);
    model.AddLoadCase("G");
    CLastKBRec* live = model.AddLoadCase("Q");
    model.AddCombination(KB_KIND_ULS);
    CKombKBRec* sls = model.AddCombination(KB_KIND_SLS);
    CQvTverrElem* station = span->GetStation(2);
    CQvRecord* combinationResult = station->GetCombinationResults()->GetAt(1);
    CQvRecord* nodeResult = model.Node(1)->GetLoadCaseRecord(live);
    CQvRecord* spanDisplacement = span->GetList(ST_LIST_SPAN_DISPLACEMENTS)->GetAt(0);
    CQvRecordList* loads = live->GetLoads();
    // Adding nullptr makes the list create the record itself; the position returned leads to it.
    CQvRecord* load = loads->GetRecordAt(loads->AddTail(nullptr));

    struct Case {
        const char* name;
        CQvRecord* record;
        int fieldId;
        int index;
        CQvRecord* target;
    };
    // Indexes count from 0, so 1 is the second span, load case or combination. An index of -1
    // gives no combination, yet a station still finds the geometry. Node 0 is given index 1 to
    // show that the index decides the span found.
    const Case cases[] = {
        {"combination of a station result", combinationResult, 0, 1, sls},
        {"no combination", combinationResult, 0, -1, nullptr},
        {"load case of a node result", nodeResult, 0, 1, live},
        {"span of a load", load, EL_SPAN, 1, span},
        {"geometry of a station", station, TV_GEOMETRY, -1, geometry},
        {"node's span to the right", model.Node(0), KO_SPAN_RIGHT, 1, span},
        {"span displacement, never from a file", spanDisplacement, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetTarget(c.record, c.fieldId, c.index);
        EXPECT_EQ(c.record->GetRecordPtr(c.fieldId), c.target);
    }
}

TEST(ResultRecords, LoadCaseStationRecordAddsItsValues)
{
    BeamModel model;
    model.AddGeometry();
    CStavQvElem* span = model.AppendSpan(6000.0f);
    CLastKBRec* loadCase = model.AddLoadCase("G");
    span->GenerateSections(0.0f);
    CTLastKBSnittRec* record = model.Station(0, 0.0f, loadCase);
    ASSERT_NE(record, nullptr);

    // From the end forces: moment ML - VL x, shear VL.
    float length = 0.0f;
    int codes = 0;
    CQvEndKreftRec* endForces = span->GetLoadCaseRecord(length, codes, loadCase);
    ASSERT_NE(endForces, nullptr);
    CQvMatrise forces(2, 3);
    forces.At(0, 0) = 2e6;
    forces.At(0, 1) = 3000.0;
    // Add puts the matrix on top of what the record holds, which is still 0 as nothing has been
    // solved.
    endForces->Add(EK_MATRIX_END_FORCES, forces);
    record->StartFromEndForces(endForces, 1000.0f);
    // 2e6 - 3000 x 1000 = -1e6. The numbers fit a float exactly, so they can be compared without a
    // tolerance.
    EXPECT_EQ(record->GetValue(1), -1e6f);
    EXPECT_EQ(record->GetValue(2), 3000.0f);
    const double row[3] = {5e5, -500.0, 20.0};
    // The row's three numbers go to fields 1 to 3: -1e6 + 5e5 = -5e5, 3000 - 500 = 2500 and 0 + 20
    // = 20.
    record->Accumulate(row);
    EXPECT_EQ(record->GetValue(1), -5e5f);
    EXPECT_EQ(record->GetValue(2), 2500.0f);
    EXPECT_EQ(record->GetValue(3), 20.0f);

    // Towards 0 but never past it.
    struct Case {
        float present, added, result;
    };
    // An addition of opposite sign counts until the value reaches 0: 5 - 8 stops at 0, -5 + 3
    // gives -2. One of the same sign is ignored, so 5 + 3 stays 5, but a value of 0 takes the
    // addition whole: 0 + 4 gives 4.
    for (const Case c : {Case{5, -8, 0}, Case{-5, 3, -2}, Case{5, 3, 5}, Case{0, 4, 4}, Case{-5, -3, -5},
                         Case{-5, 8, 0}, Case{5, -2, 3}}) {
        // Accumulate adds to what is there, so without the reset each case would start from the
        // result of the one before.
        record->Reset();
        const double start[3] = {c.present, c.present, c.present};
        record->Accumulate(start);
        const double added[3] = {c.added, c.added, c.added};
        record->AccumulateTowardsZero(added);
        for (int id = 1; id <= 3; ++id)
            EXPECT_EQ(record->GetValue(id), c.result) << c.present << " + " << c.added;
    }
}
