/*
 * Keeps a table of run-time classes by name, and uses it to create objects and to read and write
 * class tags in an archive. Static AFX_CLASSINIT objects fill the table as they are constructed,
 * and both CreateObject by name and Load search it through FromName. CreateObject reports an
 * unknown name, while Load just returns null and leaves the response to its caller.
 */
#include "platform/base/CObject.h"

#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/MessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

// A function-local static is made on first use, so classes can register from other source files
// whatever order their static objects are constructed in.
std::map<std::string, CRuntimeClass*>& Registry()
{
    static std::map<std::string, CRuntimeClass*> registry;
    return registry;
}

// Longest class name a class tag may carry.
constexpr WORD kMaxClassNameLength = 64;

} // namespace

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};
static const AFX_CLASSINIT vkaloClassInit_CObject(RUNTIME_CLASS(CObject));

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* newClass)
{
    // emplace keeps an existing entry, so a second class of the same name does not replace the
    // first.
    Registry().emplace(newClass->m_lpszClassName, newClass);
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR className)
{
    if (!className)
        return nullptr;
    const auto& registry = Registry();
    const auto it = registry.find(className);
    return it == registry.end() ? nullptr : it->second;
}

CObject* CRuntimeClass::CreateObject(LPCSTR className)
{
    const CRuntimeClass* cls = FromName(className);
    if (!cls) {
        ReportUnregisteredClass(className);
        return nullptr;
    }
    return cls->CreateObject();
}

void CRuntimeClass::ReportUnregisteredClass(LPCSTR className)
{
    CString text;
    text.Format("Programfeil: klassen %s er ikke med i programmet.", className ? className : "");
#ifndef NDEBUG
    std::fprintf(stderr, "%s\n", text.c_str());
    std::abort();
#else
    AfxMessageBox(text, MB_OK | MB_ICONSTOP);
#endif
}

void CRuntimeClass::Store(CArchive& ar) const
{
    const auto length = static_cast<WORD>(std::strlen(m_lpszClassName));
    // GetSchema strips the VERSIONABLE_SCHEMA bit: 0x80000003 is stored as 3.
    ar << static_cast<WORD>(GetSchema());
    ar << length;
    ar.Write(m_lpszClassName, length);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* schema)
{
    WORD storedSchema = 0;
    WORD length = 0;
    ar >> storedSchema >> length;
    // The length comes from the archive, so it is checked before the read into name, which holds
    // 64 characters and an end mark. A null returned here leaves the name unread and the caller's
    // schema unset.
    if (length == 0 || length > kMaxClassNameLength)
        return nullptr;
    char name[kMaxClassNameLength + 1] = {};
    if (ar.Read(name, length) != length)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    name[length] = '\0';
    if (schema)
        *schema = storedSchema;
    return FromName(name);
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

bool CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

void CObject::Serialize(CArchive&) {}
