/*
 * Holds the beam model together: it makes the run's lists and the records in them, and keeps spans
 * and nodes linked as a chain in which a span runs from a start node to an end node and a node
 * points to the span on its right. Inserting or removing a span or a node changes the other list
 * and the links to match, with shared flags holding back calls that come in meanwhile. Load cases
 * and combinations are passed on to the spans and nodes, which keep the results for them, and
 * combinations also to the print contents. The combining functions at the end add one result into
 * another, station by station and then node by node.
 */
#include "statics/model/CStatBjelkQvRec.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordInfo.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "statics/model/CAppAdmKBStav.h"
#include "statics/model/CAppAdmKBTverr.h"
#include "statics/model/CEnkLastKBList.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CGenMatKBRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKnuteOpplKBList.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CQvCombinationResult.h"
#include "statics/model/CQvEndKreftRec.h"
#include "statics/model/CQvMatrise.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CSoyleGeomKBList.h"
#include "statics/model/CStaBjeBerRec.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTKombKBSnittRec.h"
#include "statics/model/CTLastSnittRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/CTverrKBList.h"
#include "statics/model/MemoryPrefetch.h"
#include "statics/model/RecordCast.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsFieldRules.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsHints.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StaticsStrings.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNCREATE(CStatBjelkQvRec, CTekKjoringRec)
IMPLEMENT_FIELD_MAP(CStatBjelkQvRec)

namespace {

// The lists of the run record, in the order it makes them (and the file
// holds them, after the page layout's).
constexpr int kRunLists[] = {ST_LIST_CALC_OPTIONS, ST_LIST_PRINT_OPTIONS, ST_LIST_MATERIALS,
                             ST_LIST_SECTION_GEOMETRIES, ST_LIST_SPANS, ST_LIST_NODES,
                             ST_LIST_COLUMNS, ST_LIST_LOAD_CASES, ST_LIST_COMBINATIONS,
                             ST_LIST_TEMP_LOAD_CASES, ST_LIST_GENERATED_COMBINATIONS};

// The data version up to which files lack the reliability class.
constexpr int kVersionWithoutReliabilityClass = 616;
// A support width below this counts as none.
constexpr float kNoWidth = 1e-19f;

// Sets a flag of the run record for the life of the object.
class FlagScope {
public:
    // The end of the scope sets the flag to false rather than to its former value, so two scopes
    // on the same flag must not nest. The functions that use it test the flag and return before
    // they make one.
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    // A copy would clear the flag when it is destroyed, while the first object still counts on it
    // being set.
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};

// AddTail gets no record of its own to add, so the one returned is whatever stands at the new
// position afterwards. The result is null when there is no list or the list gives no position.
CQvRecord* AppendNew(CQvRecordList* list)
{
    const POSITION pos = list ? list->AddTail(nullptr) : nullptr;
    return pos ? list->GetRecordAt(pos) : nullptr;
}

} // namespace

CStatBjelkQvRec* CStatBjelkQvRec::AsStatBjelkRec(CQvRecord* record)
{
    return dynamic_cast<CStatBjelkQvRec*>(record);
}

// Unlike FlagScope this keeps the former value, so conversions may nest: an inner scope that ends
// leaves the flag set for the outer one. A null run is allowed and makes the scope do nothing.
CStatBjelkQvRec::ConversionScope::ConversionScope(CStatBjelkQvRec* run)
    : m_pRun(run), m_bPrevious(run ? run->m_bConverting : false)
{
    if (m_pRun)
        m_pRun->m_bConverting = true;
}

CStatBjelkQvRec::ConversionScope::~ConversionScope()
{
    if (m_pRun)
        m_pRun->m_bConverting = m_bPrevious;
}

// Fields and lists.

void CStatBjelkQvRec::DefineFields(CQvDataExchange& dx)
{
    CTekKjoringRec::DefineFields(dx);
    // The model kind is defined before the reliability class. ResetForKind is what changes it
    // together with the records that go with it.
    DefineIntField(dx, m_modelKind, RB_MODEL_KIND, {.flags = QV_FIELD_KIND | QV_FIELD_HAS_DEFAULT});
    constexpr WORD limited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER |
                             QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
    // A new model starts in class 3, and both the hard limits and the limits for the user are 1 to
    // 4. IsFieldInFile keeps this field out of older files.
    DefineIntField(dx, m_reliabilityClass, RB_RELIABILITY_CLASS,
                   {.flags = limited, .initial = 3, .lower = 1, .upper = 4, .userLower = 1, .userUpper = 4});
}

void CStatBjelkQvRec::Initialize()
{
    CTekKjoringRec::Initialize();
    // The order of kRunLists is the order in which the lists are added as children, so moving an
    // entry there changes the file as well. A type for which CreateList gives null is passed over
    // and its member is left alone.
    for (const int typeId : kRunLists) {
        CQvRecordList* list = CreateList(typeId);
        if (!list)
            continue;
        list->SetOwned(true);
        AddChildList(list);
        *GetChildList(typeId) = list;
    }
}

CQvRecordList** CStatBjelkQvRec::GetChildList(int typeId)
{
    // The address of the member is returned rather than the list, since Initialize stores the new
    // list through it. A type that is not one of the run's own goes to the base class.
    switch (typeId) {
    case ST_LIST_CALC_OPTIONS:
        return &m_calcOptions;
    case ST_LIST_PRINT_OPTIONS:
        return &m_printOptions;
    case ST_LIST_MATERIALS:
        return &m_materials;
    case ST_LIST_SECTION_GEOMETRIES:
        return &m_geometries;
    case ST_LIST_SPANS:
        return &m_spans;
    case ST_LIST_NODES:
        return &m_nodes;
    case ST_LIST_COLUMNS:
        return &m_columns;
    case ST_LIST_LOAD_CASES:
        return &m_loadCases;
    case ST_LIST_COMBINATIONS:
        return &m_combinations;
    case ST_LIST_TEMP_LOAD_CASES:
        return &m_temporaryLoadCases;
    case ST_LIST_GENERATED_COMBINATIONS:
        return &m_generatedCombinations;
    default:
        return CTekKjoringRec::GetChildList(typeId);
    }
}

int CStatBjelkQvRec::GetChildListType(CQvRecordList* list) const
{
    // Without this test a null list would match the first member that has not been given a list
    // yet, and come back as that type.
    if (!list)
        return 0;
    for (const int typeId : kRunLists) {
        // GetChildList is not const because it hands out the member's address; here the address is
        // only read, so the cast changes nothing in the record.
        if (*const_cast<CStatBjelkQvRec*>(this)->GetChildList(typeId) == list)
            return typeId;
    }
    return CTekKjoringRec::GetChildListType(list);
}

namespace {

// Kind 0, or no kind asked for.
bool IsPlainKind(int kind)
{
    // The value -1 stands for a caller that asks for no kind in particular, and it gets the same
    // record as kind 0.
    return kind == 0 || kind == -1;
}

} // namespace

CQvRecord* CStatBjelkQvRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // The list itself decides the class of the record, looked up by its pointer, so this works
    // only after Initialize has stored the lists. Temporary load cases and generated combinations
    // get the same classes as the ordinary ones.
    switch (GetChildListType(list)) {
    case ST_LIST_CALC_OPTIONS:
        return new CStaBjeBerRec;
    case ST_LIST_PRINT_OPTIONS:
        return new CStaBjeUtsRec;
    case ST_LIST_MATERIALS:
        return new CGenMatKBRec;
    case ST_LIST_SECTION_GEOMETRIES:
        // The statics has one kind of section geometry and of span; a kind
        // field set to any other value (by a damaged paste) asks for none.
        return IsPlainKind(kind) ? new CTGeomKBRec : nullptr;
    case ST_LIST_SPANS:
        return IsPlainKind(kind) ? new CStavQvElem : nullptr;
    case ST_LIST_NODES:
        return new CKnuteOpplKBElem;
    case ST_LIST_COLUMNS:
        return new CSoylOpplQvElem;
    case ST_LIST_LOAD_CASES:
    case ST_LIST_TEMP_LOAD_CASES:
        return new CLastKBRec;
    case ST_LIST_COMBINATIONS:
    case ST_LIST_GENERATED_COMBINATIONS:
        return new CKombKBRec;
    default:
        return CTekKjoringRec::CreateChild(list, kind, fieldId);
    }
}

int CStatBjelkQvRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithoutReliabilityClass, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CTekKjoringRec::GetFileFormatFlags(f); });
}

bool CStatBjelkQvRec::IsFieldInFile(int fieldId) const
{
    // The limit is inclusive: a file of version 616 is read without the class, one of version 617
    // goes on to the base class's answer.
    if (fieldId == RB_RELIABILITY_CLASS && GetFileDataVersion() <= kVersionWithoutReliabilityClass)
        return false;
    return CTekKjoringRec::IsFieldInFile(fieldId);
}

CTverrGeomKBList* CStatBjelkQvRec::GetSectionGeometries() const
{
    // The cast holds because CreateList makes this list as a CTverrGeomKBList. It gives null while
    // the list has not been made, so callers have to test the result.
    return dynamic_cast<CTverrGeomKBList*>(m_geometries);
}

CStavKBList* CStatBjelkQvRec::GetSpans() const
{
    return dynamic_cast<CStavKBList*>(m_spans);
}

CStaBjeUtsRec* CStatBjelkQvRec::GetPrintOptions() const
{
    // The print list is meant to hold one record, which ResetForKind puts there. Before that the
    // result may be null, and the broadcasts below test for it.
    return m_printOptions ? dynamic_cast<CStaBjeUtsRec*>(m_printOptions->GetAt(0)) : nullptr;
}

CQvRecord* CStatBjelkQvRec::GetFirstMaterial() const
{
    return m_materials ? m_materials->GetAt(0) : nullptr;
}

std::vector<CStavQvElem*> CStatBjelkQvRec::SpanRecords() const
{
    // The caller gets a vector of pointers to walk, not the list itself. The records still belong
    // to the list, so the vector must not be kept past a removal.
    return RecordsOf<CStavQvElem>(m_spans);
}

std::vector<CKnuteQvElem*> CStatBjelkQvRec::NodeRecords() const
{
    return RecordsOf<CKnuteQvElem>(m_nodes);
}

// The factories.

void CStatBjelkQvRec::DefineChildFields(CQvDataExchange& dx, CQvRecord* record, int typeId)
{
    // The base class goes first, because the calls below adjust fields that have to be defined
    // already. Lists without a case here keep the base class's definitions.
    CTekKjoringRec::DefineChildFields(dx, record, typeId);
    constexpr WORD userLimits = QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
    constexpr WORD defaulted = QV_FIELD_HAS_DEFAULT | userLimits;
    switch (typeId) {
    case ST_LIST_SECTION_GEOMETRIES:
        AdjustStringField(dx, TG_NAME, {.flags = QV_FIELD_HAS_DEFAULT,
                                        .initial = LoadStringText(IDS_ST_GEOMETRY_NAME)});
        AdjustFloatField(dx, TG_AREA, {.flags = defaulted, .format = "%.2e", .initial = 180000.0f, .userLower = 100.0f,
                                       .userUpper = 100000000.0f});
        AdjustFloatField(dx, TG_INERTIA, {.flags = defaulted, .format = "%.2e", .initial = 5400000000.0f,
                                          .userLower = 100.0f, .userUpper = 1e15f});
        break;
    case ST_LIST_LOADS:
        for (const int id : {EL_X1, EL_LENGTH})
            AdjustFloatField(dx, id, {.flags = userLimits, .format = "%.0f", .userUpper = 99000.0f});
        for (const int id : {EL_Q1, EL_Q2})
            AdjustFloatField(dx, id, {.flags = userLimits, .format = "%.1f", .userLower = -9000.0f,
                                      .userUpper = 9000.0f});
        for (const int id : {EL_VALUE_2, EL_VALUE_3})
            AdjustIntField(dx, id, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
        break;
    case ST_LIST_ENTRIES:
        for (const int id : {EK_MAX_FACTOR, EK_MIN_FACTOR})
            AdjustFloatField(dx, id, {.flags = defaulted, .format = "%.2f", .initial = 1.0f, .userLower = -3.0f,
                                      .userUpper = 3.0f});
        AdjustFloatField(dx, EK_PSI, {.flags = defaulted, .format = "%.2f", .initial = 1.0f, .userLower = -1.0f,
                                      .userUpper = 1.0f});
        // The long-term and crack factors get a default and an upper limit only in a concrete
        // model; in others they stay as the base class left them.
        if (IsConcreteModel()) {
            for (const int id : {EK_LONG_TERM, EK_CRACK_LOAD})
                AdjustFloatField(dx, id, {.flags = defaulted, .format = "%.2f", .initial = 1.0f, .userUpper = 1.0f});
        }
        break;
    default:
        break;
    }
}

CQvRecordList* CStatBjelkQvRec::CreateList(int typeId)
{
    // Lists of the records further down, such as stations, loads and results, are made here too,
    // not only those in kRunLists. A list type with behaviour of its own has its own class, and
    // the others share the plain one. A new list type needs a case here, or Initialize passes it
    // over.
    switch (typeId) {
    case ST_LIST_SPANS:
        return new CStavKBList;
    case ST_LIST_SECTION_GEOMETRIES:
        return new CTverrGeomKBList;
    case ST_LIST_STATIONS:
        return new CTverrKBList;
    case ST_LIST_NODES:
        return new CKnuteOpplKBList;
    case ST_LIST_LOAD_CASES:
        return new CLasterKBList;
    case ST_LIST_LOADS:
    case ST_LIST_SPLIT_LOADS:
        return new CEnkLastKBList;
    case ST_LIST_COMBINATIONS:
        return new CKombinasjonerKBList;
    case ST_LIST_COLUMNS:
        return new CSoyleGeomKBList;
    case ST_LIST_MATERIALS:
    case ST_LIST_ENTRIES:
    case ST_LIST_SEGMENTS:
    case ST_LIST_SUBDIVISION:
    case ST_LIST_SPAN_FORCES:
    case ST_LIST_STIFFNESS:
    case ST_LIST_END_FORCES:
    case ST_LIST_LOAD_CASE_SECTIONS:
    case ST_LIST_COMBINATION_SECTIONS:
    case ST_LIST_LOAD_CASE_SUPPORTS:
    case ST_LIST_COMBINATION_SUPPORTS:
    case ST_LIST_LOAD_CASE_ROTATIONS:
    case ST_LIST_COMBINATION_ROTATIONS:
    case ST_LIST_SECTION_ENVELOPES:
    case ST_LIST_SUPPORT_ENVELOPES:
    case ST_LIST_ROTATION_ENVELOPES:
    case ST_LIST_STATION_DISPLACEMENTS:
    case ST_LIST_SPAN_DISPLACEMENTS:
    case ST_LIST_STATION_ENVELOPE:
    case ST_LIST_CALC_OPTIONS:
    case ST_LIST_PRINT_OPTIONS:
    case ST_LIST_PRINT_SPANS:
    case ST_LIST_PRINT_COMBINATIONS:
    case ST_LIST_TEMP_LOAD_CASES:
    case ST_LIST_GENERATED_COMBINATIONS:
        return new CQvRecordList;
    default:
        // Node loads, the concrete stations' check lists and a node's
        // companion are not part of the beam statics.
        return nullptr;
    }
}

CAppAdministrator* CStatBjelkQvRec::CreateAdministrator(int typeId)
{
    // Only the spans and their stations have an administrator; null is the ordinary answer for the
    // other lists.
    switch (typeId) {
    case ST_LIST_SPANS:
        return new CAppAdmKBStav;
    case ST_LIST_STATIONS:
        return new CAppAdmKBTverr;
    default:
        return nullptr;
    }
}

CQvRecord* CStatBjelkQvRec::GetNextSpan(CQvRecord* span)
{
    const int index = m_spans ? m_spans->IndexOf(span) : -1;
    // The test of the index matters: a span that is not in the list gives -1, and -1 + 1 = 0 would
    // return the first span as its successor. For the last span the code relies on GetAt giving
    // null past the end.
    return index >= 0 ? m_spans->GetAt(index + 1) : nullptr;
}

// The model kind, messages and questions.

void CStatBjelkQvRec::InitNewModel()
{
    // A root record is in no list, where records get their defaults.
    GetRecordInfo()->ApplyDefaults(this);
}

void CStatBjelkQvRec::ResetForKind(int kind)
{
    // The kind is set before the lists are filled, so that the new records are made in a model
    // that already has it.
    SetInt(kind, QV_CHANGE_POST_HOOK, nullptr, RB_MODEL_KIND);
    for (CQvRecordList* list : {m_calcOptions, m_printOptions, m_materials}) {
        if (!list)
            continue;
        // Whatever the three lists held is dropped, and each is left with one new record. Pointers
        // to the old options or material must not be used after this.
        list->RemoveAll();
        AppendNew(list);
    }
    // Nodes already there are kept; only an empty list gets one, since a beam starts at a node
    // even before it has a span.
    if (m_nodes && m_nodes->GetCount() == 0)
        AppendNew(m_nodes);
}

void CStatBjelkQvRec::ReportInversionError(int code)
{
    // Only the zero pivot has a text of its own. Any other code is shown as nearly singular, which
    // is also how ComputeDisplacements reports results that fail its last check.
    ShowMessage(code == QV_INVERT_ZERO_PIVOT ? IDS_ST_ZERO_PIVOT : IDS_ST_NEARLY_SINGULAR, MB_ICONERROR);
}

int CStatBjelkQvRec::HasUlsCombinations() const
{
    for (CKombQvRec* combination : RecordsOf<CKombQvRec>(m_combinations)) {
        if (combination->GetKind() == KB_KIND_ULS)
            return 1;
    }
    return 0;
}

int CStatBjelkQvRec::HasSlsCombinations() const
{
    for (CKombQvRec* combination : RecordsOf<CKombQvRec>(m_combinations)) {
        const int kind = combination->GetKind();
        // Combinations for displacements only count as serviceability ones here, so a model that
        // has nothing else still answers 1.
        if (kind == KB_KIND_SLS || kind == KB_KIND_DISPLACEMENTS_ONLY)
            return 1;
    }
    return 0;
}

CLasterKBList* CStatBjelkQvRec::GetLoadCaseList() const
{
    return dynamic_cast<CLasterKBList*>(m_loadCases);
}

// The self-weight loads.

int CStatBjelkQvRec::UpdateSelfWeight()
{
    CLasterKBList* loadCases = GetLoadCaseList();
    // While a ConversionScope is alive the self-weight loads are left as they are and the answer
    // is 0, the same as without a load case list. The three functions below follow the same rule.
    return loadCases && !m_bConverting ? loadCases->UpdateSelfWeight() : 0;
}

int CStatBjelkQvRec::UpdateSelfWeightForSection(CTGeomQvRec* geometry)
{
    CLasterKBList* loadCases = GetLoadCaseList();
    return loadCases && !m_bConverting ? loadCases->UpdateSelfWeightForSection(geometry) : 0;
}

int CStatBjelkQvRec::UpdateSelfWeightForSpan(CQvRecord* span)
{
    CLasterKBList* loadCases = GetLoadCaseList();
    return loadCases && !m_bConverting ? loadCases->UpdateSelfWeightForSpan(span) : 0;
}

int CStatBjelkQvRec::SetSelfWeightOnSpan(CQvRecord* span, int add)
{
    CLasterKBList* loadCases = GetLoadCaseList();
    return loadCases && !m_bConverting ? loadCases->SetSelfWeightOnSpan(span, add) : 0;
}

int CStatBjelkQvRec::OnSectionGeometryRemoved(CTGeomQvRec* geometry)
{
    CStavKBList* spans = GetSpans();
    // With no span list there is nothing that could refer to the geometry, and the answer is 1.
    // OnColumnRemoved and RemoveLoadsOnSpan answer alike, whereas the self-weight functions answer
    // 0.
    return spans ? spans->OnSectionGeometryRemoved(geometry) : 1;
}

int CStatBjelkQvRec::OnColumnRemoved(CQvRecord* column)
{
    auto* nodes = dynamic_cast<CKnuteOpplKBList*>(m_nodes);
    return nodes ? nodes->OnColumnRemoved(column) : 1;
}

int CStatBjelkQvRec::RemoveLoadsOnSpan(CQvRecord* span)
{
    CLasterKBList* loadCases = GetLoadCaseList();
    // This does not look at m_bConverting: loads on a span that goes away are removed during a
    // conversion too.
    return loadCases ? loadCases->RemoveLoadsOnSpan(span) : 1;
}

// The displacements.

int CStatBjelkQvRec::ComputeDisplacements()
{
    // The work goes in passes over the whole beam: the curvature of the spans, then the two outer
    // ends, then the gathering of the displacements. The ends can be corrected only when the
    // curvatures are there, and the gathering needs the corrected values.
    const std::vector<CStavQvElem*> spans = SpanRecords();
    const auto companion = [](CStavQvElem* span) { return dynamic_cast<CStatikkStavKB*>(span->GetStaticsBar()); };
    int result = 1;
    for (CStavQvElem* span : spans) {
        CStatikkStavKB* statics = companion(span);
        if (!statics || !statics->ComputeDisplacementCurvature(span, nullptr, 1)) {
            // A failure ends this pass only. The later passes still run, but nothing sets the
            // result back to 1, so the caller gets 0.
            result = 0;
            break;
        }
    }
    if (!spans.empty()) {
        // The second argument tells the ends apart, 1 at the front of the beam and 0 at the back.
        // With a single span, front and back are the same record and it is corrected twice, once
        // for each end.
        if (CStatikkStavKB* first = companion(spans.front()))
            first->CorrectFreeEnd(spans.front(), 1, nullptr, 1);
        if (CStatikkStavKB* last = companion(spans.back()))
            last->CorrectFreeEnd(spans.back(), 0, nullptr, 1);
    }
    for (CStavQvElem* span : spans) {
        CStatikkStavKB* statics = companion(span);
        if (!statics || !statics->GatherSpanDisplacements(span, nullptr, 1)) {
            result = 0;
            break;
        }
    }
    // The check is made only when the passes succeeded, so a calculation that has already failed
    // does not bring up this message as well.
    if (result && !HoldFiniteResults({ST_LIST_STATION_DISPLACEMENTS, ST_LIST_STATION_ENVELOPE},
                                     {ST_LIST_SPAN_DISPLACEMENTS}, {})) {
        ReportInversionError(QV_INVERT_CANCELLATION);
        result = 0;
    }
    return result;
}

// The standard section.

CTGeomQvRec* CStatBjelkQvRec::FindStandardSection() const
{
    const std::vector<CTGeomQvRec*> geometries = RecordsOf<CTGeomQvRec>(m_geometries);
    for (CTGeomQvRec* geometry : geometries) {
        // The first section marked as standard wins. If none is marked the first geometry stands
        // in, so the result is null only when there are no geometries.
        if (geometry->IsStandardSection())
            return geometry;
    }
    return geometries.empty() ? nullptr : geometries.front();
}

void CStatBjelkQvRec::ClearOtherStandardSections(CTGeomQvRec* geometry)
{
    for (CTGeomQvRec* other : RecordsOf<CTGeomQvRec>(m_geometries)) {
        // Sections that are not marked are left alone, so that no change is made where there is
        // nothing to clear. The given geometry keeps its mark whatever it is.
        if (other != geometry && other->IsStandardSection())
            other->SetStandardSection(0);
    }
}

std::vector<std::pair<int, UINT>> CStatBjelkQvRec::GetSectionKindChoices() const
{
    // The one choice is kind 0, the plain kind for which CreateChild makes a section geometry.
    return {{0, IDS_ST_SECTION_KIND_GENERAL}};
}

void CStatBjelkQvRec::ApplyStandardSection(int index)
{
    if (CStavKBList* spans = GetSpans())
        spans->ApplyToIndex(index, FindStandardSection());
    // The views are told after the spans have changed, so that they draw the new sections.
    if (CQvRecordDocument* document = GetDocument())
        document->SendToViews(ST_HINT_SECTIONS_CHANGED, 0, 0, nullptr);
}

void CStatBjelkQvRec::ApplyToBarStartSection(int spanIndex, CQvDrawing* surface, float x, float y, float size,
                                              float scaledSize)
{
    // In spite of the name nothing is applied to the section: the symbol of the span's station 0
    // is drawn on the surface. If the index has no span, or the span no station, nothing is drawn.
    auto* span = m_spans ? dynamic_cast<CStavQvElem*>(m_spans->GetAt(spanIndex)) : nullptr;
    if (CQvTverrElem* section = span ? span->GetStation(0) : nullptr)
        section->DrawSymbol(surface, x, y, size, scaledSize);
}

// The chain of spans and nodes.

int CStatBjelkQvRec::UpdateNodePositions(CStavQvElem* span, UINT flags)
{
    // Should the setting of a node's position lead back here, the inner call returns 0 at once and
    // the walk already under way finishes the job.
    if (m_bUpdatingPositions)
        return 0;
    FlagScope updating(m_bUpdatingPositions);
    // The walk starts at the span's place, which the list finds at once for
    // the span it was last asked for (one just appended or typed into): an
    // edit at the end of a long beam costs no walk over the whole beam.
    const int index = span && m_spans ? m_spans->IndexOf(span) : -1;
    if (index < 0)
        return 1;
    // Positions count from the start of the beam, so the first span starts at 0 without asking its
    // node. A later span takes its start node's position, which must therefore be right already;
    // nodes to the left are not touched. With a start at 4000 and lengths 3000 and 2000, the end
    // nodes go to 7000 and 9000.
    float s = 0.0f;
    if (index > 0) {
        CKnuteQvElem* start = span->GetStartNode();
        s = start ? start->GetX() : 0.0f;
    }
    CachedRecordCast<CStavQvElem> asSpan;
    for (POSITION pos = m_spans->FindIndex(index); pos;) {
        CStavQvElem* next = asSpan(m_spans->GetNextRecord(pos));
        if (!next)
            continue;
        // The length is added even when the span has no end node, so the nodes further on still
        // get their right place.
        s += next->GetLength();
        if (CKnuteQvElem* end = next->GetEndNode())
            end->SetFloat(s, flags, nullptr, KN_X);
    }
    return 1;
}

int CStatBjelkQvRec::LinkInsertedSpan(CStavQvElem* span, UINT flags)
{
    // LinkInsertedNode puts a span in the list itself and links it; the flag keeps this function
    // from adding another node for that span.
    if (m_bRelinking)
        return 0;
    int index = m_spans && m_nodes ? m_spans->IndexOf(span) : -1;
    if (index < 0)
        return 1;
    {
        // The flag covers only this block. It is clear again, and the links are complete, when the
        // positions are updated below.
        FlagScope relinking(m_bRelinking);
        auto* next = dynamic_cast<CStavQvElem*>(m_spans->GetAt(index + 1));
        CKnuteOpplKBElem* r = nullptr;
        int type = ST_FREE;
        float offset = 0.0f;
        // There are three cases: a span before another one, a span at the end, and the first span
        // of the beam. With nodes 0, 1, 2 and spans A, B, a span X put before B takes node 1 as
        // its start, a new node follows node 1 as its end, and B then starts at the new node.
        const bool appended = !next && index > 0;
        if (next) {
            r = dynamic_cast<CKnuteOpplKBElem*>(next->GetStartNode());
        } else if (appended) {
            auto* previous = dynamic_cast<CStavQvElem*>(m_spans->GetAt(index - 1));
            r = previous ? dynamic_cast<CKnuteOpplKBElem*>(previous->GetEndNode()) : nullptr;
            if (r) {
                // The old end becomes a support inside the beam.
                type = r->GetSupportType();
                // Type and offset are read before the old end is changed, because the new end node
                // takes them over further down.
                offset = r->GetFloat(KO_OFFSET);
                // A cantilever end or a fixed end makes sense only at the end of the beam, so an
                // inner node loses it. Other types stay.
                if (type == ST_CANTILEVER_END || type == ST_FIXED)
                    r->PutInt(ST_FREE, KO_TYPE);
                // An end whose type was not above 0 was given width 0 when it was added; now that
                // it lies inside the beam it gets the default width. A width already set is kept.
                if (r->GetFloat(KO_WIDTH) < kNoWidth)
                    r->PutFloat(KO_DEFAULT_WIDTH, KO_WIDTH);
                r->PutFloat(0.0f, KO_OFFSET);
            }
        } else {
            if (m_nodes->GetCount() == 0)
                AppendNew(m_nodes); // a beam starts at a node
            r = dynamic_cast<CKnuteOpplKBElem*>(m_nodes->GetAt(0));
        }
        // Without a node to start from, the index is -1 and the new node goes to the end of the
        // list.
        const int at = r ? m_nodes->IndexOf(r) : -1;
        const POSITION pos = at >= 0 ? m_nodes->InsertAfterIndex(at, nullptr) : m_nodes->AddTail(nullptr);
        auto* s = pos ? dynamic_cast<CKnuteOpplKBElem*>(m_nodes->GetRecordAt(pos)) : nullptr;
        if (!s)
            return 1;
        if (appended && r) {
            s->PutInt(type, KO_TYPE);
            // The new end carries on the old end's support. A type above 0 takes the offset along;
            // any other type gets no width instead.
            if (type > 0)
                s->PutFloat(offset, KO_OFFSET);
            else
                s->PutFloat(0.0f, KO_WIDTH);
        }
        if (r)
            r->PutRecordPtr(span, KO_SPAN_RIGHT);
        // For a span at the end this is null. UnlinkRemovedNode counts on that: a node with no
        // span to its right is taken as the end of the beam.
        s->PutRecordPtr(next, KO_SPAN_RIGHT);
        span->PutRecordPtr(r, SB_START_NODE);
        span->PutRecordPtr(s, SB_END_NODE);
        if (next)
            next->PutRecordPtr(s, SB_START_NODE);
    }
    // The walk starts at the new span, so its own end node and those after it get their positions,
    // also when the span pushed others along.
    UpdateNodePositions(span, flags);
    return 1;
}

int CStatBjelkQvRec::LinkInsertedNode(CKnuteOpplKBElem* node, UINT flags)
{
    if (m_bRelinking)
        return 0;
    // Index 0 and a node that is not found both end here without a new span.
    const int index = m_nodes && m_spans ? m_nodes->IndexOf(node) : -1;
    if (index <= 0)
        return 1; // a node at the start of the beam gets no span
    FlagScope relinking(m_bRelinking);
    auto* previous = dynamic_cast<CKnuteOpplKBElem*>(m_nodes->GetAt(index - 1));
    // A node at the end adds a span after the others, from the former end node to the new one. A
    // node inside splits a span: with nodes 0, 1 and span A, a node N between them has index 1,
    // the new span goes before A and runs from 0 to N, and A then runs from N to 1.
    const bool last = index == m_nodes->GetCount() - 1;
    POSITION pos = nullptr;
    if (last) {
        pos = m_spans->AddTail(nullptr);
        // The former end now lies inside the beam, so its support type may have to change, as
        // LinkInsertedSpan does for itself.
        if (previous)
            previous->FixInnerEndType(1);
    } else {
        pos = m_spans->InsertBeforeIndex(index - 1, nullptr);
    }
    auto* span = pos ? dynamic_cast<CStavQvElem*>(m_spans->GetRecordAt(pos)) : nullptr;
    if (!span)
        return 1;
    span->SetRecordPtr(previous, flags, nullptr, SB_START_NODE);
    span->SetRecordPtr(node, flags, nullptr, SB_END_NODE);
    if (previous)
        previous->PutRecordPtr(span, KO_SPAN_RIGHT);
    if (m_spans->GetTailPosition() == pos) {
        if (previous) {
            // The offset belongs to the end of the beam, so it moves to the new end node. It must
            // be copied before the former end is set to 0.
            node->PutFloat(previous->GetFloat(KO_OFFSET), KO_OFFSET);
            previous->PutFloat(0.0f, KO_OFFSET);
        }
    } else {
        // This is the span that was split. It keeps its record and its right-hand node and only
        // gets the new node as its start.
        auto* following = dynamic_cast<CStavQvElem*>(m_spans->GetAt(m_spans->IndexOf(span) + 1));
        if (following) {
            following->PutRecordPtr(node, SB_START_NODE);
            following->PutRecordPtr(m_nodes->GetAt(index + 1), SB_END_NODE);
            node->PutRecordPtr(following, KO_SPAN_RIGHT);
        }
    }
    return 1;
}

int CStatBjelkQvRec::UnlinkRemovedSpan(CStavQvElem* span, UINT flags)
{
    if (m_bRelinking)
        return 0;
    CQvRecord* following = nullptr;
    {
        // The end node is removed from its list below; with the flag set, UnlinkRemovedNode
        // returns at once and does not take a span away in turn.
        FlagScope relinking(m_bRelinking);
        CKnuteQvElem* start = span->GetStartNode();
        CKnuteQvElem* end = span->GetEndNode();
        // The span to the right is fetched before the end node is removed, because the node is the
        // only link to it used here.
        following = end ? end->GetRecordPtr(KO_SPAN_RIGHT) : nullptr;
        const int endIndex = end && m_nodes ? m_nodes->IndexOf(end) : -1;
        if (endIndex >= 0)
            m_nodes->RemoveAtIndex(endIndex);
        // The start node stays and the end node goes. With spans A, B, C on nodes 0 to 3, removing
        // B takes node 2 away, and C then starts at node 1. When the last span goes, its start
        // node has no span to the right and becomes the end of the beam.
        if (start)
            start->PutRecordPtr(following, KO_SPAN_RIGHT);
        if (following)
            following->PutRecordPtr(start, SB_START_NODE);
    }
    // Only the spans to the right move. After the last span is removed there are none, and the
    // positions still hold.
    if (auto* next = dynamic_cast<CStavQvElem*>(following))
        UpdateNodePositions(next, flags);
    return 1;
}

int CStatBjelkQvRec::UnlinkRemovedNode(CKnuteOpplKBElem* node, UINT flags)
{
    if (m_bRelinking)
        return 0;
    // The node must still be in the list when this is called; if it is not found nothing is
    // unlinked and the answer is 1.
    const int index = m_nodes && m_spans ? m_nodes->IndexOf(node) : -1;
    if (index <= 0)
        return 1; // the first node has no span to its left
    FlagScope relinking(m_bRelinking);
    auto* right = dynamic_cast<CStavQvElem*>(node->GetRecordPtr(KO_SPAN_RIGHT));
    // The span to remove is the one left of the node, found as the one before its right-hand span.
    // The last node has none to the right, so the count is used, and count - 1 is the last span.
    const int rightIndex = right ? m_spans->IndexOf(right) : m_spans->GetCount();
    auto* previous = dynamic_cast<CKnuteQvElem*>(m_nodes->GetAt(index - 1));
    if (rightIndex > 0) {
        if (const POSITION pos = m_spans->FindIndex(rightIndex - 1))
            m_spans->Remove(pos);
    }
    // The span to the right now reaches back to the node before. With nodes 0 to 3 and spans A, B,
    // C, removing node 1 removes A, and B starts at node 0.
    if (right) {
        right->SetRecordPtr(previous, flags, nullptr, SB_START_NODE);
        if (previous)
            previous->PutRecordPtr(right, KO_SPAN_RIGHT);
    }
    return 1;
}

// Broadcasts.

void CStatBjelkQvRec::OnLoadCaseAdded(CLastQvRec* loadCase, int index)
{
    // The spans and the nodes both get the same index, so that their records for the load case
    // stay in the order of the load case list. The removal below has to pass the matching index.
    for (CStavQvElem* span : SpanRecords())
        span->AddLoadCase(loadCase, index);
    for (CKnuteQvElem* node : NodeRecords())
        node->AddLoadCaseRecords(loadCase, index);
}

void CStatBjelkQvRec::OnLoadCaseRemoved(CLastQvRec* loadCase, int index)
{
    for (CStavQvElem* span : SpanRecords())
        span->RemoveLoadCase(loadCase, index);
    for (CKnuteQvElem* node : NodeRecords())
        node->RemoveLoadCaseRecords(loadCase, index);
}

void CStatBjelkQvRec::OnAllLoadCasesRemoved()
{
    for (CStavQvElem* span : SpanRecords())
        span->ClearLoadCases();
    for (CKnuteQvElem* node : NodeRecords())
        node->RemoveAllLoadCaseRecords();
}

void CStatBjelkQvRec::OnCombinationAdded(CKombQvRec* combination, int index)
{
    for (CStavQvElem* span : SpanRecords())
        span->AddCombination(combination, index);
    for (CKnuteQvElem* node : NodeRecords())
        node->AddCombinationRecords(combination, index);
    // The print contents have a choice per combination but none per load case, so only the
    // combination broadcasts reach them.
    if (CStaBjeUtsRec* print = GetPrintOptions())
        print->AddCombinationChoice(combination, index);
}

void CStatBjelkQvRec::OnCombinationKindChanged(CKombQvRec* combination, int kind, int index)
{
    // Only the spans are told of a changed kind; the nodes and the print choices are left as they
    // are.
    for (CStavQvElem* span : SpanRecords())
        span->ChangeCombinationKind(combination, kind, index);
}

void CStatBjelkQvRec::OnCombinationRemoved(CKombQvRec* combination, int index)
{
    for (CStavQvElem* span : SpanRecords())
        span->RemoveCombination(combination, index);
    for (CKnuteQvElem* node : NodeRecords())
        node->RemoveCombinationRecords(combination, index);
    if (CStaBjeUtsRec* print = GetPrintOptions())
        print->RemoveCombinationChoice(combination, index);
}

void CStatBjelkQvRec::OnAllCombinationsRemoved()
{
    for (CStavQvElem* span : SpanRecords())
        span->ClearCombinations();
    for (CKnuteQvElem* node : NodeRecords())
        node->RemoveAllCombinationRecords();
    if (CStaBjeUtsRec* print = GetPrintOptions())
        print->RemoveAllCombinationChoices();
}

void CStatBjelkQvRec::PrepareLoadCaseSections(CLastQvRec* loadCase)
{
    for (CStavQvElem* span : SpanRecords())
        span->EvaluateSectionsForLoadCase(loadCase);
}

void CStatBjelkQvRec::ResetLoadCaseEndForces(CLastQvRec* loadCase)
{
    // While SolveStiffness solves its load cases one after the other, each
    // once, their end forces are still at 0 from the reset of all of them
    // before: the reset of the one about to be solved would find nothing to
    // do.
    if (m_bSectionsBySpan)
        return;
    // The target is worked out once for the load case and used for the search in each span.
    const LinkTarget target = LinkTargetOf(loadCase);
    for (CStavQvElem* span : SpanRecords()) {
        float length = 0.0f;
        int codes = 0;
        // A span without a record for this load case is passed over, which is not an error here.
        if (CQvEndKreftRec* endForces = span->GetLoadCaseRecord(length, codes, target))
            endForces->Reset();
    }
}

void CStatBjelkQvRec::ResetLoadCaseSections(CLastQvRec* loadCase)
{
    for (CStavQvElem* span : SpanRecords()) {
        for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(span->GetStations())) {
            float x = 0.0f;
            if (CTLastSnittRec* record = station->FindLoadCaseResult(x, loadCase))
                record->Reset();
        }
    }
}

namespace {

// Each station of every span, then every node, while the operation
// succeeds; 1 when all succeeded.
template <class StationOperation, class NodeOperation>
int ForAllResults(const std::vector<CStavQvElem*>& spans, const std::vector<CKnuteQvElem*>& nodes,
                  StationOperation onStation, NodeOperation onNode)
{
    // The first 0 ends the walk, and nodes are visited only after all stations have succeeded.
    // What was added before the failure stays added, so a caller that gets 0 must not use the
    // target's results.
    for (CStavQvElem* span : spans) {
        for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(span->GetStations())) {
            if (!onStation(station))
                return 0;
        }
    }
    for (CKnuteQvElem* node : nodes) {
        if (!onNode(node))
            return 0;
    }
    return 1;
}

CQvCombinationResult* StationResult(CQvTverrElem* station, CKombQvRec* combination)
{
    // The index -1 has the record looked up by its combination. A null result makes the functions
    // below return 0 and so stop the whole addition.
    return RecordCast<CQvCombinationResult>(station->GetCombinationResult(combination, -1));
}

CQvRecord* StationLoadCaseRecord(CQvTverrElem* station, CLastQvRec* loadCase)
{
    float x = 0.0f;
    return station->FindLoadCaseResult(x, loadCase);
}

} // namespace

void CStatBjelkQvRec::ResetCombination(CKombQvRec* combination, int index)
{
    // While a calculation runs, its table holds the stations' records.
    const size_t column = m_stationResults.ColumnOf(combination, index);
    // With a column in the table the records are reached directly, and the search in each station
    // is saved. Outside a calculation the stations are asked one by one. Either way the nodes are
    // reset below.
    if (column != StationResultTable::kNoColumn) {
        ResetStationResults(column, m_stationResults.Whole());
    } else {
        for (CStavQvElem* span : SpanRecords()) {
            for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(span->GetStations())) {
                if (auto* result =
                        RecordCast<CQvCombinationResult>(station->GetCombinationResult(combination, index)))
                    result->Reset();
            }
        }
    }
    for (CKnuteQvElem* node : NodeRecords())
        node->ResetCombination(combination, index);
}

void CStatBjelkQvRec::ResetStationResults(size_t column, const StationBlock& block)
{
    // The records of the stations a little ahead are asked for while one is
    // reset.
    constexpr size_t kAhead = 2;
    // The end row is not part of the block. With rows 0 to 4 and an end row of 5, row 0 asks for
    // row 2, row 1 for row 3 and row 2 for row 4; rows 3 and 4 ask for nothing, since that would
    // lie outside the block.
    for (size_t row = block.firstRow; row < block.endRow; ++row) {
        if (row + kAhead < block.endRow)
            PrefetchForRead(m_stationResults.RecordAt(row + kAhead, column), sizeof(CTKombKBSnittRec));
        if (auto* result = RecordCast<CQvCombinationResult>(m_stationResults.RecordAt(row, column)))
            result->Reset();
    }
}

int CStatBjelkQvRec::AddCombinationToCombination(CKombQvRec* target, CKombQvRec* source, float factor, UINT flags)
{
    // The target gathers a sum, so it has to be reset before the first addition. Source and target
    // both need a record at each station; if either lacks one, the addition ends with 0.
    return ForAllResults(
        SpanRecords(), NodeRecords(),
        [&](CQvTverrElem* station) {
            CQvCombinationResult* result = StationResult(station, target);
            CQvRecord* added = station->GetCombinationResult(source, -1);
            return result && added ? result->AddScaled(added, factor, flags) : 0;
        },
        [&](CKnuteQvElem* node) { return node->AddCombinationToCombination(target, source, factor, flags); });
}

int CStatBjelkQvRec::AddLoadCaseToCombination(CKombQvRec* target, CLastQvRec* loadCase, int kind, float factor,
                                              UINT flags)
{
    // This works as the addition of a combination, but the source is the station's load case
    // record, and the kind goes along to tell the result how to take it.
    return ForAllResults(
        SpanRecords(), NodeRecords(),
        [&](CQvTverrElem* station) {
            CQvCombinationResult* result = StationResult(station, target);
            CQvRecord* added = StationLoadCaseRecord(station, loadCase);
            return result && added ? result->AddLoadCase(added, kind, factor, flags) : 0;
        },
        [&](CKnuteQvElem* node) { return node->AddLoadCaseToCombination(target, loadCase, kind, factor, flags); });
}

int CStatBjelkQvRec::AddSpanwiseCombination(CKombQvRec* target, CKombQvRec* generated, CEnkKombQvRec* entry,
                                            UINT flags)
{
    // No factor is passed here: the result and the nodes get the entry itself and take from it
    // what they need. The generated combination must already have its results at the stations.
    return ForAllResults(
        SpanRecords(), NodeRecords(),
        [&](CQvTverrElem* station) {
            CQvCombinationResult* result = StationResult(station, target);
            CQvRecord* added = station->GetCombinationResult(generated, -1);
            return result && added ? result->AddSpanwiseCombination(added, entry, flags) : 0;
        },
        [&](CKnuteQvElem* node) { return node->AddSpanwiseCombination(target, generated, entry, flags); });
}

int CStatBjelkQvRec::AddLoadCaseEntry(CKombQvRec* target, CLastQvRec* loadCase, CEnkKombQvRec* entry, UINT flags)
{
    // Here too the entry is handed on in place of a kind and a factor, with the station's load
    // case record as the source.
    return ForAllResults(
        SpanRecords(), NodeRecords(),
        [&](CQvTverrElem* station) {
            CQvCombinationResult* result = StationResult(station, target);
            CQvRecord* added = StationLoadCaseRecord(station, loadCase);
            return result && added ? result->AddLoadCaseEntry(added, entry, flags) : 0;
        },
        [&](CKnuteQvElem* node) { return node->AddLoadCaseEntry(target, loadCase, entry, flags); });
}
