// The settings stores: ini files with the system's semantics, the registry
// file and the application profile, all under the test's own folder.
#include "platform/base/AppProfile.h"
#include "platform/base/CFile.h"
#include "platform/base/Environment.h"
#include "platform/base/PrivateProfile.h"
#include "platform/base/Registry.h"
#include "platform/base/SafeSaveFile.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The count the call returns sets the length of the text, not a search for the terminating null,
// so the tests compare what the store reports. A size of n leaves room for n - 1 characters and
// the null: the default 256 gives at most 255.
CString ReadIni(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText, LPCTSTR file, DWORD size = 256)
{
    std::string buffer(size, '\0');
    const DWORD n = GetPrivateProfileString(section, key, defaultText, buffer.data(), size, file);
    return CString(buffer.data(), static_cast<int>(n));
}

} // namespace

TEST(PrivateProfile, ReadsWritesAndRemoves)
{
    const CString file = MakeTestFolder() + "/prosjekt.vrb";
    EXPECT_EQ(ReadIni("PageLayout", "Flag", "125796318", file), "125796318"); // no file: the default

    ASSERT_TRUE(WritePrivateProfileString("PageLayout", "PagenoPrefix", "Side:  ", file));
    ASSERT_TRUE(WritePrivateProfileString("Fonts", "Font1", "0,200,Arial", file));
    // Section names are matched without regard to case: this key joins the section Fonts written
    // above, and removing Fonts further down takes it along.
    ASSERT_TRUE(WritePrivateProfileString("fonts", "Font2", "Tårn", file));
    EXPECT_EQ(ReadIni("PageLayout", "PagenoPrefix", "", file), "Side:"); // blanks around a value go
    EXPECT_EQ(ReadIni("FONTS", "font1", "", file), "0,200,Arial");
    EXPECT_EQ(ReadIni("Fonts", "Font2", "", file), "Tårn");
    // The number is read from the start of the text and ends at the first character that is no
    // digit: "0,200,Arial" gives 0. The default 5 is for a missing key only, not for a text that
    // goes on after its number.
    EXPECT_EQ(GetPrivateProfileInt("Fonts", "Font1", 5, file), 0u);
    EXPECT_EQ(GetPrivateProfileInt("Fonts", "None", 5, file), 5u);

    // The file is UTF-8 text.
    EXPECT_NE(FileText(file).find("Font2=T\xc3\xa5rn"), std::string::npos);

    // A null value removes this one key; its neighbour Font2 in the same section must stay.
    ASSERT_TRUE(WritePrivateProfileString("Fonts", "Font1", nullptr, file));
    EXPECT_EQ(ReadIni("Fonts", "Font1", "borte", file), "borte");
    EXPECT_EQ(ReadIni("Fonts", "Font2", "", file), "Tårn");
    // A null key removes the whole section, so Font2 then falls back to the default.
    ASSERT_TRUE(WritePrivateProfileString("Fonts", nullptr, nullptr, file));
    EXPECT_EQ(ReadIni("Fonts", "Font2", "", file), "");
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, file)); // flush
}

TEST(PrivateProfile, ReadsAreCutToTheBuffer)
{
    const CString file = MakeTestFolder() + "/lang.ini";
    const CString longText('a', 300);
    ASSERT_TRUE(WritePrivateProfileString("Tekst", "Line1", longText, file));
    // 300 characters meet a buffer of 256: 255 fit beside the terminating null and the rest is
    // dropped without an error. A caller sees the cut only by a length of one less than its
    // buffer.
    EXPECT_EQ(ReadIni("Tekst", "Line1", "", file, 256).GetLength(), 255);
    EXPECT_EQ(ReadIni("Tekst", "Line1", "", file, 1000), longText);
}

TEST(PrivateProfile, QuotesKeepBlanks)
{
    const CString file = MakeTestFolder() + "/quoted.ini";
    // The quotes are part of the text written. Reading takes off the outer pair and keeps the two
    // blanks inside, which would be lost without quotes, as "Side:  " loses its own.
    ASSERT_TRUE(WritePrivateProfileString("Project", "Header", "\"Side  \"", file));
    EXPECT_EQ(ReadIni("Project", "Header", "", file), "Side  ");
}

TEST(PrivateProfile, LinesItDoesNotUnderstandStayAsTheyStood)
{
    const CString file = MakeTestFolder() + "/oppsett.ini";
    // Four of these lines give no key: three have nothing but blanks before their '=', and one has
    // no '=' at all. The last line is an ordinary key, with the letter Å as its two UTF-8 bytes.
    const std::string lines = "; kommentar\n"
                              "[Oppsett]\n"
                              "  =Vindu=44,0,1\n"
                              "\t=Farge=3\n"
                              "=tom\n"
                              "uten likhetstegn\n"
                              "Navn=\xc3\x85s\n";
    {
        // The inner block closes the stream, so that all the lines are on disk before the store
        // reads the file.
        std::ofstream out(VkaloSystemPath(file));
        out << lines;
    }
    // Adding a key rewrites the file around lines the store can't parse. The new key goes after
    // the last line of its section, which here is also the end of the file.
    ASSERT_TRUE(WritePrivateProfileString("Oppsett", "Ny", "1", file));
    // The lines keep their place and their words; none becomes a key.
    EXPECT_EQ(FileText(file), lines + "Ny=1\n");
    // The names are tried as a careless parser would make them: the text after the leading '=', or
    // the whole line where there is no '='.
    for (const char* key : {"Vindu", "Farge", "tom", "uten likhetstegn"})
        EXPECT_EQ(ReadIni("Oppsett", key, "ingen", file), "ingen") << key;
    EXPECT_EQ(ReadIni("Oppsett", "Navn", "", file), "Ås");
}

TEST(PrivateProfile, NamesWithoutFolderLiveInTheConfigurationFolder)
{
    ASSERT_TRUE(WritePrivateProfileString("VKALO", "Vkalo", "/opt/vkalo", "VKALO.CFG"));
    // A bare file name is looked up in the vkalo folder below the configuration folder, not in the
    // current directory.
    const CString expected = TestConfigFolder() + "/vkalo/VKALO.CFG";
    EXPECT_TRUE(VkaloFileExists(expected));
    char folder[MAX_PATH];
    // The same folder is given as the Windows directory, so code that builds the full path by
    // itself reaches the same file as code that passes the bare name.
    ASSERT_GT(GetWindowsDirectory(folder, sizeof folder), 0u);
    EXPECT_EQ(CString(folder), TestConfigFolder() + "/vkalo");
    EXPECT_EQ(ReadIni("VKALO", "Vkalo", "", expected), "/opt/vkalo");
}

TEST(Registry, KeysValuesAndRemoval)
{
    HKEY key = nullptr;
    // Opening does not create: a key that isn't there gives ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\KLN\\Nothing", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    DWORD disposition = 0;
    // Creating a key also makes the keys above it that are missing, here Software\KLN and
    // Software\KLN\VKALO.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\KLN\\VKALO\\Bruker", 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    // Holds only if no earlier run or test has left this key in the same registry file; a key that
    // was there already would be reported as opened.
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    // The two blanks at the end must survive in the registry, though a plain ini value loses its
    // own. The Norwegian letters take one byte each in a CString.
    const CString name = "Byggeteknikk Ærø AS  ";
    // The size of a REG_SZ counts the terminating null: 21 characters make 22 bytes.
    ASSERT_EQ(RegSetValueEx(key, "Navn", 0, REG_SZ, reinterpret_cast<const BYTE*>(name.c_str()),
                            static_cast<DWORD>(name.GetLength() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);

    // The keys on the way exist now.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\KLN", 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);

    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\KLN\\VKALO\\Bruker", 0, KEY_READ, &key), ERROR_SUCCESS);
    char small[8];
    // The size goes both ways: the room in the buffer on the way in, the bytes of the value on the
    // way out.
    DWORD size = sizeof small;
    DWORD type = 0;
    // 8 bytes can't hold the 22, so the call fails with ERROR_MORE_DATA and sets size to 22. A
    // caller can make a buffer of that size and ask again.
    EXPECT_EQ(RegQueryValueEx(key, "Navn", nullptr, &type, reinterpret_cast<BYTE*>(small), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, static_cast<DWORD>(name.GetLength() + 1));
    char buffer[256];
    // The failed call has written 22 into size, so it must be set to the room in the new buffer
    // before the next call.
    size = sizeof buffer;
    ASSERT_EQ(RegQueryValueEx(key, "Navn", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(CString(buffer), name);

    DWORD logo = 1;
    ASSERT_EQ(RegSetValueEx(key, "VkaloLogo", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&logo), 4), ERROR_SUCCESS);
    DWORD back = 0;
    size = 4;
    ASSERT_EQ(RegQueryValueEx(key, "VkaloLogo", nullptr, &type, reinterpret_cast<BYTE*>(&back), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(back, 1u);

    EXPECT_EQ(RegDeleteValue(key, "Navn"), ERROR_SUCCESS);
    // With no data buffer the call only asks whether the value is there. After the removal it is
    // missing, while the key itself is still open and valid.
    EXPECT_EQ(RegQueryValueEx(key, "Navn", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);

    // Deleting a key takes its subkeys along: Bruker lies below VKALO and can't be opened
    // afterwards.
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\KLN\\VKALO"), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\KLN\\VKALO\\Bruker", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // Find gives 0 when the folder stands at the very start of the path, so the registry file used
    // here lies below the test's configuration folder.
    EXPECT_TRUE(RegistryFilePath().Find(TestConfigFolder()) == 0);
}

TEST(Registry, ValuesOfEveryKindReadBackAsWritten)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\KLN\\Verdier", 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD number = 0xC0FFEE;
    // The cases are those a text file loses most easily: a value of no bytes, a zero byte first in
    // the data, bytes above 0x7F, and a text that is nothing but its null. The number is compared
    // as its four bytes in memory.
    const struct {
        const char* name;
        DWORD type;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"Tom", REG_BINARY, {}},
        {"Bytes", REG_BINARY, {0x00, 0x7F, 0xFF}},
        {"Tall", REG_DWORD, std::vector<BYTE>(reinterpret_cast<const BYTE*>(&number), reinterpret_cast<const BYTE*>(&number) + 4)},
        {"Tekst", REG_SZ, {0xC6, 'r', 0xF8, 0}},
        {"TomTekst", REG_SZ, {0}},
    };
    for (const auto& c : cases) {
        // A value of no bytes is set with a null pointer and size 0, and must still be stored: the
        // query below expects it to be found.
        ASSERT_EQ(RegSetValueEx(key, c.name, 0, c.type, c.bytes.empty() ? nullptr : c.bytes.data(),
                                static_cast<DWORD>(c.bytes.size())),
                  ERROR_SUCCESS)
            << c.name;
        BYTE buffer[16] = {};
        // 16 bytes are more than the longest case needs. The call lowers size to the true length,
        // so the comparison takes in those bytes alone, and none for an empty value.
        DWORD size = sizeof buffer;
        DWORD type = REG_NONE;
        ASSERT_EQ(RegQueryValueEx(key, c.name, nullptr, &type, buffer, &size), ERROR_SUCCESS) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(std::vector<BYTE>(buffer, buffer + size), c.bytes) << c.name;
    }
    RegCloseKey(key);
}

TEST(Registry, AnyTextKeepsToItsValue)
{
    CAppProfile profile;
    profile.SetRegistryKey("KLN\\VKALO\\Zavuda\\QVSOIL_32");
    // The text holds what could break a line-based file: line ends, quotes, a backslash just
    // before a line end, and a last line in the form of a key. Written as it stands, it would add
    // a key Topp to the section; stored properly it stays one value, and Topp is not found.
    const CString text = "Linje 1\r\nLinje \"2\" i C:\\data\\\nTopp=3";
    ASSERT_TRUE(profile.WriteProfileString("Oppsett", "Tekst", text));
    ASSERT_TRUE(profile.WriteProfileString("Oppsett", "Neste", "uendret"));
    EXPECT_EQ(profile.GetProfileString("Oppsett", "Tekst"), text);
    EXPECT_EQ(profile.GetProfileString("Oppsett", "Neste"), "uendret");
    EXPECT_EQ(profile.GetProfileString("Oppsett", "Topp", "ingen"), "ingen");
}

TEST(AppProfile, ValuesLiveBelowTheProgramsKey)
{
    CAppProfile profile;
    // The path of a value is Software, the registry key, the profile name and then the section.
    // The program's name is given in both calls here, so it stands twice in the path opened below.
    profile.SetRegistryKey("KLN\\VKALO\\Zavuda\\QVBEAM_32");
    profile.SetProfileName("QVBEAM_32");
    EXPECT_EQ(profile.GetProfileString("SisteFiler", "Fil1", "ingen"), "ingen");
    EXPECT_TRUE(profile.WriteProfileString("SisteFiler", "Fil1", "/data/bjelke.qv3"));
    EXPECT_TRUE(profile.WriteProfileInt("Oppsett", "AvbrytBeregning", 2));
    EXPECT_EQ(profile.GetProfileString("SisteFiler", "Fil1"), "/data/bjelke.qv3");
    // The default differs from the stored 2, so the answer shows that the value was read and not
    // the default given.
    EXPECT_EQ(profile.GetProfileInt("Oppsett", "AvbrytBeregning", 1), 2u);
    EXPECT_EQ(profile.GetProfileInt("Oppsett", "Mangler", 1), 1u);

    // A long value comes back whole.
    const CString longValue('x', 1000);
    EXPECT_TRUE(profile.WriteProfileString("Oppsett", "Vindu", longValue));
    EXPECT_EQ(profile.GetProfileString("Oppsett", "Vindu"), longValue);

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\KLN\\VKALO\\Zavuda\\QVBEAM_32\\QVBEAM_32\\SisteFiler", 0,
                           KEY_READ, &key),
              ERROR_SUCCESS);
    RegCloseKey(key);

    // A null text removes the one entry; a null entry name, as further down, removes the section
    // with its values, so that AvbrytBeregning answers its default again.
    EXPECT_TRUE(profile.WriteProfileString("SisteFiler", "Fil1", nullptr));
    EXPECT_EQ(profile.GetProfileString("SisteFiler", "Fil1", "ingen"), "ingen");
    EXPECT_TRUE(profile.WriteProfileString("Oppsett", nullptr, nullptr));
    EXPECT_EQ(profile.GetProfileInt("Oppsett", "AvbrytBeregning", 1), 1u);
}

TEST(AppProfile, AKeyWithABackslashAtItsEndNamesTheSameKey)
{
    CAppProfile profile;
    // The backslash at the end is dropped before the profile name is added. Kept, it would put an
    // empty name between KRNX and Design, and the same settings would be sought under another key.
    profile.SetRegistryKey("KLN\\VKALO\\KRNX\\");
    profile.SetProfileName("Design");
    EXPECT_EQ(profile.GetAppKeyPath(), "Software\\KLN\\VKALO\\KRNX\\Design");
    ASSERT_TRUE(profile.WriteProfileString("Main", "Position", "0,1,-1,-1,-1,-1,10,20,810,620"));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\KLN\\VKALO\\KRNX\\Design\\Main", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_TRUE(profile.WriteProfileString("Main", nullptr, nullptr));
}

TEST(Environment, ReadsVariables)
{
    ::setenv("VKALOUSER", "ABCDEF", 1);
    EXPECT_EQ(VkaloGetEnvironment("VKALOUSER"), "ABCDEF");
    char buffer[4];
    // The result tells the two cases apart: 7, six letters and the null, is larger than the buffer
    // of 4 and means that it was too small.
    EXPECT_EQ(GetEnvironmentVariable("VKALOUSER", buffer, sizeof buffer), 7u); // size needed
    char enough[16];
    // When the text fits, the null is not counted: 6. A missing variable gives 0.
    EXPECT_EQ(GetEnvironmentVariable("VKALOUSER", enough, sizeof enough), 6u);
    ::unsetenv("VKALOUSER");
    EXPECT_FALSE(VkaloHasEnvironment("VKALOUSER"));
    EXPECT_EQ(GetEnvironmentVariable("VKALOUSER", enough, sizeof enough), 0u);
}

namespace {

// Runs writer(i) for i in [0, count) in a process of its own, as another
// program would; answers when it has ended.
template <class Writer>
pid_t WriteInAnotherProcess(int count, Writer writer)
{
    // The child starts with a copy of this process's memory, including whatever the store has read
    // so far. From here on, the two share only what is on disk.
    const pid_t child = ::fork();
    if (child == 0) {
        // Failed writes are counted because the exit code is all that comes back to the parent; a
        // failed test assertion in the child would not be seen there.
        int failed = 0;
        for (int i = 0; i < count; ++i)
            failed += writer(i) ? 0 : 1;
        ::_exit(failed == 0 ? 0 : 1);
    }
    // Only the parent gets here, without waiting for the child, so two writers can run at the same
    // time. The id must then be passed to Ended before the results are read.
    return child;
}

// Waits for the child and answers true only if it ended by itself with code 0: a crash counts as a
// failure, and so does a single failed write. Waiting also clears the ended child away, so call it
// once for each child.
bool Ended(pid_t child)
{
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST(PrivateProfile, TwoProgramsWritingOneFileKeepEachOthersValues)
{
    const CString file = MakeTestFolder() + "/delt.ini";
    auto writer = [&](const char* section) {
        // The inner function copies the section and the file name, since it is called after the
        // outer one has returned.
        return [=](int i) {
            CString key;
            key.Format("Nøkkel%d", i);
            CString value;
            value.Format("%s %d", section, i);
            return WritePrivateProfileString(section, key, value, file) != FALSE;
        };
    };
    // Both writers start before either is waited for, so that their writes mix. A write which
    // worked from contents read before the other's last write would drop the key just added there.
    const pid_t first = WriteInAnotherProcess(200, writer("Bjelke"));
    const pid_t second = WriteInAnotherProcess(200, writer("Søyle"));
    ASSERT_TRUE(Ended(first));
    ASSERT_TRUE(Ended(second));
    int kept = 0;
    for (const char* section : {"Bjelke", "Søyle"}) {
        for (int i = 0; i < 200; ++i) {
            CString key;
            key.Format("Nøkkel%d", i);
            CString expected;
            expected.Format("%s %d", section, i);
            // The expected text names its section, so a value that landed under the same key in
            // the other section is not counted. Two sections of 200 keys make 400.
            kept += ReadIni(section, key, "", file) == expected ? 1 : 0;
        }
    }
    EXPECT_EQ(kept, 400);
}

TEST(PrivateProfile, AFileChangedSinceItWasReadIsReadAgain)
{
    // The contents of a file read are kept while the file stays as it was:
    // a value changed by another program, or by an editor, is seen at once.
    const CString file = MakeTestFolder() + "/endret.ini";
    ASSERT_TRUE(WritePrivateProfileString("Oppsett", "Farge1", "255", file));
    EXPECT_EQ(ReadIni("Oppsett", "Farge1", "", file), "255");
    EXPECT_EQ(ReadIni("Oppsett", "Farge1", "", file), "255");
    // The change is made in another process because the kept contents of this one then know
    // nothing of it; only a look at the file can show it.
    const pid_t other = WriteInAnotherProcess(1, [&](int) {
        return WritePrivateProfileString("Oppsett", "Farge1", "128", file) != FALSE;
    });
    // Without the wait, the read below could come before the write and still find 255.
    ASSERT_TRUE(Ended(other));
    EXPECT_EQ(ReadIni("Oppsett", "Farge1", "", file), "128");
    {
        std::ofstream edited(file.c_str(), std::ios::trunc);
        edited << "[Oppsett]\nFarge1=64000\n";
    }
    EXPECT_EQ(ReadIni("Oppsett", "Farge1", "", file), "64000");
    // A file that is gone reads as empty.
    std::filesystem::remove(file.c_str());
    EXPECT_EQ(ReadIni("Oppsett", "Farge1", "ingen", file), "ingen");
}

TEST(PrivateProfile, AFileWrittenOftenKeepsTheOtherFilesRead)
{
    // The registry is written at every change of a setting: its versions
    // must not take the places of the other files read.
    const CString folder = MakeTestFolder();
    const CString kept = folder + "/farger.ini";
    const CString often = folder + "/ofte.ini";
    ASSERT_TRUE(WritePrivateProfileString("Oppsett", "Farge1", "255", kept));
    ASSERT_EQ(ReadIni("Oppsett", "Farge1", "", kept), "255");
    // Twenty versions of one path are written and read. If each took a place of its own among the
    // files kept, they could push out farger.ini, which was read before them.
    for (int i = 0; i < 20; ++i) {
        CString value;
        value.Format("%d", i);
        ASSERT_TRUE(WritePrivateProfileString("Oppsett", "Teller", value, often));
        ASSERT_EQ(ReadIni("Oppsett", "Teller", "", often), value);
    }
    // The kept file changed in place, its size and time as they were: only
    // a file still kept reads as it was read before.
    const std::filesystem::path path(VkaloSystemPath(kept));
    // The time must be taken before the change below, which would move it.
    const auto time = std::filesystem::last_write_time(path);
    const std::string text = FileText(kept);
    const std::string::size_type at = text.find("255");
    ASSERT_NE(at, std::string::npos);
    {
        // Opened for both reading and writing, the file is not emptied. "128" is as long as "255",
        // so the size stays as it was.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(at));
        file << "128";
    }
    // Set back only after the stream is closed, since its last write would change the time again.
    std::filesystem::last_write_time(path, time);
    // The old value is the right answer here: it can only come from the contents kept in memory.
    // 128 would mean that the file had been dropped and read anew.
    EXPECT_EQ(ReadIni("Oppsett", "Farge1", "", kept), "255");
}

TEST(Registry, TwoProgramsWritingTheRegistryKeepEachOthersValues)
{
    auto writer = [](const char* keyPath) {
        return [=](int i) {
            HKEY key = nullptr;
            // The first round creates the key and the later ones open it, so the writer needs no
            // special case for a missing key.
            if (RegCreateKeyEx(HKEY_CURRENT_USER, keyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
                ERROR_SUCCESS)
                return false;
            const DWORD value = static_cast<DWORD>(i);
            CString name;
            name.Format("Verdi%d", i);
            const LONG result = RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4);
            RegCloseKey(key);
            return result == ERROR_SUCCESS;
        };
    };
    const pid_t first = WriteInAnotherProcess(200, writer("Software\\KLN\\QVBEAM_32"));
    const pid_t second = WriteInAnotherProcess(200, writer("Software\\KLN\\QVSOIL_32"));
    ASSERT_TRUE(Ended(first));
    ASSERT_TRUE(Ended(second));
    int kept = 0;
    for (const char* keyPath : {"Software\\KLN\\QVBEAM_32", "Software\\KLN\\QVSOIL_32"}) {
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key), ERROR_SUCCESS);
        for (int i = 0; i < 200; ++i) {
            CString name;
            name.Format("Verdi%d", i);
            DWORD value = 0;
            DWORD size = 4;
            // The result is checked along with the number: value starts at 0, so a missing Verdi0
            // would otherwise count as kept.
            if (RegQueryValueEx(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS &&
                value == static_cast<DWORD>(i))
                ++kept;
        }
        RegCloseKey(key);
    }
    EXPECT_EQ(kept, 400);
}

TEST(PrivateProfile, AFailedWriteLeavesTheFileAsItWas)
{
    const CString folder = MakeTestFolder();
    const CString file = folder + "/prosjekt.vrb";
    ASSERT_TRUE(WritePrivateProfileString("PageLayout", "Flag", "1", file));
    const std::string before = FileText(file);
    // The limit is set for the class and not for one object, so it strikes the save made inside
    // the store's write.
    CSafeSaveFile::FailWritesAfter(5); // the program stops half-way through the file
    EXPECT_FALSE(WritePrivateProfileString("PageLayout", "Header", "Side", file));
    // The limit must be lifted again, or it would carry over to later saves in the same process.
    CSafeSaveFile::FailWritesAfter(-1);
    EXPECT_EQ(FileText(file), before);
    std::size_t entries = 0;
    // Only prosjekt.vrb may be left in the folder: a failed save must also take away any file it
    // made beside it.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.c_str()))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

TEST(PrivateProfile, WhatWouldNotReadBackIsRefused)
{
    const CString file = MakeTestFolder() + "/prosjekt.vrb";
    ASSERT_TRUE(WritePrivateProfileString("PageLayout", "Header", "Side", file));
    const std::string before = FileText(file);
    // Each row would be read back as something else. A line break starts a new line of its own,
    // '=' ends a key, '[' first makes a section and ';' first a comment, ']' ends a section name,
    // and outer blanks are cut, so "Header " would come back as "Header".
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } refused[] = {
        {"PageLayout", "Header", "Side\n[Fonts]\nFont1=Courier"}, // a value that makes a section
        {"PageLayout", "Header", "Side\r\nFooter=x"},
        {"PageLayout", "a=b", "1"},
        {"PageLayout", "[Fonts]", "1"},
        {"PageLayout", ";kommentar", "1"},
        {"PageLayout", " Header", "1"},
        {"PageLayout", "Header ", "1"},
        {"PageLayout", "", "1"},
        {"PageLayout", "Linje\nskift", "1"},
        {"Page]Layout", "Header", "1"},
        {" PageLayout", "Header", "1"},
        {"Page\nLayout", "Header", "1"},
        {"", "Header", "1"},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, file)) << c.section << "|" << c.key;
        // A refusal must leave the file byte for byte as it was, so the check has to come before
        // anything is written.
        EXPECT_EQ(FileText(file), before) << c.section << "|" << c.key;
    }
    EXPECT_EQ(ReadIni("PageLayout", "Header", "", file), "Side");
    // Names with '=', '[' or blanks inside are fine.
    EXPECT_TRUE(WritePrivateProfileString("Page Layout", "Font [1] og 2", "a = b [c]", file));
    // The key ends at the first '=', so the one inside the value stays part of it.
    EXPECT_EQ(ReadIni("Page Layout", "Font [1] og 2", "", file), "a = b [c]");
}

TEST(Registry, NamesThatWouldNotReadBackAreRefused)
{
    HKEY key = nullptr;
    // Put into a section line, this name would close the brackets and begin a second section, so
    // the key is refused before it is made.
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\KLN]\n[X", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                             nullptr),
              ERROR_INVALID_PARAMETER);
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\KLN", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD value = 1;
    // The value is a plain number, so the refusal comes from the name alone. The names follow the
    // same rules as the keys of an ini file.
    for (const char* name : {"a=b", "[x]", " Navn", "Navn ", "Linje\nskift", ";x"})
        EXPECT_EQ(RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4),
                  ERROR_INVALID_PARAMETER)
            << name;
    RegCloseKey(key);
}
