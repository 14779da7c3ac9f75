// A tab stop of the printer: its position in device pixels and, for a
// decimal stop, the number of decimals.
#pragma once

#include "platform/base/CObject.h"

class CQvTabData : public CObject {
    DECLARE_DYNAMIC(CQvTabData)
public:
    CQvTabData(int position, int decimals, bool decimal) : m_position(position), m_decimals(decimals), m_decimal(decimal)
    {
    }

    int m_position = 0;
    int m_decimals = 0;
    bool m_decimal = false;
};
