/*
 * Appends one element of a parsed date format to a string, as literal text, a number or a name
 * loaded from the string table, chosen by the element's kind.
 */
#include "framework/model/CQvDateFmtElement.h"

#include "framework/model/CoreStrings.h"
#include "platform/base/CTime.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNAMIC(CQvDateFmtElement, CObject)

namespace {

CString Number(int value, bool twoDigits)
{
    CString text;
    text.Format(twoDigits ? "%02d" : "%d", value);
    return text;
}

} // namespace

void CQvDateFmtElement::AppendTo(const CTime& time, CString& out) const
{
    switch (m_kind) {
    case kLiteral:
        out += m_text;
        break;
    case kDay:
    case kDay2:
        out += Number(time.GetDay(), m_kind == kDay2);
        break;
    case kWeekdayShort:
    case kWeekday: {
        // CTime numbers the weekdays from 1 for Sunday, so Sunday loads the first id; the seven
        // ids must be consecutive.
        const CString name = LoadStringText(IDS_QV_WEEKDAY_SUNDAY + static_cast<UINT>(time.GetDayOfWeek() - 1));
        out += (m_kind == kWeekdayShort ? name.Left(2) : name) + " ";
        break;
    }
    case kMonth:
    case kMonth2:
        out += Number(time.GetMonth(), m_kind == kMonth2);
        break;
    case kMonthShort:
    case kMonthName: {
        const CString name = LoadStringText(IDS_QV_MONTH_JANUARY + static_cast<UINT>(time.GetMonth() - 1));
        // The name brings its own trailing space, also when it is the last element.
        out += (m_kind == kMonthShort ? name.Left(3) : name) + " ";
        break;
    }
    case kYear2:
        // 2005 % 100 is 5, padded to "05".
        out += Number(time.GetYear() % 100, true);
        break;
    case kYear4:
        out += Number(time.GetYear(), false);
        break;
    default:
        break;
    }
}
