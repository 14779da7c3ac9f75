// The printed tables of the models' result lists: stability and bearing
// per combination, the capacity of the sections, the footing's column and
// its punching.
#include "programs/qvsoil/model/ResultLists.h"

#include "framework/model/CQvTableInfo.h"
#include "framework/model/CVrkPrintFile.h"
#include "programs/qvsoil/model/CBTArmSkGeoInfo.h"
#include "programs/qvsoil/model/CGeoKapBDResult.h"
#include "programs/qvsoil/model/CGeoKapBDResultInfo.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"

#include <iterator>
#include <vector>

namespace {

constexpr UINT IDS_GT_STABILITY_TITLE = 1720;    // "STABILITET"
constexpr UINT IDS_GT_BEARING_TITLE = 1721;      // "GRUNNBRUDD"
constexpr UINT IDS_GT_WALL_CAPACITY = 1781;      // "Kapasitetsutnyttelse for støttemur"
constexpr UINT IDS_GT_FOOTING_CAPACITY = 1782;   // "Kapasitetsutnyttelse for fundament"
constexpr UINT IDS_GT_PUNCHING_CAPACITY = 1783;  // "Kapasitetsutnyttelse for gjennomlokking"
constexpr UINT IDS_GT_COLUMN_CAPACITY = 3311;    // "Kapasitetsutnyttelser for søylen"
constexpr UINT IDS_GT_PUNCHING_X = 1891;         // "Gjennomlokking X-retn."
constexpr UINT IDS_GT_PUNCHING_Z = 1892;         // "Gjennomlokking Z-retn."

// A printed column: the layout column, its explanation and its heading
// (of two lines when a unit line is given).
struct PrintedColumn {
    int column;
    UINT text;
    UINT heading;
    // The default lets most columns be written with three values: {SR_WIDTH, 1728, 1730} leaves
    // the unit at 0, while {1, 3508, 3510, 3511} sets it to 3511.
    UINT unit = 0;
};

// One table of the layout's rows, registered with the level and flags of
// its kind; the layout lets go of its source afterwards.
void PrintTable(CVrkPrintFile& file, CQvSpreadInfo& layout, UINT title, int level, int flags,
                const std::vector<PrintedColumn>& columns)
{
    // The table number returned here ties the columns to their table, so the table has to be added
    // first.
    const int table = file.AddTable(&layout, title, level, 0, 0, 0, flags);
    for (const PrintedColumn& column : columns)
        file.AddTableColumn(table, column.column, column.text, column.heading, column.unit, 0, 0, 0, 0);
    // Writing comes before the unbinding, while the layout still has its columns and source. The
    // layout is a local of the caller and ends soon after this function returns.
    file.WriteTables();
    layout.UnbindAllColumns();
    layout.SetSource(nullptr);
}

// A stability or bearing table over the list itself.
template <class Layout>
bool PrintStabilityTable(CQvRecordList& list, CVrkPrintFile& file, UINT title, const std::vector<PrintedColumn>& columns)
{
    // The caller picks the layout class: CStabilToveisInfo for the footing, whose tables carry
    // extra Z columns, and CStabilEnveisInfo for the wall and the strip. The list is handed over
    // besides the root record, because one layout class serves both the stability and the bearing
    // lists.
    Layout layout;
    layout.SetMainSource(list.GetRootRecord(), &list);
    PrintTable(file, layout, title, 0, TABLE_NUMBERED_TITLE, columns);
    return true;
}

// The answer rests on the problem skipping the bearing capacity. A list without a run or a problem
// counts as not on rock, so the wall's tables then take their ordinary columns.
bool IsOnRock(const CQvRecordList& list)
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(&list);
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    return problem && problem->SkipsBearingCapacity();
}

// The capacity columns after the part's: position, the moments, the
// shears, the faces' utilisations and areas, the shear's utilisation.
constexpr PrintedColumn kCapacityColumns[] = {
    {GKB_POSITION, 1800, 1802},    {GKB_MOMENT_PLUS, 1808, 1810}, {GKB_MOMENT_MINUS, 3208, 3210},
    {GKB_SHEAR, 1812, 1814},       {GKB_REDUCED_SHEAR, 1816, 1818}, {GKB_BOTTOM_USE, 1820, 1822},
    {GKB_BOTTOM_AREA, 1824, 1826}, {GKB_TOP_USE, 1828, 1830},      {GKB_TOP_AREA, 1832, 1834},
    {GKB_SHEAR_USE, 1836, 1838}};

bool PrintCapacityTable(CQvRecordList& list, CVrkPrintFile& file, bool wall)
{
    CGeoKapBDResultInfo layout;
    layout.SetMainSource(list.GetRootRecord());
    // Only the part column and the title depend on the wall flag. The u suffixes keep the run-time
    // choice a UINT, as an int would be a narrowing conversion inside the braces.
    std::vector<PrintedColumn> columns = {{GKB_PART, wall ? 1784u : 1792u, wall ? 1786u : 1794u}};
    // The ten shared columns follow the part column, so every capacity table has eleven.
    columns.insert(columns.end(), std::begin(kCapacityColumns), std::end(kCapacityColumns));
    PrintTable(file, layout, wall ? IDS_GT_WALL_CAPACITY : IDS_GT_FOOTING_CAPACITY, 1, TABLE_NUMBERED_TITLE,
               columns);
    return true;
}

} // namespace

bool CFundStabilGeoList::Print(CVrkPrintFile& file)
{
    // The widths, the overturning and both moments appear once plain and once for Z, but the
    // pressure only once, which makes ten columns.
    return PrintStabilityTable<CStabilToveisInfo>(
        *this, file, IDS_GT_STABILITY_TITLE,
        {{SR_COMBINATION, 1724, 1726}, {SR_WIDTH, 1728, 1730}, {SR_WIDTH_Z, 1732, 1734}, {SR_PRESSURE, 1736, 1738},
         {SR_OVERTURNING, 1752, 1754}, {SR_OVERTURNING_Z, 3196, 3198}, {SR_MOMENT_OVER, 1772, 1774},
         {SR_MOMENT_STAB, 1776, 1778}, {SR_MOMENT_OVER_Z, 3200, 3202}, {SR_MOMENT_STAB_Z, 3204, 3206}});
}

bool CFundGrunnbrGeoList::Print(CVrkPrintFile& file)
{
    // SR_RESISTANCE is explained by text 1740 here and in the strip's table, but by 1748 in the
    // wall's, so the same layout column has two wordings to maintain.
    return PrintStabilityTable<CStabilToveisInfo>(
        *this, file, IDS_GT_BEARING_TITLE,
        {{SR_COMBINATION, 1724, 1726}, {SR_WIDTH, 1728, 1730}, {SR_WIDTH_Z, 1732, 1734},
         {SR_ECCENTRICITY, 1768, 1770}, {SR_ECCENTRICITY_Z, 3192, 3194}, {SR_PRESSURE, 1736, 1738},
         {SR_RESISTANCE, 1740, 1742}, {SR_RESISTANCE_Z, 1744, 1746}, {SR_BEARING, 1760, 1762},
         {SR_SLIDING, 1756, 1758}});
}

bool CStotStabilGeoList::Print(CVrkPrintFile& file)
{
    std::vector<PrintedColumn> columns = {{SR_COMBINATION, 1724, 1726}, {SR_WIDTH, 1728, 1730},
                                          {SR_PRESSURE, 1736, 1738},    {SR_OVERTURNING, 1752, 1754},
                                          {SR_MOMENT_OVER, 1772, 1774}, {SR_MOMENT_STAB, 1776, 1778}};
    // On rock the table grows from six columns to seven, the extra one standing last.
    if (IsOnRock(*this))
        columns.push_back({SR_EXTRA, 1764, 1766});
    return PrintStabilityTable<CStabilEnveisInfo>(*this, file, IDS_GT_STABILITY_TITLE, columns);
}

bool CStotGrunnbrGeoList::Print(CVrkPrintFile& file)
{
    std::vector<PrintedColumn> columns = {{SR_COMBINATION, 1724, 1726},  {SR_WIDTH, 1728, 1730},
                                          {SR_ECCENTRICITY, 1768, 1770}, {SR_PRESSURE, 1736, 1738},
                                          {SR_RESISTANCE, 1748, 1750}};
    // Here the extra column takes the place of the bearing column instead of being added to it, so
    // the table has seven columns in both cases. Sliding is appended afterwards to stay last.
    if (IsOnRock(*this))
        columns.push_back({SR_EXTRA, 1764, 1766});
    else
        columns.push_back({SR_BEARING, 1760, 1762});
    columns.push_back({SR_SLIDING, 1756, 1758});
    return PrintStabilityTable<CStabilEnveisInfo>(*this, file, IDS_GT_BEARING_TITLE, columns);
}

bool CStriStabilGeoList::Print(CVrkPrintFile& file)
{
    // These are the wall's six basic columns; the strip does not ask whether it stands on rock, so
    // the set is fixed.
    return PrintStabilityTable<CStabilEnveisInfo>(
        *this, file, IDS_GT_STABILITY_TITLE,
        {{SR_COMBINATION, 1724, 1726}, {SR_WIDTH, 1728, 1730}, {SR_PRESSURE, 1736, 1738},
         {SR_OVERTURNING, 1752, 1754}, {SR_MOMENT_OVER, 1772, 1774}, {SR_MOMENT_STAB, 1776, 1778}});
}

bool CStriGrunnbrGeoList::Print(CVrkPrintFile& file)
{
    // The bearing column is always printed here, unlike in the wall's table, where rock replaces
    // it.
    return PrintStabilityTable<CStabilEnveisInfo>(
        *this, file, IDS_GT_BEARING_TITLE,
        {{SR_COMBINATION, 1724, 1726}, {SR_WIDTH, 1728, 1730}, {SR_ECCENTRICITY, 1768, 1770},
         {SR_PRESSURE, 1736, 1738}, {SR_RESISTANCE, 1740, 1742}, {SR_BEARING, 1760, 1762},
         {SR_SLIDING, 1756, 1758}});
}

bool CStotKapasGeoList::Print(CVrkPrintFile& file)
{
    return PrintCapacityTable(*this, file, true);
}

bool CFundKapasGeoList::Print(CVrkPrintFile& file)
{
    return PrintCapacityTable(*this, file, false);
}

bool CStriKapasGeoList::Print(CVrkPrintFile& file)
{
    // Passing false gives the strip the footing's title and part texts.
    return PrintCapacityTable(*this, file, false);
}

bool CFundSoyleGeoList::Print(CVrkPrintFile& file)
{
    CGeoKapSResultInfo layout;
    layout.SetMainSource(GetRootRecord());
    // In each row the heading id is the explanation id plus 2, as 3312 and 3314, which helps when
    // checking a new column.
    PrintTable(file, layout, IDS_GT_COLUMN_CAPACITY, 1, TABLE_NUMBERED_TITLE,
               {{GKS_DIRECTION, 3312, 3314},
                {GKS_PERMANENT_M, 3320, 3322},
                {GKS_VARIABLE_M, 3324, 3326},
                {GKS_PERMANENT_N, 3328, 3330},
                {GKS_VARIABLE_N, 3332, 3334},
                {GKS_ECCENTRICITY, 3336, 3338},
                {GKS_ADDED_M, 3340, 3342},
                {GKS_USE, 3344, 3346}});
    return true;
}

// Besides naming the table, the result is how HasStirrups and Print tell the direction, so the two
// title ids must stay different from each other.
UINT CFundGjennomGeoList::GetTitle() const
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(this);
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    // The cast is there because this method is const while the problem's lookup is given a
    // non-const list. Without a problem the kind is 0, which leads to the X title.
    const int kind = problem ? problem->GetPunchingSectionKind(const_cast<CFundGjennomGeoList*>(this)) : 0;
    return kind == 3 ? IDS_GT_PUNCHING_Z : IDS_GT_PUNCHING_X;
}

bool CFundGjennomGeoList::HasStirrups() const
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(this);
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    const bool lengthways = GetTitle() == IDS_GT_PUNCHING_Z;
    // Index 1 holds the value for the length direction and index 0 the one for the other
    // direction; any non-zero value counts as stirrups. Without a problem the answer is false.
    return problem && problem->GetReinforcementMaterialValue(lengthways ? 1 : 0) != 0.0;
}

bool CFundGjennomGeoList::Print(CVrkPrintFile& file)
{
    const bool lengthways = GetTitle() == IDS_GT_PUNCHING_Z;
    // The direction is reduced to two kinds: 3 for Z, and 0 for whatever else the problem
    // reported.
    const int kind = lengthways ? 3 : 0;
    const int flags = lengthways ? 5 : 1;
    // Two layouts are printed one after the other from the same root record, both with the same
    // kind and flags. This first table is registered at level 1 and the table of the sections
    // below it at level 2.
    CBTArmSkGeoFellInfo common;
    common.SetMainSource(GetRootRecord());
    common.SetDirection(kind);
    PrintTable(file, common, GetTitle(), 1, flags,
               {{0, 1324, 1326},
                {1, 3508, 3510, 3511},
                {2, 3544, 3546, 3547},
                {3, 3528, 3530, 3531},
                {4, 3548, 3550, 3551},
                {5, 3520, 3522},
                {6, 3552, 3554, 3555},
                {7, 3556, 3558, 3559}});
    CBTArmSkGeoInfo sections;
    sections.SetMainSource(GetRootRecord());
    // The direction is set on each layout separately and before its table is printed; leaving it
    // out here would let the two tables disagree about the direction.
    sections.SetDirection(kind);
    // The count of the section: stirrups or bars per side.
    const PrintedColumn count =
        HasStirrups() ? PrintedColumn{2, 3540, 3542, 3543} : PrintedColumn{2, 3504, 3506, 3507};
    PrintTable(file, sections, IDS_GT_PUNCHING_CAPACITY, 2, flags,
               {{1, 3568, 3570},
                {0, 3500, 3502},
                count,
                {3, 3512, 3514, 3515},
                {4, 3524, 3526, 3527},
                {5, 3516, 3518},
                {6, 3560, 3562, 3563},
                {7, 3564, 3566, 3567},
                {8, 3572, 3574, 3567}});
    return true;
}
