#include "programs/qvsoil/model/CGeoPlateStatikk.h"

#include "concrete/plates/CQvLastflateRec.h"
#include "statics/model/CQvTverrElem.h"

IMPLEMENT_SERIAL(CGeoPlateStatikk, CBStatikkPlate, 510 | VERSIONABLE_SCHEMA)

void CGeoPlateStatikk::SetPlateValues(int kind, double size1, double size2, double x, double z)
{
    if (!m_loadAreas)
        return;
    if (m_loadAreas->GetCount() == 0)
        m_loadAreas->AddTail(nullptr);
    if (auto* area = dynamic_cast<CQvFlateRec*>(m_loadAreas->GetAt(0)))
        area->SetShape(kind, size1, size2, x, z);
}

CQvRecord* CGeoPlateStatikk::InsertByPosition(float position, CQvRecord* geometry)
{
    if (!m_sections)
        return nullptr;
    POSITION pos = m_sections->GetHeadPosition();
    POSITION before = nullptr;
    while (pos) {
        const POSITION current = pos;
        const CQvRecord* section = m_sections->GetNextRecord(pos);
        if (section && section->GetFloat(TV_POSITION) > position) {
            before = current;
            break;
        }
    }
    const POSITION added = before ? m_sections->InsertBefore(before, nullptr) : m_sections->AddTail(nullptr);
    CQvRecord* section = added ? m_sections->GetRecordAt(added) : nullptr;
    if (!section)
        return nullptr;
    section->PutFloat(position, TV_POSITION);
    section->SetRecordPtr(geometry, QV_CHANGE_POST_HOOK, nullptr, TV_GEOMETRY);
    return section;
}
