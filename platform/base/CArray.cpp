/*
 * Stores arrays in an archive, and loads them, as a count followed by the elements. The numeric
 * arrays share one template, while strings, whose width varies, have their own loop. Loading
 * checks the count against the bytes left before the array is sized.
 */
#include "platform/base/CArray.h"

#include "platform/base/CArchive.h"

IMPLEMENT_DYNAMIC(CObArray, CObject)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_SERIAL(CByteArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_DYNAMIC(CUIntArray, CObject)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)

namespace {

// A count followed by its values, each of fixed width.
template <class Array, class Value>
void SerializeValues(CArchive& ar, Array& array)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(array.GetSize()));
        for (int i = 0; i < array.GetSize(); ++i)
            ar << static_cast<Value>(array[i]);
    } else {
        const DWORD count = ar.ReadCount();
        // The product is taken in 64 bits: 0x40000000 DWORDs need 0x100000000 bytes, which would
        // wrap to 0 in 32 bits and pass the check.
        ar.EnsureLeft(static_cast<std::uint64_t>(count) * sizeof(Value));
        array.SetSize(static_cast<int>(count));
        for (int i = 0; i < array.GetSize(); ++i) {
            Value value{};
            ar >> value;
            array[i] = value;
        }
    }
}

} // namespace

void CByteArray::Serialize(CArchive& ar) { SerializeValues<CByteArray, BYTE>(ar, *this); }
void CWordArray::Serialize(CArchive& ar) { SerializeValues<CWordArray, WORD>(ar, *this); }
void CDWordArray::Serialize(CArchive& ar) { SerializeValues<CDWordArray, DWORD>(ar, *this); }

void CStringArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetSize()));
        for (int i = 0; i < GetSize(); ++i)
            ar << m_data[static_cast<std::size_t>(i)];
    } else {
        const DWORD count = ar.ReadCount();
        // The strings' widths are not known yet, but each has a length prefix of at least one
        // byte, so count bytes is the least they can occupy.
        ar.EnsureLeft(count);
        SetSize(static_cast<int>(count));
        for (int i = 0; i < GetSize(); ++i)
            ar >> m_data[static_cast<std::size_t>(i)];
    }
}
