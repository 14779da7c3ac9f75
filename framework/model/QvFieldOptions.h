// What a record class declares about one of its fields besides the member
// and the field id: flags, calculation mask, display format, default and
// limits. Written with designated initializers at the declaration, naming
// only what differs from zero:
//
//     DefineFloatField(dx, m_topMargin, KJ_TOP_MARGIN, {.format = "%.1f"});
//     DefineIntField(dx, m_count, 3, {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, .lower = 1, .upper = 9});
//
// The members stand in this order, and designated initializers must keep it.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/CTime.h"

class CQvRecordPtr;

// A number field (byte, int, long, float, double).
template <class T>
struct QvFieldOptions {
    WORD flags = 0;           // QV_FIELD_...
    WORD mask = 0;            // calculation mask; 0 for an input field
    LPCTSTR format = nullptr; // display format; null for the type's own
    T initial{};              // the default, used with QV_FIELD_HAS_DEFAULT
    T lower{};                // declared lower limit, used with QV_FIELD_HAS_LOWER
    T upper{};                // declared upper limit, used with QV_FIELD_HAS_UPPER
    T userLower{};            // user lower limit, used with QV_FIELD_HAS_USER_LOWER
    T userUpper{};            // user upper limit, used with QV_FIELD_HAS_USER_UPPER
};

// A bool field: its member is an int, 0 or not 0.
template <>
struct QvFieldOptions<bool> {
    WORD flags = 0;
    WORD mask = 0;
    int initial = 0; // the default, used with QV_FIELD_HAS_DEFAULT
};

// A string field.
template <>
struct QvFieldOptions<CString> {
    WORD flags = 0;
    WORD mask = 0;
    LPCTSTR initial = nullptr; // the default text, used with QV_FIELD_HAS_DEFAULT; null keeps the one there is
};

// A time field: no default, cleared to 0.
template <>
struct QvFieldOptions<CTime> {
    WORD flags = 0;
    WORD mask = 0;
};

// A record-pointer field: never a result, so no calculation mask.
template <>
struct QvFieldOptions<CQvRecordPtr> {
    WORD flags = 0;
};
