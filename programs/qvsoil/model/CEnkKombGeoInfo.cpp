/*
 * Shows the terms of one combination as a table and decides which cells may be typed in. Binding
 * finds the combination, keeps it in m_pCombination and connects the columns to the list that
 * TermsOf returns, which is the one thing the result table changes. The load case column is
 * handled here, from a record pointer to a name and back, while the text of the other columns goes
 * to the base class.
 */
#include "programs/qvsoil/model/CEnkKombGeoInfo.h"

#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CLastQvRec.h"

void CEnkKombGeoInfo::BindCombination(CQvDataSource* root, int index, bool choice)
{
    SetMainSource(root);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(root);
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    const CQvRecordList* combinations = problem ? problem->GetCombinations() : nullptr;
    BindRecord(combinations ? dynamic_cast<CKombGeoRec*>(combinations->GetAt(index)) : nullptr, choice);
}

void CEnkKombGeoInfo::BindRecord(CKombGeoRec* combination, bool choice)
{
    m_pCombination = combination;
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(combination);
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    // The old columns are released before the source changes, since a table may be bound again to
    // another combination or to none.
    UnbindAllColumns();
    SetSource(combination ? TermsOf(combination) : nullptr);
    SetColumn(EKC_LOAD_CASE, EK_LOAD_CASE, choice ? QV_LIST_CHOICE : LCF_NAME,
              problem ? problem->GetLoadCases() : nullptr);
    SetColumn(EKC_MAX_FACTOR, EK_MAX_FACTOR);
    SetColumn(EKC_CRITERION, EK_CRITERION);
    SetColumn(EKC_MIN_FACTOR, EK_MIN_FACTOR);
    SetColumn(EKC_PSI, EK_PSI);
}

CQvRecordList* CEnkKombGeoInfo::TermsOf(CKombGeoRec* combination) const
{
    return combination->GetEntries();
}

CQvRecordList* CEnkKombResultInfo::TermsOf(CKombGeoRec* combination) const
{
    return combination->GetCalculatedTerms();
}

int CEnkKombGeoInfo::IsCellLocked(int column, int row)
{
    if (column == EKC_LOAD_CASE)
        return 0;
    const CQvDataSource* terms = GetSource();
    const CQvRecord* term = terms && row >= 0 ? terms->GetAt(row) : nullptr;
    if (!term)
        return 1; // a new row
    // Psi is settled by the criterion alone; a load case left out of the calculation does not lock
    // it.
    if (column == EKC_PSI)
        return term->GetInt(EK_CRITERION) == EK_PERMANENT ? 1 : 0;
    const CQvRecord* loadCase = term->GetRecordPtr(EK_LOAD_CASE);
    // A term with no load case yet keeps its factors open.
    if (!loadCase || !m_pCombination)
        return 0;
    return m_pCombination->IncludesLoadCase(GT_INCLUDE_CALCULATION, loadCase) ? 0 : 1;
}

int CEnkKombGeoInfo::SetStringCell(LPCTSTR value, UINT flags, CObject* sender, int column, int row)
{
    if (column != EKC_LOAD_CASE)
        return CQvSpreadInfo::SetStringCell(value, flags, sender, column, row);
    const CString name = value ? value : "";
    CQvDataSource* terms = GetSource();
    CQvRecord* term = terms ? terms->GetAt(row) : nullptr;
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(m_pCombination);
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    const CQvRecordList* cases = problem ? problem->GetLoadCases() : nullptr;
    if (!term || !cases || name.IsEmpty())
        return 0;
    // The term stores a pointer to the load case, so the typed name must first be found in the
    // problem's list.
    const POSITION pos = cases->FindPosByText(LCF_NAME, name, cases->GetHeadPosition(), true);
    CQvRecord* loadCase = pos ? cases->GetRecordAt(pos) : nullptr;
    if (!loadCase)
        return 0;
    return term->SetRecordPtr(loadCase, flags, sender, EK_LOAD_CASE) ? 1 : 0;
}

bool CEnkKombGeoInfo::GetStringCell(CString& value, int column, int row)
{
    if (column != EKC_LOAD_CASE)
        return CQvSpreadInfo::GetStringCell(value, column, row);
    const CQvDataSource* terms = GetSource();
    const CQvRecord* term = terms ? terms->GetAt(row) : nullptr;
    // A missing row answers false, while a term without a load case answers true with an empty
    // text.
    if (!term)
        return false;
    const CQvRecord* loadCase = term->GetRecordPtr(EK_LOAD_CASE);
    value = loadCase ? loadCase->GetString(LCF_NAME) : CString();
    return true;
}
