// Names of files and folders with æ, ø and å: the programs hold them in
// Windows-1252, the system in UTF-8, and every crossing between the two
// keeps them the same file. A name the code page cannot hold is refused,
// never turned into another name.
#include "platform/base/CFile.h"
#include "platform/base/Environment.h"
#include "platform/base/PrivateProfile.h"
#include "platform/base/ProgramStarter.h"
#include "platform/base/Registry.h"
#include "platform/base/SafeSaveFile.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

// UTF-8 text as the system has it (the literals of the sources are
// Windows-1252 in the program; letters outside it are written as bytes).
std::string Utf8(const char8_t* text)
{
    return std::string(reinterpret_cast<const char*>(text));
}

// The name goes in as UTF-8 by way of the standard library, not through the conversion being
// tested, so a fault there cannot hide itself in the expected path. The folder's bytes are taken
// as they are, so it has to be plain ASCII.
fs::path Under(const CString& folder, const char8_t* name)
{
    return fs::path(folder.c_str()) / fs::path(name);
}

// Takes the path in Windows-1252 and leaves the crossing to UTF-8 to CFile, which makes the write
// part of what is tested.
void WriteText(LPCTSTR path, const std::string& text)
{
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write(text.data(), static_cast<UINT>(text.size()));
    file.Close();
}

// Sets an environment variable for one test and puts it back afterwards.
class ScopedVariable {
public:
    // Saves the old value before setting the new one, because setenv may invalidate the pointer
    // that getenv returned.
    ScopedVariable(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        // Tells a variable that was unset from one that was set to an empty text; m_old is empty
        // in both cases.
        m_had = std::getenv(name) != nullptr;
        ::setenv(name, value.c_str(), 1);
    }
    // Guards on the same variable undo each other in reverse order of creation, so the outermost
    // one restores the value from before the test.
    ~ScopedVariable()
    {
        if (m_had)
            ::setenv(m_name, m_old.c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    // A copy would restore the variable a second time, at some later moment.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // The caller's pointer, not a copy: the name must outlive the guard, as the string literals
    // used here do.
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

} // namespace

TEST(FileNames, NorwegianLettersNameTheSameFileOnTheDisk)
{
    const CString folder = MakeTestFolder();
    ASSERT_TRUE(fs::create_directory(Under(folder, u8"Bjørvika")));
    const CString path = folder + "/Bjørvika/bjelke æøå.qvz";

    WriteText(path, "innhold");
    // Written through the program's name and read through the system's name: both must lead to one
    // file.
    EXPECT_EQ(FileText(Under(folder, u8"Bjørvika/bjelke æøå.qvz")), "innhold");
    EXPECT_TRUE(VkaloFileExists(path));
    EXPECT_TRUE(VkaloFileIsWritable(path));
    CFile reader;
    ASSERT_TRUE(reader.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    reader.Close();
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path, status));
    EXPECT_EQ(status.m_size, 7);
    // The name in the status has come back to Windows-1252, so it compares equal to the literal.
    EXPECT_EQ(VkaloFileName(status.m_szFullName), "bjelke æøå.qvz");

    const CString renamed = folder + "/Bjørvika/søyle ÆØÅ.qvz";
    CFile::Rename(path, renamed);
    EXPECT_TRUE(fs::is_regular_file(Under(folder, u8"Bjørvika/søyle ÆØÅ.qvz")));
    // Saving over an existing file goes through a temporary file and a replacement, so the name
    // has to cross correctly there too.
    CSafeSaveFile save;
    ASSERT_TRUE(save.Open(renamed));
    save.Write("ny", 2);
    save.Commit();
    EXPECT_EQ(FileText(Under(folder, u8"Bjørvika/søyle ÆØÅ.qvz")), "ny");
    CFile::Remove(renamed);
    // An empty folder shows that no step left a second file behind under a differently encoded
    // name, nor a temporary one.
    EXPECT_TRUE(fs::is_empty(Under(folder, u8"Bjørvika")));
}

TEST(FileNames, SystemNamesOutsideTheCodePageAreRefusedNotChanged)
{
    // A marker that the three refused conversions must leave alone; it is compared after the last
    // of them.
    CString path = "uendret";
    // The bytes are Ł, ó and ź in UTF-8; of these the code page has only ó. The literal is split
    // before the d because d is a hexadecimal digit and would be read as part of \xB3.
    EXPECT_FALSE(VkaloPathFromSystem(std::string("/data/\xC5\x81\xC3\xB3" "d\xC5\xBA.qvz"), path));
    EXPECT_FALSE(VkaloPathFromSystem("/data/\xF8ie.qvz", path)); // Latin-1, not UTF-8
    EXPECT_FALSE(VkaloPathFromSystem("/data/\xC0\xAF.qvz", path)); // an overlong '/'
    EXPECT_EQ(path, "uendret");
    // For showing to the user a lossy text will do: each letter outside the code page becomes one
    // question mark, while ó stays.
    EXPECT_EQ(VkaloPathForMessage(std::string("/data/\xC5\x81\xC3\xB3" "d\xC5\xBA.qvz")), "/data/?ód?.qvz");

    // The dash and the euro sign are in Windows-1252 but not in Latin-1, so a plain byte-for-byte
    // widening would fail here.
    ASSERT_TRUE(VkaloPathFromSystem(Utf8(u8"/data/øvre – €.qvz"), path));
    EXPECT_EQ(path, "/data/øvre – €.qvz");
    EXPECT_EQ(VkaloSystemPath(path), Utf8(u8"/data/øvre – €.qvz"));
    // Backslashes become slashes on the way to the system, while the drive letter stays as an
    // ordinary part of the name.
    EXPECT_EQ(VkaloSystemPath("C:\\data\\bjørn.qvz"), Utf8(u8"C:/data/bjørn.qvz"));
}

TEST(FileNames, SettingsFolderWithNorwegianLettersIsThatFolder)
{
    const CString base = MakeTestFolder();
    {
        const ScopedVariable config("XDG_CONFIG_HOME", std::string(base.c_str()) + Utf8(u8"/bjørn/.config"));
        EXPECT_EQ(VkaloConfigFolder(), base + "/bjørn/.config/vkalo");
        // A bare file name lands in the settings folder, which does not exist yet and is made by
        // the write.
        ASSERT_TRUE(WritePrivateProfileString("Firma", "Navn", "Åsen AS", "VKALO.INI"));
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\KLN", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                 nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
        // The contents are UTF-8 on the disk as well, not just the name of the file.
        EXPECT_NE(FileText(Under(base, u8"bjørn/.config/vkalo/VKALO.INI")).find(Utf8(u8"Navn=Åsen AS")),
                  std::string::npos);
        EXPECT_TRUE(fs::is_regular_file(Under(base, u8"bjørn/.config/vkalo/registry.ini")));
    }
    {
        // An empty XDG_CONFIG_HOME counts as unset, so the folder is worked out from HOME with
        // /.config added.
        const ScopedVariable noConfig("XDG_CONFIG_HOME", "");
        const ScopedVariable home("HOME", std::string(base.c_str()) + Utf8(u8"/bjørg"));
        EXPECT_EQ(VkaloConfigFolder(), base + "/bjørg/.config/vkalo");
        ASSERT_TRUE(WritePrivateProfileString("Firma", "Navn", "Øst", "VKALO.INI"));
        EXPECT_TRUE(fs::is_regular_file(Under(base, u8"bjørg/.config/vkalo/VKALO.INI")));
    }
    // Only the folders named: nothing went to a folder of a mangled name.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(base.c_str()))
        ++entries;
    // The two are bjørn and bjørg; a wrongly converted name would have added a third.
    EXPECT_EQ(entries, 2u);
}

TEST(FileNames, SettingsFolderTheCodePageCannotNameIsNotUsed)
{
    const CString base = MakeTestFolder();
    const ScopedVariable config("XDG_CONFIG_HOME", std::string(base.c_str()) + std::string("/\xC5\x82ukasz"));
    // The answer is an empty text, with no falling back to HOME, and the calls below that need the
    // folder then fail.
    EXPECT_EQ(VkaloConfigFolder(), "");
    char folder[MAX_PATH];
    EXPECT_EQ(GetWindowsDirectory(folder, sizeof folder), 0u);
    EXPECT_FALSE(WritePrivateProfileString("Firma", "Navn", "x", "VKALO.INI"));
    HKEY key = nullptr;
    EXPECT_NE(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\KLN", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The failed calls must not have made a folder under some replacement name.
    EXPECT_TRUE(fs::is_empty(base.c_str()));
}

TEST(FileNames, EnvironmentValuesKeepTheirLettersOrAreNotSet)
{
    const ScopedVariable user("VKALODIR", Utf8(u8"/opt/vkalo/bjørn"));
    EXPECT_EQ(VkaloGetEnvironment("VKALODIR"), "/opt/vkalo/bjørn");
    char buffer[64];
    // The count is in Windows-1252 bytes without the closing null: 11 for "/opt/vkalo/" and 5 for
    // "bjørn". In UTF-8 it would have been 17.
    EXPECT_EQ(GetEnvironmentVariable("VKALODIR", buffer, sizeof buffer), 16u);
    EXPECT_EQ(CString(buffer), "/opt/vkalo/bjørn");

    // A second guard on the same variable; it is destroyed first and puts back the value set by
    // the first.
    const ScopedVariable foreign("VKALODIR", std::string("/opt/vkalo/\xC5\x82ukasz"));
    EXPECT_EQ(VkaloGetEnvironment("VKALODIR"), "");
    // A value the code page cannot hold looks the same as a variable that is not set.
    EXPECT_FALSE(VkaloHasEnvironment("VKALODIR"));
    EXPECT_EQ(GetEnvironmentVariable("VKALODIR", buffer, sizeof buffer), 0u);
}

TEST(FileNames, ASiblingProgramGetsTheDocumentsNameInUtf8)
{
    const CString folder = MakeTestFolder() + "/Bjørvika";
    ASSERT_EQ(::mkdir(VkaloSystemPath(folder).c_str(), 0755), 0);
    const CString program = folder + "/probe";
    {
        // The block closes the stream before the program is started, since Linux refuses to run a
        // file that is still open for writing.
        std::ofstream out(VkaloSystemPath(program), std::ios::binary);
        // The script writes its working folder and first argument, and makes the .done file last,
        // so a reader that waits for .done finds the report complete.
        out << "#!/bin/sh\nprintf '%s\\n%s' \"$PWD\" \"$1\" > \"$0.txt\"\ntouch \"$0.done\"\n";
    }
    ::chmod(VkaloSystemPath(program).c_str(), 0755);
    const CString document = folder + "/bjelke æøå.qvz";
    ASSERT_TRUE(SystemProgramStarter().Start({program, document, folder}));
    // The script runs in a process of its own, so its result is polled for: 500 rounds of 10 ms,
    // about five seconds.
    for (int i = 0; i < 500 && !VkaloFileExists(program + ".done"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(FileText(VkaloSystemPath(program + ".txt")), VkaloSystemPath(folder) + "\n" + VkaloSystemPath(document));
}
