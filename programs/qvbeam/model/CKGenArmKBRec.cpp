/*
 * Extends the general reinforcement data with a proposal mode and a list of generation options,
 * one per kind. ResetState fills an empty list with the six kinds, and GetOption and GetOptionList
 * look them up by kind, not by position. The remaining methods turn span numbers, counted from 1,
 * into spans, their members and their flanges.
 */
#include "programs/qvbeam/model/CKGenArmKBRec.h"

#include "concrete/members/CBetTGQvRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKArmForsKBRec.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"

IMPLEMENT_SERIAL(CKGenArmKBRec, CKGenArmBjeQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKGenArmKBRec)

void CKGenArmKBRec::DefineFields(CQvDataExchange& dx)
{
    CKGenArmBjeQvRec::DefineFields(dx);
    DefineIntField(dx, m_proposalMode, GA_PROPOSAL_MODE);
    // The program's formats of the fields of all general data.
    AdjustFieldsForType(dx, *this, CM_LIST_REINFORCEMENT_DATA);
}

void CKGenArmKBRec::Initialize()
{
    CKGenArmBjeQvRec::Initialize();
    MakeConcreteList(*this, QB_LIST_GENERATION_OPTIONS);
}

// Options are added only to an empty list and not while loading, so a repeated reset makes no
// duplicates and keeps the user's choices. The base class's reset follows in both cases.
void CKGenArmKBRec::ResetState(bool loading)
{
    if (!loading && m_options && m_options->GetCount() == 0) {
        for (int kind = GO_BOTTOM_RANGES; kind <= GO_TOP_LAPS; ++kind) {
            CQvRecord* option = m_options->GetRecordAt(m_options->AddTail(nullptr));
            if (!option)
                continue;
            // A new option has kind 0 and would not be found by GetOption until its kind is set.
            // Kinds 1 and 5 get two number columns, the others one; all start unused.
            option->SetInt(kind, 0, nullptr, AO_KIND);
            option->SetInt(CKArmForsKBRec::HoldsRanges(kind) ? 2 : 1, 0, nullptr, AO_COLUMNS);
        }
    }
    CKGenArmBjeQvRec::ResetState(loading);
}

CQvRecordList** CKGenArmKBRec::GetChildList(int typeId)
{
    return typeId == QB_LIST_GENERATION_OPTIONS ? &m_options : CKGenArmBjeQvRec::GetChildList(typeId);
}

int CKGenArmKBRec::GetChildListType(CQvRecordList* list) const
{
    // A null list must not match while m_options is still null.
    if (list && list == m_options)
        return QB_LIST_GENERATION_OPTIONS;
    return CKGenArmBjeQvRec::GetChildListType(list);
}

CQvRecord* CKGenArmKBRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (list && list == m_options)
        return new CKArmForsKBRec;
    return CKGenArmBjeQvRec::CreateChild(list, kind, fieldId);
}

// The state is 1 when FindOptionProblem returns 0, and 0 for any other result.
int CKGenArmKBRec::GetCalcStateVirtual() const
{
    return FindOptionProblem() == 0 ? 1 : 0;
}

// Returns the first option of the kind whether or not it is in use; use GetOptionList where only
// active options count.
CKArmForsKBRec* CKGenArmKBRec::GetOption(int kind) const
{
    const int count = m_options ? m_options->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        auto* option = dynamic_cast<CKArmForsKBRec*>(m_options->GetAt(i));
        if (option && option->GetInt(AO_KIND) == kind)
            return option;
    }
    return nullptr;
}

// Null stands for a missing option as well as an unused one, so callers need a single test.
CQvRecordList* CKGenArmKBRec::GetOptionList(int kind) const
{
    const CKArmForsKBRec* option = GetOption(kind);
    return option && option->GetInt(AO_ACTIVE) ? option->GetEntries() : nullptr;
}

CBetBjelkeQvRec* CKGenArmKBRec::Run() const
{
    return CBetBjelkeQvRec::Of(this);
}

int CKGenArmKBRec::SpanCount() const
{
    const CBetBjelkeQvRec* run = Run();
    const CStavKBList* spans = run ? run->GetSpans() : nullptr;
    return spans ? spans->GetCount() : 0;
}

CStavQvElem* CKGenArmKBRec::SpanAt(int number) const
{
    const CBetBjelkeQvRec* run = Run();
    const CStavKBList* spans = run ? run->GetSpans() : nullptr;
    // Numbers count from 1 and the list from 0: with three spans, 1 to 3 map to 0 to 2, while 0
    // and 4 give null. The number of a beam's last support is therefore no valid span number.
    if (!spans || number < 1 || number > spans->GetCount())
        return nullptr;
    return dynamic_cast<CStavQvElem*>(spans->GetAt(number - 1));
}

CStatikkBetStavKB* CKGenArmKBRec::MemberOf(int number) const
{
    CStavQvElem* span = SpanAt(number);
    // Null also when the span's bar is of another class.
    return span ? dynamic_cast<CStatikkBetStavKB*>(span->GetStaticsBar()) : nullptr;
}

bool CKGenArmKBRec::SpanHasFlange(int number) const
{
    // The section geometry at the span's start has a flange.
    CStavQvElem* span = SpanAt(number);
    auto* geometry = span ? dynamic_cast<CBetTGQvRec*>(span->FindSectionAt(0.0f, true)) : nullptr;
    // The tiny limit works as a test for greater than zero; a missing section or one of another
    // class counts as having no flange.
    return geometry && geometry->GetFlangeMeasure() > 1e-19;
}
