/*
 * Binds the columns of a one-row layout to the concrete material and its crack data, found from
 * the root record through its run. The question methods then read that row by column, so
 * SetMainSource must come first; a cell that cannot be read answers no.
 */
#include "programs/qvsoil/model/CBMatGeotInfo.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CRissdataQvRec.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"

void CBMatGeotInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(root);
    CBMatGeotRec* material = run && run->GetProblem() ? run->GetMaterial() : nullptr;
    CRissdataQvRec* crack = material ? material->GetCrackData() : nullptr;
    // Columns 31 to 33 are bound only when there is crack data; without this step they would keep
    // the crack data of an earlier root.
    UnbindAllColumns();
    SetSource(material);
    for (int column = GMC_GAMMA_C; column <= GMC_FSKB; ++column)
        SetColumn(column, column + BM_GAMMA_C);
    SetColumn(GMC_TOLERANCE, BM_TOLERANCE);
    // A shift of two: column 7 takes field 9, column 13 field 15 and column 24 field 26.
    for (int column = GMC_HUMIDITY; column <= GMC_CRACK_LOAD; ++column)
        SetColumn(column, column - GMC_HUMIDITY + BM_HUMIDITY);
    for (int column = GMC_SIXTH_EDITION; column <= GMC_DESIGN_LIFE; ++column)
        SetColumn(column, column);
    if (crack) {
        for (int column = GMC_CRACK_WIDTH; column <= GMC_MINIMUM_COVER; ++column)
            SetColumnInSource(column, column - GMC_CRACK_WIDTH + RD_CRACK_WIDTH, crack);
    }
}

int CBMatGeotInfo::IsLightweightConcrete()
{
    float density = 0.0f;
    return GetFloatCell(density, GMC_DENSITY, 0) && density < GMC_LIGHTWEIGHT_DENSITY ? 1 : 0;
}

int CBMatGeotInfo::IsSevereEnvironment()
{
    int environment = 0;
    return GetIntCell(environment, GMC_ENVIRONMENT, 0) && environment == GMC_SEVERE_ENVIRONMENT ? 1 : 0;
}

bool CBMatGeotInfo::UsesSixthEdition()
{
    int sixth = 0;
    return GetIntCell(sixth, GMC_SIXTH_EDITION, 0) && sixth != 0;
}
