/*
 * Stores and loads the object and string lists as a count followed by the elements from head to
 * tail. Loading appends to whatever the list already holds.
 */
#include "platform/base/CList.h"

#include "platform/base/CArchive.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_SERIAL(CStringList, CObject, 0)

void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetCount()));
        for (POSITION pos = GetHeadPosition(); pos;)
            ar.WriteObject(GetNext(pos));
    } else {
        // Each element takes at least its two-byte tag.
        const DWORD count = ar.ReadCount();
        // The 2ull makes the product 64-bit: a count of 0x80000000 asks for 0x100000000 bytes,
        // where 32 bits would wrap to 0.
        ar.EnsureLeft(2ull * count);
        for (DWORD i = 0; i < count; ++i)
            AddTail(ar.ReadObject(nullptr));
    }
}

void CStringList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetCount()));
        for (POSITION pos = GetHeadPosition(); pos;)
            ar << GetNext(pos);
    } else {
        const DWORD count = ar.ReadCount();
        ar.EnsureLeft(count);
        for (DWORD i = 0; i < count; ++i) {
            CString text;
            ar >> text;
            AddTail(text);
        }
    }
}
