/*
 * Binds the material form's columns to fields of three records: the material, its long-term
 * section and its crack data. All are looked up from the run record each time the main source is
 * set.
 */
#include "programs/qvsect/model/CBMatB1Info.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CRissdataQvRec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"

IMPLEMENT_DYNAMIC(CBMatB1Info, CQvSpreadInfo)

void CBMatB1Info::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CZavudaa1QvRec* run = dynamic_cast<CZavudaa1QvRec*>(root);
    CBMatQvRec* material = run ? run->GetMaterial() : nullptr;
    const CBetTGQvRec* geometry = run ? run->GetGeometry() : nullptr;
    CBMatSniRec* longTerm = geometry && material ? geometry->FindMaterialSection(material) : nullptr;
    CRissdataQvRec* crack = material ? material->GetCrackData() : nullptr;
    // Clears the old bindings first, so columns of a record now absent do not keep pointing at the
    // previous one.
    UnbindAllColumns();
    SetSource(material);
    // No first column is subtracted here, so the fields line up only with MC_GAMMA_C at 0.
    for (int column = MC_GAMMA_C; column <= MC_FSKB; ++column)
        SetColumn(column, column + BM_GAMMA_C);
    SetColumn(MC_TOLERANCE, BM_TOLERANCE);
    // Both enumerations must run in the same order: the column after MC_HUMIDITY gets BM_HUMIDITY
    // + 1.
    for (int column = MC_HUMIDITY; column <= MC_CRACK_LOAD; ++column)
        SetColumn(column, column - MC_HUMIDITY + BM_HUMIDITY);
    for (int column = MC_SIXTH_EDITION; column <= MC_DESIGN_LIFE; ++column)
        SetColumn(column, column - MC_SIXTH_EDITION + BM_SIXTH_EDITION);
    if (longTerm) {
        for (int column = MC_CREEP; column <= MC_SHRINKAGE; ++column)
            SetColumnInSource(column, column - MC_CREEP + MS_CREEP, longTerm);
    }
    if (crack) {
        for (int column = MC_CRACK_WIDTH; column <= MC_MINIMUM_COVER; ++column)
            SetColumnInSource(column, column - MC_CRACK_WIDTH + RD_CRACK_WIDTH, crack);
    }
}
