/*
 * Binds one section geometry as a table row, and the corners of an arbitrary beam as further rows,
 * for display and printing. CSectGeometryInfo does the binding once: it walks the entries that its
 * subclass returns from GetColumns and ties each one to the geometry or to the member. A new
 * element kind therefore needs only its own entries. The root has to be the run record; any other
 * root leaves the layout with a null source.
 */
#include "programs/qvsect/model/GeometryLayouts.h"

#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "statics/model/CStavQvElem.h"

IMPLEMENT_DYNAMIC(CSectGeometryInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CBDekkTGB1Info, CSectGeometryInfo)
IMPLEMENT_DYNAMIC(CBRBjeTGB1Info, CSectGeometryInfo)
IMPLEMENT_DYNAMIC(CBTBjeTGB1Info, CSectGeometryInfo)
IMPLEMENT_DYNAMIC(CBVBjeTGB1Info, CSectGeometryInfo)
IMPLEMENT_DYNAMIC(CBRSoyTGB1Info, CSectGeometryInfo)
IMPLEMENT_DYNAMIC(CBSSoyTGB1Info, CSectGeometryInfo)
IMPLEMENT_DYNAMIC(CBVeggTGB1Info, CSectGeometryInfo)
IMPLEMENT_DYNAMIC(CBTGPunkterB1Info, CQvSpreadInfo)

namespace {

// The texts of the columns.
constexpr UINT kSlabThickness = 1128; // also the flange of a T-beam
constexpr UINT kNotionalSize = 1132;
constexpr UINT kBeamHeight = 1136;
constexpr UINT kBeamWidth = 1140;
constexpr UINT kLeftFlange = 1144;
constexpr UINT kRightFlange = 1148;
constexpr UINT kColumnHeight = 1164;
constexpr UINT kColumnWidth = 1168;
constexpr UINT kBucklingLength = 1172;
constexpr UINT kOuterDiameter = 1176;
constexpr UINT kInnerDiameter = 1180;
constexpr UINT kShearWidth = 1184;
constexpr UINT kWallThickness = 1188;

constexpr int kMemberLength = SB_LENGTH;

} // namespace

void CSectGeometryInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CZavudaa1QvRec* run = dynamic_cast<CZavudaa1QvRec*>(root);
    // The member's column is skipped below when there is no member. Without this step it would
    // stay bound to the member of an earlier root.
    UnbindAllColumns();
    SetSource(run ? run->GetGeometry() : nullptr);
    CStavQvElem* member = run ? run->GetMember() : nullptr;
    for (const GeometryColumn& column : GetColumns()) {
        // The layout's own source is the geometry, so a field of the member needs its source named
        // for that one column.
        if (!column.ofMember)
            SetColumn(column.column, column.fieldId);
        else if (member)
            SetColumnInSource(column.column, column.fieldId, member);
    }
}

std::vector<GeometryColumn> CBDekkTGB1Info::GetColumns() const
{
    return {{0, 10, false, kSlabThickness}, {1, BG_NOTIONAL_SIZE, false, kNotionalSize}};
}

std::vector<GeometryColumn> CBRBjeTGB1Info::GetColumns() const
{
    return {{0, 10, false, kBeamWidth}, {1, 11, false, kBeamHeight}, {2, BG_NOTIONAL_SIZE, false, kNotionalSize}};
}

std::vector<GeometryColumn> CBTBjeTGB1Info::GetColumns() const
{
    return {{0, 10, false, kBeamWidth},    {1, 11, false, kBeamHeight},   {2, 12, false, kSlabThickness},
            {3, 13, false, kLeftFlange},   {4, 14, false, kRightFlange},  {5, BG_NOTIONAL_SIZE, false, kNotionalSize}};
}

std::vector<GeometryColumn> CBVBjeTGB1Info::GetColumns() const
{
    // No width or height is listed, since the outline is given by corners, which CBTGPunkterB1Info
    // binds.
    return {{0, BG_NOTIONAL_SIZE, false, kNotionalSize}, {1, VT_WIDTH, false, kShearWidth}};
}

std::vector<GeometryColumn> CBRSoyTGB1Info::GetColumns() const
{
    return {{0, 10, false, kColumnWidth},
            {1, 11, false, kColumnHeight},
            {2, kMemberLength, true, kBucklingLength},
            {3, BG_NOTIONAL_SIZE, false, kNotionalSize}};
}

std::vector<GeometryColumn> CBSSoyTGB1Info::GetColumns() const
{
    return {{0, 10, false, kOuterDiameter},
            {1, 11, false, kInnerDiameter},
            {2, kMemberLength, true, kBucklingLength},
            {3, BG_NOTIONAL_SIZE, false, kNotionalSize}};
}

std::vector<GeometryColumn> CBVeggTGB1Info::GetColumns() const
{
    // Binding goes by the column number inside the entry, so listing column 2 before column 1
    // alters the order of the entries, not the place of the fields.
    return {{0, 10, false, kWallThickness},
            {2, BG_NOTIONAL_SIZE, false, kNotionalSize},
            {1, kMemberLength, true, kBucklingLength}};
}

void CBTGPunkterB1Info::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CZavudaa1QvRec* run = dynamic_cast<CZavudaa1QvRec*>(root);
    // The corners come from the arbitrary beam's geometry class; for another class the cast gives
    // null, and the source is null too.
    const auto* geometry = run ? dynamic_cast<CBVBjeTGQvRec*>(run->GetGeometry()) : nullptr;
    SetSource(geometry ? geometry->GetPoints() : nullptr);
    // The two columns are the same for each root, so they are set once, while the source above is
    // renewed on each call.
    if (GetColumnCount() > 0)
        return;
    SetColumn(0, PT_Z);
    SetColumn(1, PT_Y);
}
