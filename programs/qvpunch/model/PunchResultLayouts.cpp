/*
 * Connects the result layouts to the lists of a punching run. Each call sets the main source,
 * looks up the run behind it, shows the list wanted and then sees to the columns, which map layout
 * positions to record fields.
 */
#include "programs/qvpunch/model/PunchResultLayouts.h"

#include "concrete/plates/CBTArmSkGjRec.h"
#include "programs/qvpunch/model/CBTMinArmSkGjRec.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CBTArmSkGjInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CBTArmSkGjFellInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CBTMinArmSkGjInfo, CQvSpreadInfo)

namespace {

const CQvGjennomKjor* RunOf(const CQvDataSource* root)
{
    // Gives null for a null root and for a source of another type; the callers then set a null
    // source.
    return dynamic_cast<const CQvGjennomKjor*>(root);
}

} // namespace

void CBTArmSkGjInfo::SetSource(int kind, CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGjennomKjor* run = RunOf(root);
    CQvSpreadInfo::SetSource(run ? run->GetShearReinforcement(kind) : nullptr);
    // Columns already bound by an earlier call stay valid for another kind, since only the list
    // changes.
    if (GetColumnCount() > 0)
        return;
    // The position in the array is the layout column: PS_REQUIRED_AREA at index 3 becomes column
    // 3, so reordering entries moves columns.
    const int fields[] = {PS_POSITION,         PS_NAME,         PS_COUNT,        PS_REQUIRED_AREA,
                          PS_FORCE_PER_LENGTH, PS_UTILISATION, PS_SIDE_LENGTH, PS_REQUIRED_PER_METRE};
    for (int column = 0; column < static_cast<int>(std::size(fields)); ++column)
        SetColumn(column, fields[column]);
}

void CBTArmSkGjFellInfo::SetSource(int kind, CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGjennomKjor* run = RunOf(root);
    CQvSpreadInfo::SetSource(run ? run->GetShearCapacities(kind) : nullptr);
    if (GetColumnCount() > 0)
        return;
    const int fields[] = {PS_NAME,         PS_DIAMETER,         PS_ANGLE,           PS_CAPACITY,
                          PS_CAPACITY_KV,  PS_COMPRESSION_CAPACITY, PS_FORCE_PER_LENGTH, PS_COMPRESSION_RATIO,
                          PS_LARGEST_BAR_AREA, PS_UPPER_CAPACITY};
    for (int column = 0; column < static_cast<int>(std::size(fields)); ++column)
        SetColumn(column, fields[column]);
}

void CBTMinArmSkGjInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGjennomKjor* run = RunOf(root);
    // Unlike the layouts of a kind, this one drops its columns and binds them afresh on each call.
    UnbindAllColumns();
    SetSource(run ? run->GetMinimumReinforcement() : nullptr);
    for (int field = MG_DIRECTION; field <= MG_MIN_SHEAR_AREA; ++field)
        SetColumn(field, field);
}
