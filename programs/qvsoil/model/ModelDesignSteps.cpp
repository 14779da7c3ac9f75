// The concrete design steps the three models share: the design of the
// members' sections, the bars of a part generated from its governing
// section, the given bars laid onto the part's members, the checks of the
// members with their summaries, and the tables of the bars and of the
// minimum reinforcement.
#include "programs/qvsoil/model/GeotekModels.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBetStavQvElem.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvTableInfo.h"
#include "framework/model/CVrkPrintFile.h"
#include "programs/qvsoil/model/CGeoKapBDResult.h"
#include "programs/qvsoil/model/CLArmSGeoRec.h"
#include "programs/qvsoil/model/CMinArmInfo.h"
#include "programs/qvsoil/model/CMinArmRows.h"
#include "programs/qvsoil/model/ReinforcementLists.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/RecordsOf.h"

namespace {

// The ids are the string resources quoted beside them; the bar list printout uses the first both
// as its main heading and as the title id handed to each list.
constexpr UINT IDS_GT_REINFORCEMENT_HEADING = 1300; // "ARMERING"
constexpr UINT IDS_GT_MINIMUM_TITLE = 1400;         // "MINIMUMSARMERING"

// The area of the required bar groups of the type in the section.
double RequiredArea(CQvTverrElem* section, int requiredType)
{
    // The child list is looked up by type, so the same sum serves the top and the bottom face. A
    // section with no group of that type has an area of 0.
    const CQvRecordList* groups = *section->GetChildList(requiredType);
    double total = 0.0;
    for (const CBTArmSQvRec* group : RecordsOf<CBTArmSQvRec>(groups))
        total += group->Area(0);
    return total;
}

// A null member passes through the cast as null, so callers may hand over the result of GetMember
// unchecked. A member that is not of concrete also gives null and is skipped by them.
CBetStavQvElem* ConcreteBar(CStavQvElem* member)
{
    return dynamic_cast<CBetStavQvElem*>(member);
}

} // namespace

// A negative count designs all members, otherwise only the first ones are designed. With a count
// of 2 and three members, the section sets are selected on all three but only members 0 and 1 are
// designed.
bool CGeotekModelProblem::DesignMemberSections(int memberCount)
{
    ForgetBarModel();
    bool ok = true;
    int index = 0;
    for (CStavQvElem* member : MemberRecords()) {
        // The call stands before "&& ok" so that it still runs after an earlier failure; in the
        // other order one failed member would leave the later ones without their section sets.
        ok = member->SelectSectionSets(1) && ok;
        // The index counts every member, also one that is not of concrete, so the count is a
        // position in the member list and not a number of concrete bars.
        const bool designs = memberCount < 0 || index++ < memberCount;
        if (CBetStavQvElem* bar = designs ? ConcreteBar(member) : nullptr)
            ok = bar->DesignSections(nullptr, 0) && ok;
    }
    return ok;
}

// Runs through the stations of all given members and keeps the one with the largest required area.
// Null comes back only when none of the members has a station.
CQvTverrElem* CGeotekModelProblem::FindGoverningSection(const std::vector<int>& members, int requiredType) const
{
    CQvTverrElem* governing = nullptr;
    double greatest = 0.0;
    for (const int index : members) {
        const CStavQvElem* member = GetMember(index);
        if (!member)
            continue;
        for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(member->GetStations())) {
            const double area = RequiredArea(section, requiredType);
            // The first section is taken even when its area is 0, so a part that needs no bars
            // still has a governing section. On equal areas the earlier one stays: with 0, 3 and 3
            // the second section governs.
            if (!governing || area > greatest) {
                governing = section;
                greatest = area;
            }
        }
    }
    return governing;
}

// Replaces the part's list by one bar group for each required group in its governing section. The
// members' sections must have been designed before, since their required groups are the input.
BarListGeneration CGeotekModelProblem::GenerateBarList(const PartBars& part)
{
    CQvRecordList* list = *GetChildList(part.listType);
    if (!list)
        return BarListGeneration::Failed;
    list->RemoveAll();
    const float cover = GetCoverForListType(part.listType);
    // The face flag of the list decides which required bars are read. A list that is not a
    // CLArmSGeoListe has no flag and takes the top bars.
    const int requiredType = dynamic_cast<CLArmSGeoListe*>(list) && static_cast<CLArmSGeoListe*>(list)->GetFaceFlag()
                                 ? CM_LIST_REQUIRED_BOTTOM
                                 : CM_LIST_REQUIRED_TOP;
    CQvTverrElem* section = FindGoverningSection(part.members, requiredType);
    if (!section)
        return BarListGeneration::NoSection;
    for (const CBTArmSQvRec* required : RecordsOf<CBTArmSQvRec>(*section->GetChildList(requiredType))) {
        auto* group = dynamic_cast<CLArmSGeoRec*>(list->GetRecordAt(list->AddTail(nullptr)));
        if (!group)
            return BarListGeneration::Failed;
        group->SetRoundedFields(required->GetFloat(BA_DIAMETER), required->GetInt(BA_BARS), cover,
                                required->GetFloat(BA_SPACING), cover, part.barLength, 0, 0.3f, part.endFactor);
    }
    return BarListGeneration::Generated;
}

// Lays the list along the part as if its members were joined end to end, in the order of
// part.members. On a failure the members already handled keep their new bars.
bool CGeotekModelProblem::LayBarList(const PartBars& part)
{
    ForgetBarModel();
    auto* list = dynamic_cast<CLArmSGeoListe*>(*GetChildList(part.listType));
    if (!list)
        return false;
    float start = 0.0f;
    for (const int index : part.members) {
        CStavQvElem* member = GetMember(index);
        if (!member)
            return false;
        // The extent of the member in the part's own coordinate: members of length 2 and 3 get 0
        // to 2 and 2 to 5.
        const float end = start + member->GetLength();
        if (!list->TransferToMember(true, member, start, end))
            return false;
        start = end;
    }
    return true;
}

// Works in two passes: all concrete members are checked first, then the summaries are filled from
// all sections. The returned flags name the checks that were both wanted and completed, so a kind
// left out returns no flag.
int CGeotekModelProblem::CheckPartsAndCollect(const std::vector<std::vector<int>>& parts)
{
    ForgetBarModel();
    const bool capacity = IsCombinationKindNeeded(GT_COMBINATION_CAPACITY) && HasCombinationOfKind(GT_COMBINATION_CAPACITY);
    const bool cracks = IsCombinationKindNeeded(GT_COMBINATION_CRACKS) && HasCombinationOfKind(GT_COMBINATION_CRACKS);
    // Each flag starts as "wanted" and falls at the first failing member, after which that kind is
    // not checked on any later member. The two kinds do not influence each other.
    bool capacityOk = capacity;
    bool cracksOk = cracks;
    for (const std::vector<int>& part : parts) {
        for (const int index : part) {
            CBetStavQvElem* bar = ConcreteBar(GetMember(index));
            if (!bar)
                continue;
            if (capacityOk)
                capacityOk = bar->CheckSectionCapacities(nullptr, 0);
            if (cracksOk)
                cracksOk = bar->CheckSectionCracks(nullptr, 1);
        }
    }
    // A summary is emptied only once its check has succeeded on all members; after a failed or
    // unwanted check the earlier rows stay.
    if (capacityOk && m_capacity)
        m_capacity->RemoveAll();
    if (cracksOk && m_cracks)
        m_cracks->RemoveAll();
    for (const std::vector<int>& part : parts) {
        // The position restarts at 0 for each part and grows by the member lengths, so the
        // sections of a part's second member, after a first one of length 2, are collected with 2.
        float position = 0.0f;
        for (const int index : part) {
            CStavQvElem* member = GetMember(index);
            if (!member)
                continue;
            for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(member->GetStations())) {
                if (capacityOk) {
                    auto* result = dynamic_cast<CGeoKapBDResult*>(m_capacity->GetRecordAt(m_capacity->AddTail(nullptr)));
                    if (result)
                        result->CollectSectionForces(*section, position);
                }
                if (cracksOk) {
                    auto* result = dynamic_cast<CGeoRissBDResult*>(m_cracks->GetRecordAt(m_cracks->AddTail(nullptr)));
                    if (result)
                        result->CollectSectionForces(*section, position);
                }
            }
            position += member->GetLength();
        }
    }
    return (capacityOk ? GT_STATE_CAPACITY : 0) | (cracksOk ? GT_STATE_CRACKS : 0);
}

// Every geometry is computed even when an earlier one fails; the result is true only if none
// returned 0.
bool CGeotekModelProblem::CalculateMinimumReinforcement()
{
    ForgetBarModel();
    bool ok = true;
    for (CTGeomQvRec* geometry : RecordsOf<CTGeomQvRec>(m_geometries))
        ok = geometry->ComputeMinimumReinforcement(0) != 0 && ok;
    return ok;
}

// The heading is written even if all lists are empty; a list without bars adds nothing below it.
bool CGeotekModelProblem::PrintBarLists(CVrkPrintFile& file, const std::vector<int>& listTypes)
{
    CStaBjeUtsRec::KeepWithNextLines(file);
    file.WriteHeadingId(IDS_GT_REINFORCEMENT_HEADING, 0);
    file.NewLines(1);
    for (const int listType : listTypes) {
        auto* list = dynamic_cast<CLArmSGeoListe*>(*GetChildList(listType));
        if (list && list->GetCount() > 0)
            list->Print(file, IDS_GT_REINFORCEMENT_HEADING);
    }
    return true;
}

// The wall's table has eight columns and the other one seven, since only the wall shows the level.
// The order of the entries is the order in which the columns are added.
bool CGeotekModelProblem::PrintMinimumTable(CVrkPrintFile& file, bool wall)
{
    struct Column {
        int column;
        UINT text;
    };
    // The explanation's id; the heading follows it by two.
    const std::vector<Column> columns =
        wall ? std::vector<Column>{{MAC_PART, 1404},          {MAC_LEVEL, 1420},       {MAC_BOTTOM_DIAMETER, 1424},
                                   {MAC_BOTTOM_SPACING, 1440}, {MAC_BOTTOM_AREA, 1456}, {MAC_TOP_DIAMETER, 1428},
                                   {MAC_TOP_SPACING, 1444},    {MAC_TOP_AREA, 1460}}
             : std::vector<Column>{{MAC_PART, 1412},          {MAC_BOTTOM_DIAMETER, 1432}, {MAC_BOTTOM_SPACING, 1448},
                                   {MAC_BOTTOM_AREA, 1464},   {MAC_TOP_DIAMETER, 1436},    {MAC_TOP_SPACING, 1452},
                                   {MAC_TOP_AREA, 1468}};
    CMinArmRows rows(GetGeometries());
    CMinArmInfo layout;
    layout.SetMainSource(GetRootRecord());
    layout.SetSource(&rows);
    const int table = file.AddTable(&layout, IDS_GT_MINIMUM_TITLE, 0, 0, 0, 0, TABLE_NUMBERED_TITLE);
    for (const Column& column : columns)
        file.AddTableColumn(table, column.column, column.text, column.text + 2, 0, 0, 0, 0, 0);
    // The table is written while the rows and the layout still exist, as both are local. The
    // layout then lets go of its columns and rows before they are destroyed.
    file.WriteTables();
    layout.UnbindAllColumns();
    layout.SetSource(nullptr);
    return true;
}
