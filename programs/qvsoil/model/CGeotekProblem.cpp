/*
 * Manages the lists and messages that the geotechnical models have in common. Initialize makes the
 * lists in the order of kProblemLists, and GetChildList ties each type id to its member pointer;
 * the making, the reverse lookup and the gathering of calculation input go through that mapping.
 * The file hooks leave out the lists that older documents lack. The calculated cases are gathered
 * from the common list and from the combinations in one fixed order, which gives each case its
 * index and can be frozen for a while. The message methods separate errors from warnings and check
 * the load input.
 */
#include "programs/qvsoil/model/CGeotekProblem.h"

#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/QvNumberChecks.h"
#include "framework/model/QvProgram.h"
#include "platform/base/MessageBox.h"
#include "programs/qvsoil/model/CBDekkGeoGeoRec.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGeoKapBDResult.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>

IMPLEMENT_SERIAL(CGeotekProblem, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGeotekProblem)

namespace {

// The lists of the problem, in the order it makes them (and a document
// stores them).
constexpr int kProblemLists[] = {ST_LIST_MATERIALS,
                                 ST_LIST_SPANS,
                                 ST_LIST_NODES,
                                 ST_LIST_SECTION_GEOMETRIES,
                                 ST_LIST_LOAD_CASES,
                                 ST_LIST_COMBINATIONS,
                                 GT_LIST_STABILITY,
                                 GT_LIST_CAPACITY,
                                 GT_LIST_CALCULATED_CASES,
                                 GT_LIST_BEARING,
                                 GT_LIST_STABILITY_CHECKS,
                                 GT_LIST_CRACKS};

// Messages from this id on are warnings; below it errors.
constexpr UINT kFirstWarning = 3420;

} // namespace

void CGeotekProblem::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, 0);
    // The default -1 stands for no model; ResetState then writes the kind that the model's class
    // has set.
    DefineIntField(dx, m_kind, GP_KIND, {.flags = QV_FIELD_HAS_DEFAULT | QV_FIELD_KIND, .initial = -1});
}

// Needs both a slot for the id and a run to make the list; otherwise nothing is registered and the
// slot keeps its value. Meant for one call per id, since the slot is overwritten without a look at
// what it held.
void CGeotekProblem::MakeOwnList(int typeId)
{
    CQvRecordList** slot = GetChildList(typeId);
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    CQvRecordList* list = run ? run->CreateList(typeId) : nullptr;
    if (!slot || !list) {
        // Reached with a list when the id has no slot; deleting a null pointer does nothing.
        delete list;
        return;
    }
    list->SetOwned(true);
    AddChildList(list);
    *slot = list;
}

void CGeotekProblem::Initialize()
{
    CQvRecord::Initialize();
    for (const int typeId : kProblemLists)
        MakeOwnList(typeId);
}

void CGeotekProblem::ResetState(bool loading)
{
    // The model's class keeps its kind in field 0.
    if (m_nModelKind >= 0 && m_kind != m_nModelKind)
        PutInt(m_nModelKind, GP_KIND);
    // A document being loaded brings its own records. The count tests keep a repeated reset from
    // adding a second material or geometry, and the material is recalculated only after it has had
    // the chance to be added.
    if (!loading) {
        if (m_materials && m_materials->GetCount() == 0)
            m_materials->AddTail(nullptr);
        if (m_geometries && m_geometries->GetCount() == 0)
            m_geometries->AddTail(nullptr);
        if (CBMatGeotRec* material = GetMaterial())
            material->Recalculate();
    }
    CQvRecord::ResetState(loading);
}

// The class of the new record follows from which list asks, not from the kind; lists not named
// here are left to the base class.
CQvRecord* CGeotekProblem::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // Without this test a null list would equal the pointer of a list that was never made, and a
    // record of that class would be created.
    if (!list)
        return nullptr;
    if (list == m_materials)
        return new CBMatGeotRec;
    if (list == m_geometries)
        return new CBDekkGeoGeoRec;
    if (list == m_combinations)
        return new CKombGeoRec;
    if (list == m_capacity)
        return new CGeoKapBDResult;
    if (list == m_cracks)
        return new CGeoRissBDResult;
    return CQvRecord::CreateChild(list, kind, fieldId);
}

void CGeotekProblem::AddCalcInput(CQvCalcInput& input) const
{
    input.AddRecord(this);
    input.AddList(m_materials);
    // The answer of GetChildList is dereferenced untested, so each record in the materials list
    // must know this list id.
    for (CQvRecord* material : RecordsOf<CQvRecord>(m_materials))
        input.AddList(*material->GetChildList(CM_LIST_REINFORCEMENT_DATA));
    input.AddList(m_loadCases);
    // Of a combination only its own fields and its entries are input. Its calculated cases are
    // left out, because a calculation makes them itself.
    for (const CKombGeoRec* combination : RecordsOf<CKombGeoRec>(m_combinations)) {
        input.AddRecord(combination);
        input.AddList(combination->GetEntries());
    }
    // None of these ids has a case in GetChildList of this class; they are for the models that
    // have such lists.
    constexpr int kReadLists[] = {GT_LIST_FOUNDATION_SOIL, GT_LIST_BACKFILL,   GT_LIST_BOTTOM_X,    GT_LIST_TOP_X,
                                  GT_LIST_BOTTOM_Z,        GT_LIST_TOP_Z,      GT_LIST_BASE_BOTTOM, GT_LIST_BASE_TOP,
                                  GT_LIST_STEM_BACK,       GT_LIST_STEM_FRONT, GT_LIST_COLUMN_BARS, GT_LIST_COLUMN_BARS_2,
                                  GT_LIST_PUNCHING_1054,   GT_LIST_PUNCHING_1055, GT_LIST_PUNCHING_1056};
    for (const int typeId : kReadLists) {
        // The cast is needed because GetChildList is not const; the list is only read here. A null
        // answer means that the model has no such list.
        if (CQvRecordList** list = const_cast<CGeotekProblem*>(this)->GetChildList(typeId))
            input.AddList(*list);
    }
}

// Answers the address of the member pointer, not the list, so that MakeOwnList can store a new
// list through it. A caller therefore has two things to tell apart: no slot for the id, and a slot
// whose list is still null.
CQvRecordList** CGeotekProblem::GetChildList(int typeId)
{
    switch (typeId) {
    case ST_LIST_MATERIALS:
        return &m_materials;
    case ST_LIST_SPANS:
        return &m_members;
    case ST_LIST_NODES:
        return &m_nodes;
    case ST_LIST_SECTION_GEOMETRIES:
        return &m_geometries;
    case ST_LIST_LOAD_CASES:
        return &m_loadCases;
    case ST_LIST_COMBINATIONS:
        return &m_combinations;
    case GT_LIST_STABILITY:
        return &m_stability;
    case GT_LIST_CAPACITY:
        return &m_capacity;
    case GT_LIST_CALCULATED_CASES:
        return &m_calculatedCases;
    case GT_LIST_BEARING:
        return &m_bearing;
    case GT_LIST_STABILITY_CHECKS:
        return &m_stabilityChecks;
    case GT_LIST_CRACKS:
        return &m_cracks;
    default:
        return CQvRecord::GetChildList(typeId);
    }
}

int CGeotekProblem::GetChildListType(CQvRecordList* list) const
{
    // A null argument would otherwise match the first list that was not made.
    if (!list)
        return 0;
    for (const int typeId : kProblemLists) {
        // Dereferences without a test, so each id in kProblemLists must have a case in
        // GetChildList, also in an override.
        if (*const_cast<CGeotekProblem*>(this)->GetChildList(typeId) == list)
            return typeId;
    }
    return CQvRecord::GetChildListType(list);
}

int CGeotekProblem::GetFileFormatFlags(int& flags)
{
    const int answer = CQvRecord::GetFileFormatFlags(flags);
    const int version = GetFileDataVersion();
    if (version > QV_PROGRAM_VERSION)
        return 0;
    // Asking list by list is what brings in IsMemberInFile, which then names the lists such a file
    // lacks.
    if (version <= GT_VERSION_603)
        flags |= GT_FILE_ASK_LISTS;
    return answer;
}

bool CGeotekProblem::IsMemberInFile(CObject* member) const
{
    if (GetFileDataVersion() < GT_VERSION_604) {
        for (const CQvRecordList* missing : {m_calculatedCases, m_bearing, m_stabilityChecks, m_cracks}) {
            // The member is tested first, since a null member would equal a list that was never
            // made.
            if (member && member == missing)
                return false;
        }
    }
    return CQvRecord::IsMemberInFile(member);
}

// Accessors.

CBMatGeotRec* CGeotekProblem::GetMaterial() const
{
    // Only the first record of the list serves as the material; a record of another class gives
    // null as well.
    return m_materials ? dynamic_cast<CBMatGeotRec*>(m_materials->GetAt(0)) : nullptr;
}

std::vector<CLastQvRec*> CGeotekProblem::GetAllCalculatedCases() const
{
    // While cases are held, the caller gets a copy of the held list, and cases added since then do
    // not show.
    if (m_heldCases)
        return *m_heldCases;
    std::vector<CLastQvRec*> cases = RecordsOf<CLastQvRec>(m_calculatedCases);
    for (const CKombGeoRec* combination : RecordsOf<CKombGeoRec>(m_combinations)) {
        const std::vector<CLastQvRec*> own = RecordsOf<CLastQvRec>(combination->GetCalculatedCases());
        cases.insert(cases.end(), own.begin(), own.end());
    }
    return cases;
}

// Finds a case of the combination under way by counting instead of building the whole list. With 4
// common cases, 6 owned by earlier combinations and the case second among its own, the index is 4
// + 6 + 1 = 11, its place in GetAllCalculatedCases. Cases not found that way are searched in the
// full list.
int CGeotekProblem::CalculatedCaseIndex(const CLastQvRec* loadCase) const
{
    const CQvRecordList* own = m_underWay.combination ? m_underWay.combination->GetCalculatedCases() : nullptr;
    // Held cases are those of an earlier moment, so the counts of the live lists might not fit
    // them.
    if (own && !m_heldCases) {
        const int at = own->IndexOf(loadCase);
        if (at >= 0)
            return (m_calculatedCases ? m_calculatedCases->GetCount() : 0) + m_underWay.casesBefore + at;
    }
    const std::vector<CLastQvRec*> cases = GetAllCalculatedCases();
    const auto at = std::find(cases.begin(), cases.end(), loadCase);
    return at == cases.end() ? -1 : static_cast<int>(at - cases.begin());
}

// The cases are copied before the problem points to them, so a nested holder copies those of the
// outer one. Only pointers are kept: the cases must not be deleted while the holder lives.
CGeotekProblem::CalculatedCasesHeld::CalculatedCasesHeld(CGeotekProblem& problem)
    : m_problem(problem), m_cases(problem.GetAllCalculatedCases()), m_previous(problem.m_heldCases)
{
    m_problem.m_heldCases = &m_cases;
}

CGeotekProblem::CalculatedCasesHeld::~CalculatedCasesHeld()
{
    // Puts back the outer holder's list, or null, so nested holders have to end in the reverse
    // order of their making.
    m_problem.m_heldCases = m_previous;
}

CKnuteQvElem* CGeotekProblem::GetNode(int index) const
{
    return m_nodes ? dynamic_cast<CKnuteQvElem*>(m_nodes->GetAt(index)) : nullptr;
}

CStavQvElem* CGeotekProblem::GetMember(int index) const
{
    return m_members ? dynamic_cast<CStavQvElem*>(m_members->GetAt(index)) : nullptr;
}

std::vector<CStavQvElem*> CGeotekProblem::MemberRecords() const
{
    return RecordsOf<CStavQvElem>(m_members);
}

std::vector<CKnuteQvElem*> CGeotekProblem::NodeRecords() const
{
    return RecordsOf<CKnuteQvElem>(m_nodes);
}

float CGeotekProblem::GetReinforcedConcreteDensity() const
{
    const CBMatGeotRec* material = GetMaterial();
    // Without a material the answer is 100; a material density of 2400 gives 2500.
    return (material ? material->GetFloat(BM_DENSITY) : 0.0f) + 100.0f;
}

float CGeotekProblem::GetCoverForListType(int listType) const
{
    const CBMatGeotRec* material = GetMaterial();
    const CKGenArmQvRec* data = material ? material->GetReinforcementDataForList(listType) : nullptr;
    if (!data)
        return 0.0f;
    // The back of the stem counts as a bottom side; a list type not named here gets the top cover.
    const bool bottom = listType == GT_LIST_BOTTOM_X || listType == GT_LIST_BOTTOM_Z ||
                        listType == GT_LIST_BASE_BOTTOM || listType == GT_LIST_STEM_BACK;
    return data->GetFloat(bottom ? GA_BOTTOM_COVER : GA_TOP_COVER);
}

// Messages of a calculation.

int CGeotekProblem::ShowError(UINT messageId)
{
    TellUser(messageId, MB_OK | MB_ICONSTOP);
    return IDOK;
}

// Id 3419 is shown at each call. Of 3420 followed by 3421 only the first appears, and the second
// answers 0. Errors neither read nor set the warning flag.
int CGeotekProblem::ShowCalculationMessage(UINT messageId)
{
    if (messageId < kFirstWarning)
        return ShowError(messageId);
    if (m_bWarningShown)
        return 0;
    m_bWarningShown = true;
    TellUser(messageId, MB_OK | MB_ICONEXCLAMATION);
    return IDOK;
}

// With allowEmpty, missing load cases or combinations are accepted, but entries that lost their
// load case still fail the check.
bool CGeotekProblem::CheckLoadInput(bool allowEmpty)
{
    std::vector<UINT> messages;
    if (!allowEmpty && (!m_loadCases || m_loadCases->GetCount() == 0))
        messages.push_back(IDS_GT_NO_LOAD_CASES);
    for (CKombGeoRec* combination : RecordsOf<CKombGeoRec>(m_combinations)) {
        if (combination->CheckEntries() != 0) {
            messages.push_back(IDS_GT_LOST_LOAD_CASES);
            // One such combination is enough: the message is given once, however many are
            // affected.
            break;
        }
    }
    if (!allowEmpty && (!m_combinations || m_combinations->GetCount() == 0))
        messages.push_back(IDS_GT_NO_COMBINATIONS);
    // At most two are collected.
    if (messages.size() > 2)
        messages.resize(2);
    for (const UINT message : messages)
        ShowError(message);
    return messages.empty();
}
