#include "statics/model/StaticsFieldRules.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvRecordList.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

bool IsWithinFieldLimits(const CQvRecord& record, int fieldId, const void* value)
{
    const CQvColInfo* info = record.GetRecordInfo()->GetColInfo(fieldId);
    if (!info || !value)
        return true;
    switch (info->GetType()) {
    case QV_TYPE_BYTE:
        return info->IsByteValid(*static_cast<const BYTE*>(value));
    case QV_TYPE_INT:
        return info->IsIntValid(*static_cast<const int*>(value));
    case QV_TYPE_LONG:
        return info->IsLongValid(*static_cast<const LONG*>(value));
    case QV_TYPE_FLOAT:
        return info->IsFloatValid(*static_cast<const float*>(value));
    case QV_TYPE_DOUBLE:
        return info->IsDoubleValid(*static_cast<const double*>(value));
    default:
        return true;
    }
}

bool HoldsValidNumber(const CQvRecord& record, int fieldId)
{
    const CQvColInfo* info = record.GetRecordInfo()->GetColInfo(fieldId);
    if (!info)
        return true;
    switch (info->GetType()) {
    case QV_TYPE_INT: {
        const int value = record.GetInt(fieldId);
        return IsWithinFieldLimits(record, fieldId, &value);
    }
    case QV_TYPE_FLOAT: {
        const float value = record.GetFloat(fieldId);
        return std::isfinite(value) && IsWithinFieldLimits(record, fieldId, &value);
    }
    case QV_TYPE_DOUBLE: {
        const double value = record.GetDouble(fieldId);
        return std::isfinite(value) && IsWithinFieldLimits(record, fieldId, &value);
    }
    default:
        return true;
    }
}

bool HoldValidNumbers(const CQvRecord& record, std::initializer_list<int> fieldIds)
{
    for (const int fieldId : fieldIds) {
        if (!HoldsValidNumber(record, fieldId))
            return false;
    }
    return true;
}

bool HoldsFiniteNumbers(const CQvRecord& record)
{
    const CQvRecordInfo* info = record.GetRecordInfo();
    const CWordArray& fieldIds = info->GetDeclarationOrder();
    for (int i = 0; i < fieldIds.GetSize(); ++i) {
        const CQvColInfo* field = info->GetColInfo(fieldIds[i]);
        const int type = field ? field->GetType() : -1;
        if ((type == QV_TYPE_FLOAT && !std::isfinite(record.FieldValue<float>(field))) ||
            (type == QV_TYPE_DOUBLE && !std::isfinite(record.FieldValue<double>(field))))
            return false;
    }
    return true;
}

namespace {

// Whether the count numbers of the type T from the address on are all
// finite: read by their bits (all exponent bits set is an infinity or a
// NaN), without a branch per number, so that a run is read as a vector.
template <class T>
bool RunIsFinite(const void* at, int count)
{
    using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    constexpr Bits kExponent = static_cast<Bits>(sizeof(T) == 4 ? 0x7f800000u : 0x7ff0000000000000u);
    const auto* bytes = static_cast<const unsigned char*>(at);
    Bits notFinite = 0;
    for (int i = 0; i < count; ++i) {
        Bits bits;
        std::memcpy(&bits, bytes + i * sizeof(T), sizeof(T));
        notFinite |= (bits & kExponent) == kExponent;
    }
    return notFinite == 0;
}

} // namespace

const FiniteNumberCheck::ClassFields& FiniteNumberCheck::FieldsOf(const CQvRecordInfo* info)
{
    if (m_last < m_classes.size() && m_classes[m_last].info == info)
        return m_classes[m_last];
    for (size_t i = 0; i < m_classes.size(); ++i) {
        if (m_classes[i].info == info) {
            m_last = i;
            return m_classes[i];
        }
    }
    m_last = m_classes.size();
    ClassFields& added = m_classes.emplace_back();
    added.info = info;
    const CWordArray& fieldIds = info->GetDeclarationOrder();
    for (int i = 0; i < fieldIds.GetSize(); ++i) {
        const CQvColInfo* field = info->GetColInfo(fieldIds[i]);
        const int type = field ? field->GetType() : -1;
        if (type != QV_TYPE_FLOAT && type != QV_TYPE_DOUBLE)
            continue;
        const bool isDouble = type == QV_TYPE_DOUBLE;
        const int size = isDouble ? static_cast<int>(sizeof(double)) : static_cast<int>(sizeof(float));
        NumberRun* last = added.runs.empty() ? nullptr : &added.runs.back();
        if (last && last->isDouble == isDouble && last->offset + last->count * size == field->GetOffset())
            ++last->count;
        else
            added.runs.push_back({field->GetOffset(), 1, isDouble});
    }
    return added;
}

bool FiniteNumberCheck::Holds(const CQvRecord& record)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (const NumberRun& run : FieldsOf(record.GetRecordInfo()).runs) {
        if (run.isDouble ? !RunIsFinite<double>(bytes + run.offset, run.count)
                         : !RunIsFinite<float>(bytes + run.offset, run.count))
            return false;
    }
    return true;
}

namespace {

template <class SetValues>
void Adjust(CQvDataExchange& dx, int fieldId, WORD flags, LPCTSTR format, SetValues set)
{
    CQvColInfo* info = dx.m_pInfo->GetColInfo(fieldId);
    if (!info)
        return; // only a field the record declared
    info->SetFlags(flags);
    if (format)
        info->SetDisplayFormat(format);
    set(*info);
}

} // namespace

void AdjustFloatField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<float>& options)
{
    Adjust(dx, fieldId, options.flags, options.format, [&](CQvColInfo& info) {
        info.SetFloatDefault(options.initial);
        info.SetFloatLowerLimit(options.lower);
        info.SetFloatUpperLimit(options.upper);
        info.SetFloatUserLowerLimit(options.userLower);
        info.SetFloatUserUpperLimit(options.userUpper);
    });
}

void AdjustIntField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<int>& options)
{
    Adjust(dx, fieldId, options.flags, options.format, [&](CQvColInfo& info) {
        info.SetIntDefault(options.initial);
        info.SetIntLowerLimit(options.lower);
        info.SetIntUpperLimit(options.upper);
        info.SetIntUserLowerLimit(options.userLower);
        info.SetIntUserUpperLimit(options.userUpper);
    });
}

void AdjustStringField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<CString>& options)
{
    Adjust(dx, fieldId, options.flags, nullptr, [&](CQvColInfo& info) {
        if (options.initial)
            info.SetStringDefault(options.initial);
    });
}

bool CheckUniqueName(CQvRecord& record, int fieldId, const void* value, UINT flags)
{
    const CQvRecordList* list = record.GetOwnerList();
    if (!list)
        return true;
    const bool typedIn = (flags & QV_CHANGE_ECHO) != 0;
    if ((flags & QV_CHANGE_VALIDATE) && typedIn && value)
        return list->IsNameUnique(&record, fieldId, *static_cast<const CString*>(value));
    if ((flags & QV_CHANGE_POST_HOOK) && !typedIn)
        list->IsNameUnique(&record, fieldId, record.GetString(fieldId));
    return true;
}
