// What a bound edit or grid column edits: its edit type (from the bound
// field's type, or from a printf format), the character classes a text
// may hold, and the limits the value must keep: the bound field's column
// info, or limits of its own when it is bound to no field. It parses the
// user's text and formats values in the user's regional settings, tells the
// user what is wrong with a text, and offers to widen a field's limits when
// a value lies outside them.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CString.h"

class CQvColInfo;
class CQvDataCell;
class CQvMinMaxData;

// Edit types.
constexpr int QV_EDIT_NONE = 0;
constexpr int QV_EDIT_TEXT = 1;
constexpr int QV_EDIT_INT = 2;
constexpr int QV_EDIT_LONG = 3;
constexpr int QV_EDIT_FLOAT = 4;
constexpr int QV_EDIT_DOUBLE = 5;
constexpr int QV_EDIT_DATE = 6; // not editable
constexpr int QV_EDIT_TIME = 7; // not editable

class CQvEditData : public CObject {
    DECLARE_DYNAMIC(CQvEditData)
public:
    CQvEditData() = default;
    ~CQvEditData() override;
    CQvEditData(const CQvEditData&) = delete;
    CQvEditData& operator=(const CQvEditData&) = delete;

    // Text type, every character class, no column info, no own limits.
    void Reset();
    // The edit type from the cell's field type and the field's column info;
    // a record pointer (a position in a choice list) is an int from 1 up,
    // with limits of its own.
    void BindToCell(CQvDataCell& cell);
    // Without own limits: the format's type becomes the edit type, and a
    // number type gets own limits of its type. The format is kept in the
    // own limits.
    void SetFormat(LPCTSTR format);
    // The edit type a printf format asks for (0 when it converts no number
    // or converts one of a size the edits do not take).
    static int EditTypeOfFormat(LPCTSTR format);
    // Own limits of type int (float) made when there are none; the caller
    // sets the limit flags.
    void SetIntMin(int value);
    void SetIntMax(int value);
    void SetFloatMin(float value);
    void SetFloatMax(float value);

    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }
    int GetCharClasses() const { return m_nCharClasses; }
    void SetCharClasses(int classes) { m_nCharClasses = classes; }
    CQvColInfo* GetColInfo() const { return m_pColInfo; }
    CQvMinMaxData* GetOwnLimits() const { return m_pOwnLimits; }
    // The column info's display format, else the own limits' format.
    CString GetFormat() const;

    // Limits: the column info's effective limits (a user limit before the
    // declared one), else the own limits.
    bool HasLowerLimit() const;
    bool HasUpperLimit() const;
    int GetIntLower() const;
    int GetIntUpper() const;
    LONG GetLongLower() const;
    LONG GetLongUpper() const;
    float GetFloatLower() const;
    float GetFloatUpper() const;
    double GetDoubleLower() const;
    double GetDoubleUpper() const;
    bool IsIntValid(int value) const;
    bool IsLongValid(LONG value) const;
    bool IsFloatValid(float value) const;
    bool IsDoubleValid(double value) const;

    // The value in the display format with the locale's decimal separator,
    // without thousands separators (a real without format: 2 decimals).
    CString FormatInt(int value) const;
    CString FormatLong(LONG value) const;
    CString FormatFloat(float value) const;
    CString FormatDouble(double value) const;
    // The text as a number; a text that is none tells the user why and
    // answers false, converting nothing.
    bool ParseInt(LPCTSTR text, int& value) const;
    bool ParseLong(LPCTSTR text, LONG& value) const;
    bool ParseFloat(LPCTSTR text, float& value) const;
    bool ParseDouble(LPCTSTR text, double& value) const;

    // A character typed at the caret into the text (the field's text
    // without its selection): the character the field takes, 0 for none.
    // In a real the point stands for the locale's decimal separator, as the
    // numeric keypad's key does. A character that no number of the type
    // can hold there is refused with the conversion message of the text it
    // would make ("Ulovlig tegn."); a character outside a text field's
    // classes, and any in a date or time, is refused without a word.
    UINT TakeTypedChar(UINT ch, int caret, const CString& text) const;
    bool IsNumberType() const { return m_nType >= QV_EDIT_INT && m_nType <= QV_EDIT_DOUBLE; }

    // For a value outside the limits: tells the user the limits and, for a
    // field, offers to change them; 0 when the value is accepted after all
    // (the user widened the limits so that it fits), 1 when refused.
    int CheckInt(int value, CQvDataCell& cell);
    int CheckLong(LONG value, CQvDataCell& cell);
    int CheckFloat(float value, CQvDataCell& cell);
    int CheckDouble(double value, CQvDataCell& cell);

    // The change-limits dialog for the cell's field (a number field of a
    // record, and only one such dialog at a time); else the message that
    // the field's limits cannot be changed. True when the user confirmed.
    static BOOL EditLimits(CQvDataCell& cell);
    // Set while the change-limits dialog runs: edits do not commit when
    // they lose the focus, grids do not commit cells.
    static bool IsLimitsDialogOpen();

private:
    template <class Ops>
    int CheckValue(typename Ops::Type value, CQvDataCell& cell);
    // Replaces the own limits by new ones of the type.
    CQvMinMaxData* MakeOwnLimits(int type);

    int m_nType = QV_EDIT_TEXT;
    int m_nCharClasses = 7;
    CQvColInfo* m_pColInfo = nullptr;    // not owned
    CQvMinMaxData* m_pOwnLimits = nullptr; // owned
};
