// The material form of the soil program: the shared concrete material form
// over the soil program's material layout, and (CBMat2GeotView) the view
// of the material node, whose crack data follow the environment class
// whichever edition.
#pragma once

#include "concrete/ui/CConcreteMaterialView.h"
#include "programs/qvsoil/model/CBMatGeotInfo.h"

// The soil program's controls of the material form and their layout columns.
ConcreteMaterialForm SoilMaterialForm();

class CBMatGeotView : public CConcreteMaterialView {
    DECLARE_DYNAMIC(CBMatGeotView)
public:
    explicit CBMatGeotView(UINT nIDTemplate);

    CBMatGeotInfo& GetMaterialLayout() { return m_layout; }

protected:
    CQvSpreadInfo& MaterialLayout() override { return m_layout; }

    CBMatGeotInfo m_layout;
};

class CBMat2GeotView : public CBMatGeotView {
    DECLARE_DYNCREATE(CBMat2GeotView)
public:
    CBMat2GeotView();
};
