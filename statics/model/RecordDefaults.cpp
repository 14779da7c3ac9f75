/*
 * Gathers, once for each record class, the float fields and initial values that the inline walk in
 * the header writes.
 */
#include "statics/model/RecordDefaults.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"

const RecordDefaults::ClassDefaults& RecordDefaults::AddDefaults(const CQvRecordInfo* info)
{
    ClassDefaults& added = m_classes.emplace_back();
    added.info = info;
    // Holds until a field that is neither float nor pointer turns up; Apply then ignores the
    // floats gathered here.
    added.floatsOnly = true;
    for (const CQvRecordInfo::FileField& fileField : info->GetFileOrder()) {
        const CQvColInfo* field = fileField.info;
        if (field->GetType() == QV_TYPE_FLOAT)
            added.floats.push_back({field->GetOffset(), field->GetFloatInitialValue()});
        else if (field->GetType() != QV_TYPE_PTR)
            added.floatsOnly = false;
    }
    return added;
}

void RecordDefaults::ApplyDeclared(CQvRecord& record)
{
    record.GetRecordInfo()->ApplyDefaults(&record);
}
