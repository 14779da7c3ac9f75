/*
 * Binds table columns to the reinforcement of the current run. Each layout finds the run from the
 * main source, drops its old columns, sets the new source of rows and binds the columns again, so
 * it can be moved to another source at any time. Without a run or problem the source is null. The
 * general data differ from the bar lists in that one row gathers fields from several data records.
 */
#include "programs/qvsoil/model/ReinforcementLayouts.h"

#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CLArmSGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"

// Tension bars.

void CLArmSGeoInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    CQvGeotekKjor* run = CQvGeotekKjor::Of(root);
    UnbindAllColumns();
    // The columns are bound even without a run; only the rows are then missing. BindColumns is
    // virtual, so a derived layout adds its columns in this same step.
    SetSource(run ? *run->GetChildList(m_listType) : nullptr);
    BindColumns();
}

// Column and field numbers are the same here, so one loop serves both. Number 1 is left out.
void CLArmSGeoInfo::BindColumns()
{
    for (const int column : {LAC_DIAMETER, LAC_COVER, LAC_SPACING, LAC_START, LAC_END, LAC_LENGTH, LAC_START_FACTOR,
                             LAC_END_FACTOR, LAC_MARKER})
        SetColumn(column, column);
}

// From here on the numbers differ by one, so these two columns name their fields one by one.
void CLArmFGeoInfo::BindColumns()
{
    CLArmSGeoInfo::BindColumns();
    SetColumn(LAC_LATERAL_START, LA_LATERAL_START);
    SetColumn(LAC_LATERAL_END, LA_LATERAL_END);
}

// Splice bars.

void CSArmSGeoInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(root);
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    UnbindAllColumns();
    SetSource(problem ? problem->GetColumnBarList(m_kind) : nullptr);
    // The field ids serve as column numbers too and must stay equal to those of SArmSGeoColumn.
    for (const int fieldId : {SA_DIAMETER, SA_COUNT, SA_COVER})
        SetColumn(fieldId, fieldId);
}

// General data.

void CGeoGenArmInfo::SetMainSource(CQvDataSource* root)
{
    CQvSpreadInfo::SetMainSource(root);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(root);
    // The material is asked for only when the run has a problem.
    CBMatGeotRec* material = run && run->GetProblem() ? run->GetMaterial() : nullptr;
    UnbindAllColumns();
    SetSource(material);
    if (!material)
        return;
    const std::vector<Column> columns = GetColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The place in GetColumns is the column number. A list type without data leaves its column
        // unbound, but the later ones keep their numbers.
        if (CKGenArmQvRec* data = material->GetReinforcementDataForList(columns[i].listType))
            SetColumnInSource(static_cast<int>(i), columns[i].fieldId, data);
    }
}

// The layout is newly allocated and passes to the caller.
CGeoGenArmInfo* CGeoGenArmInfo::Create(int model)
{
    switch (model) {
    case GT_MODEL_WALL:
        return new CGeoGenArmStoInfo;
    case GT_MODEL_FOOTING:
        return new CGeoGenArmFunInfo;
    case GT_MODEL_STRIP:
        return new CGeoGenArmStriInfo;
    default:
        return nullptr;
    }
}

// Inserting an entry shifts all columns after it: the stem's bottom diameter is column 4 because
// the base slab has the first four.
std::vector<CGeoGenArmInfo::Column> CGeoGenArmStoInfo::GetColumns() const
{
    return {{GT_LIST_BASE_BOTTOM, GA_BOTTOM_DIAMETER}, {GT_LIST_BASE_BOTTOM, GA_BOTTOM_COVER},
            {GT_LIST_BASE_BOTTOM, GA_TOP_DIAMETER},    {GT_LIST_BASE_BOTTOM, GA_TOP_COVER},
            {GT_LIST_STEM_BACK, GA_BOTTOM_DIAMETER},   {GT_LIST_STEM_BACK, GA_BOTTOM_COVER},
            {GT_LIST_STEM_BACK, GA_TOP_DIAMETER},      {GT_LIST_STEM_BACK, GA_TOP_COVER}};
}

// From column 8 on the two directions alternate, X before Z, except for the column bars at 10 and
// 11.
std::vector<CGeoGenArmInfo::Column> CGeoGenArmFunInfo::GetColumns() const
{
    return {{GT_LIST_BOTTOM_X, GA_BOTTOM_DIAMETER}, {GT_LIST_BOTTOM_X, GA_BOTTOM_COVER},
            {GT_LIST_BOTTOM_X, GA_TOP_DIAMETER},    {GT_LIST_BOTTOM_X, GA_TOP_COVER},
            {GT_LIST_BOTTOM_Z, GA_BOTTOM_DIAMETER}, {GT_LIST_BOTTOM_Z, GA_BOTTOM_COVER},
            {GT_LIST_BOTTOM_Z, GA_TOP_DIAMETER},    {GT_LIST_BOTTOM_Z, GA_TOP_COVER},
            {GT_LIST_BOTTOM_X, GS_PUNCHING_DIAMETER},     {GT_LIST_BOTTOM_Z, GS_PUNCHING_DIAMETER},
            {GT_LIST_COLUMN_BARS, GA_BOTTOM_DIAMETER}, {GT_LIST_COLUMN_BARS, GA_BOTTOM_COVER},
            {GT_LIST_BOTTOM_X, GS_PUNCHING_ANGLE},        {GT_LIST_BOTTOM_Z, GS_PUNCHING_ANGLE},
            {GT_LIST_BOTTOM_X, GS_SINGLE_LEG},         {GT_LIST_BOTTOM_Z, GS_SINGLE_LEG}};
}

// The stem has only its bottom values, in columns 4 and 5, which puts the punching diameter at 6.
std::vector<CGeoGenArmInfo::Column> CGeoGenArmStriInfo::GetColumns() const
{
    return {{GT_LIST_BOTTOM_X, GA_BOTTOM_DIAMETER}, {GT_LIST_BOTTOM_X, GA_BOTTOM_COVER},
            {GT_LIST_BOTTOM_X, GA_TOP_DIAMETER},    {GT_LIST_BOTTOM_X, GA_TOP_COVER},
            {GT_LIST_STEM_BACK, GA_BOTTOM_DIAMETER}, {GT_LIST_STEM_BACK, GA_BOTTOM_COVER},
            {GT_LIST_BOTTOM_X, GS_PUNCHING_DIAMETER}};
}
