// The kinds of record fields: for each type code the C++ type of the member
// that holds the value, and one dispatch from a type code to the code that
// handles that kind. Code that treats fields by type says once what it does
// for a whole number, a real number, a text, a time or a record pointer:
//
//     VisitFieldType(info->GetType(), [&]<class Kind>(Kind) {
//         if constexpr (QvNumberKind<Kind>)
//             ar << record->GetNumber<typename Kind::Type>(fieldId);
//         else if constexpr (std::same_as<Kind, QvStringKind>)
//             ...
//     });
#pragma once

#include "framework/model/CQvColInfo.h"

#include <concepts>
#include <type_traits>

class CQvRecordPtr;

// One kind of field: its type code, the type of its member, and (but for
// record pointers) the column info's operation that gives a new record's
// value.
template <QvFieldType Code, class T, auto Initial>
struct QvFieldKind {
    static constexpr QvFieldType code = Code;
    using Type = T;

    static T InitialValue(const CQvColInfo& info)
        requires(Initial != nullptr)
    {
        return (info.*Initial)();
    }
};

using QvByteKind = QvFieldKind<QV_TYPE_BYTE, BYTE, &CQvColInfo::GetByteInitialValue>;
using QvBoolKind = QvFieldKind<QV_TYPE_BOOL, int, &CQvColInfo::GetBoolInitialValue>;
using QvIntKind = QvFieldKind<QV_TYPE_INT, int, &CQvColInfo::GetIntInitialValue>;
using QvLongKind = QvFieldKind<QV_TYPE_LONG, LONG, &CQvColInfo::GetLongInitialValue>;
using QvFloatKind = QvFieldKind<QV_TYPE_FLOAT, float, &CQvColInfo::GetFloatInitialValue>;
using QvDoubleKind = QvFieldKind<QV_TYPE_DOUBLE, double, &CQvColInfo::GetDoubleInitialValue>;
using QvStringKind = QvFieldKind<QV_TYPE_STRING, CString, &CQvColInfo::GetStringInitialValue>;
using QvTimeKind = QvFieldKind<QV_TYPE_TIME, CTime, &CQvColInfo::GetTimeInitialValue>;
using QvPtrKind = QvFieldKind<QV_TYPE_PTR, CQvRecordPtr, nullptr>;

// A type code that is none of the kinds.
struct QvNoKind {
    static constexpr int code = -1;
};

// Byte, bool, int and long fields: whole numbers in an integer member.
template <class Kind>
concept QvWholeKind = std::is_integral_v<typename Kind::Type>;
// Float and double fields.
template <class Kind>
concept QvRealKind = std::is_floating_point_v<typename Kind::Type>;
template <class Kind>
concept QvNumberKind = QvWholeKind<Kind> || QvRealKind<Kind>;
// The fields whose member is a plain value: all but record pointers.
template <class Kind>
concept QvValueKind = QvNumberKind<Kind> || std::same_as<Kind, QvStringKind> || std::same_as<Kind, QvTimeKind>;

// Calls the visitor with the kind of the type code (QvNoKind for a code that
// is none) and answers what it answers.
template <class Visitor>
decltype(auto) VisitFieldType(int type, Visitor&& visitor)
{
    switch (type) {
    case QV_TYPE_BYTE:
        return visitor(QvByteKind{});
    case QV_TYPE_BOOL:
        return visitor(QvBoolKind{});
    case QV_TYPE_INT:
        return visitor(QvIntKind{});
    case QV_TYPE_LONG:
        return visitor(QvLongKind{});
    case QV_TYPE_FLOAT:
        return visitor(QvFloatKind{});
    case QV_TYPE_DOUBLE:
        return visitor(QvDoubleKind{});
    case QV_TYPE_STRING:
        return visitor(QvStringKind{});
    case QV_TYPE_TIME:
        return visitor(QvTimeKind{});
    case QV_TYPE_PTR:
        return visitor(QvPtrKind{});
    default:
        return visitor(QvNoKind{});
    }
}
