/*
 * Turns typed text into numbers and numbers into text for an edit field or grid column, and keeps
 * the values within limits. A binding or a format first settles the edit type and where the limits
 * come from; after that the typed members hand their work to one set of templates, each filled in
 * by a small struct for int, long, float or double. Column info goes before own limits throughout,
 * so the own limits count only while no column info is set. Keystrokes are filtered one by one,
 * the whole text is parsed later, and a value found outside its limits goes to the check members,
 * which may open the limits dialog. One flag shared by all objects marks that dialog as running.
 */
#include "framework/ui/CQvEditData.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvMessageHelpers.h"
#include "framework/ui/CEndreGrenserDialog.h"
#include "framework/ui/CQvMinMaxData.h"
#include "framework/ui/QvCharFilters.h"
#include "framework/ui/UiResources.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/StringTable.h"

#include <algorithm>
#include <type_traits>
#include <climits>
#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(CQvEditData, CObject)

namespace {

bool g_limitsDialogOpen = false;

// What differs between the four kinds of number (a long and an int are the
// same type here, but their column infos answer different groups).
struct IntOps {
    using Type = int;
    // The overloads of Lower, Upper and Valid take either column info or own limits under one
    // name, so the templates below need no knowledge of which source they read. A new kind of
    // number needs the same set of members.
    static constexpr int kType = QV_EDIT_INT;
    static constexpr UINT kTypeName = IDS_QV_WHOLE_NUMBER;
    static int Lower(const CQvColInfo& info) { return info.GetIntEffectiveLowerLimit(); }
    static int Upper(const CQvColInfo& info) { return info.GetIntEffectiveUpperLimit(); }
    // A yes/no field shown as a number takes 0 and 1.
    static bool Valid(const CQvColInfo& info, int value)
    {
        // The limits are not consulted for a yes/no field: 2 is refused even if the column info
        // would let it through.
        return info.GetType() == QV_TYPE_BOOL ? (value == 0 || value == 1) : info.IsIntValid(value);
    }
    static int Lower(const CQvMinMaxData& own) { return own.GetIntLower(); }
    static int Upper(const CQvMinMaxData& own) { return own.GetIntUpper(); }
    static bool Valid(const CQvMinMaxData& own, int value) { return own.IsIntValid(value); }
    static void Format(int value, CString& out, LPCTSTR format)
    {
        CQvCountrySettings::Instance().FormatInt(value, out, format, false, 0);
    }
    static int Parse(LPCTSTR text, int& value) { return CQvCountrySettings::Instance().ParseInt(text, value); }
};

struct LongOps {
    using Type = LONG;
    // Kept apart from IntOps although the value type is the same, because the column info and the
    // own limits are asked through their long members here.
    static constexpr int kType = QV_EDIT_LONG;
    static constexpr UINT kTypeName = IDS_QV_WHOLE_NUMBER;
    static LONG Lower(const CQvColInfo& info) { return info.GetLongEffectiveLowerLimit(); }
    static LONG Upper(const CQvColInfo& info) { return info.GetLongEffectiveUpperLimit(); }
    static bool Valid(const CQvColInfo& info, LONG value) { return info.IsLongValid(value); }
    static LONG Lower(const CQvMinMaxData& own) { return own.GetLongLower(); }
    static LONG Upper(const CQvMinMaxData& own) { return own.GetLongUpper(); }
    static bool Valid(const CQvMinMaxData& own, LONG value) { return own.IsLongValid(value); }
    static void Format(LONG value, CString& out, LPCTSTR format)
    {
        CQvCountrySettings::Instance().FormatLong(value, out, format, false, 0);
    }
    static int Parse(LPCTSTR text, LONG& value) { return CQvCountrySettings::Instance().ParseLong(text, value); }
};

struct FloatOps {
    using Type = float;
    static constexpr int kType = QV_EDIT_FLOAT;
    static constexpr UINT kTypeName = IDS_QV_REAL_NUMBER;
    static float Lower(const CQvColInfo& info) { return info.GetFloatEffectiveLowerLimit(); }
    static float Upper(const CQvColInfo& info) { return info.GetFloatEffectiveUpperLimit(); }
    static bool Valid(const CQvColInfo& info, float value) { return info.IsFloatValid(value); }
    static float Lower(const CQvMinMaxData& own) { return own.GetFloatLower(); }
    static float Upper(const CQvMinMaxData& own) { return own.GetFloatUpper(); }
    static bool Valid(const CQvMinMaxData& own, float value) { return own.IsFloatValid(value); }
    static void Format(float value, CString& out, LPCTSTR format)
    {
        // The last argument is the number of decimals for a value without a format: 2 here and in
        // DoubleOps, 0 for the whole numbers.
        CQvCountrySettings::Instance().FormatFloat(value, out, format, false, 2);
    }
    static int Parse(LPCTSTR text, float& value) { return CQvCountrySettings::Instance().ParseFloat(text, value); }
};

struct DoubleOps {
    using Type = double;
    static constexpr int kType = QV_EDIT_DOUBLE;
    static constexpr UINT kTypeName = IDS_QV_REAL_NUMBER;
    static double Lower(const CQvColInfo& info) { return info.GetDoubleEffectiveLowerLimit(); }
    static double Upper(const CQvColInfo& info) { return info.GetDoubleEffectiveUpperLimit(); }
    static bool Valid(const CQvColInfo& info, double value) { return info.IsDoubleValid(value); }
    static double Lower(const CQvMinMaxData& own) { return own.GetDoubleLower(); }
    static double Upper(const CQvMinMaxData& own) { return own.GetDoubleUpper(); }
    static bool Valid(const CQvMinMaxData& own, double value) { return own.IsDoubleValid(value); }
    static void Format(double value, CString& out, LPCTSTR format)
    {
        CQvCountrySettings::Instance().FormatDouble(value, out, format, false, 2);
    }
    static int Parse(LPCTSTR text, double& value) { return CQvCountrySettings::Instance().ParseDouble(text, value); }
};

// With neither source the answer is 0, which is then no limit at all. A caller that must tell the
// two apart asks HasLowerLimit or HasUpperLimit first.
template <class Ops>
typename Ops::Type LowerOf(const CQvColInfo* info, const CQvMinMaxData* own)
{
    return info ? Ops::Lower(*info) : own ? Ops::Lower(*own) : typename Ops::Type();
}

template <class Ops>
typename Ops::Type UpperOf(const CQvColInfo* info, const CQvMinMaxData* own)
{
    return info ? Ops::Upper(*info) : own ? Ops::Upper(*own) : typename Ops::Type();
}

// Without column info and own limits nothing can be checked: every value
// passes.
template <class Ops>
bool ValidIn(const CQvColInfo* info, const CQvMinMaxData* own, typename Ops::Type value)
{
    return info ? Ops::Valid(*info, value) : own ? Ops::Valid(*own, value) : true;
}

template <class Ops>
CString FormatIn(const CQvEditData& data, typename Ops::Type value)
{
    CString text;
    // The copy is held in a local because the pointer passed on the next line points into it. An
    // empty format is passed as null, which leaves the formatting to the default number of
    // decimals.
    const CString format = data.GetFormat();
    Ops::Format(value, text, format.IsEmpty() ? nullptr : static_cast<LPCTSTR>(format));
    return text;
}

// Writes to value only on success, so the caller's variable keeps its old content when the text is
// refused. A null text is treated as an empty one.
template <class Ops>
bool ParseIn(LPCTSTR text, typename Ops::Type& value)
{
    typename Ops::Type parsed{};
    const int status = Ops::Parse(text ? text : "", parsed);
    if (status != 0) {
        const CString typeName = LoadStringText(Ops::kTypeName);
        // The status is added to the string id to find the reason, so the reason strings must stay
        // numbered in the same order as the parse status codes.
        ShowFormattedError(IDS_QV_CANNOT_CONVERT, IDS_QV_PARSE_STATUS + static_cast<UINT>(status),
                           text ? text : "", static_cast<LPCTSTR>(typeName));
        return false;
    }
    // "-0" is the number 0: stored as 0, it changes neither the record nor
    // the file.
    if constexpr (std::is_floating_point_v<typename Ops::Type>) {
        // Negative zero compares equal to 0, so this assignment drops its sign. A small value such
        // as -0.004 is not equal to 0 and stays as it is.
        if (parsed == 0)
            parsed = 0;
    }
    value = parsed;
    return true;
}

} // namespace

CQvEditData::~CQvEditData()
{
    delete m_pOwnLimits;
}

void CQvEditData::Reset()
{
    m_nType = QV_EDIT_TEXT;
    m_nCharClasses = 7;
    m_pColInfo = nullptr;
    // The own limits are let go with the binding.
    delete m_pOwnLimits;
    m_pOwnLimits = nullptr;
}

// The previous limits go first, together with their format and flags, and a pointer got earlier
// from GetOwnLimits is dead afterwards. A type that is no number leaves the object without own
// limits and answers null.
CQvMinMaxData* CQvEditData::MakeOwnLimits(int type)
{
    delete m_pOwnLimits;
    switch (type) {
    case QV_EDIT_INT:
        m_pOwnLimits = new CQvIntMinMaxData;
        break;
    case QV_EDIT_LONG:
        m_pOwnLimits = new CQvLongMinMaxData;
        break;
    case QV_EDIT_FLOAT:
        m_pOwnLimits = new CQvFloatMinMaxData;
        break;
    case QV_EDIT_DOUBLE:
        m_pOwnLimits = new CQvDoubleMinMaxData;
        break;
    default:
        m_pOwnLimits = nullptr;
        break;
    }
    return m_pOwnLimits;
}

// A field type not listed in the switch keeps the edit type set before. Own limits from earlier
// stay in place except for a record pointer, but are out of use as soon as column info is found.
void CQvEditData::BindToCell(CQvDataCell& cell)
{
    switch (cell.GetFieldType()) {
    case QV_TYPE_BOOL:
    case QV_TYPE_INT:
        m_nType = QV_EDIT_INT;
        break;
    case QV_TYPE_LONG:
        m_nType = QV_EDIT_LONG;
        break;
    case QV_TYPE_FLOAT:
        m_nType = QV_EDIT_FLOAT;
        break;
    case QV_TYPE_DOUBLE:
        m_nType = QV_EDIT_DOUBLE;
        break;
    case QV_TYPE_STRING:
        m_nType = QV_EDIT_TEXT;
        break;
    case QV_TYPE_TIME:
        m_nType = QV_EDIT_TIME;
        break;
    case QV_TYPE_PTR: {
        // The position of the chosen record in its list, from 1.
        m_nType = QV_EDIT_INT;
        // Column info would win over the own limits, so it must be null for the range from 1 to
        // INT_MAX to apply.
        m_pColInfo = nullptr;
        CQvMinMaxData* own = MakeOwnLimits(QV_EDIT_INT);
        own->SetFormat("%i");
        own->SetIntLower(1);
        own->SetIntUpper(INT_MAX);
        // Setting the bounds is separate from switching them on; the flags tell the limits object
        // that both are in force.
        own->SetFlags(QV_LIMIT_UPPER | QV_LIMIT_LOWER);
        return;
    }
    default:
        break;
    }
    // A cell without a record gives no column info. Values are then checked against own limits if
    // there are some, and otherwise all pass.
    CQvRecord* record = cell.GetRecord();
    m_pColInfo = record ? record->GetRecordInfo()->GetColInfo(cell.GetFieldId()) : nullptr;
}

// Looks at the first real conversion only. Sizes are read as scanf reads them: "%f" is a float and
// "%lf" a double, although printf prints both alike.
int CQvEditData::EditTypeOfFormat(LPCTSTR format)
{
    if (!format)
        return QV_EDIT_NONE;
    const char* p = format;
    // Past every "%%" to the first conversion.
    for (;;) {
        // In "100%% %ld" the first hit is the pair "%%"; stepping over both characters keeps its
        // second one from being taken for the start of a conversion. The next hit is "%ld".
        p = std::strchr(p, '%');
        if (!p)
            return QV_EDIT_NONE;
        if (p[1] == '%') {
            p += 2;
            continue;
        }
        break;
    }
    // Holds the size letter until the conversion letter arrives. In "%8.2lf" the characters 8, .
    // and 2 are passed over, l is remembered, and f then answers double.
    char size = 0;
    for (++p; *p; ++p) {
        switch (*p) {
        case 'h':
        case 'l':
        case 'L':
            size = *p;
            break;
        case 'd':
        case 'i':
            return size == 'h' ? QV_EDIT_NONE : size == 'l' ? QV_EDIT_LONG : QV_EDIT_INT;
        case 'e':
        case 'E':
        case 'f':
        case 'g':
        case 'G':
            return size == 'l' ? QV_EDIT_DOUBLE : size == 'L' ? QV_EDIT_NONE : QV_EDIT_FLOAT;
        case 'c':
        case 'n':
        case 'o':
        case 'p':
        case 's':
        case 'u':
        case 'x':
        case 'X':
            return QV_EDIT_NONE;
        default:
            break; // flags, width and precision
        }
    }
    // Reached when the text ends before a conversion letter, as in "50%" or "%5".
    return QV_EDIT_NONE;
}

void CQvEditData::SetFormat(LPCTSTR format)
{
    // Existing own limits keep their type and the edit type stays, even if the new format is for
    // another kind of number. To change the kind, call Reset first. A format without a usable
    // number makes no limits, and is then not kept anywhere.
    if (!m_pOwnLimits) {
        m_nType = EditTypeOfFormat(format);
        MakeOwnLimits(m_nType);
    }
    if (m_pOwnLimits)
        m_pOwnLimits->SetFormat(format);
}

void CQvEditData::SetIntMin(int value)
{
    // Limits are made only when there are none, so setting the minimum and then the maximum fills
    // the same object. Making new ones each time would lose the first bound. The edit type follows
    // only when the limits are made here.
    if (!m_pOwnLimits)
        m_nType = MakeOwnLimits(QV_EDIT_INT) ? QV_EDIT_INT : m_nType;
    m_pOwnLimits->SetIntLower(value);
}

void CQvEditData::SetIntMax(int value)
{
    if (!m_pOwnLimits)
        m_nType = MakeOwnLimits(QV_EDIT_INT) ? QV_EDIT_INT : m_nType;
    m_pOwnLimits->SetIntUpper(value);
}

void CQvEditData::SetFloatMin(float value)
{
    if (!m_pOwnLimits)
        m_nType = MakeOwnLimits(QV_EDIT_FLOAT) ? QV_EDIT_FLOAT : m_nType;
    m_pOwnLimits->SetFloatLower(value);
}

void CQvEditData::SetFloatMax(float value)
{
    if (!m_pOwnLimits)
        m_nType = MakeOwnLimits(QV_EDIT_FLOAT) ? QV_EDIT_FLOAT : m_nType;
    m_pOwnLimits->SetFloatUpper(value);
}

CString CQvEditData::GetFormat() const
{
    if (m_pColInfo)
        return m_pColInfo->GetDisplayFormat();
    return m_pOwnLimits ? m_pOwnLimits->GetFormat() : CString();
}

bool CQvEditData::HasLowerLimit() const
{
    return m_pColInfo ? m_pColInfo->HasLowerLimit() : m_pOwnLimits && m_pOwnLimits->HasLower();
}

bool CQvEditData::HasUpperLimit() const
{
    return m_pColInfo ? m_pColInfo->HasUpperLimit() : m_pOwnLimits && m_pOwnLimits->HasUpper();
}

// These typed members do not compare their type with the edit type; the caller picks the one that
// fits GetType.
int CQvEditData::GetIntLower() const { return LowerOf<IntOps>(m_pColInfo, m_pOwnLimits); }
int CQvEditData::GetIntUpper() const { return UpperOf<IntOps>(m_pColInfo, m_pOwnLimits); }
LONG CQvEditData::GetLongLower() const { return LowerOf<LongOps>(m_pColInfo, m_pOwnLimits); }
LONG CQvEditData::GetLongUpper() const { return UpperOf<LongOps>(m_pColInfo, m_pOwnLimits); }
float CQvEditData::GetFloatLower() const { return LowerOf<FloatOps>(m_pColInfo, m_pOwnLimits); }
float CQvEditData::GetFloatUpper() const { return UpperOf<FloatOps>(m_pColInfo, m_pOwnLimits); }
double CQvEditData::GetDoubleLower() const { return LowerOf<DoubleOps>(m_pColInfo, m_pOwnLimits); }
double CQvEditData::GetDoubleUpper() const { return UpperOf<DoubleOps>(m_pColInfo, m_pOwnLimits); }

bool CQvEditData::IsIntValid(int value) const { return ValidIn<IntOps>(m_pColInfo, m_pOwnLimits, value); }
bool CQvEditData::IsLongValid(LONG value) const { return ValidIn<LongOps>(m_pColInfo, m_pOwnLimits, value); }
bool CQvEditData::IsFloatValid(float value) const { return ValidIn<FloatOps>(m_pColInfo, m_pOwnLimits, value); }
bool CQvEditData::IsDoubleValid(double value) const { return ValidIn<DoubleOps>(m_pColInfo, m_pOwnLimits, value); }

CString CQvEditData::FormatInt(int value) const { return FormatIn<IntOps>(*this, value); }
CString CQvEditData::FormatLong(LONG value) const { return FormatIn<LongOps>(*this, value); }
CString CQvEditData::FormatFloat(float value) const { return FormatIn<FloatOps>(*this, value); }
CString CQvEditData::FormatDouble(double value) const { return FormatIn<DoubleOps>(*this, value); }

bool CQvEditData::ParseInt(LPCTSTR text, int& value) const { return ParseIn<IntOps>(text, value); }
bool CQvEditData::ParseLong(LPCTSTR text, LONG& value) const { return ParseIn<LongOps>(text, value); }
bool CQvEditData::ParseFloat(LPCTSTR text, float& value) const { return ParseIn<FloatOps>(text, value); }
bool CQvEditData::ParseDouble(LPCTSTR text, double& value) const { return ParseIn<DoubleOps>(text, value); }

// The parameter ch may be replaced on the way, so the caller must insert the character answered
// and not the one typed.
UINT CQvEditData::TakeTypedChar(UINT ch, int caret, const CString& text) const
{
    const char separator = QvDecimalSeparator();
    bool taken = true;
    switch (m_nType) {
    case QV_EDIT_TEXT:
        return CheckCharClass(ch, m_nCharClasses) ? ch : 0;
    case QV_EDIT_INT:
    case QV_EDIT_LONG:
        taken = CheckSignedNumberChar(ch, caret, text);
        break;
    case QV_EDIT_FLOAT:
    case QV_EDIT_DOUBLE:
        // The exchange comes before the check, so the check sees the character that will stand in
        // the text. With a decimal comma, a point typed after "3" gives "3,". The cast keeps a
        // separator above 127 from becoming a huge number when widened.
        if (ch == '.')
            ch = static_cast<unsigned char>(separator);
        taken = CheckFloatChar(ch, caret, text, separator);
        break;
    case QV_EDIT_DATE:
    case QV_EDIT_TIME:
        return 0;
    // An edit type of none, as a format without a number gives, takes every character.
    default:
        return ch;
    }
    if (taken)
        return ch;
    CString made = text;
    // The message shows the text as it would have become: x typed at position 1 in "12" is
    // reported as "1x2". The clamp puts a caret below 0 at the front and one past the end after
    // the last character.
    made.Insert(std::clamp(caret, 0, made.GetLength()), static_cast<char>(ch));
    const CString typeName = LoadStringText(m_nType == QV_EDIT_INT || m_nType == QV_EDIT_LONG ? IDS_QV_WHOLE_NUMBER
                                                                                              : IDS_QV_REAL_NUMBER);
    ShowFormattedError(IDS_QV_CANNOT_CONVERT, IDS_QV_PARSE_STATUS + QV_PARSE_BAD_CHARACTER,
                       static_cast<LPCTSTR>(made), static_cast<LPCTSTR>(typeName));
    return 0;
}

// Does not test the value first; call it only after the matching valid member has said no, or the
// user gets the message for a good value. Without any limits it refuses silently.
template <class Ops>
int CQvEditData::CheckValue(typename Ops::Type value, CQvDataCell& cell)
{
    if (!m_pColInfo && !m_pOwnLimits)
        return 1;
    // The limits are written in the field's own format, so the user sees them in the form the
    // field itself uses.
    const CString lower = FormatIn<Ops>(*this, LowerOf<Ops>(m_pColInfo, m_pOwnLimits));
    const CString upper = FormatIn<Ops>(*this, UpperOf<Ops>(m_pColInfo, m_pOwnLimits));
    CString format = LoadStringText(IDS_QV_LIMITS_ARE);
    if (m_pColInfo)
        format += "\n" + LoadStringText(IDS_QV_CHANGE_LIMITS_QUESTION);
    char message[256];
    // The loaded text serves as the format and receives the two limits as strings, lower before
    // upper, so a changed or translated string must keep both places in that order. A message
    // longer than 255 characters is cut off.
    std::snprintf(message, sizeof message, format.c_str(), lower.c_str(), upper.c_str());
    if (!m_pColInfo) {
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
        return 1;
    }
    // No is the default button, so a quick Enter refuses the value and leaves the limits alone.
    if (AfxMessageBox(message, MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2) != IDYES)
        return 1;
    // The order matters: the value is tested again only after the dialog was confirmed, against
    // the limits as they are then. For 150 with an upper limit of 100, raising it to 200 answers
    // 0, while raising it to 120 still answers 1.
    return EditLimits(cell) && ValidIn<Ops>(m_pColInfo, m_pOwnLimits, value) ? 0 : 1;
}

int CQvEditData::CheckInt(int value, CQvDataCell& cell) { return CheckValue<IntOps>(value, cell); }
int CQvEditData::CheckLong(LONG value, CQvDataCell& cell) { return CheckValue<LongOps>(value, cell); }
int CQvEditData::CheckFloat(float value, CQvDataCell& cell) { return CheckValue<FloatOps>(value, cell); }
int CQvEditData::CheckDouble(double value, CQvDataCell& cell) { return CheckValue<DoubleOps>(value, cell); }

bool CQvEditData::IsLimitsDialogOpen()
{
    return g_limitsDialogOpen;
}

BOOL CQvEditData::EditLimits(CQvDataCell& cell)
{
    // A cell without a record gets -1, which falls below the range tested next and so ends in the
    // message. That range test needs the number types to lie next to each other in the field type
    // constants.
    const int type = cell.GetRecord() ? cell.GetFieldType() : -1;
    if (g_limitsDialogOpen || type < QV_TYPE_INT || type > QV_TYPE_DOUBLE) {
        AfxMessageBox(IDS_QV_CANNOT_CHANGE_LIMITS, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    g_limitsDialogOpen = true;
    // Clears the flag on each way out, an exception included. Being declared before the dialog, it
    // runs after the dialog is destroyed, so focus changes during closing still find the flag set.
    const ScopeExit closed([] { g_limitsDialogOpen = false; });
    CEndreGrenserDialog dialog(cell);
    return dialog.DoModal() == IDOK ? TRUE : FALSE;
}
