#include "framework/model/QvNumberChecks.h"

#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/StringTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <unordered_map>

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

namespace {

// The value a field shows: the stored one, turned where the field shows it
// negated.
template <class T>
T Shown(const CQvRecord& record, const CQvColInfo& info)
{
    const T value = record.FieldValue<T>(&info);
    if (!(info.GetFlags() & QV_FIELD_NEGATED))
        return value;
    if constexpr (std::is_floating_point_v<T>)
        return -value;
    else
        return static_cast<T>(0u - static_cast<std::make_unsigned_t<T>>(value)); // no overflow at the least
}

bool HoldsValidNumber(const CQvRecord& record, const CQvColInfo& info)
{
    switch (info.GetType()) {
    case QV_TYPE_BYTE:
        return info.IsByteValid(record.FieldValue<BYTE>(&info));
    case QV_TYPE_INT:
        return info.IsIntValid(Shown<int>(record, info));
    case QV_TYPE_LONG:
        return info.IsLongValid(Shown<LONG>(record, info));
    case QV_TYPE_FLOAT: {
        const float value = Shown<float>(record, info);
        return std::isfinite(value) && info.IsFloatValid(value);
    }
    case QV_TYPE_DOUBLE: {
        const double value = Shown<double>(record, info);
        return std::isfinite(value) && info.IsDoubleValid(value);
    }
    default:
        return true;
    }
}

} // namespace

bool HoldsValidNumber(const CQvRecord& record, int fieldId)
{
    const CQvColInfo* info = record.GetRecordInfo()->GetColInfo(fieldId);
    return !info || HoldsValidNumber(record, *info);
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

bool HoldsFiniteNumber(const CQvRecord& record, const CQvColInfo& info)
{
    switch (info.GetType()) {
    case QV_TYPE_FLOAT:
        return std::isfinite(record.FieldValue<float>(&info));
    case QV_TYPE_DOUBLE:
        return std::isfinite(record.FieldValue<double>(&info));
    default:
        return true;
    }
}

// The input of a calculation.

int FindInvalidInputField(const CQvRecord& record)
{
    // The fields typed into first: a derived value that is no number most
    // often comes of one of them, which the user may mend.
    const CQvRecordInfo* info = record.GetRecordInfo();
    const CWordArray& fieldIds = info->GetDeclarationOrder();
    for (const bool derived : {false, true}) {
        for (int i = 0; i < fieldIds.GetSize(); ++i) {
            const CQvColInfo* field = info->GetColInfo(fieldIds[i]);
            if (!field || field->GetCalcMask() != 0 || record.IsDerivedField(fieldIds[i]) != derived)
                continue;
            if (!(derived ? HoldsFiniteNumber(record, *field) : HoldsValidNumber(record, *field)))
                return fieldIds[i];
        }
    }
    return -1;
}

void CQvCalcInput::AddRecord(const CQvRecord* record)
{
    if (record)
        m_parts.push_back({record, nullptr, false});
}

void CQvCalcInput::AddList(const CQvRecordList* list)
{
    if (list)
        m_parts.push_back({nullptr, list, false});
}

void CQvCalcInput::AddTree(const CQvRecordList* list)
{
    if (list)
        m_parts.push_back({nullptr, list, true});
}

namespace {

QvFieldRef InvalidIn(const CQvRecord& record)
{
    const int fieldId = FindInvalidInputField(record);
    return fieldId >= 0 ? QvFieldRef{&record, fieldId} : QvFieldRef{};
}

// The records of the list (and with tree those of every list below them),
// walked with a stack of their lists rather than a call per level.
QvFieldRef InvalidInList(const CQvRecordList* list, bool tree)
{
    std::vector<const CQvRecordList*> lists{list};
    while (!lists.empty()) {
        const CQvRecordList* at = lists.back();
        lists.pop_back();
        for (POSITION pos = at->GetHeadPosition(); pos;) {
            const CQvRecord* record = at->GetNextRecord(pos);
            if (!record)
                continue;
            if (const QvFieldRef invalid = InvalidIn(*record))
                return invalid;
            const CObList* children = tree ? record->GetChildLists() : nullptr;
            for (POSITION child = children ? children->GetHeadPosition() : nullptr; child;)
                lists.push_back(static_cast<const CQvRecordList*>(children->GetNext(child)));
        }
    }
    return {};
}

template <class T>
CString FormatNumber(T value, const CString& format)
{
    CString text;
    const LPCTSTR shape = format.IsEmpty() ? nullptr : static_cast<LPCTSTR>(format);
    const CQvCountrySettings& settings = CQvCountrySettings::Instance();
    if constexpr (std::is_same_v<T, float>)
        settings.FormatFloat(value, text, shape, false, 2);
    else if constexpr (std::is_same_v<T, double>)
        settings.FormatDouble(value, text, shape, false, 2);
    else
        settings.FormatLong(static_cast<LONG>(value), text, shape, false, 0);
    return text;
}

// The decimals a field's format writes ("%.2f": 2); 2 for a format that
// names none.
int DecimalsOf(const CString& format)
{
    const char* point = std::strchr(format.c_str(), '.');
    return point && point[1] >= '0' && point[1] <= '9' ? std::atoi(point + 1) : 2;
}

// From this size on a number is written with its exponent: its fixed
// decimals would run to a row of digits no field shows.
constexpr double kLeastWithExponent = 1e15;

// The value as the field shows it, with the field's decimals; a number
// that is none, or infinite, in words.
template <class T>
CString ShownValue(T value, const CString& format)
{
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value))
            return "ikke et tall";
        if (std::isinf(value))
            return value > 0 ? "uendelig" : "minus uendelig";
        if (std::fabs(value) >= kLeastWithExponent) {
            char shape[16];
            std::snprintf(shape, sizeof shape, "%%.%dE", std::clamp(DecimalsOf(format), 0, 9));
            return FormatNumber(value, CString(shape));
        }
    }
    return FormatNumber(value, format);
}

struct ValueAndLimits {
    CString value;
    CString lower;
    CString upper;
};

ValueAndLimits Describe(const CQvRecord& record, const CQvColInfo& info)
{
    const CString format = info.GetDisplayFormat();
    switch (info.GetType()) {
    case QV_TYPE_BYTE:
        return {ShownValue(static_cast<int>(record.FieldValue<BYTE>(&info)), format),
                FormatNumber(static_cast<int>(info.GetByteEffectiveLowerLimit()), format),
                FormatNumber(static_cast<int>(info.GetByteEffectiveUpperLimit()), format)};
    case QV_TYPE_INT:
        return {ShownValue(Shown<int>(record, info), format), FormatNumber(info.GetIntEffectiveLowerLimit(), format),
                FormatNumber(info.GetIntEffectiveUpperLimit(), format)};
    case QV_TYPE_LONG:
        return {ShownValue(Shown<LONG>(record, info), format),
                FormatNumber(info.GetLongEffectiveLowerLimit(), format),
                FormatNumber(info.GetLongEffectiveUpperLimit(), format)};
    case QV_TYPE_FLOAT:
        return {ShownValue(Shown<float>(record, info), format),
                FormatNumber(info.GetFloatEffectiveLowerLimit(), format),
                FormatNumber(info.GetFloatEffectiveUpperLimit(), format)};
    case QV_TYPE_DOUBLE:
        return {ShownValue(Shown<double>(record, info), format),
                FormatNumber(info.GetDoubleEffectiveLowerLimit(), format),
                FormatNumber(info.GetDoubleEffectiveUpperLimit(), format)};
    default:
        return {};
    }
}

} // namespace

CString ShownFieldValue(const CQvRecord& record, int fieldId)
{
    const CQvColInfo* info = record.GetRecordInfo()->GetColInfo(fieldId);
    return info ? Describe(record, *info).value : CString();
}

QvFieldRef CQvCalcInput::FindInvalidNumber() const
{
    for (const Part& part : m_parts) {
        if (const QvFieldRef invalid = part.record ? InvalidIn(*part.record) : InvalidInList(part.list, part.tree))
            return invalid;
    }
    return {};
}

CString CQvCalcInput::InvalidNumberMessage(const QvFieldRef& field)
{
    const CQvColInfo* info = field ? field.record->GetRecordInfo()->GetColInfo(field.fieldId) : nullptr;
    if (!info)
        return CString();
    const ValueAndLimits described = Describe(*field.record, *info);
    char text[256];
    std::snprintf(text, sizeof text, LoadStringText(IDS_QV_INPUT_NOT_ALLOWED).c_str(), described.value.c_str());
    CString message(text);
    if (info->HasLowerLimit() || info->HasUpperLimit()) {
        std::snprintf(text, sizeof text, LoadStringText(IDS_QV_LIMITS_ARE).c_str(), described.lower.c_str(),
                      described.upper.c_str());
        message += CString("\n") + text;
    }
    return message;
}

// The numbers of a record tree that are not finite.

namespace {

// The number fields of each class of record, looked up once: where each
// lies, its calculation mask and its width; the input fields alone (those
// of calculation mask 0) where asked for.
class NumberFields {
public:
    struct Field {
        int id;
        int offset;
        WORD mask;
        bool isDouble;
    };
    explicit NumberFields(bool inputOnly = false) : m_inputOnly(inputOnly) {}
    const std::vector<Field>& Of(const CQvRecordInfo* info)
    {
        // Records of one class follow one another in the lists.
        if (info == m_lastInfo)
            return *m_lastFields;
        auto [at, added] = m_classes.try_emplace(info);
        if (added) {
            const CWordArray& ids = info->GetDeclarationOrder();
            for (int i = 0; i < ids.GetSize(); ++i) {
                const CQvColInfo* field = info->GetColInfo(ids[i]);
                const int type = field ? field->GetType() : -1;
                if ((type == QV_TYPE_FLOAT || type == QV_TYPE_DOUBLE) && (!m_inputOnly || field->GetCalcMask() == 0))
                    at->second.push_back({ids[i], field->GetOffset(), field->GetCalcMask(), type == QV_TYPE_DOUBLE});
            }
        }
        m_lastInfo = info;
        m_lastFields = &at->second;
        return at->second;
    }

private:
    bool m_inputOnly;
    std::unordered_map<const CQvRecordInfo*, std::vector<Field>> m_classes;
    const CQvRecordInfo* m_lastInfo = nullptr;
    const std::vector<Field>* m_lastFields = nullptr;
};

bool IsFiniteAt(const CQvRecord& record, const NumberFields::Field& field)
{
    const auto* at = reinterpret_cast<const unsigned char*>(&record) + field.offset;
    return field.isDouble ? RunIsFinite<double>(at, 1) : RunIsFinite<float>(at, 1);
}

} // namespace

namespace {

// Calls found(record, field id, calculation mask) for every number field of
// the record and of every record below it that holds a number that is not
// finite, until it answers false; the input fields alone where asked for.
template <class Found>
void ForEachNonFiniteNumber(const CQvRecord& root, Found found, bool inputOnly = false)
{
    NumberFields fields(inputOnly);
    // A stack of records rather than a call per level: a document may nest
    // deeply.
    std::vector<const CQvRecord*> records{&root};
    std::vector<const CQvRecordList*> lists;
    while (!records.empty()) {
        const CQvRecord* record = records.back();
        records.pop_back();
        for (const NumberFields::Field& field : fields.Of(record->GetRecordInfo())) {
            if (!IsFiniteAt(*record, field) && !found(*record, field.id, field.mask))
                return;
        }
        // The lists and records below are asked for as soon as they are
        // known and read when their turn comes: the records of a long model
        // lie far apart in memory (some hundred megabytes for a thousand
        // spans), and their reads overlap rather than wait one for another.
        const CObList* childLists = record->GetChildLists();
        lists.clear();
        for (POSITION pos = childLists ? childLists->GetHeadPosition() : nullptr; pos;) {
            const auto* list = static_cast<const CQvRecordList*>(childLists->GetNext(pos));
            __builtin_prefetch(list);
            lists.push_back(list);
        }
        for (const CQvRecordList* list : lists) {
            for (POSITION at = list->GetHeadPosition(); at;) {
                if (const CQvRecord* child = list->GetNextRecord(at)) {
                    __builtin_prefetch(child);
                    records.push_back(child);
                }
            }
        }
    }
}

} // namespace

NonFiniteNumbers FindNonFiniteNumbers(const CQvRecord& root)
{
    NonFiniteNumbers found;
    ForEachNonFiniteNumber(root, [&](const CQvRecord& record, int fieldId, WORD mask) {
        QvFieldRef& first = mask != 0 ? found.result : found.other;
        if (!first)
            first = QvFieldRef{&record, fieldId};
        found.resultMasks |= mask;
        return true;
    });
    return found;
}

QvFieldRef FindNonFiniteInputNumber(const CQvRecord& root)
{
    QvFieldRef first;
    ForEachNonFiniteNumber(
        root,
        [&](const CQvRecord& record, int fieldId, WORD) {
            first = QvFieldRef{&record, fieldId};
            return false;
        },
        true);
    return first;
}

QvFieldRef FindNonFiniteResultOfValidStep(const CQvRecord& root, int calcState)
{
    QvFieldRef held;
    if (calcState == 0)
        return held;
    ForEachNonFiniteNumber(root, [&](const CQvRecord& record, int fieldId, WORD mask) {
        if ((mask & calcState) != 0)
            held = QvFieldRef{&record, fieldId};
        return !held;
    });
    return held;
}
