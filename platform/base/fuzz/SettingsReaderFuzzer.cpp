// Feeds arbitrary bytes to the settings readers as the registry file, which
// the profile functions read as the ini file it is: they read every section,
// key and value, and the registry opens every key of the current user, lists
// its sub-keys and reads its values. Nothing may crash, hang or leak; every
// text comes back ended within its buffer; and a value the registry reads
// and writes again reads back as it was.
#include "platform/base/IniFileData.h"
#include "platform/base/PrivateProfile.h"
#include "platform/base/Registry.h"
#include "platform/offscreen/CheckedTypes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The registry file read as an ini file as well.
constexpr LPCTSTR kIniName = "registry.ini";
constexpr LPCTSTR kUserRoot = "HKEY_CURRENT_USER\\";
// Every read loads the file again: the reads of one input are bounded.
constexpr std::size_t kMostSections = 8;
constexpr std::size_t kMostKeys = 8;

// The settings folder of the run, in memory where there is a memory file
// system: the file is written for every input.
const std::string& SettingsFolder()
{
    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (tmp && *tmp ? tmp : "/tmp");
        std::string pattern = std::string(base) + "/vkalo-settings-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        ::setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);
        ::mkdir((pattern + "/vkalo").c_str(), 0755);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(std::getenv("XDG_CONFIG_HOME"), ignored);
        });
        return pattern + "/vkalo";
    }();
    return folder;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
}

// A text the functions copied: ended by a zero within the buffer, as long
// as they said.
void CheckText(const char* buffer, DWORD size, DWORD copied)
{
    if (copied >= size || buffer[copied] != '\0' || std::strlen(buffer) > copied)
        std::abort();
}

// A list of names the functions copied: each ended by a zero, the whole by a
// second one, within the buffer.
void CheckNames(const char* buffer, DWORD size, DWORD copied)
{
    if (copied >= size || buffer[copied] != '\0' || (copied > 0 && buffer[copied - 1] != '\0') ||
        (copied == 0 && buffer[1] != '\0'))
        std::abort();
}

void ReadProfile(const CIniFileData& data)
{
    std::vector<char> names(4096);
    CheckNames(names.data(), 4096, GetPrivateProfileString(nullptr, nullptr, "", names.data(), 4096, kIniName));
    char small[8];
    CheckNames(small, sizeof small, GetPrivateProfileString(nullptr, nullptr, "", small, sizeof small, kIniName));
    const std::vector<CString> sections = data.SectionNames();
    for (std::size_t s = 0; s < sections.size() && s < kMostSections; ++s) {
        const CString& section = sections[s];
        CheckNames(names.data(), 4096, GetPrivateProfileString(section, nullptr, "", names.data(), 4096, kIniName));
        const std::vector<CString> keys = data.KeyNames(section);
        for (std::size_t k = 0; k < keys.size() && k < kMostKeys; ++k) {
            const CString& key = keys[k];
            std::vector<char> value(512);
            CheckText(value.data(), 512, GetPrivateProfileString(section, key, "standard ", value.data(), 512, kIniName));
            CheckText(small, sizeof small, GetPrivateProfileString(section, key, "", small, sizeof small, kIniName));
            GetPrivateProfileInt(section, key, -1, kIniName);
        }
    }
}

// The bytes a value reads as; a text up to its first zero.
std::vector<BYTE> Comparable(DWORD type, std::vector<BYTE> bytes)
{
    if (type == REG_SZ) {
        const auto end = std::find(bytes.begin(), bytes.end(), BYTE(0));
        bytes.erase(end, bytes.end());
    }
    return bytes;
}

bool QueryValue(HKEY key, LPCTSTR name, DWORD& type, std::vector<BYTE>& bytes)
{
    DWORD size = 0;
    if (RegQueryValueEx(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return false;
    bytes.assign(size + 1, 0xCD);
    DWORD room = size;
    if (RegQueryValueEx(key, name, nullptr, &type, bytes.data(), &room) != ERROR_SUCCESS || room != size ||
        bytes[size] != 0xCD)
        std::abort();
    bytes.resize(size);
    if (size > 0) {
        BYTE one = 0;
        DWORD tooSmall = size - 1;
        if (RegQueryValueEx(key, name, nullptr, nullptr, tooSmall ? bytes.data() : &one, &tooSmall) != ERROR_MORE_DATA ||
            tooSmall != size)
            std::abort();
    }
    return true;
}

// Opens a key of the current user that the file holds, lists its sub-keys
// and reads its values; the first value of the input is written again and
// must read back as it was.
void ReadRegistryKey(const CIniFileData& data, const CString& section, bool& written)
{
    const CString root(kUserRoot);
    if (section.GetLength() <= root.GetLength() || section.Left(root.GetLength()).CompareNoCase(root) != 0)
        return;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, section.Mid(root.GetLength()), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    char name[64];
    for (DWORD index = 0; index < kMostKeys; ++index) {
        const LONG result = RegEnumKey(key, index, name, sizeof name);
        if (result == ERROR_SUCCESS)
            CheckText(name, sizeof name, static_cast<DWORD>(std::strlen(name)));
        else if (result != ERROR_MORE_DATA)
            break;
    }
    const std::vector<CString> valueNames = data.KeyNames(section);
    for (std::size_t v = 0; v < valueNames.size() && v < kMostKeys; ++v) {
        const CString& valueName = valueNames[v];
        DWORD type = REG_NONE;
        std::vector<BYTE> bytes;
        if (!QueryValue(key, valueName, type, bytes) || written)
            continue;
        written = true;
        if (RegSetValueEx(key, valueName, 0, type, bytes.data(), static_cast<DWORD>(bytes.size())) != ERROR_SUCCESS)
            continue; // a name that would not read back is refused
        DWORD typeAgain = REG_NONE;
        std::vector<BYTE> again;
        if (!QueryValue(key, valueName, typeAgain, again) || typeAgain != type ||
            Comparable(type, again) != Comparable(type, bytes))
            std::abort();
    }
    RegCloseKey(key);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ForgetCheckedTypes();
    const std::string& folder = SettingsFolder();
    WriteFile(folder + "/" + kIniName, data, size);

    CIniFileData contents;
    contents.Load(ProfileFilePath(kIniName));
    ReadProfile(contents);
    bool written = false;
    const std::vector<CString> sections = contents.SectionNames();
    for (std::size_t s = 0; s < sections.size() && s < kMostSections; ++s)
        ReadRegistryKey(contents, sections[s], written);
    // The readers keep what they read last; an empty file read at the end
    // lets go of this input's, so that an input does not leave more
    // allocated than it found (such an input is run again and searched for
    // leaks).
    WriteFile(folder + "/" + kIniName, data, 0);
    CIniFileData().Load(ProfileFilePath(kIniName));
    return 0;
}
