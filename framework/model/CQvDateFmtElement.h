// One element of a parsed date format: a literal text or a day, month or
// year part in one of its forms.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CString.h"

class CTime;

class CQvDateFmtElement : public CObject {
    DECLARE_DYNAMIC(CQvDateFmtElement)
public:
    enum Kind : BYTE {
        kLiteral = 0,
        kDay = 1,          // d
        kDay2 = 2,         // dd
        kWeekdayShort = 3, // ddd
        kWeekday = 4,      // dddd
        kMonth = 5,        // M
        kMonth2 = 6,       // MM
        kMonthShort = 7,   // MMM
        kMonthName = 8,    // MMMM
        kYear2 = 9,        // yy
        kYear4 = 10        // yyyy
    };

    explicit CQvDateFmtElement(BYTE kind, LPCTSTR text = nullptr) : m_kind(kind), m_text(text) {}

    BYTE GetKind() const { return m_kind; }
    const CString& GetText() const { return m_text; }

    // Appends this element's part of the local date of the time.
    void AppendTo(const CTime& time, CString& out) const;

private:
    BYTE m_kind;
    CString m_text;
};
