// A wall calculated again: whatever changed between two calculations, the
// second leaves in every record of the document, bar model and results
// included, exactly what a calculation again of the changed wall leaves:
// nothing of the first calculation's results stays behind.
#include "WallModel.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvUndoList.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGJordBakRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CEnkKombQvRec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Every field of the record (numbers as their bits, a pointer as the place
// of its record in that record's list) and its class.
std::string FieldsOf(const CQvRecord* record)
{
    std::string line = typeid(*record).name();
    const CWordArray& order = record->GetRecordInfo()->GetDeclarationOrder();
    for (int i = 0; i < order.GetSize(); ++i) {
        const int id = order[i];
        line += ' ';
        switch (record->GetFieldType(id)) {
        case QV_TYPE_FLOAT:
            line += std::to_string(std::bit_cast<std::uint32_t>(record->GetFloat(id)));
            break;
        case QV_TYPE_DOUBLE:
            line += std::to_string(std::bit_cast<std::uint64_t>(record->GetDouble(id)));
            break;
        case QV_TYPE_STRING:
            line += '"' + std::string(static_cast<const char*>(record->GetString(id))) + '"';
            break;
        case QV_TYPE_PTR: {
            const CQvRecord* target = record->GetRecordPtr(id);
            line += target ? std::string(typeid(*target).name()) + "@" + std::to_string(target->GetIndexInList()) : "-";
            break;
        }
        case QV_TYPE_TIME:
            break;
        default:
            line += std::to_string(record->GetInt(id));
            break;
        }
    }
    return line;
}

// What a load case keeps outside its fields: its sums of moments about
// the two ends (as bits).
std::string SumsOf(const CQvRecord* record)
{
    const auto* loadCase = dynamic_cast<const CLastGeoRec*>(record);
    if (!loadCase)
        return "";
    const LoadSums sums = loadCase->GetSums();
    std::string line = " sums";
    for (const double value : {sums.positiveA, sums.negativeA, sums.positiveB, sums.negativeB})
        line += ' ' + std::to_string(std::bit_cast<std::uint64_t>(value));
    return line;
}

// The record and, list by list, everything below it, one line a record.
void Dump(const CQvRecord* record, const std::string& path, std::vector<std::string>& out)
{
    out.push_back(path + ": " + FieldsOf(record) + SumsOf(record));
    const CObList* lists = record->GetChildLists();
    int listIndex = 0;
    for (POSITION pos = lists ? lists->GetHeadPosition() : nullptr; pos; ++listIndex) {
        const auto* list = static_cast<const CQvRecordList*>(lists->GetNext(pos));
        const std::string listPath = path + "/" + std::to_string(listIndex);
        out.push_back(listPath + " #" + std::to_string(list->GetCount()));
        int index = 0;
        for (POSITION at = list->GetHeadPosition(); at; ++index)
            Dump(list->GetNextRecord(at), listPath + "." + std::to_string(index), out);
    }
}

std::vector<std::string> DumpOf(const WallModel& wall)
{
    std::vector<std::string> out;
    Dump(wall.run, "", out);
    return out;
}

// The first line where the two differ, or "" when they are the same.
std::string FirstDifference(const std::vector<std::string>& got, const std::vector<std::string>& wanted)
{
    for (size_t i = 0; i < got.size() && i < wanted.size(); ++i) {
        if (got[i] != wanted[i])
            return "got    " + got[i] + "\nwanted " + wanted[i];
    }
    if (got.size() != wanted.size())
        return std::to_string(got.size()) + " lines, wanted " + std::to_string(wanted.size());
    return "";
}

// The wall of the hand calculations with two load cases of the user, a
// stability, a bearing and a capacity combination of both.
struct RunWall {
    RunWall()
    {
        first = wall.AddLoadCase(20.0f, 0.0f, -2.0f, 0.0f);
        second = wall.AddLoadCase(35.0f, 4.0f, 3.0f, 5.0f);
        stability = wall.AddCombination(GT_COMBINATION_STABILITY);
        bearing = wall.AddCombination(GT_COMBINATION_BEARING);
        capacity = wall.AddCombination(GT_COMBINATION_CAPACITY);
        for (CKombGeoRec* combination : {stability, bearing, capacity}) {
            wall.AddTerm(combination, first, 1.2f, 1.0f);
            wall.AddTerm(combination, second, 1.5f, 0.0f);
        }
    }

    WallModel wall;
    CLastGeoRec* first = nullptr;
    CLastGeoRec* second = nullptr;
    CKombGeoRec* stability = nullptr;
    CKombGeoRec* bearing = nullptr;
    CKombGeoRec* capacity = nullptr;
};

struct RunChange {
    const char* name;
    std::function<void(RunWall&)> apply;
};

const RunChange kRunChanges[] = {
    {"nothing", [](RunWall&) {}},
    {"a load case added to the bearing combination",
     [](RunWall& w) { w.wall.AddTerm(w.bearing, w.wall.AddLoadCase(10.0f, 1.0f, -4.0f, 2.0f), 1.5f, 0.0f); }},
    {"a load case added to the capacity combination",
     [](RunWall& w) { w.wall.AddTerm(w.capacity, w.wall.AddLoadCase(15.0f, -2.0f, 1.0f, 3.0f), 1.5f, 0.0f); }},
    {"a factor of the capacity combination changed",
     [](RunWall& w) { w.capacity->GetEntries()->GetAt(1)->PutFloat(1.3f, EK_MAX_FACTOR); }},
    {"the first load case's horizontal force reversed", [](RunWall& w) { w.first->PutFloat(2.0f, LG_H); }},
    {"the bearing combination removed", [](RunWall& w) { w.wall.Wall()->GetCombinations()->RemoveAtIndex(1); }},
    {"the second load case's moment taken away", [](RunWall& w) { w.second->PutFloat(0.0f, LG_M); }},
    {"the second load case's vertical force as it was", [](RunWall& w) { w.second->PutFloat(35.0f, LG_N); }},
    {"the wall made higher", [](RunWall& w) { w.wall.Set(GS_HEIGHT, 4200.0f); }},
    {"the stem made thinner at the top", [](RunWall& w) { w.wall.Set(GS_STEM_TOP, 200.0f); }},
    {"the base made wider", [](RunWall& w) { w.wall.Set(GS_BASE_WIDTH, 2600.0f); }},
};

} // namespace

// (A wall's first calculation leaves the results of a section for the
// calculated load cases behind those of the user's load cases, a later one
// before them: the second calculations are compared.)
TEST(WallRunAgain, ACalculationAfterAChangeLeavesWhatACalculationAgainOfTheChangedWallLeaves)
{
    for (const RunChange& change : kRunChanges) {
        SCOPED_TRACE(change.name);
        RunWall once;
        change.apply(once);
        ASSERT_TRUE(once.wall.Calculate());
        ASSERT_TRUE(once.wall.Calculate());

        RunWall twice;
        ASSERT_TRUE(twice.wall.Calculate());
        change.apply(twice);
        ASSERT_TRUE(twice.wall.Calculate());

        EXPECT_EQ(FirstDifference(DumpOf(twice.wall), DumpOf(once.wall)), "");
    }
}

namespace {

// The calculation of stability and bearing only, which keeps the wall's bar
// model while nothing it is made from changes; a load case of the user in
// no combination.
struct KeptWall : RunWall {
    KeptWall()
    {
        spare = wall.AddLoadCase(12.0f, 1.0f, -1.0f, 0.0f);
        CGeotekBerRec* options = wall.run->GetOptions();
        for (const int choice : {GB_CAPACITY, GB_CRACKS, GB_COLUMN, GB_PUNCHING})
            options->PutBool(0, choice);
    }
    CGStotteProblem* Wall() const { return wall.Wall(); }

    CLastGeoRec* spare = nullptr;
};

struct KeptChange {
    const char* name;
    std::function<void(KeptWall&)> apply;
    bool kept; // the bar model stays for the calculation after the change
};

// A change as the user makes it: one action that undo takes back.
void AsAction(KeptWall& w, const std::function<void()>& change)
{
    CQvUndoActionScope action(w.wall.doc.GetUndoList(), 1);
    change();
    action.Commit();
}

const KeptChange kKeptChanges[] = {
    {"nothing", [](KeptWall&) {}, true},
    {"the wall made higher", [](KeptWall& w) { w.wall.Set(GS_HEIGHT, 4200.0f); }, false},
    {"the stem made thinner at the top", [](KeptWall& w) { w.wall.Set(GS_STEM_TOP, 200.0f); }, false},
    {"the base made wider and its toe longer",
     [](KeptWall& w) {
         w.wall.Set(GS_BASE_WIDTH, 2600.0f);
         w.wall.Set(GS_TOE_LENGTH, 700.0f);
     },
     false},
    {"the first load case's horizontal force reversed", [](KeptWall& w) { w.first->PutFloat(2.0f, LG_H); }, false},
    {"the second load case's vertical force as it was", [](KeptWall& w) { w.second->PutFloat(35.0f, LG_N); }, true},
    {"a load case added to the bearing combination",
     [](KeptWall& w) { w.wall.AddTerm(w.bearing, w.wall.AddLoadCase(10.0f, 1.0f, -4.0f, 2.0f), 1.5f, 0.0f); },
     false},
    {"a load case in no combination removed",
     [](KeptWall& w) { w.Wall()->GetLoadCases()->RemoveAtIndex(w.spare->GetIndexInList()); }, false},
    {"a load case of the user added", [](KeptWall& w) { w.wall.AddLoadCase(5.0f, 0.0f, 1.0f, 0.0f); }, false},
    {"a factor of the stability combination changed",
     [](KeptWall& w) { w.stability->GetEntries()->GetAt(1)->PutFloat(1.3f, EK_MAX_FACTOR); }, false},
    {"a term of the bearing combination removed", [](KeptWall& w) { w.bearing->GetEntries()->RemoveAtIndex(1); },
     false},
    {"the stability combination made a bearing one",
     [](KeptWall& w) { w.stability->SetInt(GT_COMBINATION_BEARING, 0, nullptr, KB_KIND); }, false},
    {"the bearing combination removed", [](KeptWall& w) { w.Wall()->GetCombinations()->RemoveAtIndex(1); }, false},
    {"the bearing check left out", [](KeptWall& w) { w.wall.run->GetOptions()->PutBool(0, GB_BEARING); }, false},
    {"the capacity check chosen", [](KeptWall& w) { w.wall.run->GetOptions()->PutBool(1, GB_CAPACITY); }, false},
    {"the backfill's friction changed", [](KeptWall& w) { w.Wall()->GetBackfill()->PutFloat(0.5f, JB_FRICTION); },
     false},
    {"the foundation soil's friction changed",
     [](KeptWall& w) { w.Wall()->GetFoundationSoil()->PutFloat(0.9f, JU_FRICTION); }, false},
    {"the concrete made heavier", [](KeptWall& w) { w.Wall()->GetMaterial()->PutFloat(2600.0f, BM_DENSITY); },
     false},
    {"the wall made higher and the change undone",
     [](KeptWall& w) {
         AsAction(w, [&] { w.wall.Set(GS_HEIGHT, 4200.0f); });
         w.wall.doc.GetUndoList()->Undo();
     },
     true},
    {"a load case added and the change undone",
     [](KeptWall& w) {
         AsAction(w, [&] { w.wall.AddLoadCase(5.0f, 0.0f, 1.0f, 0.0f); });
         w.wall.doc.GetUndoList()->Undo();
     },
     false},
    {"the first load case's force changed and the change undone",
     [](KeptWall& w) {
         AsAction(w, [&] { w.first->PutFloat(25.0f, LG_N); });
         w.wall.doc.GetUndoList()->Undo();
     },
     true},
};

} // namespace

// A wall whose bar model is kept (stability and bearing only): whatever
// changed, the calculation after it leaves in every record of the document
// exactly what it leaves when the bar model is made new; the model is kept
// only when nothing it is made from changed.
TEST(WallRunAgain, AKeptBarModelLeavesWhatANewOneLeaves)
{
    for (const KeptChange& change : kKeptChanges) {
        SCOPED_TRACE(change.name);
        KeptWall kept;
        ASSERT_TRUE(kept.wall.Calculate());
        ASSERT_TRUE(kept.wall.Calculate());
        change.apply(kept);
        EXPECT_EQ(kept.Wall()->KeepsBarModel(), change.kept);
        ASSERT_TRUE(kept.wall.Calculate());

        KeptWall made;
        ASSERT_TRUE(made.wall.Calculate());
        ASSERT_TRUE(made.wall.Calculate());
        change.apply(made);
        made.Wall()->ForgetBarModel();
        ASSERT_TRUE(made.wall.Calculate());

        EXPECT_EQ(FirstDifference(DumpOf(kept.wall), DumpOf(made.wall)), "");
        // And once more, kept or not.
        ASSERT_TRUE(kept.wall.Calculate());
        ASSERT_TRUE(made.wall.Calculate());
        EXPECT_EQ(FirstDifference(DumpOf(kept.wall), DumpOf(made.wall)), "");
    }
}

// The second calculation of a wall makes its bar model new (the first made
// the calculated cases, for which a model made before them had no
// records); the third keeps it; a calculation of capacity never does.
TEST(WallRunAgain, OnlyACalculationOfStabilityAndBearingKeepsTheBarModel)
{
    KeptWall kept;
    EXPECT_FALSE(kept.Wall()->KeepsBarModel());
    ASSERT_TRUE(kept.wall.Calculate());
    EXPECT_FALSE(kept.Wall()->KeepsBarModel());
    ASSERT_TRUE(kept.wall.Calculate());
    EXPECT_TRUE(kept.Wall()->KeepsBarModel());
    const CQvRecord* member = kept.Wall()->GetMember(0);
    ASSERT_TRUE(kept.wall.Calculate());
    EXPECT_EQ(kept.Wall()->GetMember(0), member);

    RunWall capacity;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(capacity.wall.Calculate());
        EXPECT_FALSE(capacity.wall.Wall()->KeepsBarModel());
    }
}

namespace {

// Every record of the list, one line a record.
std::vector<std::string> DumpOf(const CQvRecordList* list)
{
    std::vector<std::string> out;
    int index = 0;
    for (POSITION pos = list->GetHeadPosition(); pos; ++index)
        Dump(list->GetNextRecord(pos), std::to_string(index), out);
    return out;
}

} // namespace

// The tables of the stability and of the bearing checks are written from
// the results once every combination has run: a calculation that stops at
// a later combination leaves them as the last whole calculation wrote them,
// though the combinations before it have new results.
TEST(WallRunAgain, ACalculationThatStopsLeavesTheTablesOfTheLastWholeOne)
{
    WallModel wall;
    CLastGeoRec* first = wall.AddLoadCase(20.0f, 0.0f, -2.0f, 0.0f);
    CLastGeoRec* late = wall.AddLoadCase(20.0f, 0.0f, -2.0f, 0.0f);
    CKombGeoRec* stability = wall.AddCombination(GT_COMBINATION_STABILITY);
    CKombGeoRec* bearing = wall.AddCombination(GT_COMBINATION_BEARING);
    CKombGeoRec* stops = wall.AddCombination(GT_COMBINATION_BEARING);
    for (CKombGeoRec* combination : {stability, bearing})
        wall.AddTerm(combination, first, 1.5f, 0.0f);
    wall.AddTerm(stops, late, 1.5f, 0.0f);
    ASSERT_TRUE(wall.Calculate());
    CGStotteProblem* problem = wall.Wall();
    const std::vector<std::string> checks = DumpOf(problem->GetStabilityCheckResults());
    const std::vector<std::string> bearings = DumpOf(problem->GetBearingResults());
    ASSERT_EQ(problem->GetStabilityCheckResults()->GetCount(), 1);
    ASSERT_EQ(problem->GetBearingResults()->GetCount(), 2);

    // More load on the first combinations; a force towards the front that
    // tips the wall over in the last one.
    first->PutFloat(35.0f, LG_N);
    late->PutFloat(-200.0f, LG_H);
    TestResponder().Reset();
    EXPECT_FALSE(wall.Calculate());
    ASSERT_FALSE(TestResponder().Texts().empty());
    EXPECT_EQ(TestResponder().Texts()[0], LoadStringText(IDS_GT_OVERTURNING_MOMENT));
    const CQvRecord* result = problem->GetStabilityResults()->GetAt(0);
    ASSERT_EQ(result->GetRecordPtr(0), stability);
    EXPECT_NE(FieldsOf(result), FieldsOf(problem->GetStabilityCheckResults()->GetAt(0)));
    EXPECT_EQ(FirstDifference(DumpOf(problem->GetStabilityCheckResults()), checks), "");
    EXPECT_EQ(FirstDifference(DumpOf(problem->GetBearingResults()), bearings), "");
}
