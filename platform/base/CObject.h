// The object model: every class of the suite derives from CObject and carries
// a run-time class with its exact name, its base and, for classes stored in
// documents, a schema number. Classes register by name, so a document reader
// creates an object from the class name in the file, and model code names
// views and frames by class name without knowing them.
#pragma once

#include "platform/base/SmallBlockPool.h"
#include "platform/base/WinTypes.h"

class CArchive;
class CObject;

// Marks a schema number as versionable: a reader accepts a stored object of
// another schema and hands the stored number to the object.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema; // 0xFFFF for classes that are not stored
    CObject* (*m_pfnCreateObject)();
    CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    // Inline: the reader asks for every reference to an object it read.
    bool IsDerivedFrom(const CRuntimeClass* base) const
    {
        for (const CRuntimeClass* cls = this; cls; cls = cls->m_pBaseClass) {
            if (cls == base)
                return true;
        }
        return false;
    }
    bool IsCreatable() const { return m_pfnCreateObject != nullptr; }
    UINT GetSchema() const { return m_wSchema & ~VERSIONABLE_SCHEMA; }
    bool IsVersionable() const { return (m_wSchema & VERSIONABLE_SCHEMA) != 0; }

    // The registered class of this name, or null.
    static CRuntimeClass* FromName(LPCSTR className);
    // A new object of the registered class of this name; null for a class
    // that cannot be created by name. A name no class is registered under
    // is a fault of the program: the library that defines the class
    // registers it at start-up. A debug build stops with the class's name;
    // otherwise the user is told and the answer is null.
    static CObject* CreateObject(LPCSTR className);
    static void ReportUnregisteredClass(LPCSTR className);

    // The class tag body in a document: 16-bit schema, 16-bit name length,
    // name. Load answers null for a name no class is registered under.
    void Store(CArchive& ar) const;
    static CRuntimeClass* Load(CArchive& ar, UINT* schema);
};

// Registers a class by name when its library's static objects are made.
struct AFX_CLASSINIT {
    explicit AFX_CLASSINIT(CRuntimeClass* newClass);
};

class CObject {
public:
    virtual ~CObject() = default;

    // Objects take their memory from the pool of small blocks: a document's
    // model is thousands of them.
    VKALO_POOLED_ALLOCATION()

    virtual CRuntimeClass* GetRuntimeClass() const;
    // Inline: the reader asks it of every entry it reads.
    bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
    bool IsSerializable() const;
    virtual void Serialize(CArchive& ar);

    static CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass() { return &classCObject; }

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                  \
public:                                                                                              \
    static CRuntimeClass class##class_name;                                                          \
    static CRuntimeClass* GetThisClass() { return &class##class_name; }                              \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                \
    DECLARE_DYNAMIC(class_name)                                                                      \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name)                                                                   \
    DECLARE_DYNCREATE(class_name)                                                                    \
    friend CArchive& operator>>(CArchive& ar, class_name*& object);

#define VKALO_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                    \
    CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), \
                                                   (schema), (create), RUNTIME_CLASS(base_class_name)}; \
    static const AFX_CLASSINIT vkaloClassInit_##class_name(RUNTIME_CLASS(class_name));              \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                               \
    VKALO_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                             \
    CObject* class_name::CreateObject() { return new class_name; }                                  \
    VKALO_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                                        \
    CObject* class_name::CreateObject() { return new class_name; }                                  \
    VKALO_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, class_name::CreateObject)      \
    [[maybe_unused]] CArchive& operator>>(CArchive& ar, class_name*& object)                         \
    {                                                                                                \
        object = static_cast<class_name*>(AfxReadObject(ar, RUNTIME_CLASS(class_name)));             \
        return ar;                                                                                   \
    }

// CArchive::ReadObject, for code that sees the archive only declared.
CObject* AfxReadObject(CArchive& ar, const CRuntimeClass* expected);

// A checked narrowing: the object as the class when it is one, else null.
template <class T>
T* DynamicDowncast(CObject* object)
{
    return object && object->IsKindOf(T::GetThisClass()) ? static_cast<T*>(object) : nullptr;
}
