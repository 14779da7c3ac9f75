/*
 * Connects the two soil table layouts to live records. Each SetMainSource runs the base class
 * first, then BindSoil finds the run record from the root, takes one soil record from it and maps
 * layout columns to record fields. Without a run record the source becomes null while the columns
 * stay mapped, so users of a layout must test its source.
 */
#include "programs/qvsoil/model/SoilLayouts.h"

#include "programs/qvsoil/model/CGJordBakRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"

#include <utility>

namespace {

// The soil the layout shows: the first of the soil list of the model
// (0 the backfill, 1 the soil under the foundation).
void BindSoil(CQvSpreadInfo& layout, CQvDataSource* root, int model,
              std::initializer_list<std::pair<int, int>> columns)
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(root);
    // Old bindings go first, so a repeated call leaves no column from the earlier mapping.
    layout.UnbindAllColumns();
    layout.SetSource(run ? run->GetSoilRecord(model) : nullptr);
    for (const auto& [column, field] : columns)
        layout.SetColumn(column, field);
}

} // namespace

void CGJordBakInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    BindSoil(*this, source, GT_MODEL_WALL,
             {{JBC_KIND, GJ_KIND},
              {JBC_MATERIAL_FACTOR, GJ_MATERIAL_FACTOR},
              {JBC_UNIT_WEIGHT, GJ_UNIT_WEIGHT},
              {JBC_FRICTION, JB_FRICTION},
              {JBC_SHEAR_STRENGTH, JB_SHEAR_STRENGTH},
              {JBC_ROUGHNESS, JB_ROUGHNESS},
              {JBC_PASSIVE, JB_PASSIVE}});
}

void CGJordUnderInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    // GT_MODEL_FOOTING serves here as soil index 1, not as the document's current model.
    BindSoil(*this, source, GT_MODEL_FOOTING,
             {{JUC_KIND, GJ_KIND},
              {JUC_MATERIAL_FACTOR, GJ_MATERIAL_FACTOR},
              {JUC_SAFETY_FACTOR, GJ_MATERIAL_FACTOR},
              {JUC_UNIT_WEIGHT, GJ_UNIT_WEIGHT},
              {JUC_FRICTION, JU_FRICTION},
              {JUC_ATTRACTION, JU_ATTRACTION},
              {JUC_SHEAR_STRENGTH, JU_SHEAR_STRENGTH},
              {JUC_ROUGHNESS, JU_ROUGHNESS}});
}
