/*
 * Keeps each choice under a 16-bit key in two places: the hash map finds its text, the array holds
 * its place in the order. Add and RemoveAll change both together, so each key in the order has
 * exactly one text.
 */
#include "framework/ui/CQvStringMap.h"

IMPLEMENT_DYNAMIC(CQvStringMap, CObject)

CQvStringMap::CQvStringMap(int compareMode) : m_nCompareMode(compareMode)
{
    m_texts.InitHashTable(10);
}

bool CQvStringMap::Equal(const CString& a, LPCTSTR b) const
{
    return (m_nCompareMode == 0 ? a.Collate(b) : a.Compare(b)) == 0;
}

void CQvStringMap::Add(int value, LPCTSTR text)
{
    // The upper bits are dropped, so 65537 and 1 are the same choice, and -1 is kept as 65535.
    const WORD key = static_cast<WORD>(value);
    const CString newText = text ? text : "";
    CString existing;
    if (m_texts.Lookup(key, existing)) {
        // Leaves the change mark alone, so adding the same choices again asks for no refill.
        if (Equal(existing, newText))
            return;
    } else {
        m_order.Add(key);
    }
    m_texts[key] = newText;
    m_bChanged = TRUE;
}

void CQvStringMap::RemoveAll()
{
    m_texts.RemoveAll();
    m_order.RemoveAll();
    m_bChanged = TRUE;
}

CString CQvStringMap::TextOfValue(int value) const
{
    CString text;
    return m_texts.Lookup(static_cast<WORD>(value), text) ? text : CString();
}

CString CQvStringMap::TextAt(int index) const
{
    return index >= 0 && index < m_order.GetSize() ? TextOfValue(static_cast<int>(m_order[index])) : CString();
}

int CQvStringMap::ValueAt(int index) const
{
    // The cast brings the sign back: 65535 is answered as -1. QV_NO_CHOICE lies outside the 16-bit
    // range, so no kept value can be mistaken for it.
    return index >= 0 && index < m_order.GetSize() ? static_cast<short>(m_order[index]) : QV_NO_CHOICE;
}

int CQvStringMap::IndexOfValue(int value) const
{
    // Cut to 16 bits as in Add; otherwise -1 would never match its stored 65535.
    const UINT key = static_cast<WORD>(value);
    for (int i = 0; i < m_order.GetSize(); ++i) {
        if (m_order[i] == key)
            return i;
    }
    return QV_NO_CHOICE;
}

int CQvStringMap::ValueOfText(LPCTSTR text) const
{
    if (!text)
        return QV_NO_CHOICE;
    WORD key = 0;
    CString value;
    for (POSITION pos = m_texts.GetStartPosition(); pos;) {
        m_texts.GetNextAssoc(pos, key, value);
        if (Equal(value, text))
            return static_cast<short>(key);
    }
    return QV_NO_CHOICE;
}
