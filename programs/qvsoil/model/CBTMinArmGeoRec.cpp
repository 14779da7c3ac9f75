/*
 * Feeds the library's minimum reinforcement rules with diameters taken from the model around the
 * record. Each record finds its section through its parent, reads the first group laid there and
 * else falls back on a general data record. Slab and plate records look that data up by face,
 * column records through the material of the problem. Bar diameters are set from the Refresh
 * overrides, the stirrup diameter in Compute before the base class runs. When neither source
 * exists the stored diameter stays as it was.
 */
#include "programs/qvsoil/model/CBTMinArmGeoRec.h"

#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBTArmSkjaer.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/PartReinforcementListType.h"
#include "programs/qvsoil/model/SoilListTypes.h"

#include <optional>

IMPLEMENT_SERIAL(CBTMinArmGeoRec, CBTMinArmQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmDekkeGeoRec, CBTMinArmDekkeRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmPlateGeoRec, CBTMinArmPlateRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmRSoylGeoRec, CBTMinArmR_SoyRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmSSoylGeoRec, CBTMinArmS_SoyRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// The section is the record's parent. The result is null for a record with no parent or with one
// of another type, and the helpers below carry that null on as no list.
CZavudaTverr* SectionOf(const CQvRecord& minimum)
{
    return dynamic_cast<CZavudaTverr*>(minimum.GetParentRecord());
}

// The first group's diameter of a list of bars or stirrups (field 0);
// none when the list is missing or empty.
std::optional<float> FirstDiameter(const CQvRecordList* list)
{
    // Only the first group counts; later groups with other diameters have no influence.
    const CQvRecord* first = list ? list->GetAt(0) : nullptr;
    if (!first)
        return std::nullopt;
    return first->GetFloat(0);
}

// The laid diameter, else the data's field; none without either.
std::optional<float> ChosenDiameter(const CQvRecordList* laid, const CKGenArmQvRec* data, int fieldId)
{
    // A laid group wins even if its diameter is 0, since the test is whether a value exists and
    // not its size. With 16 laid and 12 in the data the result is 16; with no group laid it is 12.
    if (const std::optional<float> diameter = FirstDiameter(laid))
        return diameter;
    if (!data)
        return std::nullopt;
    return data->GetFloat(fieldId);
}

// The data of the part the section's geometry names.
CKGenArmQvRec* SectionPartData(const CQvRecord& minimum, int face)
{
    const CZavudaTverr* section = SectionOf(minimum);
    return PartReinforcementData(&minimum, section ? section->GetRecordPtr(TV_GEOMETRY) : nullptr, face);
}

CQvRecordList* BarsOf(const CQvRecord& minimum, bool bottom)
{
    const CZavudaTverr* section = SectionOf(minimum);
    return section ? section->GetBarList(bottom) : nullptr;
}

// The general data of the column bars.
CKGenArmQvRec* ColumnData(const CQvRecord& minimum)
{
    // Run, problem and material may each be missing; one null ends the chain, and the caller then
    // has only the laid bars to go by.
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(&minimum);
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    const CBMatGeotRec* material = problem ? problem->GetMaterial() : nullptr;
    return material ? material->GetReinforcementDataForList(GT_LIST_COLUMN_BARS) : nullptr;
}

CQvRecordList* StirrupsOf(const CQvRecord& minimum)
{
    const CZavudaTverr* section = SectionOf(minimum);
    return section ? section->GetStirrupList() : nullptr;
}

} // namespace

// Slab strips.

CKGenArmQvRec* CBTMinArmDekkeGeoRec::GetReinforcementData(int face) const
{
    return SectionPartData(*this, face);
}

void CBTMinArmDekkeGeoRec::SetBottomDiameter()
{
    // The bottom face is true for the bar list but 1 for the data, and the top face is false and
    // 0; a change must keep the two in step.
    if (const auto d = ChosenDiameter(BarsOf(*this, true), GetReinforcementData(1), GA_BOTTOM_DIAMETER))
        SetBottomBarDiameter(*d);
}

void CBTMinArmDekkeGeoRec::SetTopDiameter()
{
    if (const auto d = ChosenDiameter(BarsOf(*this, false), GetReinforcementData(0), GA_TOP_DIAMETER))
        SetTopBarDiameter(*d);
}

void CBTMinArmDekkeGeoRec::RefreshBottomDiameter(int)
{
    SetBottomDiameter();
}

void CBTMinArmDekkeGeoRec::RefreshTopDiameter(int)
{
    SetTopDiameter();
}

// The punching plate.

CKGenArmQvRec* CBTMinArmPlateGeoRec::GetReinforcementData(int face) const
{
    return SectionPartData(*this, face);
}

void CBTMinArmPlateGeoRec::SetBottomDiameter()
{
    if (const auto d = ChosenDiameter(BarsOf(*this, true), GetReinforcementData(1), GA_BOTTOM_DIAMETER))
        SetBottomBarDiameter(*d);
}

void CBTMinArmPlateGeoRec::SetTopDiameter()
{
    if (const auto d = ChosenDiameter(BarsOf(*this, false), GetReinforcementData(0), GA_TOP_DIAMETER))
        SetTopBarDiameter(*d);
}

void CBTMinArmPlateGeoRec::SetStirrupDiameter()
{
    const auto* plate = dynamic_cast<const CBPlateTverr*>(SectionOf(*this));
    // A section that is not a plate section has no punching list, so the diameter then comes from
    // the bottom data.
    const CQvRecordList* punching = plate ? plate->GetPunchingList() : nullptr;
    // The call with a value goes to the base class's setter, which the using declaration keeps
    // visible beside this one without arguments.
    if (const auto d = ChosenDiameter(punching, GetReinforcementData(1), GA_STIRRUP_DIAMETER))
        SetStirrupDiameter(*d);
}

void CBTMinArmPlateGeoRec::Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int mode, int faceCase)
{
    // No Refresh override covers the stirrups, so their diameter must be set before the base class
    // computes, or it would work with the one left from before.
    SetStirrupDiameter();
    CBTMinArmPlateRec::Compute(geometry, material, mode, faceCase);
}

void CBTMinArmPlateGeoRec::RefreshBottomDiameter(int)
{
    SetBottomDiameter();
}

void CBTMinArmPlateGeoRec::RefreshTopDiameter(int)
{
    SetTopDiameter();
}

// The rectangular column.

CKGenArmQvRec* CBTMinArmRSoylGeoRec::GetReinforcementData() const
{
    return ColumnData(*this);
}

void CBTMinArmRSoylGeoRec::SetSide0Diameter()
{
    // Side 0 takes the section's bottom list and side 1 its top list; both fall back on the same
    // column data, only with different fields.
    if (const auto d = ChosenDiameter(BarsOf(*this, true), GetReinforcementData(), GA_BOTTOM_DIAMETER))
        SetBarDiameter(0, *d);
}

void CBTMinArmRSoylGeoRec::SetSide1Diameter()
{
    if (const auto d = ChosenDiameter(BarsOf(*this, false), GetReinforcementData(), GA_TOP_DIAMETER))
        SetBarDiameter(1, *d);
}

void CBTMinArmRSoylGeoRec::SetStirrupDiameter()
{
    if (const auto d = ChosenDiameter(StirrupsOf(*this), GetReinforcementData(), GA_STIRRUP_DIAMETER))
        SetStirrupDiameter(*d);
}

void CBTMinArmRSoylGeoRec::Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int kind, int faces)
{
    SetStirrupDiameter();
    CBTMinArmR_SoyRec::Compute(geometry, material, kind, faces);
}

void CBTMinArmRSoylGeoRec::RefreshBottomDiameter(int)
{
    SetSide0Diameter();
}

void CBTMinArmRSoylGeoRec::RefreshTopDiameter(int)
{
    SetSide1Diameter();
}

// The circular column.

CKGenArmQvRec* CBTMinArmSSoylGeoRec::GetReinforcementData() const
{
    return ColumnData(*this);
}

void CBTMinArmSSoylGeoRec::SetSide0Diameter()
{
    // This column has a single bar diameter, so the setter takes no side and the top list is not
    // read.
    if (const auto d = ChosenDiameter(BarsOf(*this, true), GetReinforcementData(), GA_BOTTOM_DIAMETER))
        SetBarDiameter(*d);
}

void CBTMinArmSSoylGeoRec::SetStirrupDiameter()
{
    if (const auto d = ChosenDiameter(StirrupsOf(*this), GetReinforcementData(), GA_STIRRUP_DIAMETER))
        SetStirrupDiameter(*d);
}

void CBTMinArmSSoylGeoRec::Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int kind, int faces)
{
    SetStirrupDiameter();
    CBTMinArmS_SoyRec::Compute(geometry, material, kind, faces);
}

void CBTMinArmSSoylGeoRec::RefreshBottomDiameter(int)
{
    SetSide0Diameter();
}
