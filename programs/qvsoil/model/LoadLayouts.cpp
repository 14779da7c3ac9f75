/*
 * Connects the columns of the load case views to the records behind them: the values of one load
 * case, the list of load cases and the single loads within a case. Each layout finds the problem
 * through the run of its data source, sets the list or record as its source and ties column
 * numbers to field ids. The single-case layouts share the binding and differ by model only in
 * their value columns and print lines. Once the columns of a case or of its loads are bound,
 * showing another case changes only the source.
 */
#include "programs/qvsoil/model/LoadLayouts.h"

#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CEnkLastQvRec.h"

namespace {

// A source without a run gives null, and the layouts then bind to no records.
CGeotekProblem* ProblemOf(CQvDataSource* source)
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(source);
    return run ? run->GetProblem() : nullptr;
}

} // namespace

// One load case.

void CLastGeoInfo::BindCase(CQvDataSource* root, int index)
{
    SetMainSource(root);
    const CGeotekProblem* problem = ProblemOf(root);
    const CQvRecordList* cases = problem ? problem->GetLoadCases() : nullptr;
    // A null record is passed on too, so that the case shown before does not stay bound.
    BindRecord(cases ? cases->GetAt(index) : nullptr);
}

void CLastGeoInfo::BindRecord(CQvRecord* loadCase)
{
    // The columns are kept with the windows bound to them, so that these
    // go on hearing of changes of the case shown.
    SetSource(loadCase);
    // No columns means the first binding. The name takes column 0 in every model, so the value
    // columns of the derived layouts start at 1.
    if (GetColumnCount() == 0) {
        SetColumn(0, LCF_NAME);
        BindValueColumns();
    }
}

void CLastStotteInfo::BindValueColumns()
{
    SetColumn(1, LG_N);
    SetColumn(2, LG_M);
    SetColumn(3, LG_H);
    SetColumn(4, LW_SURCHARGE);
}

std::vector<CLastGeoInfo::PrintLine> CLastStotteInfo::GetPrintLines() const
{
    // The first number of each entry follows the columns set in BindValueColumns, so the two have
    // to be changed together.
    return {{1, 1508, 1510, 1511}, {2, 1512, 1514, 1515}, {3, 1516, 1518, 1519}, {4, 1520, 1522, 1523}};
}

void CLastFundInfo::BindValueColumns()
{
    SetColumn(1, LG_N);
    SetColumn(2, LF_MX);
    SetColumn(3, LG_M);
    SetColumn(4, LG_H);
    SetColumn(5, LF_HZ);
}

std::vector<CLastGeoInfo::PrintLine> CLastFundInfo::GetPrintLines() const
{
    return {{1, 1524, 1526, 1527},
            {2, 1528, 1530, 1531},
            {3, 1532, 1534, 1535},
            {4, 1536, 1538, 1539},
            {5, 1540, 1542, 1543}};
}

void CLastStripeInfo::BindValueColumns()
{
    SetColumn(1, LG_N);
    SetColumn(2, LG_M);
    SetColumn(3, LG_H);
}

std::vector<CLastGeoInfo::PrintLine> CLastStripeInfo::GetPrintLines() const
{
    // The strip has no LF_MX column, so its columns 2 and 3 are the footing's 3 and 4 and reuse
    // the numbers from 1532 and 1536 on.
    return {{1, 1524, 1526, 1527}, {2, 1532, 1534, 1535}, {3, 1536, 1538, 1539}};
}

// Any model other than the wall and the footing gets the strip layout, so the result is not null
// for an unknown one.
CLastGeoInfo* CreateLoadCaseLayout(int model)
{
    switch (model) {
    case GT_MODEL_WALL:
        return new CLastStotteInfo;
    case GT_MODEL_FOOTING:
        return new CLastFundInfo;
    default:
        return new CLastStripeInfo;
    }
}

// The load cases.

void CLasterGeoInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    const CGeotekProblem* problem = ProblemOf(source);
    // The columns are bound anew on each call, so the old ones go first. The calculated flag is
    // read here and has to be set before the call.
    UnbindAllColumns();
    SetSource(problem ? (m_bCalculated ? problem->GetCalculatedCases() : problem->GetLoadCases()) : nullptr);
    SetColumn(0, LCF_NAME);
}

// The single loads of one load case.

void CEnkLastGeoInfo::BindCase(CQvRecord* loadCase, bool memberChoice)
{
    auto* geoCase = dynamic_cast<CLastGeoRec*>(loadCase);
    CQvRecordList* loads = geoCase ? geoCase->GetLoads() : nullptr;
    // From the second call on only the loads are exchanged, so memberChoice has an effect only in
    // the call that binds the columns.
    if (m_bColumnsBound) {
        SetSource(loads);
        return;
    }
    // The problem, and with it the member list for the choice column, is reached through the main
    // source; without one, the root of the load case serves.
    if (!GetMainSource())
        SetMainSource(loadCase ? loadCase->GetRootRecord() : nullptr);
    const CGeotekProblem* problem = ProblemOf(GetMainSource());
    SetSource(loads);
    SetColumn(ELC_KIND, EL_TYPE);
    if (memberChoice && problem)
        SetColumn(ELC_MEMBER, EL_SPAN, QV_LIST_CHOICE, problem->GetMembers());
    else
        SetColumn(ELC_MEMBER, EL_SPAN);
    SetColumn(ELC_DIRECTION, EL_VALUE_2);
    SetColumn(ELC_X1, EL_X1);
    SetColumn(ELC_X2, EL_LENGTH);
    SetColumn(ELC_Q1, EL_Q1);
    SetColumn(ELC_Q2, EL_Q2);
    m_bColumnsBound = true;
}

void CEnkLastGeoInfo::BindCalculatedCase(CQvDataSource* root, int index)
{
    if (!GetMainSource())
        SetMainSource(root);
    const CGeotekProblem* problem = ProblemOf(root);
    const CQvRecordList* cases = problem ? problem->GetCalculatedCases() : nullptr;
    BindCase(cases ? cases->GetAt(index) : nullptr);
}

bool CEnkLastGeoInfo::GetColumnRangeText(int column, CString& low, CString& high, int flags, int baseId)
{
    // For the member column both ends of the range become the longest name in use: the names 1, 12
    // and 3 give 12 for low and high.
    if (column != ELC_MEMBER)
        return CQvSpreadInfo::GetColumnRangeText(column, low, high, flags, baseId);
    const CQvDataSource* loads = GetSource();
    const int rows = loads ? loads->GetCount() : 0;
    bool any = false;
    for (int row = 0; row < rows; ++row) {
        const CQvRecord* load = loads->GetAt(row);
        if (!load)
            continue;
        CString name;
        load->FormatField(name, EL_SPAN, 0, 0);
        // The first name replaces whatever text the caller passed in, even a longer one; after
        // that only a strictly longer name does.
        if (!any || name.GetLength() > high.GetLength())
            high = name;
        any = true;
    }
    low = high;
    // False when there are no loads; high is then as the caller passed it and low a copy of it.
    return any;
}
