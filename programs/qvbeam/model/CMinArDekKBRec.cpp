/*
 * Supplies the slab's minimum reinforcement with its bottom and top diameters through the two
 * refresh hooks of the base class.
 */
#include "programs/qvbeam/model/CMinArDekKBRec.h"

#include "programs/qvbeam/model/BeamDiameters.h"

IMPLEMENT_SERIAL(CMinArDekKBRec, CMinArmDekRec, 510 | VERSIONABLE_SCHEMA)

void CMinArDekKBRec::RefreshBottomDiameter()
{
    SetBottomBarDiameter(BeamBarDiameter(*this, BeamBarKind::kBottom));
}

void CMinArDekKBRec::RefreshTopDiameter()
{
    SetTopBarDiameter(BeamBarDiameter(*this, BeamBarKind::kTop));
}
