/*
 * Gives the beam sketches the runtime class data that lets them be created dynamically.
 */
#include "statics/ui/StaticsDrawingInfos.h"

IMPLEMENT_DYNCREATE(CHovedGeomTegneInfo, CTegneInfo)
IMPLEMENT_DYNCREATE(CHovedLastTegneInfo, CTegneInfo)
IMPLEMENT_DYNCREATE(CKrefterTegneInfo, CTegneInfo)
IMPLEMENT_DYNCREATE(CForskyvningerTegneInfo, CTegneInfo)
IMPLEMENT_DYNCREATE(COpplKrefterTegneInfo, CTegneInfo)
