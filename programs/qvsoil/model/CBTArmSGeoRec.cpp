/*
 * Looks up the geometry and the default reinforcement data of a bar group from the section that
 * holds it. The two classes have different bases, so their methods share the free functions
 * GeometryOf and DataOf.
 */
#include "programs/qvsoil/model/CBTArmSGeoRec.h"

#include "concrete/members/CZavudaTverr.h"
#include "programs/qvsoil/model/PartReinforcementListType.h"

IMPLEMENT_SERIAL(CBTArmSGeoRec, CBTArmSQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTArmSkjGeoRec, CBTArmSGjRec, 510 | VERSIONABLE_SCHEMA)

namespace {

CQvRecord* GeometryOf(const CBTArmSQvRec& group)
{
    const CZavudaTverr* section = group.GetSection();
    // A group without a section has no geometry, and DataOf passes that null on.
    return section ? section->GetRecordPtr(TV_GEOMETRY) : nullptr;
}

CKGenArmQvRec* DataOf(const CBTArmSQvRec& group)
{
    return PartReinforcementData(&group, GeometryOf(group), group.GetFaceFlag());
}

} // namespace

CQvRecord* CBTArmSGeoRec::GetSectionGeometry() const
{
    return GeometryOf(*this);
}

CKGenArmQvRec* CBTArmSGeoRec::GetReinforcementData() const
{
    return DataOf(*this);
}

CQvRecord* CBTArmSkjGeoRec::GetSectionGeometry() const
{
    return GeometryOf(*this);
}

CKGenArmQvRec* CBTArmSkjGeoRec::GetReinforcementData() const
{
    return DataOf(*this);
}
