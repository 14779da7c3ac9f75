#include "statics/model/RecordDefaults.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordInfo.h"

const RecordDefaults::ClassDefaults& RecordDefaults::DefaultsOf(const CQvRecordInfo* info)
{
    for (const ClassDefaults& known : m_classes) {
        if (known.info == info)
            return known;
    }
    ClassDefaults& added = m_classes.emplace_back();
    added.info = info;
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

void RecordDefaults::Apply(CQvRecord& record)
{
    const CQvRecordInfo* info = record.GetRecordInfo();
    const ClassDefaults& defaults = DefaultsOf(info);
    if (!defaults.floatsOnly) {
        info->ApplyDefaults(&record);
        return;
    }
    char* members = reinterpret_cast<char*>(&record);
    for (const FloatDefault& field : defaults.floats)
        *reinterpret_cast<float*>(members + field.offset) = field.value;
}
