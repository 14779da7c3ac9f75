// Hash maps with the class library's iteration order, which decides the order
// of fields in documents and of columns on the clipboard: a fixed number of
// buckets (17 unless set before the first entry), a key's bucket from its
// hash value modulo that number, buckets visited from the first, and within
// a bucket the newest key first. Setting a key that is there keeps its place.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CString.h"

#include <cstdint>
#include <vector>

inline UINT HashKey(WORD key) { return static_cast<UINT>(key) >> 4; }
inline UINT HashKey(UINT key) { return key >> 4; }
inline UINT HashKey(const void* key) { return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(key) >> 4); }
inline UINT HashKey(LPCTSTR key)
{
    UINT hash = 0;
    for (const char* p = key; p && *p; ++p)
        hash = (hash << 5) + hash + static_cast<BYTE>(*p);
    return hash;
}
inline UINT HashKey(const CString& key) { return HashKey(key.c_str()); }

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
    struct Assoc {
        Assoc* next;
        KEY key;
        VALUE value;
    };

public:
    explicit CMap(int blockSize = 10) { (void)blockSize; }
    ~CMap() override { RemoveAll(); }
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    int GetCount() const { return m_count; }
    int GetSize() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    UINT GetHashTableSize() const { return m_hashSize; }

    // Sets the number of buckets; only while the map is empty.
    void InitHashTable(UINT hashSize)
    {
        if (m_count == 0 && hashSize > 0) {
            m_hashSize = hashSize;
            m_buckets.clear();
        }
    }

    bool Lookup(ARG_KEY key, VALUE& value) const
    {
        const Assoc* assoc = Find(key);
        if (!assoc)
            return false;
        value = assoc->value;
        return true;
    }

    VALUE& operator[](ARG_KEY key)
    {
        if (Assoc* assoc = Find(key))
            return assoc->value;
        if (m_buckets.empty())
            m_buckets.assign(m_hashSize, nullptr);
        Assoc*& head = m_buckets[Bucket(key)];
        head = new Assoc{head, KEY(key), VALUE()};
        ++m_count;
        return head->value;
    }

    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }

    bool RemoveKey(ARG_KEY key)
    {
        if (m_buckets.empty())
            return false;
        for (Assoc** link = &m_buckets[Bucket(key)]; *link; link = &(*link)->next) {
            if ((*link)->key == key) {
                Assoc* gone = *link;
                *link = gone->next;
                delete gone;
                --m_count;
                return true;
            }
        }
        return false;
    }

    void RemoveAll()
    {
        for (Assoc*& head : m_buckets) {
            while (head) {
                Assoc* next = head->next;
                delete head;
                head = next;
            }
        }
        m_buckets.clear();
        m_count = 0;
    }

    // The first entry in iteration order, or null for an empty map.
    POSITION GetStartPosition() const { return ToPos(FirstFrom(0)); }

    void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const
    {
        const Assoc* assoc = reinterpret_cast<const Assoc*>(pos);
        key = assoc->key;
        value = assoc->value;
        const Assoc* next = assoc->next ? assoc->next : FirstFrom(Bucket(assoc->key) + 1);
        pos = ToPos(next);
    }

private:
    UINT Bucket(ARG_KEY key) const { return HashKey(key) % m_hashSize; }

    Assoc* Find(ARG_KEY key) const
    {
        if (m_buckets.empty())
            return nullptr;
        for (Assoc* assoc = m_buckets[Bucket(key)]; assoc; assoc = assoc->next) {
            if (assoc->key == key)
                return assoc;
        }
        return nullptr;
    }

    Assoc* FirstFrom(UINT bucket) const
    {
        for (; bucket < m_buckets.size(); ++bucket) {
            if (m_buckets[bucket])
                return m_buckets[bucket];
        }
        return nullptr;
    }

    static POSITION ToPos(const Assoc* assoc) { return reinterpret_cast<POSITION>(const_cast<Assoc*>(assoc)); }

    std::vector<Assoc*> m_buckets;
    UINT m_hashSize = 17;
    int m_count = 0;
};

// Maps of objects and pointers they do not own.
class CMapWordToOb : public CMap<WORD, WORD, CObject*, CObject*> {
    DECLARE_DYNAMIC(CMapWordToOb)
public:
    using CMap::CMap;
};

class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {
    DECLARE_DYNAMIC(CMapWordToPtr)
public:
    using CMap::CMap;
};

class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    using CMap::CMap;
};

class CMapPtrToWord : public CMap<void*, void*, WORD, WORD> {
    DECLARE_DYNAMIC(CMapPtrToWord)
public:
    using CMap::CMap;
};

class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*> {
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    using CMap::CMap;
};

class CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*> {
    DECLARE_DYNAMIC(CMapStringToOb)
public:
    using CMap::CMap;
};

class CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR> {
    DECLARE_DYNAMIC(CMapStringToString)
public:
    using CMap::CMap;
};
