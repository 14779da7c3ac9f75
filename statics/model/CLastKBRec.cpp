#include "statics/model/CLastKBRec.h"

#include "platform/base/MessageBox.h"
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
    DefineIntField(dx, m_category, LK_CATEGORY, {.flags = limited, .upper = 12, .userUpper = 12});
    DefineBoolField(dx, m_dominant, LK_DOMINANT, {.flags = QV_FIELD_HAS_DEFAULT});
}

CQvRecord* CLastKBRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (list && (list == m_loads || list == m_splitLoads))
        return CreateLoadOfType(kind);
    return CLastQvRec::CreateChild(list, kind, fieldId);
}

int CLastKBRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kLastChange, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CLastQvRec::GetFileFormatFlags(f); });
}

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
    std::vector<POSITION> onSpan;
    for (POSITION pos = m_loads->GetHeadPosition(); pos;) {
        const POSITION at = pos;
        if (m_loads->GetNextRecord(pos)->GetRecordPtr(EL_SPAN) == span)
            onSpan.push_back(at);
    }
    if (onSpan.empty())
        return 1;
    if (!asked) {
        RegisterStaticsStrings();
        const int answer = AfxMessageBox(IDS_ST_SPAN_HAS_LOADS, MB_YESNOCANCEL | MB_ICONQUESTION);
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
    m_bIndexed = m_loads != nullptr;
    if (!m_loads)
        return;
    for (POSITION pos = m_loads->GetHeadPosition(); pos;) {
        CQvRecord* load = m_loads->GetNextRecord(pos);
        if (IsConcentrated(load->GetInt(EL_TYPE)))
            m_concentrated[load->GetRecordPtr(EL_SPAN)].push_back(load->GetFloat(EL_X1));
    }
}

void CLastKBRec::ForgetConcentratedLoads()
{
    m_concentrated.clear();
    m_bIndexed = false;
}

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
    auto* supported = dynamic_cast<CKnuteOpplElem*>(node);
    auto* record = supported ? dynamic_cast<COpplLKreftRec*>(supported->GetLoadCaseSupportForces(loadCase)) : nullptr;
    if (!record)
        return;
    const double values[3] = {endForces.At(row, 0), endForces.At(row, 1), endForces.At(row, 2)};
    const double factors[3] = {1.0, 0.0, 0.0};
    record->Accumulate(0, values, factors);
}

} // namespace

int CLastKBRec::AddBarEndForcesToNodes()
{
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    CQvRecordList* spans = run ? *run->GetChildList(ST_LIST_SPANS) : nullptr;
    if (!spans)
        return 1;
    for (POSITION pos = spans->GetHeadPosition(); pos;) {
        auto* span = dynamic_cast<CStavQvElem*>(spans->GetNextRecord(pos));
        float length = 0.0f;
        int codes = 0;
        CQvEndKreftRec* record = span ? span->GetLoadCaseRecord(length, codes, this) : nullptr;
        const CQvMatrise* endForces = record ? record->GetMatrix() : nullptr;
        if (!endForces || endForces->GetRows() != 2 || endForces->GetColumns() != 3)
            continue;
        AddEndRow(span->GetStartNode(), this, *endForces, 0);
        AddEndRow(span->GetEndNode(), this, *endForces, 1);
    }
    return 1;
}
