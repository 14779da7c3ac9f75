// The class library's binary archive over a file: little-endian values,
// strings with a length prefix, and objects in the persistent object format,
// where the first object of a class is preceded by a class tag (0xFFFF,
// schema, name) and every later occurrence of a class or an object is a
// reference to the running index it got when it first appeared.
//
// A loading archive never trusts a count or length from the file beyond the
// bytes left in it: running short, a bad index or an unknown class throws
// CArchiveException.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CString.h"
#include "platform/base/CTime.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

class CFile;

class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }
    CFile* GetFile() const { return m_file; }

    // Raw bytes. Read answers how many it got, fewer at the end of the file.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    // Bytes left to read (loading only).
    DWORD GetBytesLeft() const { return static_cast<DWORD>(m_used - m_cur) + m_fileLeft; }
    // Throws the end-of-file archive exception when fewer bytes are left.
    // Inline: the reader asks before every list and text.
    void EnsureLeft(std::uint64_t bytes) const
    {
        if (!m_loading || bytes > GetBytesLeft()) [[unlikely]]
            RefuseToRead();
    }

    void Flush();
    void Close();
    void Abort();

    CArchive& operator<<(BYTE value);
    CArchive& operator<<(char value) { return *this << static_cast<BYTE>(value); }
    CArchive& operator<<(WORD value);
    CArchive& operator<<(short value) { return *this << static_cast<WORD>(value); }
    CArchive& operator<<(int value) { return *this << static_cast<DWORD>(value); }
    CArchive& operator<<(DWORD value);
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator<<(const CString& value);
    CArchive& operator<<(const CTime& value);
    CArchive& operator<<(const CObject* object) { WriteObject(object); return *this; }
    CArchive& operator<<(bool) = delete;
    CArchive& operator<<(long) = delete;

    // The values are read inline while the buffer holds them: a document
    // is read value by value.
    [[gnu::always_inline]] CArchive& operator>>(BYTE& value) { return ReadValue(value); }
    [[gnu::always_inline]] CArchive& operator>>(char& value) { return ReadValue(value); }
    [[gnu::always_inline]] CArchive& operator>>(WORD& value) { return ReadValue(value); }
    [[gnu::always_inline]] CArchive& operator>>(short& value) { return ReadValue(value); }
    [[gnu::always_inline]] CArchive& operator>>(int& value) { return ReadValue(value); }
    [[gnu::always_inline]] CArchive& operator>>(DWORD& value) { return ReadValue(value); }
    [[gnu::always_inline]] CArchive& operator>>(float& value) { return ReadValue(value); }
    [[gnu::always_inline]] CArchive& operator>>(double& value) { return ReadValue(value); }
    CArchive& operator>>(CString& value);
    CArchive& operator>>(CTime& value);
    CArchive& operator>>(CObject*& object) { object = ReadObject(nullptr); return *this; }
    CArchive& operator>>(bool&) = delete;
    CArchive& operator>>(long&) = delete;

    // Objects: null, a reference to an object already written, or the class
    // (tag or reference) followed by the object's own Serialize.
    void WriteObject(const CObject* object);
    // Reads an object; with a class given, anything not of that class (or
    // derived) is a bad-class error. A shared object is read back as one.
    CObject* ReadObject(const CRuntimeClass* expected);

    void WriteClass(const CRuntimeClass* cls);
    CRuntimeClass* ReadClass(const CRuntimeClass* expected = nullptr, UINT* schema = nullptr);

    // A count: 16 bits, or 0xFFFF and 32 bits from 0xFFFF on.
    void WriteCount(DWORD count);
    DWORD ReadCount()
    {
        WORD count = 0;
        *this >> count;
        if (count != 0xFFFF)
            return count;
        DWORD bigCount = 0;
        *this >> bigCount;
        return bigCount;
    }

    // The objects this loading archive has made so far that still exist,
    // in the order they were read. A reader that gives up half-way frees
    // them through this list. An object whose own reading failed is gone,
    // unless objects were read inside it: one of them may hold it (a damaged
    // file may name an object while it is read), so it stays, half-read, at
    // the end of the list, though no later reference finds it.
    std::vector<CObject*> GetLoadedObjects() const;
    // The same into objects (emptied first): a reader of large files keeps
    // the vector's memory for the next file.
    void GetLoadedObjects(std::vector<CObject*>& objects) const;
    // Calls visit(object, its run-time class) for each object
    // GetLoadedObjects answers, in the same order, without a copy of them: a
    // check of what a large file made looks at each once, without asking
    // each for its class.
    template <class Visit>
    void ForEachLoadedObject(Visit&& visit) const
    {
        for (const LoadEntry& entry : m_loadArray) {
            if (entry.IsObject())
                visit(entry.object, entry.cls);
        }
        for (const LoadEntry& entry : m_failedHeld)
            visit(entry.object, entry.cls);
    }

    // The stored schema of the object being read; -1 once asked.
    UINT GetObjectSchema()
    {
        const UINT schema = m_objectSchema;
        m_objectSchema = static_cast<UINT>(-1);
        return schema;
    }
    void SetObjectSchema(UINT schema) { m_objectSchema = schema; }

    // The document being read or written (a CDocument), for the objects
    // that ask for it.
    CObject* m_pDocument = nullptr;
    // What the readers of a model make of m_pDocument (a cast that costs as
    // much as reading a small record), kept for the document it was made of
    // by the first reader that asks.
    const CObject* m_pDocumentViewOf = nullptr;
    void* m_pDocumentView = nullptr;

    // Objects nest one inside the object that points to them, as deep as the
    // model's chains of records go. Reading and writing objects therefore run
    // on the thread's large stack (platform/base/LargeStack.h), and an object
    // that would leave less than this much of it to the objects it holds is
    // refused: a damaged file, or a model deeper than the stack, ends in an
    // archive exception instead of exhausting the stack.
    static constexpr std::size_t kStackReserve = std::size_t(2) << 20;
    // A writer keeps this many times the stack it has used free beyond the
    // reserve: reading a level of objects takes up to about twice the stack
    // that writing it takes, so every file a writer finishes can be read
    // back on a stack of the same size.
    static constexpr std::size_t kReadingCostPerWriting = 2;

private:
    // An entry of the table of what was read, by running index: a class
    // alone, or an object with its class, which a later reference to the
    // object is checked against without asking the object; neither for the
    // null object and for an object whose reading failed.
    struct LoadEntry {
        const CRuntimeClass* cls;
        CObject* object;
        bool IsClass() const { return cls && !object; }
        bool IsObject() const { return object != nullptr; }
    };

    // At least count bytes in the buffer from m_cur on; the common case,
    // bytes enough already, costs a comparison.
    void FillFor(UINT count)
    {
        if (m_used - m_cur < count)
            Refill(count);
    }
    void Refill(UINT count);
    template <class T>
    [[gnu::always_inline]] CArchive& ReadValue(T& value)
    {
        if (!m_loading || m_used - m_cur < sizeof value) [[unlikely]]
            ReadValueSlowly(&value, sizeof value);
        else
            std::memcpy(&value, m_buffer.data() + m_cur, sizeof value);
        m_cur += sizeof value;
        return *this;
    }
    // The value's bytes when the buffer must be refilled first (or the
    // archive is not loading, which throws).
    void ReadValueSlowly(void* value, UINT size);
    // The exception of EnsureLeft: not loading, or fewer bytes left.
    [[noreturn]] void RefuseToRead() const;
    void WriteIndexTag(DWORD index, bool isClass);
    DWORD ReadTag(WORD& rawTag);
    CRuntimeClass* ClassOfTag(WORD rawTag, DWORD tag, const CRuntimeClass* expected, UINT* schema);
    CRuntimeClass* KnownClassOfTag(WORD rawTag, DWORD tag, const CRuntimeClass* expected, UINT& schema) const;
    [[gnu::noinline]] CObject* ReadObjectShortOfStack(const CRuntimeClass* expected);
    [[gnu::noinline]] CObject* ReadObjectAfterFilling(const CRuntimeClass* expected);
    CObject* ObjectReadBefore(DWORD tag, const CRuntimeClass* expected) const;
    [[gnu::noinline]] CObject* ReadObjectOfTag(WORD rawTag, const CRuntimeClass* expected);

    CFile* m_file;
    bool m_loading;
    bool m_flushOnDelete;
    bool m_closed = false;
    std::vector<BYTE> m_buffer;
    std::size_t m_cur = 0;  // next byte in the buffer
    std::size_t m_used = 0; // bytes of the buffer holding data (loading)
    DWORD m_fileLeft = 0;   // bytes of the file not yet in the buffer (loading)

    UINT m_objectSchema = static_cast<UINT>(-1);
    DWORD m_mapCount = 1; // index 0 is the null object
    std::unordered_map<const void*, DWORD> m_storeMap;
    std::vector<LoadEntry> m_loadArray;
    // Objects whose reading failed after objects were read inside them.
    std::vector<LoadEntry> m_failedHeld;
    std::unordered_map<const CRuntimeClass*, UINT> m_schemaMap;
};
