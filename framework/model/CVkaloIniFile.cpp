/*
 * Keeps the company and user data of reports in the registry key that the constructor opens. The
 * getters and setters pass section and key names to the base class's ReadString and WriteString,
 * with an empty string as the default for texts. The file name is not a member: SetFileName and
 * GetFileName go to one slot shared by the objects of the class, on which the constructor signs on
 * and the destructor signs off.
 */
#include "framework/model/CVkaloIniFile.h"

#include "framework/model/CQvPathSlot.h"

IMPLEMENT_DYNAMIC(CVkaloIniFile, CQvIniFile)

namespace {

constexpr LPCTSTR kUserSection = "Bruker";

CQvPathSlot& PathSlot()
{
    // Built at the first call, so a settings object constructed during static initialisation also
    // finds it ready.
    static CQvPathSlot slot;
    return slot;
}

} // namespace

CVkaloIniFile::CVkaloIniFile()
{
    PathSlot().AddUser();
    UseRegistryKey("Software\\KLN\\VKALO", true);
}

CVkaloIniFile::~CVkaloIniFile()
{
    PathSlot().RemoveUser();
}

void CVkaloIniFile::SetFileName(LPCTSTR path)
{
    // Changes the path that the other objects see through GetFileName as well.
    PathSlot().Set(path);
}

LPCTSTR CVkaloIniFile::GetFileName() const
{
    return PathSlot().Get();
}

CString CVkaloIniFile::ReadUserValue(LPCTSTR key) const
{
    CString text;
    ReadString(kUserSection, key, "", text);
    return text;
}

CString CVkaloIniFile::GetUserName() const
{
    return ReadUserValue("Navn");
}

CString CVkaloIniFile::GetAddress1() const
{
    return ReadUserValue("Adresse1");
}

CString CVkaloIniFile::GetAddress2() const
{
    return ReadUserValue("Adresse2");
}

CString CVkaloIniFile::GetPostalPlace() const
{
    return ReadUserValue("Poststed");
}

CString CVkaloIniFile::GetPhone() const
{
    return ReadUserValue("Telefon");
}

CString CVkaloIniFile::GetFax() const
{
    return ReadUserValue("Telefaks");
}

bool CVkaloIniFile::SetUserName(LPCTSTR text)
{
    return WriteString(kUserSection, "Navn", text);
}

bool CVkaloIniFile::SetAddress1(LPCTSTR text)
{
    return WriteString(kUserSection, "Adresse1", text);
}

bool CVkaloIniFile::SetAddress2(LPCTSTR text)
{
    return WriteString(kUserSection, "Adresse2", text);
}

bool CVkaloIniFile::SetPostalPlace(LPCTSTR text)
{
    return WriteString(kUserSection, "Poststed", text);
}

bool CVkaloIniFile::SetPhone(LPCTSTR text)
{
    return WriteString(kUserSection, "Telefon", text);
}

bool CVkaloIniFile::SetFax(LPCTSTR text)
{
    return WriteString(kUserSection, "Telefaks", text);
}

CString CVkaloIniFile::GetUserVariable() const
{
    CString name;
    ReadString("Nett", "Uservar", "", name);
    return name;
}

int CVkaloIniFile::GetLogoSwitch() const
{
    return static_cast<int>(ReadInt("Utskrift", "VkaloLogo", 0));
}
