/*
 * Binds the table of stability results to a result list of the geotechnics problem found through
 * the root source. Binding by the root alone goes through BindByKind, which picks the list by
 * combination kind and hands it to the virtual two-argument SetMainSource, where the two-direction
 * table adds its columns. The root must be set before Problem is called, because Problem reads it
 * back; without a problem the table is bound to no list.
 */
#include "programs/qvsoil/model/CStabilEnveisRec.h"

#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CKombQvRec.h"

CGeotekProblem* CStabilEnveisInfo::Problem() const
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(GetMainSource());
    return run ? run->GetProblem() : nullptr;
}

void CStabilEnveisInfo::SetMainSource(CQvDataSource* root)
{
    BindByKind(root, -1);
}

void CStabilEnveisInfo::BindByKind(CQvDataSource* root, int kind)
{
    // The qualified call stays in the base class: this class's own one-argument SetMainSource
    // would lead back here without end.
    CQvSpreadInfo::SetMainSource(root);
    const CGeotekProblem* problem = Problem();
    CQvRecordList* list = nullptr;
    if (problem) {
        if (kind == GT_COMBINATION_STABILITY)
            list = problem->GetStabilityCheckResults();
        else if (kind == GT_COMBINATION_BEARING)
            list = problem->GetBearingResults();
        else
            list = problem->GetStabilityResults();
    }
    SetMainSource(root, list);
}

void CStabilEnveisInfo::SetMainSource(CQvDataSource* root, CQvRecordList* list)
{
    CQvSpreadInfo::SetMainSource(root);
    UnbindAllColumns();
    SetSource(list);
    const CGeotekProblem* problem = Problem();
    SetColumn(0, SR_COMBINATION, QV_LIST_CHOICE, problem ? problem->GetCombinations() : nullptr);
    // The combination by its name, on screen and on paper.
    SetChoiceNameField(0, KB_NAME);
    // Columns carry the number of their field, so this relies on the ids from SR_WIDTH to
    // SR_MOMENT_STAB being consecutive.
    for (int id = SR_WIDTH; id <= SR_MOMENT_STAB; ++id)
        SetColumn(id, id);
}

void CStabilToveisInfo::SetMainSource(CQvDataSource* root, CQvRecordList* list)
{
    // Must come first, since it unbinds all columns and would otherwise remove those of the second
    // direction.
    CStabilEnveisInfo::SetMainSource(root, list);
    for (int id = SR_WIDTH_Z; id <= SR_MOMENT_STAB_Z; ++id)
        SetColumn(id, id);
}

CQvRecord* CStabilEnveisInfo::CreateRowRecord(int)
{
    return GetSource() ? nullptr : new CKombGeoRec;
}

bool CStabilEnveisInfo::SkipsBearingCapacity() const
{
    const CGeotekProblem* problem = Problem();
    return problem && problem->SkipsBearingCapacity();
}
