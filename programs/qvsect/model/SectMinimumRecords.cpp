/*
 * Picks the bar and stirrup diameters for the minimum-reinforcement records and lays the records
 * out in columns for the table and the report. A record reaches its surroundings through the run
 * record: in check mode the diameter is that of the first given group, otherwise that of the
 * general reinforcement data. Each record class creates its own layout, whose GetColumns pairs a
 * field with a description; binding and printing both go through that one list, so a column's
 * place in it is its number in both.
 */
#include "programs/qvsect/model/SectMinimumRecords.h"

#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CKGenArmBjeQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/ColumnMinimumRules.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CVrkPrintFile.h"
#include "programs/qvsect/model/CBetBerRec.h"
#include "programs/qvsect/model/CMinArmVeggDobbRec.h"
#include "programs/qvsect/model/CMinArmVeggEnkRec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"

// The layouts get run-time type information only, while the records can also be created from an
// archive. MFC stores the class name and the schema there, so renaming a record class would keep
// archives with the old name from loading.
IMPLEMENT_DYNAMIC(CSectMinimumInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CBTMinArmDekkeB1Info, CSectMinimumInfo)
IMPLEMENT_DYNAMIC(CBTMinArmBjelkeB1Info, CSectMinimumInfo)
IMPLEMENT_DYNAMIC(CBTMinArmT_BjeB1Info, CSectMinimumInfo)
IMPLEMENT_DYNAMIC(CBTMinArmR_SoyB1Info, CSectMinimumInfo)
IMPLEMENT_DYNAMIC(CBTMinArmS_SoyB1Info, CSectMinimumInfo)
IMPLEMENT_DYNAMIC(CBTMinArmDVeggB1Info, CSectMinimumInfo)
IMPLEMENT_DYNAMIC(CBTMinArmEVeggB1Info, CSectMinimumInfo)
IMPLEMENT_SERIAL(CBTMinArmDekkeB1Rec, CBTMinArmDekkeRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmBjelkeB1Rec, CBTMinArmBjelkeRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmT_BjeB1Rec, CBTMinArmT_BjeRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmR_SoyB1Rec, CBTMinArmR_SoyRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmS_SoyB1Rec, CBTMinArmS_SoyRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmDVeggB1Rec, CBTMinArmVeggDobbelRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmEVeggB1Rec, CBTMinArmVeggEnkelRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// The descriptions of the heads (the head at + 2, the unit at + 3).
enum MinimumHead : UINT {
    // Each description takes four ids: for 1252 the head is 1254 and the unit 1255, and the next
    // description starts at 1256.
    M_CC_BOTTOM = 1252,
    M_N_BOTTOM = 1256,
    M_D_BOTTOM = 1260,
    M_AS_BOTTOM = 1264,
    M_CC_TOP = 1268,
    M_N_TOP = 1272,
    M_D_TOP = 1276,
    M_AS_TOP = 1280,
    M_N = 1284,
    M_D = 1288,
    M_AS = 1292,
    M_CC_STIRRUP = 1296,
    M_D_STIRRUP = 1300,
    M_A_STIRRUP = 1304,
    M_D_LEFT = 1736,
    M_AS_LEFT = 1740,
    // The step from the left side is eight here, since 1744 has no entry; the ids must be written
    // out, not counted up.
    M_D_RIGHT = 1748,
    M_AS_RIGHT = 1752,
    M_CC_S = 1756,
    M_CC_A = 1760,
    M_CC_T = 1764,
    M_D_FLANGE = 1768,
    M_A_FLANGE = 1772,
    M_N_FLANGE = 1776,
    M_A_SIDE = 1780,
    M_CC_LEFT = 1784,
    M_CC_RIGHT = 1788,
    M_CC = 1792,
    M_CCH_LEFT = 1796,
    M_ASH_LEFT = 1800,
    M_CCH_RIGHT = 1804,
    M_ASH_RIGHT = 1808,
    M_CCH = 1812,
    M_ASH = 1816
};

// The value of BB_MODE at which given reinforcement goes before the general data.
constexpr int kCheckMode = 1;

// May find no run record, so the callers test the result before they use it.
const CZavudaa1QvRec* RunOf(const CQvRecord& record)
{
    return CZavudaa1QvRec::Of(&record);
}

// The diameter of the first stirrup, or of the general data.
float ChosenStirrupDiameter(const CQvRecord& minimum)
{
    const CZavudaa1QvRec* run = RunOf(minimum);
    const CBetBerRec* options = run ? run->GetOptions() : nullptr;
    const CBTArmBoyleRec* stirrups = run ? run->GetStirrupList() : nullptr;
    const CBTArmBQvRec* first = stirrups ? stirrups->GetFirstStirrup() : nullptr;
    // All three conditions must hold. Check mode without a stirrup falls through to the general
    // data, just as another mode does.
    if (options && options->GetInt(BB_MODE) == kCheckMode && first)
        return first->GetFloat(BQ_DIAMETER);
    const CKGenArmQvRec* data = run ? run->GetGeneralReinforcement() : nullptr;
    // Without a run record or general data the diameter is 0, which the callers pass on to the
    // record as it is.
    return data ? data->GetFloat(GA_STIRRUP_DIAMETER) : 0.0f;
}

} // namespace

// The layout and the printed table.

void CSectMinimumInfo::SetMainSource(CQvDataSource* source)
{
    // The base class learns the source first, then the columns are bound to the run's minimum
    // record. A source that is null or no run record gives a null column source, but the columns
    // are still bound to their fields.
    CQvSpreadInfo::SetMainSource(source);
    const CZavudaa1QvRec* run = dynamic_cast<CZavudaa1QvRec*>(source);
    // Old bindings go first, so that setting the source a second time starts from a clean layout.
    UnbindAllColumns();
    SetSource(run ? run->GetMinimumReinforcement() : nullptr);
    const std::vector<SectMinimumColumn> columns = GetColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // A negative field leaves its column unbound but still uses up the index, so the columns
        // after it keep their numbers.
        if (columns[i].field >= 0)
            SetColumn(static_cast<int>(i), columns[i].field);
    }
}

// Serves the bottom, top, flange and wall bars alike: the caller names the list of given groups
// and the field of the general data that stands in for it. With given groups of 16 and 20 in check
// mode the result is 16; in another mode, or with no first group, it is the value of dataField.
float ChosenBarDiameter(const CQvRecord& minimum, int givenListType, int dataField)
{
    const CZavudaa1QvRec* run = RunOf(minimum);
    if (!run)
        return 0.0f;
    const CBetBerRec* options = run->GetOptions();
    const CQvRecordList* given = run->GetSectionList(givenListType);
    const CQvRecord* first = given ? given->GetAt(0) : nullptr;
    // Only the first group counts, whatever diameters the later ones have.
    if (options && options->GetInt(BB_MODE) == kCheckMode && first)
        return first->GetFloat(BA_DIAMETER);
    const CKGenArmQvRec* data = run->GetGeneralReinforcement();
    return data ? data->GetFloat(dataField) : 0.0f;
}

// The record passed in decides only which layout is used. The values come from the minimum record
// of the file's run record, to which SetMainSource binds the layout.
void PrintMinimumTable(CVrkPrintFile& file, CQvRecord& minimum)
{
    // A record without the ISectMinimum interface prints nothing.
    const auto* table = dynamic_cast<const ISectMinimum*>(&minimum);
    if (!table)
        return;
    // AddTable gets a bare pointer to the layout, so it is kept alive here until WriteTables has
    // run.
    const std::unique_ptr<CSectMinimumInfo> layout = table->CreateLayout();
    layout->SetMainSource(file.GetRunRecord());
    const std::vector<SectMinimumColumn> columns = layout->GetColumns();
    const int id = file.AddTable(layout.get(), IDS_QS_MINIMUM, 1, 0, 0, 0, 0);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The unbound columns are left out of the print, yet the index passed on is still the one
        // in the layout. For M_AS_BOTTOM the description is 1264 and the head 1266.
        if (columns[i].field >= 0)
            file.AddTableColumn(id, static_cast<int>(i), columns[i].description, columns[i].description + 2, 0, 0,
                                0, 0, 0);
    }
    file.WriteTables();
}

CQvRecord* CreateSectMinimumRecord(int kind)
{
    switch (kind) {
    case SK_SLAB:
        return new CBTMinArmDekkeB1Rec;
    // Both beams get the same class, so the class of a minimum record does not tell these two
    // kinds apart. The caller owns the new record.
    case SK_RECT_BEAM:
    case SK_ARBITRARY_BEAM:
        return new CBTMinArmBjelkeB1Rec;
    case SK_T_BEAM:
        return new CBTMinArmT_BjeB1Rec;
    case SK_RECT_COLUMN:
        return new CBTMinArmR_SoyB1Rec;
    case SK_ROUND_COLUMN:
        return new CBTMinArmS_SoyB1Rec;
    case SK_DOUBLE_WALL:
        return new CBTMinArmDVeggB1Rec;
    case SK_SINGLE_WALL:
        return new CBTMinArmEVeggB1Rec;
    default:
        return nullptr;
    }
}

// Slab.

std::vector<SectMinimumColumn> CBTMinArmDekkeB1Info::GetColumns() const
{
    // The order here fixes the column numbers: the bottom bars have 0 to 2, the top bars 3 to 5
    // and the three distribution fields 6 to 8.
    return {{SM_BOTTOM_AREA, M_AS_BOTTOM}, {SM_BOTTOM_SPACING, M_CC_BOTTOM}, {SM_BOTTOM_DIAMETER, M_D_BOTTOM},
            {SM_TOP_AREA, M_AS_TOP},       {SM_TOP_SPACING, M_CC_TOP},       {SM_TOP_DIAMETER, M_D_TOP},
            {SM_DISTRIBUTION_1, M_CC_S},   {SM_DISTRIBUTION_2, M_CC_A},      {SM_DISTRIBUTION_3, M_CC_T}};
}

std::unique_ptr<CSectMinimumInfo> CBTMinArmDekkeB1Rec::CreateLayout() const
{
    return std::make_unique<CBTMinArmDekkeB1Info>();
}

// The argument is not used, here or in the other refresh methods; the choice rests on the run
// record alone.
void CBTMinArmDekkeB1Rec::RefreshBottomDiameter(int)
{
    SetBottomBarDiameter(ChosenBarDiameter(*this, CM_LIST_GIVEN_BOTTOM, GA_BOTTOM_DIAMETER));
}

void CBTMinArmDekkeB1Rec::RefreshTopDiameter(int)
{
    SetTopBarDiameter(ChosenBarDiameter(*this, CM_LIST_GIVEN_TOP, GA_TOP_DIAMETER));
}

// Rectangular and arbitrary beam.

std::vector<SectMinimumColumn> CBTMinArmBjelkeB1Info::GetColumns() const
{
    // A number of bars stands where the slab has a spacing, in keeping with CountsBySpacing.
    return {{SM_BOTTOM_AREA, M_AS_BOTTOM}, {SM_BOTTOM_DIAMETER, M_D_BOTTOM}, {SM_BOTTOM_BARS, M_N_BOTTOM},
            {SM_TOP_AREA, M_AS_TOP},       {SM_TOP_DIAMETER, M_D_TOP},       {SM_TOP_BARS, M_N_TOP},
            {SM_STIRRUP_AREA, M_A_STIRRUP}, {SM_STIRRUP_SPACING, M_CC_STIRRUP}, {SM_STIRRUP_DIAMETER, M_D_STIRRUP},
            {SM_SIDE, M_A_SIDE}};
}

std::unique_ptr<CSectMinimumInfo> CBTMinArmBjelkeB1Rec::CreateLayout() const
{
    return std::make_unique<CBTMinArmBjelkeB1Info>();
}

void CBTMinArmBjelkeB1Rec::RefreshBottomDiameter(int)
{
    SetBottomBarDiameter(ChosenBarDiameter(*this, CM_LIST_GIVEN_BOTTOM, GA_BOTTOM_DIAMETER));
}

void CBTMinArmBjelkeB1Rec::RefreshTopDiameter(int)
{
    SetTopBarDiameter(ChosenBarDiameter(*this, CM_LIST_GIVEN_TOP, GA_TOP_DIAMETER));
}

void CBTMinArmBjelkeB1Rec::RefreshStirrupDiameter(int)
{
    // Takes no list or field, unlike the bar diameters, since the stirrups have a list record of
    // their own in the run.
    SetStirrupDiameter(ChosenStirrupDiameter(*this));
}

// T-beam.

std::vector<SectMinimumColumn> CBTMinArmT_BjeB1Info::GetColumns() const
{
    // The two entries with field -1 keep columns 1 and 5 empty. That puts the bottom diameter at 2
    // and the flange bars at 14; dropping an empty entry would move the columns after it.
    return {{SM_BOTTOM_AREA, M_AS_BOTTOM},  {-1, 0},
            {SM_BOTTOM_DIAMETER, M_D_BOTTOM}, {SM_BOTTOM_BARS, M_N_BOTTOM},
            {SM_TOP_AREA, M_AS_TOP},        {-1, 0},
            {SM_TOP_DIAMETER, M_D_TOP},     {SM_TOP_BARS, M_N_TOP},
            {SM_STIRRUP_AREA, M_A_STIRRUP}, {SM_STIRRUP_SPACING, M_CC_STIRRUP},
            {SM_STIRRUP_DIAMETER, M_D_STIRRUP}, {SM_FLANGE_AREA, M_A_FLANGE},
            {SM_SIDE, M_A_SIDE},            {SM_FLANGE_DIAMETER, M_D_FLANGE},
            {SM_FLANGE_BARS, M_N_FLANGE}};
}

std::unique_ptr<CSectMinimumInfo> CBTMinArmT_BjeB1Rec::CreateLayout() const
{
    return std::make_unique<CBTMinArmT_BjeB1Info>();
}

void CBTMinArmT_BjeB1Rec::RefreshBottomDiameter(int)
{
    SetBottomBarDiameter(ChosenBarDiameter(*this, CM_LIST_GIVEN_BOTTOM, GA_BOTTOM_DIAMETER));
}

void CBTMinArmT_BjeB1Rec::RefreshTopDiameter(int)
{
    SetTopBarDiameter(ChosenBarDiameter(*this, CM_LIST_GIVEN_TOP, GA_TOP_DIAMETER));
}

void CBTMinArmT_BjeB1Rec::RefreshStirrupDiameter(int)
{
    SetStirrupDiameter(ChosenStirrupDiameter(*this));
}

void CBTMinArmT_BjeB1Rec::RefreshFlangeDiameter(int)
{
    const CZavudaa1QvRec* run = RunOf(*this);
    const CKGenArmQvRec* data = run ? run->GetGeneralReinforcement() : nullptr;
    // Given flange groups count only if the general data has a flange distribution other than 0.
    // Otherwise the general diameter is taken even in check mode, and with no general data the
    // result is 0, whether or not flange groups are given.
    const bool flangeBars = data && data->GetInt(GA_FLANGE_DISTRIBUTION) != 0;
    if (flangeBars)
        SetFlangeBarDiameter(ChosenBarDiameter(*this, CM_LIST_GIVEN_FLANGE, GA_FLANGE_DIAMETER));
    else
        SetFlangeBarDiameter(data ? data->GetFloat(GA_FLANGE_DIAMETER) : 0.0f);
}

// Rectangular column.

std::vector<SectMinimumColumn> CBTMinArmR_SoyB1Info::GetColumns() const
{
    // The column has two sets of bars: the plain fields go under the bottom descriptions, those
    // ending in _1 under the top ones.
    return {{CM_MIN_AREA, M_AS_BOTTOM},      {CM_MIN_DIAMETER, M_D_BOTTOM},   {CM_MIN_BARS, M_N_BOTTOM},
            {CM_MIN_AREA_1, M_AS_TOP},       {CM_MIN_DIAMETER_1, M_D_TOP},    {CM_MIN_BARS_1, M_N_TOP},
            {CM_MIN_STIRRUP_AREA, M_A_STIRRUP}, {CM_MIN_STIRRUP_SPACING, M_CC_STIRRUP},
            {CM_MIN_STIRRUP_DIAMETER, M_D_STIRRUP}};
}

std::unique_ptr<CSectMinimumInfo> CBTMinArmR_SoyB1Rec::CreateLayout() const
{
    return std::make_unique<CBTMinArmR_SoyB1Info>();
}

void CBTMinArmR_SoyB1Rec::RefreshBottomDiameter(int)
{
    // Index 0 is the set that follows the bottom bars, index 1 in RefreshTopDiameter the one that
    // follows the top bars.
    SetBarDiameter(0, ChosenBarDiameter(*this, CM_LIST_GIVEN_BOTTOM, GA_BOTTOM_DIAMETER));
    // The stirrup diameter is renewed along with the bottom bars; refreshing the top bars alone
    // leaves it as it was.
    SetStirrupDiameter(ChosenStirrupDiameter(*this));
}

void CBTMinArmR_SoyB1Rec::RefreshTopDiameter(int)
{
    SetBarDiameter(1, ChosenBarDiameter(*this, CM_LIST_GIVEN_TOP, GA_TOP_DIAMETER));
}

// Circular column.

std::vector<SectMinimumColumn> CBTMinArmS_SoyB1Info::GetColumns() const
{
    // One set of bars, so the descriptions are those without a side.
    return {{CM_MIN_AREA, M_AS},
            {CM_MIN_DIAMETER, M_D},
            {CM_MIN_BARS, M_N},
            {CM_MIN_STIRRUP_AREA, M_A_STIRRUP},
            {CM_MIN_STIRRUP_SPACING, M_CC_STIRRUP},
            {CM_MIN_STIRRUP_DIAMETER, M_D_STIRRUP}};
}

std::unique_ptr<CSectMinimumInfo> CBTMinArmS_SoyB1Rec::CreateLayout() const
{
    return std::make_unique<CBTMinArmS_SoyB1Info>();
}

void CBTMinArmS_SoyB1Rec::RefreshBottomDiameter(int)
{
    // The given bars come from a list type of the circular column's own, but the general diameter
    // is still the bottom one.
    SetBarDiameter(ChosenBarDiameter(*this, CP_LIST_GIVEN_BARS, GA_BOTTOM_DIAMETER));
    SetStirrupDiameter(ChosenStirrupDiameter(*this));
}

// Walls.

std::vector<SectMinimumColumn> CBTMinArmDVeggB1Info::GetColumns() const
{
    // Columns 0 to 5 hold area, spacing and diameter for the left and then the right side; 6 to 9
    // hold the basic fields with their spacings, again left first.
    return {{WD_LEFT_AREA, M_AS_LEFT},   {WD_LEFT_SPACING, M_CC_LEFT},  {WD_LEFT_DIAMETER, M_D_LEFT},
            {WD_RIGHT_AREA, M_AS_RIGHT}, {WD_RIGHT_SPACING, M_CC_RIGHT}, {WD_RIGHT_DIAMETER, M_D_RIGHT},
            {WD_LEFT_BASIC, M_ASH_LEFT}, {WD_LEFT_BASIC_SPACING, M_CCH_LEFT},
            {WD_RIGHT_BASIC, M_ASH_RIGHT}, {WD_RIGHT_BASIC_SPACING, M_CCH_RIGHT}};
}

std::unique_ptr<CSectMinimumInfo> CBTMinArmDVeggB1Rec::CreateLayout() const
{
    return std::make_unique<CBTMinArmDVeggB1Info>();
}

void CBTMinArmDVeggB1Rec::ChooseDiameters()
{
    // The run has no lists for left and right here: the left side reads the bottom bars and the
    // right side the top bars. Swapping the two would exchange the sides' diameters.
    SetLeftDiameter(ChosenBarDiameter(*this, CM_LIST_GIVEN_BOTTOM, GA_BOTTOM_DIAMETER));
    SetRightDiameter(ChosenBarDiameter(*this, CM_LIST_GIVEN_TOP, GA_TOP_DIAMETER));
}

std::vector<SectMinimumColumn> CBTMinArmEVeggB1Info::GetColumns() const
{
    return {{WE_AREA, M_AS}, {WE_SPACING, M_CC}, {WE_DIAMETER, M_D}, {WE_BASIC, M_ASH}, {WE_BASIC_SPACING, M_CCH}};
}

std::unique_ptr<CSectMinimumInfo> CBTMinArmEVeggB1Rec::CreateLayout() const
{
    return std::make_unique<CBTMinArmEVeggB1Info>();
}

void CBTMinArmEVeggB1Rec::ChooseDiameters()
{
    // The single wall has one diameter and reads the bottom bars for it, as the left side of the
    // double wall does; given top bars have no effect.
    SetDiameter(ChosenBarDiameter(*this, CM_LIST_GIVEN_BOTTOM, GA_BOTTOM_DIAMETER));
}
