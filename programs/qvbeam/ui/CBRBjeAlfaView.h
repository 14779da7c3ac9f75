// The form of a rectangular beam section (kind 5): its name, the height h,
// the width b, the notional size h0 and whether new spans take it.
#pragma once

#include "programs/qvbeam/model/CBRBjeTGKBInfo.h"
#include "programs/qvbeam/model/CBRBjeTGKBRec.h"
#include "programs/qvbeam/ui/BeamSectionSketches.h"
#include "programs/qvbeam/ui/BeamSectionView.h"

class CBRBjeAlfaView : public BeamSectionView<CBRBjeTGKBInfo, CBRBjeTGKBRec, CTrelkTegneInfoRBGeom> {
    DECLARE_DYNCREATE(CBRBjeAlfaView)
public:
    CBRBjeAlfaView();
};
