/*
 * Filters a list of sections once, in the constructor, to those with at least one minimum record,
 * and serves them by index; the pointers are borrowed, so the sections must outlive this object.
 */
#include "programs/qvsoil/model/CMinArmRows.h"

#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"

CMinArmRows::CMinArmRows(CQvRecordList* sections)
{
    for (int i = 0; sections && i < sections->GetCount(); ++i) {
        CQvRecord* section = sections->GetAt(i);
        const CQvRecordList* minimum = section ? *section->GetChildList(CM_LIST_SLAB_MINIMUM) : nullptr;
        if (minimum && minimum->GetCount() > 0)
            m_rows.push_back(section);
    }
}

CQvRecord* CMinArmRows::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_rows[static_cast<size_t>(index)] : nullptr;
}
