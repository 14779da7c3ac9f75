// The drawing descriptions of the reinforcement and result views of the
// retaining wall, the rectangular footing and the strip footing: the
// reinforcement ("Star") and the capacity results ("Kapas") of each model.
// They show the view's title and help text; their sketches come with the
// model's drawings.
#pragma once

#include "framework/ui/CTegneInfo.h"

class CGStotteTegneInfoStar : public CTegneInfo {
    DECLARE_DYNCREATE(CGStotteTegneInfoStar)
};

class CGFundamTegneInfoStar : public CTegneInfo {
    DECLARE_DYNCREATE(CGFundamTegneInfoStar)
};

class CGStripeTegneInfoStar : public CTegneInfo {
    DECLARE_DYNCREATE(CGStripeTegneInfoStar)
};

class CGStotteTegneInfoKapas : public CTegneInfo {
    DECLARE_DYNCREATE(CGStotteTegneInfoKapas)
};

class CGFundamTegneInfoKapas : public CTegneInfo {
    DECLARE_DYNCREATE(CGFundamTegneInfoKapas)
};

class CGStripeTegneInfoKapas : public CTegneInfo {
    DECLARE_DYNCREATE(CGStripeTegneInfoKapas)
};

// The reinforcement description of the model (0 wall, 1 footing, 2 strip);
// null for another.
CTegneInfo* CreateGeoStarInfo(int model);
// The capacity description of the model; null for another.
CTegneInfo* CreateGeoKapasInfo(int model);
