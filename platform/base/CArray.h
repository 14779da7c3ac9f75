// Growable arrays with the class library's operations.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CString.h"

#include <algorithm>
#include <vector>

class CArchive;

template <class T, class ARG = const T&>
class CArray : public CObject {
public:
    CArray() = default;
    // The CObject base is built afresh, and only the elements are copied. For arrays of pointers
    // that means both arrays then point to the same objects.
    CArray(const CArray& other) : CObject(), m_data(other.m_data) {}
    CArray& operator=(const CArray& other) { m_data = other.m_data; return *this; }

    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return GetSize(); }
    // An empty array answers -1, so a loop up to and including this bound does not run.
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_data.empty(); }

    // New elements are value-initialised (zero for numbers and pointers).
    void SetSize(int newSize, int growBy = -1)
    {
        (void)growBy;
        // A negative size counts as 0; converted to std::size_t unclamped it would become a huge
        // request.
        m_data.resize(static_cast<std::size_t>(std::max(newSize, 0)));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    // The index is checked by at(), which throws std::out_of_range. A negative index turns into a
    // huge unsigned one and is refused the same way.
    const T& GetAt(int index) const { return m_data.at(static_cast<std::size_t>(index)); }
    void SetAt(int index, ARG value) { m_data.at(static_cast<std::size_t>(index)) = value; }
    T& ElementAt(int index) { return m_data.at(static_cast<std::size_t>(index)); }
    T& operator[](int index) { return ElementAt(index); }
    const T& operator[](int index) const { return GetAt(index); }
    // The pointer holds only until the array next reallocates, as SetSize, Add or InsertAt may do.
    T* GetData() { return m_data.data(); }
    const T* GetData() const { return m_data.data(); }

    void SetAtGrow(int index, ARG value)
    {
        // With 2 elements and index 5 the array grows to 6, elements 2 to 4 being
        // value-initialised. A negative index skips the growth and throws in SetAt.
        if (index >= GetSize())
            SetSize(index + 1);
        SetAt(index, value);
    }
    int Add(ARG value)
    {
        m_data.push_back(value);
        return GetUpperBound();
    }
    int Append(const CArray& other)
    {
        // The old size is the index of the first appended element, so it must be taken before the
        // insertion.
        const int start = GetSize();
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return start;
    }
    void Copy(const CArray& other) { m_data = other.m_data; }

    // Inserts count copies of the value at the index (growing the array
    // when the index lies past its end).
    void InsertAt(int index, ARG value, int count = 1)
    {
        // With 2 elements and index 5 the array is first filled up to 5, so the value lands at
        // index 5 and the size becomes 6. An index equal to the size changes nothing here and the
        // value is appended.
        if (index >= GetSize())
            SetSize(index);
        m_data.insert(m_data.begin() + index, static_cast<std::size_t>(count), value);
    }
    void RemoveAt(int index, int count = 1)
    {
        // The range is cut at the end of the array: with 5 elements, index 3 and count 10,
        // elements 3 and 4 go. A negative index, or one past the end, removes nothing.
        const int end = std::min(index + count, GetSize());
        if (index >= 0 && index < end)
            m_data.erase(m_data.begin() + index, m_data.begin() + end);
    }

    auto begin() { return m_data.begin(); }
    auto end() { return m_data.end(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }

protected:
    std::vector<T> m_data;
};

// Holds plain pointers: removing elements or destroying the array does not delete the objects.
class CObArray : public CArray<CObject*, CObject*> {
    DECLARE_DYNAMIC(CObArray)
};

class CPtrArray : public CArray<void*, void*> {
    DECLARE_DYNAMIC(CPtrArray)
};

class CByteArray : public CArray<BYTE, BYTE> {
    DECLARE_SERIAL(CByteArray)
public:
    void Serialize(CArchive& ar) override;
};

class CWordArray : public CArray<WORD, WORD> {
    DECLARE_SERIAL(CWordArray)
public:
    void Serialize(CArchive& ar) override;
};

class CDWordArray : public CArray<DWORD, DWORD> {
    DECLARE_SERIAL(CDWordArray)
public:
    void Serialize(CArchive& ar) override;
};

class CUIntArray : public CArray<UINT, UINT> {
    DECLARE_DYNAMIC(CUIntArray)
};

class CStringArray : public CArray<CString, LPCTSTR> {
    DECLARE_SERIAL(CStringArray)
public:
    void Serialize(CArchive& ar) override;
};
