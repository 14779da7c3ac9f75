#include "programs/qvsoil/model/CBTArmSkGeoInfo.h"

#include "concrete/plates/CBTArmSkGjRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"

namespace {

// Per section: its name, its position, the count, the largest Asw, the
// shear per length, the utilisation, the side length, Asw per metre and
// the bar area of the direction.
constexpr int kSectionFields[] = {PS_NAME,        PS_POSITION,    PS_COUNT,
                                  PS_REQUIRED_AREA, PS_FORCE_PER_LENGTH, PS_UTILISATION,
                                  PS_SIDE_LENGTH, PS_REQUIRED_PER_METRE, PS_BAR_AREA};
// Common: diameter, angle, the capacities, the compression ratio, the
// largest bar area and the capacity with it.
constexpr int kCommonFields[] = {PS_DIAMETER,          PS_ANGLE,          PS_CAPACITY,
                                 PS_CAPACITY_KV,       PS_COMPRESSION_CAPACITY, PS_COMPRESSION_RATIO,
                                 PS_LARGEST_BAR_AREA,  PS_UPPER_CAPACITY};

} // namespace

std::span<const int> CBTArmSkGeoInfo::Fields() const
{
    return kSectionFields;
}

std::span<const int> CBTArmSkGeoFellInfo::Fields() const
{
    return kCommonFields;
}

void CBTArmSkGeoInfo::SetDirection(int kind)
{
    m_kind = kind;
    Bind();
}

void CBTArmSkGeoInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    Bind();
}

void CBTArmSkGeoInfo::Bind()
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(GetMainSource());
    UnbindAllColumns();
    SetSource(run ? run->GetFootingList(m_kind, Variant()) : nullptr);
    int column = 0;
    for (const int field : Fields())
        SetColumn(column++, field);
}
