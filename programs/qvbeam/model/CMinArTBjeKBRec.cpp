/*
 * Supplies the T-beam's minimum reinforcement with three diameters, for bottom, top and flange
 * bars, each through its own refresh hook, so that one can be renewed without the others.
 */
#include "programs/qvbeam/model/CMinArTBjeKBRec.h"

#include "programs/qvbeam/model/BeamDiameters.h"

IMPLEMENT_SERIAL(CMinArTBjeKBRec, CMinArmT_BjeRec, 510 | VERSIONABLE_SCHEMA)

void CMinArTBjeKBRec::RefreshBottomDiameter()
{
    SetBottomBarDiameter(BeamBarDiameter(*this, BeamBarKind::kBottom));
}

void CMinArTBjeKBRec::RefreshTopDiameter()
{
    SetTopBarDiameter(BeamBarDiameter(*this, BeamBarKind::kTop));
}

void CMinArTBjeKBRec::RefreshFlangeDiameter()
{
    SetFlangeBarDiameter(BeamBarDiameter(*this, BeamBarKind::kFlange));
}
