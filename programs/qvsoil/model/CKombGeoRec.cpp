#include "programs/qvsoil/model/CKombGeoRec.h"

#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/RecordsOf.h"

IMPLEMENT_SERIAL(CKombGeoRec, CKombQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKombGeoRec)

void CKombGeoRec::DefineFields(CQvDataExchange& dx)
{
    CKombQvRec::DefineFields(dx);
    RegisterSoilStrings();
    RedefineStringField(dx, KB_NAME,
                        {.flags = QV_FIELD_HAS_DEFAULT, .initial = LoadSoilText(IDS_GT_COMBINATION_NAME)});
}

void CKombGeoRec::Initialize()
{
    CKombQvRec::Initialize();
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    for (const int typeId : {GT_LIST_COMBINATION_CASES, GT_LIST_CALCULATED_TERMS}) {
        CQvRecordList* list = run ? run->CreateList(typeId) : nullptr;
        if (!list)
            continue;
        list->SetOwned(true);
        AddChildList(list);
        *GetChildList(typeId) = list;
    }
}

CQvRecordList** CKombGeoRec::GetChildList(int typeId)
{
    if (typeId == GT_LIST_COMBINATION_CASES)
        return &m_calculatedCases;
    if (typeId == GT_LIST_CALCULATED_TERMS)
        return &m_calculatedTerms;
    return CKombQvRec::GetChildList(typeId);
}

int CKombGeoRec::GetChildListType(CQvRecordList* list) const
{
    if (list && list == m_calculatedCases)
        return GT_LIST_COMBINATION_CASES;
    if (list && list == m_calculatedTerms)
        return GT_LIST_CALCULATED_TERMS;
    return CKombQvRec::GetChildListType(list);
}

CQvRecord* CKombGeoRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (list && list == m_calculatedCases) {
        // The class the problem makes for its calculated load cases.
        CTekKjoringRec* run = CTekKjoringRec::Of(this);
        CQvRecordList* problemCases = run ? *run->GetChildList(GT_LIST_CALCULATED_CASES) : nullptr;
        CQvRecord* owner = problemCases ? problemCases->GetOwnerRecord() : nullptr;
        if (CQvRecord* loadCase = owner ? owner->CreateChild(problemCases, kind, fieldId) : nullptr)
            return loadCase;
        return new CLastGeoRec;
    }
    if (list && list == m_calculatedTerms)
        return new CEnkKombQvRec;
    return CKombQvRec::CreateChild(list, kind, fieldId);
}

void CKombGeoRec::FormatField(CString& text, int fieldId, int flags, int baseId) const
{
    if (fieldId == KB_KIND) {
        RegisterSoilStrings();
        text = LoadStringText(static_cast<UINT>(IDS_GT_COMBINATION_KIND_BASE + m_kind));
        return;
    }
    CKombQvRec::FormatField(text, fieldId, flags, baseId);
}

bool CKombGeoRec::IsMemberInFile(CObject* member) const
{
    if (member && (member == m_calculatedCases || member == m_calculatedTerms) &&
        GetFileDataVersion() < GT_VERSION_604)
        return false;
    return CKombQvRec::IsMemberInFile(member);
}

int CKombGeoRec::ClearCalculatedCases()
{
    for (CQvRecordList* list : {m_calculatedCases, m_calculatedTerms}) {
        if (list)
            list->RemoveAll();
    }
    return 1;
}

bool CKombGeoRec::IncludesLoadCase(int mode, const CQvRecord* loadCase) const
{
    if (mode != GT_INCLUDE_CALCULATION || !loadCase)
        return true;
    const int textId = loadCase->GetInt(LG_TEXT_ID);
    if (m_kind == GT_COMBINATION_CAPACITY || m_kind == GT_COMBINATION_CRACKS)
        return textId != GT_CASE_GROUND_PRESSURE;
    if (m_kind == GT_COMBINATION_STABILITY || m_kind == GT_COMBINATION_BEARING)
        return textId != GT_CASE_CORRECTION && textId != GT_CASE_COMBINATION_CORRECTION;
    return true;
}

bool CKombGeoRec::RunFactorCombinations(CGeotekProblem*, CQvRecord*)
{
    return false;
}

int CKombGeoRec::CheckEntries()
{
    for (CEnkKombQvRec* term : RecordsOf<CEnkKombQvRec>(m_entries)) {
        const int code = term->CheckEntry();
        if (code != 0 && code != EK_CHECK_LONG_TERM)
            return IDS_GT_TERM_FAULT;
    }
    return 0;
}
