// Settings stores: the same reads and writes over a private ini file, the
// registry and the application profile; the suite's configuration, company
// data and the running program's user settings.
#include "framework/model/CAppUserFile.h"
#include "framework/model/CQvIniFile.h"
#include "framework/model/CUserIniFile.h"
#include "framework/model/CVkaloCfgFile.h"
#include "framework/model/CVkaloIniFile.h"
#include "platform/base/AppProfile.h"
#include "platform/base/CFile.h"
#include "platform/base/PrivateProfile.h"
#include "platform/base/Registry.h"
#include "platform/base/WinHandles.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Every test starts and ends without the suite's registry keys, without
// VKALO.CFG, without the environment variables of the start-up and with the
// programs' application profile key.
class SettingsTest : public testing::Test {
protected:
    // Cleaning comes first as well as last, since a run cut off before its TearDown can leave
    // keys, the configuration file or variables behind. The old profile key must be read before
    // the next line replaces it, or TearDown would have nothing to restore.
    void SetUp() override
    {
        Clean();
        m_oldProfileKey = CAppProfile::Instance().GetRegistryKey();
        CAppProfile::Instance().SetRegistryKey("KLN\\VKALO\\Zavuda\\QVBEAM_32");
    }
    void TearDown() override
    {
        Clean();
        CAppProfile::Instance().SetRegistryKey(m_oldProfileKey);
    }
    // VKALO.CFG is removed at the path ProfileFilePath gives for the bare name, as the tests write
    // it by that name too. Results are ignored: a key, file or variable that is already absent is
    // the wanted state.
    static void Clean()
    {
        RegDeleteKey(HKEY_CURRENT_USER, "Software\\KLN");
        std::remove(ProfileFilePath("VKALO.CFG"));
        for (const char* name : {"VKALODIR", "VKALOUSER", "VKALO_TEST_USER"})
            unsetenv(name);
    }

private:
    // The application profile is one instance for the whole process, so a key left changed would
    // follow into later tests.
    CString m_oldProfileKey;
};

// The parameter of the EveryStore tests; TearDown and some expected values depend on it, so a new
// store needs a look at those places too.
enum class Store { IniFile, Registry, Profile };

// Opens an empty store behind the common base class. The folder matters only to the ini file; the
// profile store finds its place through the key set in SettingsTest::SetUp. The checks are EXPECT
// and not ASSERT because a fatal assertion returns without a value, which does not compile in a
// function that returns one.
std::unique_ptr<CQvIniFile> OpenStore(Store store, const CString& folder)
{
    if (store == Store::Profile)
        return std::make_unique<CUserIniFile>();
    auto file = std::make_unique<CQvIniFile>();
    if (store == Store::IniFile)
        EXPECT_TRUE(file->UseFile("test.ini", folder, nullptr, false));
    else
        EXPECT_TRUE(file->UseRegistryKey("Software\\KLN\\Test", false));
    return file;
}

// The value as stored, or "<none>" when the store has none.
CString Raw(const CQvIniFile& file, LPCTSTR section, LPCTSTR key)
{
    // The marker tells a value that is absent from one stored as an empty text; an empty default
    // would make the two look the same.
    CString value;
    file.ReadString(section, key, "<none>", value);
    return value;
}

// Runs each TEST_P once per store. SettingsTest brings the testing::Test base and the parameter
// interface adds GetParam, which SetUp, TearDown and the tests use.
class EveryStore : public SettingsTest, public testing::WithParamInterface<Store> {
protected:
    void SetUp() override
    {
        // The base goes first: it clears old keys and sets the profile key before a store is
        // opened on them.
        SettingsTest::SetUp();
        file = OpenStore(GetParam(), MakeTestFolder());
    }
    void TearDown() override
    {
        // The sections written by the tests must go while the test's profile key is still set;
        // after SettingsTest::TearDown the same calls would reach the sections of the old key. A
        // null key name removes the whole section.
        if (GetParam() == Store::Profile) {
            CAppProfile::Instance().WriteProfileString("Tekst", nullptr, nullptr);
            CAppProfile::Instance().WriteProfileString("Verdier", nullptr, nullptr);
        }
        file.reset();
        SettingsTest::TearDown();
    }

    // Made anew for each test and released before the base cleans up, so no store object is alive
    // when its key is deleted.
    std::unique_ptr<CQvIniFile> file;
};

} // namespace

TEST_P(EveryStore, AMissingValueGivesItsDefault)
{
    CString text;
    // The readers return the length of the text they deliver, also when it is the default:
    // "standard" has 8 characters.
    EXPECT_EQ(file->ReadString("Verdier", "Navn", "standard", text), 8);
    EXPECT_EQ(text, "standard");
    // A null default counts as an empty text, hence length 0.
    EXPECT_EQ(file->ReadString("Verdier", "Navn", nullptr, text), 0);
    EXPECT_EQ(file->ReadInt("Verdier", "Antall", -17), -17);
    EXPECT_DOUBLE_EQ(file->ReadDouble("Verdier", "Bredde", 0.25), 0.25);
    EXPECT_EQ(file->ReadText("Tekst", "ingen linjer", text), 12);
    EXPECT_EQ(text, "ingen linjer");
    // A default is handed over as it is, so its two trailing blanks survive although nothing was
    // stored in quotes.
    file->ReadQuoted("Verdier", "Prefiks", "Side:  ", text);
    EXPECT_EQ(text, "Side:  ");
}

TEST_P(EveryStore, NumbersAreWrittenAsTextAndReadLikeTheCLibrary)
{
    ASSERT_TRUE(file->WriteInt("Verdier", "Antall", -42));
    EXPECT_EQ(Raw(*file, "Verdier", "Antall"), "-42");
    EXPECT_EQ(file->ReadInt("Verdier", "Antall", 0), -42);
    // 0.1f widened to double is about 0.1000000015; six decimals store "0.100000". The text
    // therefore no longer equals the double that was written, and the value read back is compared
    // as a float.
    ASSERT_TRUE(file->WriteDouble("Verdier", "Bredde", static_cast<double>(0.1f)));
    EXPECT_EQ(Raw(*file, "Verdier", "Bredde"), "0.100000");
    EXPECT_FLOAT_EQ(static_cast<float>(file->ReadDouble("Verdier", "Bredde", 0)), 0.1f);

    // Reading takes the longest leading number: "1,5" stops at the comma and gives 1, and
    // "-3.75e2" is -3 as an integer but -375 as a real. Integers beyond 32 bits stop at the
    // nearest limit, while the real keeps 99999999999. The lowest LONG is written as a subtraction
    // because 2147483648 does not fit in an int literal.
    const struct {
        const char* text;
        LONG number;
        double real;
    } cases[] = {
        {"12abc", 12, 12.0},       {"+7", 7, 7.0},     {"abc", 0, 0.0},
        {"-3.75e2", -3, -375.0},   {"1,5", 1, 1.0},    {"99999999999", 2147483647, 99999999999.0},
        {"-99999999999", -2147483647 - 1, -99999999999.0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(file->WriteString("Verdier", "Tall", c.text));
        // The default 5 differs from every expected number, so "abc" giving 0 shows that a stored
        // text without digits is a value and not a missing one.
        EXPECT_EQ(file->ReadInt("Verdier", "Tall", 5), c.number) << c.text;
        EXPECT_DOUBLE_EQ(file->ReadDouble("Verdier", "Tall", 5), c.real) << c.text;
    }
    ASSERT_TRUE(file->DeleteValue("Verdier", "Tall"));
    EXPECT_EQ(file->ReadInt("Verdier", "Tall", 5), 5);
}

TEST_P(EveryStore, AShorterTextReplacesTheLinesOfALongerOne)
{
    // A text is kept as Count and the values Line1, Line2 and so on, here up to Line5.
    ASSERT_TRUE(file->WriteText("Tekst", "1\r\n2\r\n3\r\n4\r\n5"));
    EXPECT_EQ(file->ReadInt("Tekst", "Count", 0), 5);
    ASSERT_TRUE(file->WriteText("Tekst", "a\r\nb"));
    EXPECT_EQ(Raw(*file, "Tekst", "Line1"), "a");
    EXPECT_EQ(Raw(*file, "Tekst", "Line2"), "b");
    // The surplus lines are removed from the store itself; the smaller Count alone would hide them
    // from ReadText but leave them lying there.
    for (const char* gone : {"Line3", "Line4", "Line5"})
        EXPECT_EQ(Raw(*file, "Tekst", gone), "<none>") << gone;
    EXPECT_EQ(file->ReadInt("Tekst", "Count", 0), 2);
    CString text;
    // The length counts the line break as two characters: a, CR, LF, b.
    EXPECT_EQ(file->ReadText("Tekst", "standard", text), 4);
    EXPECT_EQ(text, "a\r\nb");

    // A line feed alone ends a line too: a stored value cannot hold it.
    ASSERT_TRUE(file->WriteText("Tekst", "x\ny\r\n"));
    // The text splits into "x", "y" and an empty last line, so Count is 3. Joining them with CR LF
    // gives back the final line break and turns the lone line feed into a full one.
    EXPECT_EQ(file->ReadInt("Tekst", "Count", 0), 3);
    file->ReadText("Tekst", "", text);
    EXPECT_EQ(text, "x\r\ny\r\n");
}

TEST_P(EveryStore, AnEmptyTextIsOneEmptyLine)
{
    ASSERT_TRUE(file->WriteText("Tekst", "gammel\r\ntekst"));
    ASSERT_TRUE(file->WriteText("Tekst", ""));
    // Count 1 is what separates a text written as empty from one never written.
    EXPECT_EQ(file->ReadInt("Tekst", "Count", 0), 1);
    EXPECT_EQ(Raw(*file, "Tekst", "Line2"), "<none>");
    // The registry keeps no empty value, the other stores an empty Line1.
    EXPECT_EQ(Raw(*file, "Tekst", "Line1"), GetParam() == Store::Registry ? "<none>" : "");
    CString text;
    // Count exists, so the default "standard" is not used. In the registry Line1 is absent and
    // still reads as an empty line.
    EXPECT_EQ(file->ReadText("Tekst", "standard", text), 0);
    EXPECT_EQ(text, "");
}

TEST_P(EveryStore, QuotedTextsKeepTheirBlanks)
{
    // Reading an ini value drops the blanks around it unless it stands in quotes. Two blanks,
    // "Side:" and two blanks make the 9 characters expected back.
    ASSERT_TRUE(file->WriteQuoted("Verdier", "Prefiks", "  Side:  "));
    CString text;
    EXPECT_EQ(file->ReadQuoted("Verdier", "Prefiks", "", text), 9);
    EXPECT_EQ(text, "  Side:  ");
}

TEST_P(EveryStore, LongTextsAreCutOnlyInIniFiles)
{
    const CString longText('x', 300);
    ASSERT_TRUE(file->WriteString("Verdier", "Lang", longText));
    CString text;
    file->ReadString("Verdier", "Lang", "", text);
    // A long value in the registry is read whole rather than lost.
    EXPECT_EQ(text.GetLength(), GetParam() == Store::IniFile ? 255 : 300);
    // The size passed is the number of characters without the terminator: 10 here, so the buffer
    // needs 11 bytes.
    char buffer[11];
    EXPECT_EQ(file->ReadStringBuffer("Verdier", "Lang", "", buffer, 10), 10);
    EXPECT_STREQ(buffer, "xxxxxxxxxx");
}

INSTANTIATE_TEST_SUITE_P(Settings, EveryStore, testing::Values(Store::IniFile, Store::Registry, Store::Profile),
                         [](const testing::TestParamInfo<Store>& info) {
                             // The name becomes part of the test's name, where letters and digits
                             // are allowed and duplicates are not. A further store would fall into
                             // the last branch and clash with Profile until it gets its own name.
                             return info.param == Store::IniFile    ? "IniFile"
                                    : info.param == Store::Registry ? "Registry"
                                                                    : "Profile";
                         });

TEST_F(SettingsTest, EachStoreKeepsItsValuesWhereItsReadersLook)
{
    // The registry: a subkey per section, a string value per key; an empty
    // text removes the value.
    CQvIniFile registry;
    ASSERT_TRUE(registry.UseRegistryKey("Software\\KLN\\Test", true));
    EXPECT_TRUE(registry.IsRegistryStore());
    ASSERT_TRUE(registry.WriteString("Bruker", "Navn", "Bølgen AS"));
    HKEY key = nullptr;
    // The value is read with the registry functions themselves, so that a wrong place could not be
    // hidden by the class writing and reading it alike.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\KLN\\Test\\Bruker", 0, KEY_READ, &key), ERROR_SUCCESS);
    char value[64] = {};
    DWORD size = sizeof value;
    DWORD type = 0;
    EXPECT_EQ(RegQueryValueEx(key, "Navn", nullptr, &type, reinterpret_cast<BYTE*>(value), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_STREQ(value, "Bølgen AS");
    ASSERT_TRUE(registry.WriteString("Bruker", "Navn", ""));
    // The key opened earlier still serves, since removing a value leaves its key. No buffer is
    // passed because only the presence of the value matters.
    EXPECT_EQ(RegQueryValueEx(key, "Navn", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
    EXPECT_EQ(Raw(registry, "Bruker", "Navn"), "<none>");

    // The application profile: below the program's registry key.
    CUserIniFile profile;
    EXPECT_TRUE(profile.IsProfileStore());
    ASSERT_TRUE(profile.WriteString("Oppsett", "Test", "ja"));
    EXPECT_EQ(CAppProfile::Instance().GetProfileString("Oppsett", "Test", ""), "ja");
    ASSERT_TRUE(profile.DeleteValue("Oppsett", "Test"));
    EXPECT_EQ(CAppProfile::Instance().GetProfileString("Oppsett", "Test", "borte"), "borte");

    // A store without a file reads defaults and writes nothing.
    CQvIniFile none;
    // No path or key was chosen for this object, so the default comes back instead of an error;
    // only the write reports failure.
    EXPECT_EQ(none.ReadInt("A", "B", 3), 3);
    EXPECT_FALSE(none.WriteString("A", "B", "c"));
    EXPECT_FALSE(none.UseRegistryKey("", true));
}

TEST_F(SettingsTest, UseFileLooksInTheDirectoriesInTurn)
{
    const CString first = MakeTestFolder();
    const CString second = MakeTestFolder();
    ASSERT_TRUE(WritePrivateProfileString("A", "B", "andre", second + "/oppsett.ini"));

    CQvIniFile found;
    // The file lies in the second directory only. That directory is given with a trailing slash,
    // and the resulting path must not double it.
    ASSERT_TRUE(found.UseFile("oppsett.ini", first, second + "/", false));
    EXPECT_EQ(CString(found.GetFileName()), second + "/oppsett.ini");
    EXPECT_TRUE(found.Exists());
    EXPECT_EQ(Raw(found, "A", "B"), "andre");
    // A path once chosen stays.
    ASSERT_TRUE(found.UseFile("annen.ini", first, nullptr, false));
    EXPECT_EQ(CString(found.GetFileName()), second + "/oppsett.ini");

    CQvIniFile missing;
    // With the file in neither directory the first one is chosen, joined by a backslash. UseFile
    // succeeds without creating anything; the first write makes the file.
    ASSERT_TRUE(missing.UseFile("ny.ini", first, second, false));
    EXPECT_EQ(CString(missing.GetFileName()), first + "\\ny.ini");
    EXPECT_FALSE(missing.Exists());
    ASSERT_TRUE(missing.WriteInt("A", "B", 4));
    EXPECT_TRUE(VkaloFileExists(first + "/ny.ini"));

    CQvIniFile windows;
    // With the last argument true the path lies in the configuration folder even though a
    // directory was given.
    ASSERT_TRUE(windows.UseFile("system.ini", first, nullptr, true));
    EXPECT_EQ(CString(windows.GetFileName()), VkaloConfigFolder() + "\\system.ini");

    CQvIniFile bare;
    // Without directories the name stays bare, and the profile functions decide where it lies.
    ASSERT_TRUE(bare.UseFile("VKALO.CFG", nullptr, nullptr, false));
    EXPECT_STREQ(bare.GetFileName(), "VKALO.CFG");

    EXPECT_TRUE(CQvIniFile::FileExistsIn("oppsett.ini", second));
    EXPECT_FALSE(CQvIniFile::FileExistsIn("oppsett.ini", first));
}

TEST_F(SettingsTest, AHandEditedLineCountCannotHangTheReader)
{
    const CString path = MakeTestFolder() + "/tekst.ini";
    // Count claims two billion lines while a single one exists, so a reader that trusted it would
    // loop and build text nearly without end.
    ASSERT_TRUE(WritePrivateProfileString("Tekst", "Count", "2000000000", path));
    ASSERT_TRUE(WritePrivateProfileString("Tekst", "Line1", "a", path));
    CQvIniFile file;
    file.SetFileName(path);
    CString text;
    file.ReadText("Tekst", "", text);
    EXPECT_EQ(text.Left(3), "a\r\n");
    // The reader stops at MAX_TEXT_LINES. Line1 gives one character, the missing lines are empty,
    // and a two-character break stands between neighbours: for 3 lines it would be 1 + 2 * 2 = 5.
    EXPECT_EQ(text.GetLength(), 1 + 2 * (CQvIniFile::MAX_TEXT_LINES - 1));
    // Replacing the text has to finish as well, and it brings Count back to the true number.
    ASSERT_TRUE(file.WriteText("Tekst", "b"));
    EXPECT_EQ(file.ReadInt("Tekst", "Count", 0), 1);
}

TEST_F(SettingsTest, ConfigurationComesFromTheRegistryElseFromVkaloCfg)
{
    {
        // Neither holds it: the registry is the store, and writes go there.
        CVkaloCfgFile configuration;
        EXPECT_TRUE(configuration.IsRegistryStore());
        EXPECT_EQ(configuration.GetProgramDirectory(), "");
        ASSERT_TRUE(configuration.SetProgramDirectory("/opt/vkalo"));
    }
    CQvIniFile registry;
    ASSERT_TRUE(registry.UseRegistryKey("Software\\KLN", true));
    EXPECT_EQ(Raw(registry, "VKALO", "Vkalo"), "/opt/vkalo");
    // A new object finds the value in the registry, so the directory outlives the object that set
    // it.
    EXPECT_EQ(CVkaloCfgFile().GetProgramDirectory(), "/opt/vkalo");

    // An empty registry value leaves the choice to VKALO.CFG.
    ASSERT_TRUE(registry.WriteString("VKALO", "Vkalo", ""));
    ASSERT_TRUE(WritePrivateProfileString("VKALO", "Vkalo", "/srv/vkalo", "VKALO.CFG"));
    ASSERT_TRUE(WritePrivateProfileString("VKALO", "VkaloUser", "Kari Nordmann", "VKALO.CFG"));
    // Made after both writes above: the registry no longer has a directory and VKALO.CFG has one,
    // so the object reads from the file.
    CVkaloCfgFile fromFile;
    EXPECT_FALSE(fromFile.IsRegistryStore());
    EXPECT_EQ(fromFile.GetProgramDirectory(), "/srv/vkalo");
    EXPECT_EQ(fromFile.GetUserName(), "Kari Nordmann");
    // A directory without a separator at its end gets a backslash, so that a file name can be
    // appended directly.
    EXPECT_EQ(FindProgramDirectory(), "/srv/vkalo\\");
    // The initials are the first three characters of the user name, not the first letter of each
    // part.
    EXPECT_EQ(FindUserInitials(), "Kar");
}

TEST_F(SettingsTest, StartUpFallsBackToTheEnvironment)
{
    EXPECT_EQ(FindProgramDirectory(), "");
    EXPECT_EQ(FindUserInitials(), "");

    setenv("VKALODIR", "/opt/vkalo", 1);
    EXPECT_EQ(FindProgramDirectory(), "/opt/vkalo\\");
    // A forward slash at the end counts as a separator, so no backslash is added.
    setenv("VKALODIR", "/opt/vkalo/", 1);
    EXPECT_EQ(FindProgramDirectory(), "/opt/vkalo/");

    // The company settings may name the variable that holds the user.
    CQvIniFile company;
    ASSERT_TRUE(company.UseRegistryKey("Software\\KLN\\VKALO", true));
    ASSERT_TRUE(company.WriteString("Nett", "Uservar", "VKALO_TEST_USER"));
    EXPECT_EQ(FindUserInitials(), ""); // the variable is not set: no user
    setenv("VKALO_TEST_USER", "ol", 1);
    // Texts shorter than the limit of three come back whole.
    EXPECT_EQ(FindUserInitials(), "ol");
    // The other variable is still set to "ol", so this result shows that VKALOUSER goes before the
    // variable named in the settings.
    setenv("VKALOUSER", "Bjarne", 1);
    EXPECT_EQ(FindUserInitials(), "Bja");
    // The argument replaces the usual limit of three; with 6 the whole name just fits.
    EXPECT_EQ(FindUserInitials(6), "Bjarne");
}

TEST_F(SettingsTest, CompanyDataLiveInTheVkaloKey)
{
    CVkaloIniFile company;
    EXPECT_EQ(company.GetKeyPath(), "Software\\KLN\\VKALO");
    EXPECT_EQ(company.GetAddress2(), "");
    EXPECT_EQ(company.GetLogoSwitch(), 0);
    ASSERT_TRUE(company.SetUserName("Bølgen & Co AS"));
    ASSERT_TRUE(company.SetAddress1("Kaigata 1"));
    ASSERT_TRUE(company.SetAddress2("Postboks 7"));
    ASSERT_TRUE(company.SetPostalPlace("5003 Bergen"));
    ASSERT_TRUE(company.SetPhone("55 00 00 00"));
    ASSERT_TRUE(company.SetFax("55 00 00 01"));

    // A second object reads the values back, so they must have passed through the store and not
    // just through the members of the first.
    CVkaloIniFile again;
    EXPECT_EQ(again.GetUserName(), "Bølgen & Co AS");
    EXPECT_EQ(again.GetAddress1(), "Kaigata 1");
    EXPECT_EQ(again.GetAddress2(), "Postboks 7");
    EXPECT_EQ(again.GetPostalPlace(), "5003 Bergen");
    EXPECT_EQ(again.GetPhone(), "55 00 00 00");
    EXPECT_EQ(again.GetFax(), "55 00 00 01");

    CQvIniFile raw;
    ASSERT_TRUE(raw.UseRegistryKey("Software\\KLN\\VKALO", true));
    EXPECT_EQ(Raw(raw, "Bruker", "Adresse2"), "Postboks 7");
    // Written past the object `again`, which exists already: the switch is looked up at each call
    // and not remembered from construction.
    ASSERT_TRUE(raw.WriteInt("Utskrift", "VkaloLogo", 1));
    EXPECT_EQ(again.GetLogoSwitch(), 1);
}

TEST_F(SettingsTest, ASharedPathOutlivesEveryObjectButTheLast)
{
    {
        // The path belongs to the class and not to one object: what one sets, the other sees.
        // Destroying one of two must leave it in place, and it is dropped with the last, so a
        // later object starts with null.
        auto first = std::make_unique<CVkaloIniFile>();
        auto second = std::make_unique<CVkaloIniFile>();
        first->SetFileName("/tmp/firma.ini");
        EXPECT_STREQ(second->GetFileName(), "/tmp/firma.ini");
        second.reset();
        ASSERT_NE(first->GetFileName(), nullptr);
        EXPECT_STREQ(first->GetFileName(), "/tmp/firma.ini");
    }
    EXPECT_EQ(CVkaloIniFile().GetFileName(), nullptr);

    {
        CAppUserFile first;
        {
            // The other way round from above: the object that set the path goes first, and the one
            // that remains still has it.
            CAppUserFile second;
            second.SetFileName("VRK_32.INI");
        }
        EXPECT_STREQ(first.GetFileName(), "VRK_32.INI");
    }
    EXPECT_EQ(CAppUserFile().GetFileName(), nullptr);
}

TEST_F(SettingsTest, UserSettingsOfTheRunningProgram)
{
    CAppUserFile settings;
    EXPECT_TRUE(settings.IsProfileStore());
    EXPECT_EQ(settings.GetCancelMode(), 1);
    ASSERT_TRUE(settings.SetCancelMode(2));
    EXPECT_EQ(CAppProfile::Instance().GetProfileString("Oppsett", "AvbrytBeregning", ""), "2");

    EXPECT_EQ(settings.ReadColor(0, RGB(255, 255, 147)), RGB(255, 255, 147));
    ASSERT_TRUE(settings.WriteColor(0, RGB(1, 2, 3)));
    // A colour is stored as its decimal COLORREF, red in the lowest byte: 1 + 2 * 256 + 3 * 65536
    // = 197121. Index 0 becomes key Farge1.
    EXPECT_EQ(CAppProfile::Instance().GetProfileString("Oppsett", "Farge1", ""), "197121");
    EXPECT_EQ(settings.ReadColor(0, 0), RGB(1, 2, 3));

    ASSERT_TRUE(settings.WriteRecentFile(3, "/home/kari/bjelke.qv3"));
    // Indexes count from 0 and keys from 1, so file 3 is stored as Fil4.
    EXPECT_EQ(CAppProfile::Instance().GetProfileString("SisteFiler", "Fil4", ""), "/home/kari/bjelke.qv3");
    EXPECT_EQ(settings.ReadRecentFile(3), "/home/kari/bjelke.qv3");
    EXPECT_EQ(settings.ReadRecentFile(0), "");

    ASSERT_TRUE(settings.WriteFieldLimits("CSpennRec", 7, "22,0,0,4"));
    // Unlike colours and recent files, the field number goes into the key unchanged.
    EXPECT_EQ(CAppProfile::Instance().GetProfileString("Grenser:CSpennRec", "Felt7", ""), "22,0,0,4");
    ASSERT_TRUE(settings.WriteFieldLimits("CSpennRec", 8, CString('9', 120)));
    // 120 characters were written, and the reader cuts them to its maximum.
    EXPECT_EQ(settings.ReadFieldLimits("CSpennRec", 8).GetLength(), CAppUserFile::MAX_LIMITS_LENGTH);

    // Removed by hand while the test's profile key is set, because TearDown puts the old key back.
    for (const char* section : {"Oppsett", "SisteFiler", "Grenser:CSpennRec"})
        CAppProfile::Instance().WriteProfileString(section, nullptr, nullptr);
}

TEST_F(SettingsTest, IntermediateFileMode)
{
    // Semicolons, commas and blanks separate, and runs of them count as one, so " ;2,,1024" gives
    // 2 and 1024. A size is taken for mode 2 and held within 0 to 65535: 70000 becomes 65535 and
    // -5 becomes 0. In mode 3 the 500 is ignored.
    const struct {
        const char* text;
        int mode;
        int size;
    } cases[] = {
        {"2;70000", 2, 65535}, {"1", 1, 0},   {"", 0, 0},         {"2,-5", 2, 0}, {"2", 2, 0},
        {"3;500", 3, 0},       {"2 4096", 2, 4096}, {" ;2,,1024", 2, 1024}, {"x", 0, 0},
    };
    for (const auto& c : cases) {
        // Starting from -1 shows that the size is set even when the text holds none.
        int size = -1;
        EXPECT_EQ(CAppUserFile::ParseIntermediateFileMode(c.text, size), c.mode) << c.text;
        EXPECT_EQ(size, c.size) << c.text;
    }

    int size = -1;
    EXPECT_EQ(GetIntermediateFileMode(size), 0); // no setting
    EXPECT_EQ(size, 0);
    ASSERT_TRUE(CAppUserFile().WriteString("Oppsett", "Mellomfil", "2;70000"));
    EXPECT_EQ(GetIntermediateFileMode(size), 2);
    EXPECT_EQ(size, 65535);
    CAppProfile::Instance().WriteProfileString("Oppsett", nullptr, nullptr);
}

TEST_F(SettingsTest, WindowPlacementsNeedAllElevenNumbers)
{
    WINDOWPLACEMENT placement{};
    // Eleven numbers of four bytes make the 44 that a WINDOWPLACEMENT gives as its length.
    placement.length = 44;
    placement.flags = 0;
    placement.showCmd = 3;
    placement.ptMinPosition = POINT{-1, -1};
    placement.ptMaxPosition = POINT{-4, -4};
    placement.rcNormalPosition = RECT{10, 20, 810, 620};
    EXPECT_EQ(CAppUserFile::FormatWindowPlacement(placement), "44,0,3,-1,-1,-4,-4,10,20,810,620");

    CAppUserFile settings;
    ASSERT_TRUE(settings.WriteMainWindowPlacement(placement));
    EXPECT_EQ(CAppProfile::Instance().GetProfileString("Oppsett", "Vindu", ""), "44,0,3,-1,-1,-4,-4,10,20,810,620");
    // Starts zeroed, so the equal text afterwards can come only from the stored value.
    WINDOWPLACEMENT read{};
    ASSERT_TRUE(settings.ReadMainWindowPlacement(read));
    EXPECT_EQ(CAppUserFile::FormatWindowPlacement(read), "44,0,3,-1,-1,-4,-4,10,20,810,620");

    // Window 2 of kind 0: section Oppsett0, key Vindu3; semicolons and blanks
    // separate too.
    ASSERT_TRUE(settings.WriteString("Oppsett0", "Vindu3", "44; 0; 1 -1 -1 -1 -1 5 6 7 8"));
    ASSERT_TRUE(settings.ReadWindowPlacement(0, 2, read));
    EXPECT_EQ(CAppUserFile::FormatWindowPlacement(read), "44,0,1,-1,-1,-1,-1,5,6,7,8");

    // Ten numbers are not a placement: the caller's stays as it was.
    ASSERT_TRUE(settings.WriteString("Oppsett0", "Vindu1", "44,0,1,-1,-1,-1,-1,5,6,7"));
    // `read` still holds the placement of the earlier successful call, which makes it visible if a
    // failed read had filled in some of the numbers.
    EXPECT_FALSE(settings.ReadWindowPlacement(0, 0, read));
    EXPECT_EQ(CAppUserFile::FormatWindowPlacement(read), "44,0,1,-1,-1,-1,-1,5,6,7,8");
    // Nothing was stored for kind 1, and a missing value fails like an incomplete one.
    EXPECT_FALSE(settings.ReadWindowPlacement(1, 0, read));

    // The kind enters the section name as it is, while the window index is raised by one in the
    // key.
    EXPECT_EQ(CAppUserFile::MakeSetupSectionName(1), "Oppsett1");
    EXPECT_EQ(CAppUserFile::MakeWindowKeyName(0), "Vindu1");
    for (const char* section : {"Oppsett", "Oppsett0"})
        CAppProfile::Instance().WriteProfileString(section, nullptr, nullptr);
}
