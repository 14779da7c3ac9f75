// The page layout outside documents: project settings files (.vrb) and the
// user's default page layout in the registry, with their defaults and the
// sixteen-value font lines.
#include "framework/model/CProjectIniFile.h"
#include "framework/model/CVrkProject.h"
#include "platform/base/CFile.h"
#include "platform/base/Registry.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {

// Each test gets a fresh folder and no stored user layout, then drives CProjectIniFile directly or
// through CVrkProject. An object built with a path works on that file, one built without a path on
// the registry. Values are written through one object and read through another, often after the
// first has gone out of scope, so that the check covers what was stored and not what the writer
// remembered. Where the stored form matters, the file text or the registry value is read directly.
// The helpers below gather a font, its point size and its color into one value that can be
// compared.
class ProjectSettings : public testing::Test {
protected:
    // A layout in the registry outlives the object that wrote it. A value such as the 33.0f top
    // margin of a later test would otherwise be the "default" that the next test reads, so the key
    // is dropped on both sides of a test.
    void SetUp() override { RegDeleteKey(HKEY_CURRENT_USER, "Software\\KLN"); }
    void TearDown() override { RegDeleteKey(HKEY_CURRENT_USER, "Software\\KLN"); }

    const CString folder = MakeTestFolder();
};

struct PrintFont {
    // Zeroed because SameFont compares raw bytes, where leftovers in an unfilled member would
    // count as a difference.
    LOGFONT font{};
    int pointSize = 0;
    COLORREF color = 0;
};

// A failed read is recorded by the EXPECT but does not stop the caller, which then goes on with
// whatever the call left in the struct.
PrintFont ReadPrintFont(const CProjectIniFile& file, int index)
{
    PrintFont got;
    EXPECT_TRUE(file.ReadFontSpec(index, got.font, got.pointSize, got.color));
    return got;
}

PrintFont DefaultPrintFont(int index)
{
    PrintFont got;
    CProjectIniFile::GetDefaultFont(index, got.font, got.pointSize, got.color);
    return got;
}

// The LOGFONT is compared as bytes, so what follows the end of the face name in its 32-character
// array counts too. Two fonts with the same visible name but different leftovers behind it are
// unequal here.
bool SameFont(const PrintFont& a, const PrintFont& b)
{
    return a.pointSize == b.pointSize && a.color == b.color && std::memcmp(&a.font, &b.font, sizeof(LOGFONT)) == 0;
}

} // namespace

// The path names a file that is never made, so each getter has to supply its own default. The two
// flag checks are the same number, in decimal and in hex.
TEST_F(ProjectSettings, AnEmptyProjectFileGivesTheDefaults)
{
    const CProjectIniFile file(folder + "/tom.vrb");
    EXPECT_FALSE(file.IsRegistryStore());
    EXPECT_EQ(file.GetFlag(), 125796318);
    EXPECT_EQ(file.GetFlag(), 0x77F7FDE);
    EXPECT_EQ(file.GetTopMargin(), 10.0f);
    EXPECT_EQ(file.GetBottomMargin(), 10.0f);
    EXPECT_EQ(file.GetLeftMargin(), 20.0f);
    EXPECT_EQ(file.GetRightMargin(), 10.0f);
    EXPECT_EQ(file.GetPenWidth(), 0.1f);
    EXPECT_EQ(file.GetPagenoStart(), 1);
    EXPECT_EQ(file.GetPagenoPrefix(), "Side:  ");
    EXPECT_EQ(file.GetHeaderText(), "");
    EXPECT_EQ(file.GetFooterText(), "");
    EXPECT_EQ(file.GetInitials(), "");
    EXPECT_EQ(file.GetFirstPageText(), "");
    EXPECT_EQ(file.GetLastPageText(), "");
    EXPECT_EQ(file.GetBlankCount(), 7);
    EXPECT_EQ(file.GetFontCount(), 12);
    const int blanks[] = {1, 1, 1, 1, 1, 1, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(file.GetBlanks(i), blanks[i]) << i;

    const PrintFont first = ReadPrintFont(file, 0);
    EXPECT_EQ(first.font.lfHeight, -27);
    EXPECT_EQ(first.font.lfWeight, 700);
    EXPECT_EQ(first.pointSize, 200);
    EXPECT_STREQ(first.font.lfFaceName, "Arial");
    EXPECT_FALSE(file.Exists());
    EXPECT_FALSE(VkaloFileExists(folder + "/tom.vrb")); // reading makes no file
}

// Values in a line run color, point size in tenths, height, width, escapement, orientation,
// weight, italic, underline, strikeout, character set, output precision, clip precision, quality,
// pitch and family, face name. Heights fit 96 dots an inch: 200 is 20 points, 20 * 96 / 72 =
// 26.67, stored as -27. The texts are reached two ways, by reading a missing file and by
// formatting the built-in font, and both must agree to the character.
TEST_F(ProjectSettings, DefaultFontLinesOfTheTwelveTextKinds)
{
    const char* lines[] = {
        "0,200,-27,0,0,0,700,0,0,0,0,0,0,2,34,Arial", // Firmanavn
        "0,160,-21,0,0,0,400,0,0,0,0,0,0,2,34,Arial", // Adresse
        "0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34,Arial",  // Prosjekt- og dokumentavhengig overskrift
        "0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34,Arial",  // Topptekst
        "0,80,-11,0,0,0,400,0,0,0,0,0,0,2,34,Arial",  // Bunntekst
        "0,110,-15,0,0,0,700,0,1,0,0,0,0,2,34,Arial", // Kapitteloverskrift nivå 1
        "0,100,-13,0,0,0,700,0,1,0,0,0,0,2,34,Arial", // Kapitteloverskrift nivå 2 og lavere
        "0,90,-12,0,0,0,700,0,0,0,0,0,0,2,34,Arial",  // Tabelloverskrifter
        "0,90,-12,0,0,0,700,0,1,0,0,0,0,2,34,Arial",  // Andre overskrifter
        "0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34,Arial",  // Faste tekster
        "0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34,Arial",  // Data
        "0,80,-11,0,0,0,400,0,0,0,0,0,0,2,34,Arial",  // Forklaringer
    };
    const CProjectIniFile file(folder + "/tom.vrb");
    for (int i = 0; i < 12; ++i) {
        CString line;
        file.ReadFontLine(i, line);
        EXPECT_EQ(line, lines[i]) << i;
        const PrintFont got = DefaultPrintFont(i);
        EXPECT_EQ(CProjectIniFile::FormatFontLine(got.font, got.pointSize, got.color), lines[i]) << i;
    }
}

// Indexes in the code start at 0 and keys in the file at 1, so Blanks7 is GetBlanks(6) and Font12
// is font 11. Strings spanning several lines also check that the entries stand next to each other
// under their section. An empty text is still one line: an empty Line1 with Count=1.
TEST_F(ProjectSettings, TheDefaultLayoutIsWrittenWhole)
{
    const CString path = folder + "/mal.vrb";
    CProjectIniFile file(path);
    ASSERT_TRUE(file.WriteDefaultLayout());
    const std::string text = FileText(path);
    for (const char* line :
         {"Flag=125796318\n", "TopMargin=10.000000\n", "BottomMargin=10.000000\n", "LeftMargin=20.000000\n",
          "RightMargin=10.000000\n", "PenWidth1=0.100000\n", "PagenoStart=1\n", "PagenoPrefix=\"Side:  \"\n",
          "HeaderText=\n", "FooterText=\n", "Initials=\n", "[FirstPageText]\nLine1=\nCount=1\n",
          "[LastPageText]\nLine1=\nCount=1\n", "[BlankLines]\nCount=7\nBlanks1=1\n", "Blanks7=0\n",
          "[Fonts]\nCount=12\nFont1=0,200,-27,0,0,0,700,0,0,0,0,0,0,2,34,Arial\n",
          "Font12=0,80,-11,0,0,0,400,0,0,0,0,0,0,2,34,Arial\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The quotes seen in the file belong to the stored form; the getter drops them and keeps both
    // trailing blanks.
    EXPECT_EQ(file.GetPagenoPrefix(), "Side:  ");
}

TEST_F(ProjectSettings, TheDefaultPageLayoutLivesInTheRegistry)
{
    {
        CProjectIniFile layout;
        EXPECT_TRUE(layout.IsRegistryStore());
        EXPECT_EQ(layout.GetKeyPath(), "Software\\KLN\\VKALO\\Zavuda");
        ASSERT_TRUE(layout.WriteDefaultLayout());
    }
    CProjectIniFile layout;
    EXPECT_EQ(layout.GetPagenoPrefix(), "Side:  ");
    EXPECT_EQ(layout.GetPenWidth(), 0.1f);
    EXPECT_EQ(layout.GetFirstPageText(), "");

    HKEY key = nullptr;
    // Opened with the registry calls themselves, since the getter would hide the quotes around the
    // prefix. The section name becomes a subkey below the path that GetKeyPath returns.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\KLN\\VKALO\\Zavuda\\PageLayout", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    char value[64] = {};
    DWORD size = sizeof value;
    EXPECT_EQ(RegQueryValueEx(key, "PagenoPrefix", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(value, "\"Side:  \"");
    RegCloseKey(key);

    // A header longer than 255 characters comes back whole for the next
    // new document.
    const CString header('H', 400);
    ASSERT_TRUE(layout.SetHeaderText(header));
    // A second, temporary object does the reading, so the 400 characters must come from the
    // registry and not from the object that set them.
    EXPECT_EQ(CProjectIniFile().GetHeaderText(), header);
}

TEST_F(ProjectSettings, FontsAndBlankLinesOfAShortDefaultLayout)
{
    // What a new document reads when the default layout lists three fonts:
    // those three, then the default fonts of the next kinds, and seven
    // blank-line entries.
    {
        CProjectIniFile layout;
        ASSERT_TRUE(layout.WriteDefaultLayout());
        ASSERT_TRUE(layout.SetFontCount(3));
        LOGFONT font;
        CProjectIniFile::InitDefaultLogFont(font);
        std::strcpy(font.lfFaceName, "Courier New");
        for (int i = 0; i < 3; ++i) {
            font.lfHeight = -10 - i;
            // Height, size and index move together, so a mixed-up index shows: font 2 gets height
            // -12 and size 102.
            ASSERT_TRUE(layout.WriteFontSpec(i, font, 100 + i, RGB(0, 0, 128)));
        }
        ASSERT_TRUE(layout.SetBlanks(6, 2));
    }
    const CProjectIniFile layout;
    ASSERT_EQ(layout.GetFontCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const PrintFont got = ReadPrintFont(layout, i);
        EXPECT_EQ(got.font.lfHeight, -10 - i);
        EXPECT_EQ(got.pointSize, 100 + i);
        EXPECT_EQ(got.color, RGB(0, 0, 128));
        EXPECT_STREQ(got.font.lfFaceName, "Courier New");
    }
    // GetDefaultFont is static and knows nothing of this layout, so kinds past the stored count of
    // three get the built-in fonts and not Courier New.
    EXPECT_EQ(DefaultPrintFont(3).font.lfHeight, -12); // Topptekst
    EXPECT_EQ(DefaultPrintFont(6).font.lfUnderline, 1); // Kapitteloverskrift nivå 2 og lavere
    const int blanks[] = {1, 1, 1, 1, 1, 1, 2};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(layout.GetBlanks(i), blanks[i]) << i;
}

// The first line gives values unlike the defaults to many of its positions, so a parser that
// shifts by one place is noticed. A COLORREF keeps red in its lowest byte, which is why 255 reads
// as RGB(255, 0, 0).
TEST_F(ProjectSettings, FontLinesKeepLongFaceNamesAndFillShortLinesFromTheDefaults)
{
    CProjectIniFile file(folder + "/skrift.vrb");
    ASSERT_TRUE(file.WriteFont(0, "255,120,-16,0,0,0,400,1,0,0,0,3,2,1,18,Times New Roman"));
    PrintFont got = ReadPrintFont(file, 0);
    EXPECT_EQ(got.color, RGB(255, 0, 0));
    EXPECT_EQ(got.pointSize, 120);
    EXPECT_EQ(got.font.lfHeight, -16);
    EXPECT_EQ(got.font.lfItalic, 1);
    EXPECT_EQ(got.font.lfOutPrecision, 3);
    EXPECT_EQ(got.font.lfQuality, 1);
    EXPECT_EQ(got.font.lfPitchAndFamily, 18);
    EXPECT_STREQ(got.font.lfFaceName, "Times New Roman");

    // A face name is cut to 31 characters.
    ASSERT_TRUE(file.WriteFont(1, "0,90,-12,0,0,0,400,0,0,0,0,0,0,2,34," + CString('F', 40)));
    // LOGFONT has room for 32 characters with the terminating null, which leaves 31 for the name.
    EXPECT_EQ(CString(ReadPrintFont(file, 1).font.lfFaceName), CString('F', 31));

    // A short line: what it lacks comes from the kind's default font.
    ASSERT_TRUE(file.WriteFont(5, "16711680,130,-18"));
    // Kind 5 is bold and underlined by default, so filling the gaps from a plain font would fail
    // the comparison. Only the three values given in the line differ from the default.
    got = ReadPrintFont(file, 5);
    PrintFont expected = DefaultPrintFont(5);
    expected.color = 16711680;
    expected.pointSize = 130;
    expected.font.lfHeight = -18;
    EXPECT_TRUE(SameFont(got, expected));
}

TEST_F(ProjectSettings, AProjectFileSavesAndLoadsBackItsValues)
{
    const CString path = folder + "/Brukonstruksjon.vrb";
    LOGFONT font;
    CProjectIniFile::InitDefaultLogFont(font);
    font.lfHeight = -19;
    font.lfWeight = 600;
    font.lfItalic = 1;
    font.lfCharSet = 186;
    std::strcpy(font.lfFaceName, "Times New Roman");
    {
        CVrkProject project(path);
        EXPECT_EQ(project.GetTitle(), "Brukonstruksjon");
        // Save writes the default layout over what the file holds, so it has to come before the
        // setters; called after them it would reset the margins, texts and fonts.
        ASSERT_TRUE(project.Save());
        CProjectIniFile* file = project.GetIniFile();
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(file->SetFlag(0x1234));
        ASSERT_TRUE(file->SetTopMargin(12.5f));
        ASSERT_TRUE(file->SetBottomMargin(7.25f));
        ASSERT_TRUE(file->SetLeftMargin(25.0f));
        // Zero is a real margin here. It must be read back as 0 and not be taken for a missing
        // entry, which would give the default 10.
        ASSERT_TRUE(file->SetRightMargin(0.0f));
        ASSERT_TRUE(file->SetPenWidth(0.35f));
        ASSERT_TRUE(file->SetPagenoStart(3));
        ASSERT_TRUE(file->SetPagenoPrefix("Blad "));
        ASSERT_TRUE(file->SetHeaderText("Bru over Åelva"));
        ASSERT_TRUE(file->SetFooterText("Beregning nr. 7"));
        ASSERT_TRUE(file->SetInitials("KNO"));
        // Three lines with an empty one in the middle: reading may not stop at the empty line, and
        // the line breaks must come back as carriage return and line feed.
        ASSERT_TRUE(file->SetFirstPageText("Oppdragsgiver: Statens vegvesen\r\n\r\nRev. B"));
        ASSERT_TRUE(file->SetLastPageText("Slutt"));
        ASSERT_TRUE(file->SetBlanks(0, 3));
        ASSERT_TRUE(file->WriteFontSpec(7, font, 95, RGB(10, 20, 30)));
        file->Flush();
    }
    EXPECT_NE(FileText(path).find("[Project]\nTitle=Brukonstruksjon\n"), std::string::npos);

    const CVrkProject project(path);
    const CProjectIniFile& file = *project.GetIniFile();
    EXPECT_TRUE(file.Exists());
    EXPECT_EQ(file.GetFlag(), 0x1234);
    EXPECT_EQ(file.GetTopMargin(), 12.5f);
    EXPECT_EQ(file.GetBottomMargin(), 7.25f);
    EXPECT_EQ(file.GetLeftMargin(), 25.0f);
    EXPECT_EQ(file.GetRightMargin(), 0.0f);
    EXPECT_EQ(file.GetPenWidth(), 0.35f);
    EXPECT_EQ(file.GetPagenoStart(), 3);
    EXPECT_EQ(file.GetPagenoPrefix(), "Blad ");
    EXPECT_EQ(file.GetHeaderText(), "Bru over Åelva");
    EXPECT_EQ(file.GetFooterText(), "Beregning nr. 7");
    EXPECT_EQ(file.GetInitials(), "KNO");
    EXPECT_EQ(file.GetFirstPageText(), "Oppdragsgiver: Statens vegvesen\r\n\r\nRev. B");
    EXPECT_EQ(file.GetLastPageText(), "Slutt");
    EXPECT_EQ(file.GetBlanks(0), 3);
    EXPECT_EQ(file.GetBlanks(6), 0);
    PrintFont expected;
    expected.font = font;
    expected.pointSize = 95;
    expected.color = RGB(10, 20, 30);
    EXPECT_TRUE(SameFont(ReadPrintFont(file, 7), expected));
    // The neighbor of the font written at index 7 still holds its default, which catches a write
    // that lands one place off.
    EXPECT_TRUE(SameFont(ReadPrintFont(file, 8), DefaultPrintFont(8)));
}

TEST_F(ProjectSettings, SavingAProjectWritesTheDefaultsOverOlderValues)
{
    const CString path = folder + "/gammel.vrb";
    {
        CProjectIniFile old(path);
        ASSERT_TRUE(old.SetTopMargin(30.0f));
        ASSERT_TRUE(old.SetLeftMargin(35.0f));
        ASSERT_TRUE(old.SetLastPageText("en\r\nto\r\ntre"));
    }
    CVrkProject project(path);
    ASSERT_TRUE(project.Save());
    const CProjectIniFile file(path);
    EXPECT_EQ(file.GetTopMargin(), 10.0f);
    EXPECT_EQ(file.GetLeftMargin(), 20.0f);
    EXPECT_EQ(file.GetLastPageText(), "");
    // The old last page text took three lines and the default takes one. Finding no Line2 shows
    // that the section was replaced and not merely overwritten from the top.
    EXPECT_EQ(FileText(path).find("Line2"), std::string::npos);
}

// A CProjectIniFile made without a path is the registry layout, so a project without one must have
// no settings object at all. Otherwise its Save would put the built-in defaults over the user's
// own page layout; the 33.0f margin would then read 10.
TEST_F(ProjectSettings, AProjectWithoutAPathNeverTouchesTheDefaultLayout)
{
    {
        CProjectIniFile layout;
        ASSERT_TRUE(layout.SetTopMargin(33.0f));
    }
    CVrkProject none;
    EXPECT_EQ(none.GetIniFile(), nullptr);
    EXPECT_FALSE(none.Save());
    none.SetPath("");
    EXPECT_EQ(none.GetIniFile(), nullptr);
    EXPECT_FALSE(none.Save());
    EXPECT_EQ(CProjectIniFile().GetTopMargin(), 33.0f);

    // A title of its own replaces the file title; null empties it.
    CVrkProject named(folder + "/a.b.vrb");
    // Only the last extension is cut from the file name.
    EXPECT_EQ(named.GetTitle(), "a.b");
    named.SetTitle("Prosjekt 12");
    EXPECT_EQ(named.GetTitle(), "Prosjekt 12");
    // The title stays empty after this; it does not fall back to the file title "a.b".
    named.SetTitle(nullptr);
    EXPECT_EQ(named.GetTitle(), "");
}

TEST_F(ProjectSettings, SavingToAFolderThatCannotBeWrittenIsReported)
{
    CVrkProject project(folder + "/mangler/mappe/x.vrb");
    // The folder is made as the file is saved; a path under a file is not.
    EXPECT_TRUE(project.Save());
    const CString blocked = folder + "/fil";
    // The temporary stream is closed at the end of the statement, so a regular file stands where
    // the next save needs a folder.
    std::ofstream(blocked.c_str()) << "x";
    CVrkProject refused(blocked + "/x.vrb");
    EXPECT_FALSE(refused.Save());
}
