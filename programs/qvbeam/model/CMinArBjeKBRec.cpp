/*
 * Supplies the beam's minimum reinforcement with its bottom and top diameters, each looked up
 * afresh whenever the base class refreshes it.
 */
#include "programs/qvbeam/model/CMinArBjeKBRec.h"

#include "programs/qvbeam/model/BeamDiameters.h"

IMPLEMENT_SERIAL(CMinArBjeKBRec, CMinArmBjeRec, 510 | VERSIONABLE_SCHEMA)

void CMinArBjeKBRec::RefreshBottomDiameter()
{
    SetBottomBarDiameter(BeamBarDiameter(*this, BeamBarKind::kBottom));
}

void CMinArBjeKBRec::RefreshTopDiameter()
{
    SetTopBarDiameter(BeamBarDiameter(*this, BeamBarKind::kTop));
}
