// The form of a slab section (kind 3): its name, the thickness t, the
// notional size h0 and whether new spans take it.
#pragma once

#include "programs/qvbeam/model/CBDekkTGKBInfo.h"
#include "programs/qvbeam/model/CBDekkTGKBRec.h"
#include "programs/qvbeam/ui/BeamSectionSketches.h"
#include "programs/qvbeam/ui/BeamSectionView.h"

class CBDekkAlfaView : public BeamSectionView<CBDekkTGKBInfo, CBDekkTGKBRec, CTrelkTegneInfoDekGeom> {
    DECLARE_DYNCREATE(CBDekkAlfaView)
public:
    CBDekkAlfaView();
};
