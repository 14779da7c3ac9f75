// The records of the load cases in a calculated bar model: after the first
// calculation, which makes the calculated cases, as after a later one,
// which builds the bar model again, every member's end forces and every
// section's results (a plate's section below its member too) hold a record
// for each calculated case, in the order of the cases, then one for each
// load case of the user, in the order of the user's list.
#include "FootingModel.h"
#include "WallModel.h"

#include "programs/qvsoil/model/CLastGeoRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The load cases the records of the list belong to, in list order.
std::vector<const CQvRecord*> TargetsOf(const CQvRecordList* list)
{
    std::vector<const CQvRecord*> targets;
    for (const CQvRecord* record : RecordsOf<CQvRecord>(list))
        targets.push_back(record->GetRecordPtr(0));
    return targets;
}

// Every member and section below the record (in its lists, their records'
// lists and so on), with the place it was found at.
void ForEachElement(const CQvRecord* record, const std::string& path,
                    const std::function<void(const CQvRecord*, const std::string&)>& visit)
{
    const CObList* lists = record->GetChildLists();
    int listIndex = 0;
    for (POSITION pos = lists ? lists->GetHeadPosition() : nullptr; pos; ++listIndex) {
        const auto* list = static_cast<const CQvRecordList*>(lists->GetNext(pos));
        int index = 0;
        for (POSITION at = list->GetHeadPosition(); at; ++index) {
            const CQvRecord* child = list->GetNextRecord(at);
            const std::string place = path + "/" + std::to_string(listIndex) + "." + std::to_string(index);
            if (dynamic_cast<const CStavQvElem*>(child) || dynamic_cast<const CQvTverrElem*>(child))
                visit(child, place);
            ForEachElement(child, place, visit);
        }
    }
}

struct Counted {
    int members = 0;
    int sections = 0;
};

// Checks every member's and section's records of the problem's bar model
// against the calculated cases, then the user's.
Counted ExpectCaseRecordsInOrder(const CGeotekProblem* problem)
{
    std::vector<const CQvRecord*> wanted;
    for (const CLastQvRec* loadCase : problem->GetAllCalculatedCases())
        wanted.push_back(loadCase);
    for (const CQvRecord* loadCase : RecordsOf<CQvRecord>(problem->GetLoadCases()))
        wanted.push_back(loadCase);
    Counted counted;
    for (CStavQvElem* member : RecordsOf<CStavQvElem>(problem->GetMembers())) {
        ++counted.members;
        EXPECT_EQ(TargetsOf(*member->GetChildList(ST_LIST_END_FORCES)), wanted)
            << "the end forces of member " << member->GetIndexInList();
        ForEachElement(member, "member " + std::to_string(member->GetIndexInList()),
                       [&](const CQvRecord* element, const std::string& place) {
                           if (const auto* section = dynamic_cast<const CQvTverrElem*>(element)) {
                               ++counted.sections;
                               EXPECT_EQ(TargetsOf(section->GetLoadCaseResults()), wanted)
                                   << "the section at " << place;
                           }
                       });
    }
    return counted;
}

} // namespace

TEST(BarModelCaseRecords, AWallHasTheRecordsOfTheCalculatedCasesThenOfTheUsersAtEveryCalculation)
{
    WallModel wall;
    CLastGeoRec* first = wall.AddLoadCase(20.0f, 0.0f, -2.0f, 0.0f);
    CLastGeoRec* second = wall.AddLoadCase(35.0f, 4.0f, 3.0f, 5.0f);
    for (const int kind : {GT_COMBINATION_STABILITY, GT_COMBINATION_BEARING, GT_COMBINATION_CAPACITY,
                           GT_COMBINATION_CRACKS}) {
        CKombGeoRec* combination = wall.AddCombination(kind);
        wall.AddTerm(combination, first, 1.2f, 1.0f);
        wall.AddTerm(combination, second, 1.5f, 0.0f);
    }
    for (const int run : {1, 2}) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(wall.Calculate());
        ASSERT_FALSE(wall.Wall()->GetAllCalculatedCases().empty());
        const Counted counted = ExpectCaseRecordsInOrder(wall.Wall());
        EXPECT_EQ(counted.members, 3);
        EXPECT_GT(counted.sections, 3);
    }
}

// The footing's plate holds a section of its own below the member, which
// takes its records as every section does.
TEST(BarModelCaseRecords, AFootingHasThemInThePlatesSectionTooAtEveryCalculation)
{
    FootingModel footing;
    CQvRecord* first = footing.AddLoadCase(300.0f, 20.0f, 10.0f);
    CQvRecord* second = footing.AddLoadCase(150.0f, -5.0f, 30.0f);
    for (const int kind : {GT_COMBINATION_STABILITY, GT_COMBINATION_BEARING, GT_COMBINATION_CAPACITY}) {
        CKombGeoRec* combination = footing.AddCombination(kind);
        footing.AddTerm(combination, first, 1.2f, 1.0f);
        footing.AddTerm(combination, second, 1.5f, 0.0f);
    }
    for (const int run : {1, 2}) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(footing.Calculate());
        const Counted counted = ExpectCaseRecordsInOrder(footing.Footing());
        EXPECT_EQ(counted.members, 6);
    }
    int platesSections = 0;
    for (const CStavQvElem* member : RecordsOf<CStavQvElem>(footing.Footing()->GetMembers())) {
        const CQvRecordList* stations = member->GetStations();
        ForEachElement(member, "", [&](const CQvRecord* element, const std::string&) {
            if (dynamic_cast<const CQvTverrElem*>(element) && element->GetOwnerList() != stations)
                ++platesSections;
        });
    }
    EXPECT_GE(platesSections, 1);
}
