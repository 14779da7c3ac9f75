#include "statics/model/CLastKBRec.h"

#include "platform/base/MessageBox.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/StaticsFileVersions.h"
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
