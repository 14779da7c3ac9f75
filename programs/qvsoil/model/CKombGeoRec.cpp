/*
 * Keeps a load combination of the soil program: the terms the user enters, and two lists of
 * calculated cases and terms that the calculation fills. Initialize makes the calculated lists,
 * and the child list methods tie them to their type ids and record classes. The calculated terms
 * depend on the kind and are dropped when it changes. Other methods check the entered terms,
 * supply views and tree nodes, and build or split combinations.
 */
#include "programs/qvsoil/model/CKombGeoRec.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilFormats.h"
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
    RedefineStringField(dx, KB_NAME,
                        {.flags = QV_FIELD_HAS_DEFAULT, .initial = LoadStringText(IDS_GT_COMBINATION_NAME)});
}

void CKombGeoRec::Initialize()
{
    CKombQvRec::Initialize();
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    for (const int typeId : {GT_LIST_COMBINATION_CASES, GT_LIST_CALCULATED_TERMS}) {
        // Without a run no list is made, which is why the other methods test both list pointers
        // before use.
        CQvRecordList* list = run ? run->CreateList(typeId) : nullptr;
        if (!list)
            continue;
        // The list is marked as owned and registered as a child before its pointer is stored;
        // GetChildList gives the address of the member to store it in.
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
    // The null test matters: a list not yet made is null too, and a null argument would otherwise
    // match it.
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
        // Asking the owner of the problem's list gives this list the same record class as that
        // one. CLastGeoRec is the fallback when the run, the list, its owner or the new record is
        // lacking.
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
        // The kind is added to the base id, so the texts must lie in the string table in the order
        // of the kinds: kind 2 takes the text at base + 2.
        text = LoadStringText(static_cast<UINT>(IDS_GT_COMBINATION_KIND_BASE + m_kind));
        return;
    }
    CKombQvRec::FormatField(text, fieldId, flags, baseId);
}

// A change of kind passes here twice: the validating call notes the old kind, and the later post
// hook compares it with the new one. From 1 to 2 the calculated terms are removed; from 1 to 1
// they stay. A post hook without a noted kind finds kNoKindChange and removes nothing. The base
// class gets every call.
bool CKombGeoRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if (fieldId == KB_KIND && (flags & QV_CHANGE_VALIDATE)) {
        m_kindBeforeChange = m_kind;
    } else if (fieldId == KB_KIND && (flags & QV_CHANGE_POST_HOOK)) {
        if (m_kindBeforeChange != kNoKindChange && m_kindBeforeChange != m_kind && m_calculatedTerms)
            m_calculatedTerms->RemoveAll();
        m_kindBeforeChange = kNoKindChange;
    }
    return CKombQvRec::OnChanged(value, flags, sender, fieldId);
}

bool CKombGeoRec::IsMemberInFile(CObject* member) const
{
    // Files before version 604 hold neither calculated list, so neither may be looked for there.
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

// Only the calculation mode filters. Capacity and crack combinations then leave out the ground
// pressure case, stability and bearing combinations the two correction cases; other kinds take
// every case.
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

// Stops at the first faulty term and gives one common text id. The long-term code is let through,
// and a combination without terms gives 0, no fault.
int CKombGeoRec::CheckEntries()
{
    for (CEnkKombQvRec* term : RecordsOf<CEnkKombQvRec>(m_entries)) {
        const int code = term->CheckEntry();
        if (code != 0 && code != EK_CHECK_LONG_TERM)
            return IDS_GT_TERM_FAULT;
    }
    return 0;
}

// Answers 1 when the combination is ready to calculate. Unlike CheckEntries, it turns down an
// empty combination, except for a wall, which may be calculated without entered terms.
int CKombGeoRec::GetCalcState() const
{
    const bool wall = CQvGeotekKjor::ModelOf(this) == GT_MODEL_WALL;
    const std::vector<CEnkKombQvRec*> terms = RecordsOf<CEnkKombQvRec>(m_entries);
    if (terms.empty() && !wall)
        return 0;
    for (CEnkKombQvRec* term : terms) {
        const int code = term->CheckEntry();
        if (code != 0 && code != EK_CHECK_LONG_TERM)
            return 0;
    }
    return 1;
}

CQvChangeView* CKombGeoRec::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CKombQvRec::GetChangeView(index, lookupOnly);
    // A mere lookup must not change the view, and indexes other than 0 and 1 keep what the base
    // class set up.
    if (!view || lookupOnly || (index != 0 && index != 1))
        return view;
    view->SetViewClass(QvViewClass(index == 0 ? "CKombGeoAlfaView" : "CKombGeoResultView"), view->GetFlags());
    view->SetGraphicView(QvViewClass("CGeotekGrafView"), 0);
    view->SetViewFlags(0, FALSE);
    if (index == 0) {
        const UINT format = QvClipboardFormat(GT_CLIP_COMBINATION);
        bool listed = false;
        // The same view can be asked for repeatedly, so the format is added only if it is not
        // listed yet.
        for (int i = 0; i < view->GetClipboardFormatCount(); ++i)
            listed = listed || view->GetClipboardFormat(i) == format;
        if (!listed)
            view->AddClipboardFormat(format);
    }
    return view;
}

CObject* CKombGeoRec::CreateTreeNode(CQvChangeView* view)
{
    const bool terms = view && view->GetIndexInSource() == 1;
    // The class is found by its name at run time, so both names must match registered classes
    // exactly. A null view gets the combination's node.
    return CRuntimeClass::CreateObject(terms ? "CVrkListItemNode" : "CGeoKombItemNode");
}

// The calculated terms.

CEnkKombQvRec* CKombGeoRec::FindCalculatedTerm(const CQvRecord* loadCase) const
{
    if (!m_calculatedTerms || !loadCase)
        return nullptr;
    // The search starts at the head, so with several terms for one load case the first is used.
    POSITION pos = m_calculatedTerms->GetHeadPosition();
    return dynamic_cast<CEnkKombQvRec*>(m_calculatedTerms->FindNextByRecordPtr(EK_LOAD_CASE, loadCase, pos));
}

int CKombGeoRec::GetCalculatedTermFactors(const CQvRecord* loadCase, float& largest, float& smallest,
                                          float& psi) const
{
    const CEnkKombQvRec* term = FindCalculatedTerm(loadCase);
    // On 0 the three output values are untouched, so the caller must not read them unless it set
    // them beforehand.
    if (!term)
        return 0;
    largest = term->GetMaxFactor();
    smallest = term->GetMinFactor();
    psi = term->GetPsi();
    return 1;
}

int CKombGeoRec::SetCalculatedTermFactors(const CQvRecord* loadCase, float largest, float smallest, float psi)
{
    CEnkKombQvRec* term = FindCalculatedTerm(loadCase);
    if (!term)
        return 0;
    term->SetFloat(largest, QV_CHANGE_VALIDATE, nullptr, EK_MAX_FACTOR);
    term->SetFloat(smallest, QV_CHANGE_VALIDATE, nullptr, EK_MIN_FACTOR);
    term->SetFloat(psi, QV_CHANGE_VALIDATE, nullptr, EK_PSI);
    return 1;
}

// Returns 1 only if the term was there already, and then leaves its factors as they are. A new
// term gives 0, as does a failure to add one; use SetCalculatedTermFactors to change an existing
// term.
int CKombGeoRec::EnsureCalculatedTerm(CQvRecord* loadCase, float largest, float smallest, float psi)
{
    if (FindCalculatedTerm(loadCase))
        return 1;
    // The list is given null and the record is then fetched by its position, so that the list
    // supplies a term of its own class.
    const POSITION pos = m_calculatedTerms ? m_calculatedTerms->AddTail(nullptr) : nullptr;
    CQvRecord* term = pos ? m_calculatedTerms->GetRecordAt(pos) : nullptr;
    if (!term)
        return 0;
    term->PutRecordPtr(loadCase, EK_LOAD_CASE);
    term->PutInt(EK_PERMANENT, EK_CRITERION);
    term->PutFloat(largest, EK_MAX_FACTOR);
    term->PutFloat(smallest, EK_MIN_FACTOR);
    term->PutFloat(psi, EK_PSI);
    return 0;
}

// Appends one term per load case to the entries and does not clear them first, so a second call
// would add every load case again. Any kind but stability and bearing takes the capacity suffix.
void CKombGeoRec::MakeForEveryLoadCase(int kind, const CQvRecordList* loadCases)
{
    PutInt(kind, KB_KIND);
    const UINT suffix = kind == GT_COMBINATION_STABILITY ? IDS_GT_STABILITY_SUFFIX
                        : kind == GT_COMBINATION_BEARING ? IDS_GT_BEARING_SUFFIX
                                                         : IDS_GT_CAPACITY_SUFFIX;
    // The word of the suffix, without the colon that joins it to a name;
    // the tree relabels its item.
    CString name = LoadStringText(suffix);
    // TrimLeft takes a set of characters, so leading colons and blanks go in any order and number.
    name.TrimLeft(": ");
    SetString(name, 0, nullptr, KB_NAME);
    if (!m_entries || !loadCases)
        return;
    for (POSITION pos = loadCases->GetHeadPosition(); pos;) {
        CQvRecord* loadCase = loadCases->GetNextRecord(pos);
        const POSITION at = m_entries->AddTail(nullptr);
        if (CQvRecord* term = at ? m_entries->GetRecordAt(at) : nullptr)
            term->PutRecordPtr(loadCase, EK_LOAD_CASE);
    }
}

CQvRecord* CKombGeoRec::GetStabilityResult() const
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(this);
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    // The cast is needed only because the search takes a non-const pointer.
    return problem ? problem->FindStabilityResult(const_cast<CKombGeoRec*>(this)) : nullptr;
}

// Older documents.

void CKombGeoRec::SplitInto(CKombGeoRec* other)
{
    if (!other)
        return;
    // Copying comes first, as the kind and name set below would otherwise be overwritten by those
    // of this record.
    other->CopyFieldsFrom(this, -1, false);
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(this);
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    const bool stability = problem && problem->SkipsBearingCapacity();
    other->PutInt(stability ? GT_COMBINATION_STABILITY : GT_COMBINATION_BEARING, KB_KIND);
    other->PutString(m_name + LoadStringText(stability ? IDS_GT_STABILITY_SUFFIX : IDS_GT_BEARING_SUFFIX), KB_NAME);
    // This record is renamed last because both names build on m_name. From "A", the other becomes
    // "A" with the stability or bearing suffix and this one "A" with the capacity suffix; in the
    // reverse order the other would carry both.
    PutString(m_name + LoadStringText(IDS_GT_CAPACITY_SUFFIX), KB_NAME);
    CQvRecordList* copies = other->GetEntries();
    // Each term gets a record of its own in the other combination, so later edits to one side
    // leave the other as it is.
    for (CEnkKombQvRec* term : RecordsOf<CEnkKombQvRec>(m_entries)) {
        const POSITION pos = copies ? copies->AddTail(nullptr) : nullptr;
        if (CQvRecord* copy = pos ? copies->GetRecordAt(pos) : nullptr)
            copy->CopyFieldsFrom(term, -1, false);
    }
}
