/*
 * Supplies the minimum stirrup calculation with the stirrup diameter found for this record's beam.
 */
#include "programs/qvbeam/model/CMinArBoyKBRec.h"

#include "programs/qvbeam/model/BeamDiameters.h"

IMPLEMENT_SERIAL(CMinArBoyKBRec, CMinArmBoyRec, 510 | VERSIONABLE_SCHEMA)

void CMinArBoyKBRec::RefreshStirrupDiameter()
{
    SetStirrupDiameter(BeamBarDiameter(*this, BeamBarKind::kStirrup));
}
