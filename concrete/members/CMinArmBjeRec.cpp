/*
 * Computes the minimum longitudinal bars of a beam from its geometry and material and keeps them
 * as fields. The diameters are input and must be set, or supplied by the refresh hooks, before the
 * two calculations run. Declaring the fields and naming the format type are separate virtual
 * steps, so a derived record can extend both without replacing DefineFields.
 */
#include "concrete/members/CMinArmBjeRec.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/MinReinforcementRules.h"
#include "concrete/members/MinimumFileVersions.h"
#include "platform/base/CArchive.h"
#include "statics/model/StaticsFileVersions.h"

IMPLEMENT_SERIAL(CMinArmBjeRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CMinArmBjeRec)

void CMinArmBjeRec::DeclareFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_bottomArea, MB_BOTTOM_AREA);
    DefineFloatField(dx, m_bottomDiameter, MB_BOTTOM_DIAMETER);
    DefineIntField(dx, m_bottomBars, MB_BOTTOM_BARS);
    DefineFloatField(dx, m_topArea, MB_TOP_AREA);
    DefineFloatField(dx, m_topDiameter, MB_TOP_DIAMETER);
    DefineIntField(dx, m_topBars, MB_TOP_BARS);
    DefineFloatField(dx, m_side, MB_SIDE);
}

int CMinArmBjeRec::GetFormatTypeId() const
{
    return CM_LIST_BEAM_MINIMUM;
}

void CMinArmBjeRec::DefineFields(CQvDataExchange& dx)
{
    // All fields, also those of a derived class, must be declared before the adjustments for their
    // formats are applied.
    DeclareFields(dx);
    AdjustFieldsForType(dx, *this, GetFormatTypeId());
}

void CMinArmBjeRec::Compute(CBetTGQvRec* geometry, CBMatQvRec* material)
{
    if (!geometry || !material)
        return;
    // The hooks run before the calculations, which take the diameters from the members.
    RefreshBottomDiameter();
    RefreshTopDiameter();
    CMinStrekkBjelke bottom;
    bottom.Calculate(*geometry, *material, m_bottomDiameter, true);
    PutFloat(static_cast<float>(bottom.m_area), MB_BOTTOM_AREA);
    PutInt(bottom.m_bars, MB_BOTTOM_BARS);
    // The side reinforcement is taken from the bottom calculation only.
    PutFloat(static_cast<float>(bottom.m_side), MB_SIDE);
    CMinStrekkBjelke top;
    top.Calculate(*geometry, *material, m_topDiameter, false);
    PutFloat(static_cast<float>(top.m_area), MB_TOP_AREA);
    PutInt(top.m_bars, MB_TOP_BARS);
}

int CMinArmBjeRec::GetFileFormatFlags(int& flags)
{
    return MinimumRecordFormatFlags(GetFileDataVersion(), flags,
                                    [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

void CMinArmBjeRec::OnFieldRead(int fieldId, CArchive& ar)
{
    CQvRecord::OnFieldRead(fieldId, ar);
    // The extra bytes lie between field 5 and field 6; unless they are skipped here, the side
    // value would be read from the wrong place.
    if (fieldId == MB_TOP_BARS && GetFileDataVersion() < CM_VERSION_WITHOUT_EXTRA_BYTES)
        SkipLegacyBytes(ar, CM_BEAM_MINIMUM_EXTRA_BYTES);
}
