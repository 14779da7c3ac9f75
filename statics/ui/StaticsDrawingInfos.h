// The drawing descriptions of the statics tables for the help pane: the
// main geometry, the loads, the section forces, the displacements and the
// support forces. Here they show the title and the help texts; their
// sketches are drawn by the help drawings of the beam statics.
#pragma once

#include "framework/ui/CTegneInfo.h"

class CHovedGeomTegneInfo : public CTegneInfo {
    DECLARE_DYNCREATE(CHovedGeomTegneInfo)
};

class CHovedLastTegneInfo : public CTegneInfo {
    DECLARE_DYNCREATE(CHovedLastTegneInfo)
};

class CKrefterTegneInfo : public CTegneInfo {
    DECLARE_DYNCREATE(CKrefterTegneInfo)
};

class CForskyvningerTegneInfo : public CTegneInfo {
    DECLARE_DYNCREATE(CForskyvningerTegneInfo)
};

class COpplKrefterTegneInfo : public CTegneInfo {
    DECLARE_DYNCREATE(COpplKrefterTegneInfo)
};
