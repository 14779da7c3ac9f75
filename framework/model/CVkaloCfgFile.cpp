#include "framework/model/CVkaloCfgFile.h"

#include "framework/model/CVkaloIniFile.h"
#include "framework/model/QvHelpers.h"
#include "platform/base/Environment.h"

IMPLEMENT_DYNAMIC(CVkaloCfgFile, CQvIniFile)

namespace {

constexpr LPCTSTR kSection = "VKALO";

} // namespace

CVkaloCfgFile::CVkaloCfgFile()
{
    // The registry first, when it names a program directory; else the file
    // VKALO.CFG in the Windows directory; when that names none either, the
    // registry again, so that what is written later goes there.
    if (UseRegistryKey(m_strRegistryKey, true) && HasProgramDirectory())
        return;
    CloseRegistryKey();
    UseFile("VKALO.CFG", nullptr, nullptr, true);
    if (HasProgramDirectory())
        return;
    SetFileName(nullptr);
    UseRegistryKey(m_strRegistryKey, true);
}

bool CVkaloCfgFile::HasProgramDirectory() const
{
    return !GetProgramDirectory().IsEmpty();
}

CString CVkaloCfgFile::GetProgramDirectory() const
{
    CString directory;
    ReadString(kSection, "Vkalo", "", directory);
    return directory;
}

bool CVkaloCfgFile::SetProgramDirectory(LPCTSTR directory)
{
    return WriteString(kSection, "Vkalo", directory);
}

CString CVkaloCfgFile::GetUserName() const
{
    CString name;
    ReadString(kSection, "VkaloUser", "", name);
    return name;
}

bool CVkaloCfgFile::SetUserName(LPCTSTR name)
{
    return WriteString(kSection, "VkaloUser", name);
}

CString FindProgramDirectory()
{
    CString directory = CVkaloCfgFile().GetProgramDirectory();
    if (directory.IsEmpty())
        directory = VkaloGetEnvironment("VKALODIR");
    if (!directory.IsEmpty())
        AppendBackslash(directory);
    return directory;
}

CString FindUserInitials(int length)
{
    CString user = CVkaloCfgFile().GetUserName();
    if (user.IsEmpty())
        user = VkaloGetEnvironment("VKALOUSER");
    if (user.IsEmpty()) {
        // The company settings may name a variable that holds the user's
        // name; when that variable is not set there is no user (the
        // variable's own name is no one's initials).
        const CString variable = CVkaloIniFile().GetUserVariable();
        if (!variable.IsEmpty())
            user = VkaloGetEnvironment(variable);
    }
    return length >= 0 ? user.Left(length) : user;
}
