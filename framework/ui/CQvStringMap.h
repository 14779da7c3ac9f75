// The choices of a combo box or list box: value to text, the values in the
// order they were first added (the order of the list's items), and a mark
// that every change sets and the owner clears once its list is filled
// again. Texts compare by the locale's collation (mode 0) or byte for byte
// (mode 1).
#pragma once

#include "platform/base/CArray.h"
#include "platform/base/CMap.h"
#include "platform/base/CObject.h"
#include "platform/base/CString.h"

// What IndexOfValue and ValueOfText answer for a value or text not in the map.
constexpr int QV_NO_CHOICE = -2147483647 - 1;

class CQvStringMap : public CObject {
    DECLARE_DYNAMIC(CQvStringMap)
public:
    explicit CQvStringMap(int compareMode = 0);

    // A value that has an equal text already changes nothing; one with
    // another text takes the new text; a new value goes last in the order.
    void Add(int value, LPCTSTR text);
    void RemoveAll();
    // "" when the value is not in the map.
    CString TextOfValue(int value) const;
    // The text at a position of the order; "" outside it.
    CString TextAt(int index) const;
    // The value at a position of the order.
    int ValueAt(int index) const;
    int IndexOfValue(int value) const;
    // The first value (in the map's own order) whose text is equal. Values
    // are kept as 16-bit numbers with their sign.
    int ValueOfText(LPCTSTR text) const;
    int GetCount() const { return m_order.GetSize(); }

    BOOL IsChanged() const { return m_bChanged; }
    void SetChanged(BOOL changed) { m_bChanged = changed; }
    int GetCompareMode() const { return m_nCompareMode; }

private:
    bool Equal(const CString& a, LPCTSTR b) const;

    CMap<WORD, WORD, CString, LPCTSTR> m_texts;
    CUIntArray m_order;
    BOOL m_bChanged = FALSE;
    int m_nCompareMode;
};
