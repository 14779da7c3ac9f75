// The form of the concrete and steel data of a beam or slab: the shared
// concrete material form over the beam's material layout, with the
// reduction of support moments of the beam program's own.
#pragma once

#include "concrete/ui/CConcreteMaterialView.h"
#include "programs/qvbeam/model/CBMatKBInfo.h"

// The beam program's controls of the material form and their layout columns.
ConcreteMaterialForm BeamMaterialForm();

class CBetMatBasView : public CConcreteMaterialView {
    DECLARE_DYNAMIC(CBetMatBasView)
public:
    explicit CBetMatBasView(UINT nIDTemplate);

    CBMatKBInfo& GetMaterialLayout() { return m_layout; }

protected:
    CQvSpreadInfo& MaterialLayout() override { return m_layout; }

    CBMatKBInfo m_layout;
};
