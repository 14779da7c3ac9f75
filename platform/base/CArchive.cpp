#include "platform/base/CArchive.h"

#include "platform/base/CArchiveException.h"
#include "platform/base/CFile.h"
#include "platform/base/LargeStack.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace {

constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;

// The loading table's first room: an object for so many bytes of the file,
// at most so many objects.
constexpr std::size_t kBytesPerObjectReserved = 16;
constexpr std::size_t kMostObjectsReserved = std::size_t(1) << 22;

static_assert(std::endian::native == std::endian::little, "the archive writes the machine's little-endian values");

// Reading an object takes up to about twice the stack that writing it
// takes. A writer that went deeper than the reader can follow would save a
// file that cannot be opened again: the writer stops where what is left
// holds less than the reserve and twice the depth it has used.
void CheckStackLeftForWriting()
{
    const std::size_t left = VkaloLargeStackLeft();
    const std::size_t size = VkaloLargeStackSize();
    const std::size_t used = size > left ? size - left : 0;
    if (left < CArchive::kStackReserve + CArchive::kReadingCostPerWriting * used)
        AfxThrowArchiveException(CArchiveException::generic);
}

// The way onto the large stack is kept out of the reading and writing
// functions themselves: they nest once per linked record, and every byte of
// their frames is taken as many times.
[[gnu::noinline]] void WriteObjectOnLargeStack(CArchive& ar, const CObject* object)
{
    VkaloRunOnLargeStack([&] { ar.WriteObject(object); });
}

[[gnu::noinline]] CObject* ReadObjectOnLargeStack(CArchive& ar, const CRuntimeClass* expected)
{
    CObject* object = nullptr;
    VkaloRunOnLargeStack([&] { object = ar.ReadObject(expected); });
    return object;
}

// The table of the objects read and the buffer the file is read into, kept
// from one loading archive to the next of the thread: a large document's
// table, and every document's buffer, would otherwise have every page of
// them supplied again by the system (and the buffer filled with zeros) each
// time one is opened.
template <class Item>
std::vector<Item>& KeptForLoading()
{
    thread_local std::vector<Item> kept;
    return kept;
}

// Gives a loading archive's vector to the next one, unless the one kept is
// as large already.
template <class Item>
void KeepForLoading(std::vector<Item>& items)
{
    std::vector<Item>& kept = KeptForLoading<Item>();
    if (items.capacity() > kept.capacity())
        kept.swap(items);
}

} // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void*)
    : m_file(file),
      m_loading((mode & load) != 0),
      m_flushOnDelete((mode & bNoFlushOnDelete) == 0)
{
    if (m_loading) {
        m_buffer.swap(KeptForLoading<BYTE>());
        m_loadArray.swap(KeptForLoading<LoadEntry>());
    }
    m_buffer.resize(static_cast<std::size_t>(std::max(bufferSize, 128)));
    m_loadArray.clear();
    m_loadArray.push_back({nullptr, nullptr}); // index 0: the null object
    if (m_loading) {
        const DWORD length = m_file->GetLength();
        const DWORD position = m_file->GetPosition();
        m_fileLeft = length > position ? length - position : 0;
        // Room for the objects of a file as densely packed as a model's
        // usually are, so that the table is not copied again and again as
        // a large file is read. A denser file grows it as it needs.
        m_loadArray.reserve(std::min<std::size_t>(m_fileLeft / kBytesPerObjectReserved, kMostObjectsReserved) + 1);
    }
}

CArchive::~CArchive()
{
    if (m_loading) {
        m_loadArray.clear();
        KeepForLoading(m_loadArray);
        KeepForLoading(m_buffer);
    }
    if (!m_closed && !m_loading && m_flushOnDelete) {
        try {
            Flush();
        } catch (...) {
            // A destructor can not report; whoever needs the result calls Close.
        }
    }
}

void CArchive::RefuseToRead() const
{
    if (!m_loading)
        AfxThrowArchiveException(CArchiveException::writeOnly);
    AfxThrowArchiveException(CArchiveException::endOfFile);
}

void CArchive::Refill(UINT count)
{
    EnsureLeft(count);
    // Move what is left to the front and read the file behind it.
    std::memmove(m_buffer.data(), m_buffer.data() + m_cur, m_used - m_cur);
    m_used -= m_cur;
    m_cur = 0;
    if (m_buffer.size() < count)
        m_buffer.resize(count);
    const UINT want = static_cast<UINT>(std::min<std::size_t>(m_buffer.size() - m_used, m_fileLeft));
    const UINT got = m_file->Read(m_buffer.data() + m_used, want);
    m_used += got;
    m_fileLeft -= got;
    if (got < want)
        m_fileLeft = 0;
    if (m_used - m_cur < count)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

UINT CArchive::Read(void* buffer, UINT count)
{
    if (!m_loading)
        AfxThrowArchiveException(CArchiveException::writeOnly);
    auto* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        if (m_cur == m_used) {
            if (m_fileLeft == 0)
                break;
            FillFor(1);
        }
        const UINT n = static_cast<UINT>(std::min<std::size_t>(count - done, m_used - m_cur));
        std::memcpy(out + done, m_buffer.data() + m_cur, n);
        m_cur += n;
        done += n;
    }
    return done;
}

void CArchive::Write(const void* buffer, UINT count)
{
    if (m_loading)
        AfxThrowArchiveException(CArchiveException::readOnly);
    const auto* in = static_cast<const BYTE*>(buffer);
    while (count > 0) {
        if (m_cur == m_buffer.size())
            Flush();
        const UINT n = static_cast<UINT>(std::min<std::size_t>(count, m_buffer.size() - m_cur));
        std::memcpy(m_buffer.data() + m_cur, in, n);
        m_cur += n;
        in += n;
        count -= n;
    }
}

void CArchive::Flush()
{
    if (m_loading || m_cur == 0)
        return;
    m_file->Write(m_buffer.data(), static_cast<UINT>(m_cur));
    m_cur = 0;
}

void CArchive::Close()
{
    if (m_closed)
        return;
    Flush();
    m_closed = true;
}

void CArchive::Abort()
{
    m_closed = true;
}

#define VKALO_ARCHIVE_VALUE_IO(Type)                                                                 \
    CArchive& CArchive::operator<<(Type value)                                                       \
    {                                                                                                \
        Write(&value, sizeof value);                                                                 \
        return *this;                                                                                \
    }

VKALO_ARCHIVE_VALUE_IO(BYTE)
VKALO_ARCHIVE_VALUE_IO(WORD)
VKALO_ARCHIVE_VALUE_IO(DWORD)
VKALO_ARCHIVE_VALUE_IO(float)
VKALO_ARCHIVE_VALUE_IO(double)
#undef VKALO_ARCHIVE_VALUE_IO

void CArchive::ReadValueSlowly(void* value, UINT size)
{
    if (!m_loading)
        AfxThrowArchiveException(CArchiveException::writeOnly);
    FillFor(size);
    std::memcpy(value, m_buffer.data() + m_cur, size);
}

CArchive& CArchive::operator<<(const CString& value)
{
    const auto length = static_cast<DWORD>(value.GetLength());
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << length;
    }
    Write(value.c_str(), length);
    return *this;
}

CArchive& CArchive::operator>>(CString& value)
{
    BYTE byteLength = 0;
    *this >> byteLength;
    DWORD length = byteLength;
    if (byteLength == 0xFF) {
        WORD wordLength = 0;
        *this >> wordLength;
        length = wordLength;
        if (wordLength == 0xFFFF)
            *this >> length;
    }
    EnsureLeft(length);
    if (m_used - m_cur >= length) {
        // The common case, a text the buffer holds: copied once from it,
        // without filling the string with zeros first.
        value = CString(std::string_view(reinterpret_cast<const char*>(m_buffer.data() + m_cur), length));
        m_cur += length;
        return *this;
    }
    char* buffer = value.GetBufferSetLength(static_cast<int>(length));
    Read(buffer, length);
    return *this;
}

CArchive& CArchive::operator<<(const CTime& value)
{
    return *this << static_cast<int>(static_cast<std::int32_t>(value.GetTime()));
}

CArchive& CArchive::operator>>(CTime& value)
{
    int seconds = 0;
    *this >> seconds;
    value = CTime(static_cast<std::int64_t>(seconds));
    return *this;
}

void CArchive::WriteCount(DWORD count)
{
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
    } else {
        *this << static_cast<WORD>(0xFFFF) << count;
    }
}

void CArchive::WriteIndexTag(DWORD index, bool isClass)
{
    if (index < kBigObjectTag) {
        *this << static_cast<WORD>(isClass ? (kClassTag | index) : index);
    } else {
        *this << kBigObjectTag << (isClass ? (kBigClassTag | index) : index);
    }
}

void CArchive::WriteClass(const CRuntimeClass* cls)
{
    if (m_loading)
        AfxThrowArchiveException(CArchiveException::readOnly);
    if (cls->m_wSchema == 0xFFFF)
        AfxThrowArchiveException(CArchiveException::badClass);
    const auto known = m_storeMap.find(cls);
    if (known != m_storeMap.end()) {
        WriteIndexTag(known->second, true);
        return;
    }
    *this << kNewClassTag;
    cls->Store(*this);
    m_storeMap.emplace(cls, m_mapCount++);
}

void CArchive::WriteObject(const CObject* object)
{
    if (m_loading)
        AfxThrowArchiveException(CArchiveException::readOnly);
    if (!VkaloOnLargeStack()) {
        WriteObjectOnLargeStack(*this, object);
        return;
    }
    CheckStackLeftForWriting();
    if (!object) {
        *this << kNullTag;
        return;
    }
    const auto known = m_storeMap.find(object);
    if (known != m_storeMap.end()) {
        WriteIndexTag(known->second, false);
        return;
    }
    WriteClass(object->GetRuntimeClass());
    m_storeMap.emplace(object, m_mapCount++);
    const_cast<CObject*>(object)->Serialize(*this);
}

// Inline in the reading of every object.
namespace {

// The tag the first word of one (rawTag) starts: an object's index (a big
// one in the next four bytes), or kBigClassTag with a class's index (none
// for a new class).
[[gnu::always_inline]] inline DWORD TagAfter(CArchive& ar, WORD rawTag)
{
    if (rawTag == kBigObjectTag) {
        DWORD tag = 0;
        ar >> tag;
        return tag;
    }
    if (rawTag == kNewClassTag)
        return kBigClassTag;
    if (rawTag & kClassTag)
        return kBigClassTag | (rawTag & ~kClassTag);
    return rawTag;
}

} // namespace

[[gnu::always_inline]] inline DWORD CArchive::ReadTag(WORD& rawTag)
{
    *this >> rawTag;
    return TagAfter(*this, rawTag);
}

CRuntimeClass* CArchive::ClassOfTag(WORD rawTag, DWORD tag, const CRuntimeClass* expected, UINT* schema)
{
    CRuntimeClass* cls = nullptr;
    UINT storedSchema = 0;
    if (rawTag == kNewClassTag) {
        cls = CRuntimeClass::Load(*this, &storedSchema);
        if (!cls || cls->m_wSchema == 0xFFFF)
            AfxThrowArchiveException(CArchiveException::badClass);
        if (storedSchema != cls->GetSchema()) {
            if (!cls->IsVersionable())
                AfxThrowArchiveException(CArchiveException::badSchema);
            m_schemaMap[cls] = storedSchema;
        }
        m_loadArray.push_back({cls, nullptr});
    } else {
        const DWORD index = tag & ~kBigClassTag;
        if (index >= m_loadArray.size() || !m_loadArray[index].IsClass())
            AfxThrowArchiveException(CArchiveException::badIndex);
        cls = const_cast<CRuntimeClass*>(m_loadArray[index].cls);
        // A file of the running program's schemas (the usual one) has no
        // other stored schema to look up for each of its objects.
        storedSchema = cls->GetSchema();
        if (!m_schemaMap.empty()) {
            const auto known = m_schemaMap.find(cls);
            if (known != m_schemaMap.end())
                storedSchema = known->second;
        }
    }
    if (expected && !cls->IsDerivedFrom(expected))
        AfxThrowArchiveException(CArchiveException::badClass);
    if (schema)
        *schema = storedSchema;
    return cls;
}

// The class of a tag that names one read before, as most objects' tags do,
// when no class of the file has a stored schema of its own and the class is
// as expected: the common case, without a call. Null for ClassOfTag to
// answer, or to refuse.
[[gnu::always_inline]] inline CRuntimeClass* CArchive::KnownClassOfTag(WORD rawTag, DWORD tag, const CRuntimeClass* expected,
                                                                      UINT& schema) const
{
    if (rawTag == kNewClassTag || !m_schemaMap.empty())
        return nullptr;
    const DWORD index = tag & ~kBigClassTag;
    if (index >= m_loadArray.size() || !m_loadArray[index].IsClass())
        return nullptr;
    auto* cls = const_cast<CRuntimeClass*>(m_loadArray[index].cls);
    if (expected && cls != expected && !cls->IsDerivedFrom(expected))
        return nullptr;
    schema = cls->GetSchema();
    return cls;
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* expected, UINT* schema)
{
    if (!m_loading)
        AfxThrowArchiveException(CArchiveException::writeOnly);
    WORD rawTag = 0;
    const DWORD tag = ReadTag(rawTag);
    if (!(tag & kBigClassTag))
        AfxThrowArchiveException(CArchiveException::badIndex);
    return ClassOfTag(rawTag, tag, expected, schema);
}

// ReadObject itself reads the tag and answers the null object and an
// object read before, the most common tags, with no frame of its own: every
// call it makes is its last. A new object, a big tag, a buffer to refill and
// a stack running short are left to the functions below.
CObject* CArchive::ReadObject(const CRuntimeClass* expected)
{
    if (!m_loading)
        AfxThrowArchiveException(CArchiveException::writeOnly);
    // One look at the stack for the common case, a reader on the large
    // stack with room left.
    if (VkaloLargeStackLeft() < kStackReserve) [[unlikely]]
        return ReadObjectShortOfStack(expected);
    if (m_used - m_cur < sizeof(WORD)) [[unlikely]]
        return ReadObjectAfterFilling(expected);
    WORD rawTag = 0;
    std::memcpy(&rawTag, m_buffer.data() + m_cur, sizeof rawTag);
    m_cur += sizeof rawTag;
    if (rawTag == kNullTag)
        return nullptr;
    if (rawTag < kBigObjectTag)
        return ObjectReadBefore(rawTag, expected);
    return ReadObjectOfTag(rawTag, expected);
}

// Off the large stack, nothing is left: the reading moves onto it. On it,
// the objects still to come would not fit.
CObject* CArchive::ReadObjectShortOfStack(const CRuntimeClass* expected)
{
    if (!VkaloOnLargeStack())
        return ReadObjectOnLargeStack(*this, expected);
    AfxThrowArchiveException(CArchiveException::generic);
}

CObject* CArchive::ReadObjectAfterFilling(const CRuntimeClass* expected)
{
    FillFor(sizeof(WORD));
    return ReadObject(expected);
}

// An object an earlier tag made; with a class given, one of that class.
[[gnu::always_inline]] inline CObject* CArchive::ObjectReadBefore(DWORD tag, const CRuntimeClass* expected) const
{
    if (tag >= m_loadArray.size() || !m_loadArray[tag].IsObject())
        AfxThrowArchiveException(CArchiveException::badIndex);
    const LoadEntry& entry = m_loadArray[tag];
    if (expected && !entry.cls->IsDerivedFrom(expected))
        AfxThrowArchiveException(CArchiveException::badClass);
    return entry.object;
}

// The tags after the first word (rawTag) other than the null object and an
// object's small index: a big index, and the class of a new object.
CObject* CArchive::ReadObjectOfTag(WORD rawTag, const CRuntimeClass* expected)
{
    const DWORD tag = TagAfter(*this, rawTag);
    if (!(tag & kBigClassTag))
        return ObjectReadBefore(tag, expected);

    UINT schema = 0;
    const CRuntimeClass* cls = KnownClassOfTag(rawTag, tag, expected, schema);
    if (!cls)
        cls = ClassOfTag(rawTag, tag, expected, &schema);
    std::unique_ptr<CObject> object(cls->CreateObject());
    if (!object)
        AfxThrowArchiveException(CArchiveException::badClass);
    const std::size_t slot = m_loadArray.size();
    m_loadArray.push_back({object->GetRuntimeClass(), object.get()});
    m_objectSchema = schema;
    try {
        object->Serialize(*this);
    } catch (...) {
        // A later reference must not find the object. It is gone, unless
        // what was read inside it may hold it: then it stays with the reader.
        if (slot + 1 < m_loadArray.size()) {
            m_failedHeld.reserve(m_failedHeld.size() + 1);
            m_failedHeld.push_back({m_loadArray[slot].cls, object.release()});
        }
        m_loadArray[slot] = {nullptr, nullptr};
        throw;
    }
    m_objectSchema = static_cast<UINT>(-1);
    return object.release();
}

std::vector<CObject*> CArchive::GetLoadedObjects() const
{
    std::vector<CObject*> objects;
    GetLoadedObjects(objects);
    return objects;
}

void CArchive::GetLoadedObjects(std::vector<CObject*>& objects) const
{
    objects.clear();
    objects.reserve(m_loadArray.size() + m_failedHeld.size());
    ForEachLoadedObject([&objects](CObject* object, const CRuntimeClass*) { objects.push_back(object); });
}

CObject* AfxReadObject(CArchive& ar, const CRuntimeClass* expected)
{
    return ar.ReadObject(expected);
}
