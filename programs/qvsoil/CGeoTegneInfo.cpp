/*
 * Registers six drawing descriptions for creation at run time and builds the one that fits a model
 * number. The two factories switch over the same three models, so a new model needs a case in
 * both.
 */
#include "programs/qvsoil/CGeoTegneInfo.h"

#include "programs/qvsoil/model/SoilListTypes.h"

IMPLEMENT_DYNCREATE(CGStotteTegneInfoStar, CTegneInfo)
IMPLEMENT_DYNCREATE(CGFundamTegneInfoStar, CTegneInfo)
IMPLEMENT_DYNCREATE(CGStripeTegneInfoStar, CTegneInfo)
IMPLEMENT_DYNCREATE(CGStotteTegneInfoKapas, CTegneInfo)
IMPLEMENT_DYNCREATE(CGFundamTegneInfoKapas, CTegneInfo)
IMPLEMENT_DYNCREATE(CGStripeTegneInfoKapas, CTegneInfo)

CTegneInfo* CreateGeoStarInfo(int model)
{
    // Each match allocates a fresh object and keeps no pointer to it here.
    switch (model) {
    case GT_MODEL_WALL:
        return new CGStotteTegneInfoStar;
    case GT_MODEL_FOOTING:
        return new CGFundamTegneInfoStar;
    case GT_MODEL_STRIP:
        return new CGStripeTegneInfoStar;
    default:
        return nullptr;
    }
}

CTegneInfo* CreateGeoKapasInfo(int model)
{
    // An unlisted number allocates nothing.
    switch (model) {
    case GT_MODEL_WALL:
        return new CGStotteTegneInfoKapas;
    case GT_MODEL_FOOTING:
        return new CGFundamTegneInfoKapas;
    case GT_MODEL_STRIP:
        return new CGStripeTegneInfoKapas;
    default:
        return nullptr;
    }
}
