/*
 * Holds a load case's category and dominant mark and turns them into the factors of generated
 * combinations, using the psi table below. For the solver it splits bar sections at concentrated
 * loads and passes bar end forces on to the supported nodes. IndexConcentratedLoads may be called
 * before a series of AddLoadStations calls and ForgetConcentratedLoads after it; the loads must
 * not change in between, since the index is not updated. Archive reading and writing go through
 * the two layouts, the case's own row first and then its loads.
 */
#include "statics/model/CLastKBRec.h"

#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/CArchive.h"
#include "platform/base/MessageBox.h"
#include "statics/model/CLastKBInfo.h"
#include "statics/model/RecordCast.h"
#include "statics/model/StaticsClipboard.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKnuteOpplElem.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/COpplLKreftRec.h"
#include "statics/model/CQvEndKreftRec.h"
#include "statics/model/CQvMatrise.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StaticsStrings.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/StaticsFieldRules.h"

#include <vector>

IMPLEMENT_SERIAL(CLastKBRec, CLastQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CLastKBRec)

namespace {

constexpr int kVersionWithKeptValue = 613;
constexpr int kVersionWithCategory = 617;
constexpr int kLastChange = 616;

} // namespace

void CLastKBRec::DefineFields(CQvDataExchange& dx)
{
    CLastQvRec::DefineFields(dx);
    RedefineStringField(dx, LCF_NAME, {.flags = QV_FIELD_HAS_DEFAULT, .initial = "Navn på lasttilfelle"});
    DefineIntField(dx, m_kept, LK_KEPT);
    constexpr WORD limited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER |
                             QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
    // The upper limit 12 is the last category PsiOf has a row for; a category added to the table
    // needs this limit raised too.
    DefineIntField(dx, m_category, LK_CATEGORY, {.flags = limited, .upper = 12, .userUpper = 12});
    DefineBoolField(dx, m_dominant, LK_DOMINANT, {.flags = QV_FIELD_HAS_DEFAULT});
}

CQvRecord* CLastKBRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // The test for a null list matters because the member lists can be null themselves, and a null
    // argument would then pass as one of them.
    if (list && (list == m_loads || list == m_splitLoads))
        return CreateLoadOfType(kind);
    return CLastQvRec::CreateChild(list, kind, fieldId);
}

int CLastKBRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kLastChange, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CLastQvRec::GetFileFormatFlags(f); });
}

// Tells the reader which fields an older file lacks, so that it does not look for them. A file of
// version 615 has the kept value but neither category nor dominant mark.
bool CLastKBRec::IsFieldInFile(int fieldId) const
{
    const int version = GetFileDataVersion();
    if (fieldId == LK_KEPT && version < kVersionWithKeptValue)
        return false;
    if ((fieldId == LK_CATEGORY || fieldId == LK_DOMINANT) && version < kVersionWithCategory)
        return false;
    return CLastQvRec::IsFieldInFile(fieldId);
}

int CLastKBRec::RemoveLoadsOnSpan(CQvRecord* span, bool& asked, bool& remove)
{
    if (!m_loads)
        return 1;
    // The positions are gathered first, so that the question comes up only when there are loads on
    // the span, and no load is removed during the walk.
    std::vector<POSITION> onSpan;
    for (POSITION pos = m_loads->GetHeadPosition(); pos;) {
        const POSITION at = pos;
        if (m_loads->GetNextRecord(pos)->GetRecordPtr(EL_SPAN) == span)
            onSpan.push_back(at);
    }
    if (onSpan.empty())
        return 1;
    if (!asked) {
        const int answer = AfxMessageBox(IDS_ST_SPAN_HAS_LOADS, MB_YESNOCANCEL | MB_ICONQUESTION);
        // Cancel leaves "asked" false and removes nothing from this load case; the 0 tells the
        // caller to stop.
        if (answer == IDCANCEL)
            return 0;
        asked = true;
        remove = answer == IDYES;
    }
    if (remove) {
        for (auto it = onSpan.rbegin(); it != onSpan.rend(); ++it)
            m_loads->Remove(*it);
    }
    return 1;
}

namespace {

bool IsConcentrated(int type)
{
    return type == LT_POINT || type == LT_MOMENT;
}

} // namespace

void CLastKBRec::IndexConcentratedLoads()
{
    m_concentrated.clear();
    // Set even when no concentrated load is found, because an empty index is an answer too: a bar
    // missing from it has no such loads.
    m_bIndexed = m_loads != nullptr;
    if (!m_loads)
        return;
    for (POSITION pos = m_loads->GetHeadPosition(); pos;) {
        CQvRecord* load = m_loads->GetNextRecord(pos);
        // Loads without a span are gathered under the null key, which AddLoadStations never looks
        // up since it returns early for a null bar.
        if (IsConcentrated(load->GetInt(EL_TYPE)))
            m_concentrated[load->GetRecordPtr(EL_SPAN)].push_back(load->GetFloat(EL_X1));
    }
}

void CLastKBRec::ForgetConcentratedLoads()
{
    m_concentrated.clear();
    m_bIndexed = false;
}

// Takes the positions from the index when there is one, else walks all loads. Both ways split the
// bar in the order of the load list.
void CLastKBRec::AddLoadStations(CStavQvElem* bar, float step, int)
{
    if (!m_loads || !bar)
        return;
    if (m_bIndexed) {
        const auto found = m_concentrated.find(bar);
        if (found != m_concentrated.end()) {
            for (const float x : found->second)
                bar->SplitSectionsAt(x, step, nullptr);
        }
        return;
    }
    for (POSITION pos = m_loads->GetHeadPosition(); pos;) {
        CQvRecord* load = m_loads->GetNextRecord(pos);
        if (IsConcentrated(load->GetInt(EL_TYPE)) && load->GetRecordPtr(EL_SPAN) == bar)
            bar->SplitSectionsAt(load->GetFloat(EL_X1), step, nullptr);
    }
}

namespace {

// The end row of the span's end forces to the node's support forces of the
// load case.
void AddEndRow(CKnuteQvElem* node, CLastQvRec* loadCase, const CQvMatrise& endForces, int row)
{
    // A node that is not a support, or has no support-force record for this load case, takes no
    // share and is skipped.
    auto* supported = RecordCast<CKnuteOpplElem>(node);
    auto* record = supported ? RecordCast<COpplLKreftRec>(supported->GetLoadCaseSupportForces(loadCase)) : nullptr;
    if (!record)
        return;
    const double values[3] = {endForces.At(row, 0), endForces.At(row, 1), endForces.At(row, 2)};
    const double factors[3] = {1.0, 0.0, 0.0};
    record->Accumulate(0, values, factors);
}

} // namespace

// Collects the end-force matrix of each span and leaves the adding to AddEndForcesToNodes. It
// answers 1 even when there is no run or span list.
int CLastKBRec::AddBarEndForcesToNodes()
{
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    CQvRecordList* list = run ? *run->GetChildList(ST_LIST_SPANS) : nullptr;
    if (!list)
        return 1;
    const LinkTarget target = LinkTargetOf(this);
    std::vector<CStavQvElem*> spans;
    std::vector<const CQvMatrise*> endForces;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        auto* span = RecordCast<CStavQvElem>(list->GetNextRecord(pos));
        if (!span)
            continue;
        float length = 0.0f;
        int codes = 0;
        CQvEndKreftRec* record = span->GetLoadCaseRecord(length, codes, target);
        const CQvMatrise* matrix = record ? record->GetMatrix() : nullptr;
        spans.push_back(span);
        // A missing or differently shaped matrix becomes null instead of being left out, so that
        // both vectors keep the same index per span. AddEndRow reads rows 0 and 1 and columns 0 to
        // 2 without checking.
        endForces.push_back(matrix && matrix->GetRows() == 2 && matrix->GetColumns() == 3 ? matrix : nullptr);
    }
    AddEndForcesToNodes(spans, endForces);
    return 1;
}

void CLastKBRec::AddEndForcesToNodes(const std::vector<CStavQvElem*>& spans,
                                     const std::vector<const CQvMatrise*>& endForces)
{
    for (size_t i = 0; i < spans.size() && i < endForces.size(); ++i) {
        if (!endForces[i])
            continue;
        AddEndRow(spans[i]->GetStartNode(), this, *endForces[i], 0);
        AddEndRow(spans[i]->GetEndNode(), this, *endForces[i], 1);
    }
}

namespace {

// psi0, psi1 and psi2 of the categories 2 to 12 (NS 3490 appendix E).
struct PsiRow {
    float psi0, psi1, psi2;
};
// The order is fixed by the category number: row 0 is category 2 and row 10 is category 12. Moving
// a row would change the factors of load cases already stored.
constexpr PsiRow kPsi[] = {
    {0.7f, 0.5f, 0.3f}, // A: Boliger
    {0.7f, 0.5f, 0.3f}, // B: Kontorer
    {0.7f, 0.7f, 0.6f}, // C: Forsamlingslokaler
    {0.7f, 0.7f, 0.6f}, // D: Butikker
    {1.0f, 0.9f, 0.8f}, // E: Lager
    {0.7f, 0.7f, 0.6f}, // F: Kjøretøy < 30 kN
    {0.7f, 0.5f, 0.3f}, // G: Kjøretøy < 160 kN
    {0.0f, 0.0f, 0.0f}, // H: Tak
    {0.7f, 0.4f, 0.2f}, // Snølaster
    {0.6f, 0.5f, 0.0f}, // Vindlaster
    {0.6f, 0.5f, 0.0f}, // Temperaturlaster
};

const PsiRow* PsiOf(int category)
{
    // Category 10, for example, reads row 8, the snow loads. Categories 0 and 1 have no row, and
    // the callers then use 1.0, which means no reduction.
    return category >= 2 && category <= 12 ? &kPsi[category - 2] : nullptr;
}

constexpr int kNotGenerated = 0;
constexpr int kPermanent = 1;

} // namespace

float CLastKBRec::Psi0ByLoadKind(int category)
{
    const PsiRow* row = PsiOf(category);
    return row ? row->psi0 : 1.0f;
}

float CLastKBRec::Psi1ByLoadKind(int category)
{
    const PsiRow* row = PsiOf(category);
    return row ? row->psi1 : 1.0f;
}

float CLastKBRec::Psi2ByLoadKind(int category)
{
    const PsiRow* row = PsiOf(category);
    return row ? row->psi2 : 1.0f;
}

// For category 2 in reliability class 2, a case that is not dominant gets factors 1.5 and 0.0 with
// psi 0.7; as the dominant case its psi is 1.0.
int CLastKBRec::UlsLoadFactors(int reliabilityClass, const CLastKBRec* dominant, float& maxFactor,
                               float& minFactor, float& psi, int& criterion) const
{
    if (m_category == kNotGenerated)
        return 0;
    if (m_category == kPermanent) {
        // The permanent factor depends only on whether some case is dominant, not on which: 1.35
        // in the common combination and 1.188 in the others.
        maxFactor = dominant ? 1.188f : 1.35f;
        minFactor = 1.0f;
        psi = 1.0f;
        criterion = EK_PERMANENT;
        return 1;
    }
    // Class 1 takes the single-precision value one step below the 1.35 of
    // the permanent factor.
    maxFactor = reliabilityClass == 1 ? 1.3499999f : 1.5f;
    minFactor = 0.0f;
    // The dominant case is known by its address. A null dominant matches no case, so all variable
    // ones are reduced in the common combination.
    psi = dominant == this ? 1.0f : Psi0ByLoadKind(m_category);
    criterion = EK_VARIABLE_TOTAL;
    return 1;
}

int CLastKBRec::SlsLoadFactors(int, const CLastKBRec* dominant, int characteristic, float& maxFactor,
                               float& minFactor, float& psi, float& longTerm, int& criterion) const
{
    if (m_category == kNotGenerated)
        return 0;
    if (m_category == kPermanent) {
        maxFactor = minFactor = psi = longTerm = 1.0f;
        criterion = EK_PERMANENT;
        return 1;
    }
    const bool isDominant = dominant == this;
    float value = 1.0f;
    // For category 11 the characteristic value is 1.0 when dominant and 0.6 otherwise; the
    // frequent branch below gives 0.5 when dominant and 0.0 otherwise.
    if (characteristic)
        value = isDominant ? 1.0f : Psi0ByLoadKind(m_category);
    else
        value = isDominant ? Psi1ByLoadKind(m_category) : Psi2ByLoadKind(m_category);
    maxFactor = 1.0f;
    minFactor = 0.0f;
    psi = longTerm = value;
    criterion = EK_VARIABLE_TOTAL;
    return 1;
}

bool CLastKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // The name is checked before the base class sees the change, so a refused name goes no
    // further.
    if (fieldId == LCF_NAME && !CheckUniqueName(*this, fieldId, value, flags))
        return false;
    return CLastQvRec::OnChanged(value, flags, sender, fieldId);
}

void CLastKBRec::WriteToArchive(CArchive& ar)
{
    const int selfWeight = IsSelfWeightCase();
    // The flag comes first so that the reader can choose the sort of load case to create before it
    // reads the rows.
    ar << selfWeight;
    CLastKBInfo own;
    own.SetMainSource(this);
    own.CopyRows(ar);
    if (selfWeight)
        return;
    CEnkLastKBInfo loads;
    loads.SetMainSource(this);
    loads.CopyRows(ar);
}

// The caller must already have read the self-weight flag, as the archive has to stand at the load
// case's own row here.
void CLastKBRec::ReadFromArchive(CArchive& ar)
{
    CLastKBInfo own;
    own.SetMainSource(this);
    own.PasteRowsOver(ar);
    // Decided by this object and not by the archive. The caller must therefore read into a load
    // case of the sort the flag named, or the load rows are left unread or looked for in vain.
    if (IsSelfWeightCase())
        return;
    CEnkLastKBInfo loads;
    loads.SetMainSource(this);
    loads.PasteRows(ar);
}

COleDataSource* CLastKBRec::CopyToClipboard()
{
    return QvCreateClipboardData(StaticsClipboardFormat(ST_CLIP_ONE_LOAD_CASE),
                                 [this](CArchive& ar) { WriteToArchive(ar); });
}

int CLastKBRec::GetCalcStateVirtual() const
{
    // The cast is needed because CheckLoads is not const; its 0 means that no check failed, which
    // is turned into state 1.
    return const_cast<CLastKBRec*>(this)->CheckLoads() == 0 ? 1 : 0;
}
