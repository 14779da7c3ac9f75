/*
 * Makes random but plausible edits to records and lists through the records' own setters. EditRows
 * adds or deletes a row or hands one to Type, Type chooses a field that passes IsTypeable, and
 * TypeField reads its value and limits, asks NearValue for a new value and sets it. All choices
 * are drawn from the one generator by Pick, so the same seed and the same calls on the same data
 * repeat the same edits; an added or removed draw shifts those after it.
 */
#include "framework/model/testmodel/RandomTyping.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

namespace {

// A field is refused when it has no column info, when a calculation fills it, or when its flags
// mark a text id or a kind. Of the rest, the six number types pass, and TypeField has to handle
// each of them.
bool IsTypeable(const CQvColInfo* info)
{
    if (!info || info->GetCalcMask() != 0 || (info->GetFlags() & (QV_FIELD_STRING_ID | QV_FIELD_KIND)))
        return false;
    switch (info->GetType()) {
    case QV_TYPE_BYTE:
    case QV_TYPE_BOOL:
    case QV_TYPE_INT:
    case QV_TYPE_LONG:
    case QV_TYPE_FLOAT:
    case QV_TYPE_DOUBLE:
        return true;
    default:
        return false;
    }
}

} // namespace

bool RandomTyping::Type(CQvRecord* record, UINT flags, std::initializer_list<int> fieldIds)
{
    if (!record)
        return false;
    const CQvRecordInfo* info = record->GetRecordInfo();
    std::vector<int> candidates;
    if (fieldIds.size() > 0) {
        candidates.assign(fieldIds.begin(), fieldIds.end());
    } else {
        for (int i = 0; i < info->GetDeclarationOrder().GetSize(); ++i)
            candidates.push_back(info->GetDeclarationOrder()[i]);
    }
    // Fields the caller named are filtered too, so naming a calculated field does not get it
    // typed.
    std::erase_if(candidates, [&](int id) { return !IsTypeable(info->GetColInfo(id)); });
    // Pick needs a count of at least 1, since its range ends at count - 1.
    if (candidates.empty())
        return false;
    return TypeField(record, candidates[static_cast<size_t>(Pick(static_cast<int>(candidates.size())))], flags);
}

void RandomTyping::EditRows(CQvRecordList* list, UINT flags, std::initializer_list<int> fieldIds)
{
    if (!list)
        return;
    const int count = list->GetCount();
    // An empty list can only grow, so it takes case 0 without a draw. Otherwise a quarter of the
    // draws add a row, a quarter delete one and half type into one.
    switch (count ? Pick(4) : 0) {
    case 0:
        list->AddTail(nullptr);
        break;
    case 1:
        list->RemoveAtIndex(Pick(count));
        break;
    default:
        Type(list->GetAt(Pick(count)), flags, fieldIds);
        break;
    }
}

// Expects lower not above upper, as std::clamp requires. The result may equal the old value, so an
// edit need not change anything.
double RandomTyping::NearValue(double value, double lower, double upper, bool whole)
{
    double next = value;
    if (whole) {
        // A span of up to 12 is drawn from evenly: limits 2 and 5 give 2 + Pick(4), so 2 to 5. A
        // wider one moves the value by -3 to 3. The arithmetic is in double, so INT_MAX - INT_MIN
        // does not overflow.
        next = upper - lower <= 12.0 ? lower + Pick(static_cast<int>(upper - lower) + 1) : value + Pick(7) - 3;
    } else if (value == 0.0) {
        // Scaling would leave zero at zero, so a start is made up: an upper limit of 50 gives 5 to
        // 45 in steps of 5. Without a usable limit, as with FLT_MAX, it is 1 to 9.
        next = std::isfinite(upper) && upper < 1.0e30 && upper > 0.0 ? upper * (1 + Pick(9)) / 10.0 : 1 + Pick(9);
    } else {
        next = value * (5 + Pick(11)) / 10.0; // half to one and a half times
    }
    // Brings back what a step or a factor took past a limit, such as INT_MAX + 3 or a product that
    // overflowed to infinity.
    return std::clamp(next, lower, upper);
}

// The field must have passed IsTypeable: the column info is used without a null test, and the
// default case takes the type for double. The result is what the setter returns.
bool RandomTyping::TypeField(CQvRecord* record, int fieldId, UINT flags)
{
    const CQvColInfo* info = record->GetRecordInfo()->GetColInfo(fieldId);
    const bool hasLower = info->HasLowerLimit();
    const bool hasUpper = info->HasUpperLimit();
    switch (info->GetType()) {
    case QV_TYPE_BOOL:
        return record->SetInt(record->GetInt(fieldId) ? 0 : 1, flags, nullptr, fieldId);
    case QV_TYPE_BYTE: {
        const double lower = hasLower ? info->GetByteEffectiveLowerLimit() : 0.0;
        // Without limits a byte gets 0 to 9, a span small enough for NearValue to draw any of the
        // ten digits whatever the field holds.
        const double upper = hasUpper ? info->GetByteEffectiveUpperLimit() : 9.0;
        return record->SetByte(static_cast<BYTE>(NearValue(record->GetByte(fieldId), lower, upper, true)), flags,
                               nullptr, fieldId);
    }
    case QV_TYPE_INT: {
        const double lower = hasLower ? info->GetIntEffectiveLowerLimit() : INT_MIN;
        const double upper = hasUpper ? info->GetIntEffectiveUpperLimit() : INT_MAX;
        return record->SetInt(static_cast<int>(NearValue(record->GetInt(fieldId), lower, upper, true)), flags,
                              nullptr, fieldId);
    }
    case QV_TYPE_LONG: {
        const double lower = hasLower ? info->GetLongEffectiveLowerLimit() : INT_MIN;
        const double upper = hasUpper ? info->GetLongEffectiveUpperLimit() : INT_MAX;
        return record->SetLong(static_cast<LONG>(NearValue(record->GetInt(fieldId), lower, upper, true)), flags,
                               nullptr, fieldId);
    }
    case QV_TYPE_FLOAT: {
        // The range of float as default limits keeps the double result within what the cast to
        // float can hold.
        const double lower = hasLower ? info->GetFloatEffectiveLowerLimit() : -FLT_MAX;
        const double upper = hasUpper ? info->GetFloatEffectiveUpperLimit() : FLT_MAX;
        return record->SetFloat(static_cast<float>(NearValue(record->GetFloat(fieldId), lower, upper, false)), flags,
                                nullptr, fieldId);
    }
    default: {
        const double lower = hasLower ? info->GetDoubleEffectiveLowerLimit() : -DBL_MAX;
        const double upper = hasUpper ? info->GetDoubleEffectiveUpperLimit() : DBL_MAX;
        return record->SetDouble(NearValue(record->GetDouble(fieldId), lower, upper, false), flags, nullptr,
                                 fieldId);
    }
    }
}
