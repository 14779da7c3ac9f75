/*
 * Keeps a page layout for printed reports as named entries, either in a given file or under a
 * registry key; the constructor chooses which. The getters hand a default to the reader, so a
 * store with missing entries, or none, still yields a whole layout. The setters write one entry
 * each, and WriteDefaultLayout runs through them to put the defaults in place. A font is stored as
 * one comma-separated line, which FormatFontLine and ParseFontLine must treat alike. New run
 * records copy their page values, fonts and blank lines from here.
 */
#include "framework/model/CProjectIniFile.h"

#include "framework/model/CoreStrings.h"
#include "platform/base/StringTable.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CProjectIniFile, CQvIniFile)

namespace {

constexpr LPCTSTR kLayout = "PageLayout";
constexpr LPCTSTR kBlankLines = "BlankLines";
constexpr LPCTSTR kFonts = "Fonts";
constexpr LPCTSTR kFirstPageText = "FirstPageText";
constexpr LPCTSTR kLastPageText = "LastPageText";
constexpr LPCTSTR kDefaultLayoutKey = "Software\\KLN\\VKALO\\Zavuda";

constexpr float kDefaultTopMargin = 10.0f;
constexpr float kDefaultBottomMargin = 10.0f;
constexpr float kDefaultLeftMargin = 20.0f;
constexpr float kDefaultRightMargin = 10.0f;
constexpr float kDefaultPenWidth = 0.1f;
constexpr int kDefaultPagenoStart = 1;

struct DefaultFont {
    int pointSize; // tenths of a point
    // Negative, as LOGFONT takes a character height. The table holds pointSize * 96 / 720,
    // rounded: 200 gives 26.67 and so -27, 80 gives 10.67 and so -11. Change the two together.
    LONG height;
    LONG weight;
    BYTE underline;
};

// Firmanavn, Adresse, Prosjekt- og dokumentavhengig overskrift, Topptekst,
// Bunntekst, Kapitteloverskrift nivå 1, Kapitteloverskrift nivå 2 og lavere,
// Tabelloverskrifter, Andre overskrifter, Faste tekster, Data, Forklaringer.
constexpr DefaultFont kDefaultFonts[CProjectIniFile::FONT_KIND_COUNT] = {
    {200, -27, 700, 0}, {160, -21, 400, 0}, {90, -12, 400, 0}, {90, -12, 400, 0},
    {80, -11, 400, 0},  {110, -15, 700, 1}, {100, -13, 700, 1}, {90, -12, 700, 0},
    {90, -12, 700, 1},  {90, -12, 400, 0},  {90, -12, 400, 0},  {80, -11, 400, 0},
};
// The row for "Data", counted from zero. GetDefaultFont falls back on it for an index outside the
// table, so a row put in before it means a new number here.
constexpr int kDataFontKind = 10;

// Etter topptekst, Før bunntekst, Før kapitteloverskrift nivå 1, Før
// kapitteloverskrift nivå 2 og lavere, Før andre overskrifter og tabeller,
// Før nytt avsnitt, Før tabellkropp.
constexpr int kDefaultBlanks[CProjectIniFile::BLANK_KIND_COUNT] = {1, 1, 1, 1, 1, 1, 0};

CString KeyName(LPCTSTR name, int index)
{
    CString key;
    // With false the number in the key is one above the index: index 0 of "Font" is the entry
    // Font1.
    CQvIniFile::MakeKeyName(key, name, index, false);
    return key;
}

CString DefaultPagenoPrefix()
{
    // Comes from the string table, so it is fetched when asked for and cannot stand among the
    // constants above.
    return LoadStringText(IDS_QV_PAGENO_PREFIX);
}

} // namespace

CProjectIniFile::CProjectIniFile(LPCTSTR path)
{
    // Null alone selects the registry. An empty path that is not null still goes to UseFile.
    if (path)
        UseFile(path, nullptr, nullptr, false); // exactly that path
    else
        UseRegistryKey(kDefaultLayoutKey, true);
}

LONG CProjectIniFile::GetFlag() const
{
    return ReadInt(kLayout, "Flag", DEFAULT_FLAG);
}

bool CProjectIniFile::SetFlag(LONG flag)
{
    return WriteInt(kLayout, "Flag", flag);
}

float CProjectIniFile::GetTopMargin() const
{
    return static_cast<float>(ReadDouble(kLayout, "TopMargin", kDefaultTopMargin));
}

bool CProjectIniFile::SetTopMargin(float margin)
{
    return WriteDouble(kLayout, "TopMargin", margin);
}

float CProjectIniFile::GetBottomMargin() const
{
    return static_cast<float>(ReadDouble(kLayout, "BottomMargin", kDefaultBottomMargin));
}

bool CProjectIniFile::SetBottomMargin(float margin)
{
    return WriteDouble(kLayout, "BottomMargin", margin);
}

float CProjectIniFile::GetLeftMargin() const
{
    return static_cast<float>(ReadDouble(kLayout, "LeftMargin", kDefaultLeftMargin));
}

bool CProjectIniFile::SetLeftMargin(float margin)
{
    return WriteDouble(kLayout, "LeftMargin", margin);
}

float CProjectIniFile::GetRightMargin() const
{
    return static_cast<float>(ReadDouble(kLayout, "RightMargin", kDefaultRightMargin));
}

bool CProjectIniFile::SetRightMargin(float margin)
{
    return WriteDouble(kLayout, "RightMargin", margin);
}

float CProjectIniFile::GetPenWidth() const
{
    // The default is widened to double and narrowed again, which gives back exactly 0.1f; the
    // margins rely on the same. Despite the 1 in the key this is the only width kept here, and a
    // new run record uses it for both its pens.
    return static_cast<float>(ReadDouble(kLayout, "PenWidth1", kDefaultPenWidth));
}

bool CProjectIniFile::SetPenWidth(float width)
{
    return WriteDouble(kLayout, "PenWidth1", width);
}

int CProjectIniFile::GetPagenoStart() const
{
    return static_cast<int>(ReadInt(kLayout, "PagenoStart", kDefaultPagenoStart));
}

bool CProjectIniFile::SetPagenoStart(int start)
{
    return WriteInt(kLayout, "PagenoStart", start);
}

CString CProjectIniFile::GetPagenoPrefix() const
{
    CString prefix;
    // The prefix goes through the quoted reader and writer, unlike the other texts. Keep the two
    // as a pair, or text written one way would be read the other.
    ReadQuoted(kLayout, "PagenoPrefix", DefaultPagenoPrefix(), prefix);
    return prefix;
}

bool CProjectIniFile::SetPagenoPrefix(LPCTSTR prefix)
{
    return WriteQuoted(kLayout, "PagenoPrefix", prefix);
}

CString CProjectIniFile::GetHeaderText() const
{
    CString text;
    ReadString(kLayout, "HeaderText", "", text);
    return text;
}

bool CProjectIniFile::SetHeaderText(LPCTSTR text)
{
    // Null is stored as an empty text, as in the setters of the footer, the initials and the
    // title.
    return WriteString(kLayout, "HeaderText", text ? text : "");
}

CString CProjectIniFile::GetFooterText() const
{
    CString text;
    ReadString(kLayout, "FooterText", "", text);
    return text;
}

bool CProjectIniFile::SetFooterText(LPCTSTR text)
{
    return WriteString(kLayout, "FooterText", text ? text : "");
}

CString CProjectIniFile::GetInitials() const
{
    CString text;
    ReadString(kLayout, "Initials", "", text);
    return text;
}

bool CProjectIniFile::SetInitials(LPCTSTR text)
{
    return WriteString(kLayout, "Initials", text ? text : "");
}

CString CProjectIniFile::GetFirstPageText() const
{
    CString text;
    ReadText(kFirstPageText, "", text);
    return text;
}

bool CProjectIniFile::SetFirstPageText(LPCTSTR text)
{
    // WriteText gets a name of its own and no key, so this text lies outside the PageLayout
    // entries. The last page's text is kept the same way.
    return WriteText(kFirstPageText, text);
}

CString CProjectIniFile::GetLastPageText() const
{
    CString text;
    ReadText(kLastPageText, "", text);
    return text;
}

bool CProjectIniFile::SetLastPageText(LPCTSTR text)
{
    return WriteText(kLastPageText, text);
}

bool CProjectIniFile::SetProjectTitle(LPCTSTR title)
{
    // WriteDefaultLayout does not touch this entry, so going back to the default layout keeps the
    // title.
    return WriteString("Project", "Title", title ? title : "");
}

int CProjectIniFile::GetBlankCount() const
{
    // GetBlanks does not look at this count: it answers for any index, stored or not.
    return static_cast<int>(ReadInt(kBlankLines, "Count", BLANK_KIND_COUNT));
}

bool CProjectIniFile::SetBlankCount(int count)
{
    return WriteInt(kBlankLines, "Count", count);
}

int CProjectIniFile::GetBlanks(int index) const
{
    // The default follows the index, so one missing entry gets the value of its own position: 1
    // for index 0, but 0 for index 6.
    return static_cast<int>(ReadInt(kBlankLines, KeyName("Blanks", index), GetDefaultBlanks(index)));
}

bool CProjectIniFile::SetBlanks(int index, int count)
{
    return WriteInt(kBlankLines, KeyName("Blanks", index), count);
}

int CProjectIniFile::GetFontCount() const
{
    // Returned as stored, with no limits applied. LoadDefaultPageLayout clamps it to the number of
    // kinds before it uses it.
    return static_cast<int>(ReadInt(kFonts, "Count", FONT_KIND_COUNT));
}

bool CProjectIniFile::SetFontCount(int count)
{
    return WriteInt(kFonts, "Count", count);
}

void CProjectIniFile::ReadFontLine(int index, CString& line) const
{
    LOGFONT font;
    int pointSize = 0;
    COLORREF color = 0;
    GetDefaultFont(index, font, pointSize, color);
    // The kind's default is formatted as a line first, so a missing entry reads like a stored one.
    // For index 0 it is "0,200,-27,0,0,0,700,0,0,0,0,0,0,2,34,Arial".
    ReadString(kFonts, KeyName("Font", index), FormatFontLine(font, pointSize, color), line);
}

bool CProjectIniFile::ReadFontSpec(int index, LOGFONT& font, int& pointSize, COLORREF& color) const
{
    CString line;
    ReadFontLine(index, line);
    ParseFontLine(line, index, font, pointSize, color);
    // There is no failure to report: ParseFontLine starts from the kind's defaults and so fills
    // every output, whatever the line holds.
    return true;
}

bool CProjectIniFile::WriteFont(int index, LPCTSTR line)
{
    return WriteString(kFonts, KeyName("Font", index), line);
}

bool CProjectIniFile::WriteFontSpec(int index, const LOGFONT& font, int pointSize, COLORREF color)
{
    return WriteFont(index, FormatFontLine(font, pointSize, color));
}

bool CProjectIniFile::WriteDefaultLayout()
{
    bool written = SetFlag(DEFAULT_FLAG);
    // The setter stands before the && on purpose: each write is tried even after one has failed,
    // and the answer is true only if all succeeded. With the operands swapped, the first failure
    // would skip the rest.
    written = SetTopMargin(kDefaultTopMargin) && written;
    written = SetBottomMargin(kDefaultBottomMargin) && written;
    written = SetLeftMargin(kDefaultLeftMargin) && written;
    written = SetRightMargin(kDefaultRightMargin) && written;
    written = SetPenWidth(kDefaultPenWidth) && written;
    written = SetPagenoStart(kDefaultPagenoStart) && written;
    written = SetPagenoPrefix(DefaultPagenoPrefix()) && written;
    written = SetHeaderText("") && written;
    written = SetFooterText("") && written;
    written = SetInitials("") && written;
    written = SetFirstPageText("") && written;
    written = SetLastPageText("") && written;
    written = WriteDefaultBlanks(0) && written;
    written = WriteDefaultFonts(0) && written;
    return written;
}

bool CProjectIniFile::WriteDefaultBlanks(int firstIndex)
{
    bool written = SetBlankCount(BLANK_KIND_COUNT);
    // Entries below firstIndex keep their values, while the count above is written in any case. A
    // negative index starts at 0; one past the last kind writes the count alone.
    for (int i = firstIndex < 0 ? 0 : firstIndex; i < BLANK_KIND_COUNT; ++i)
        written = SetBlanks(i, GetDefaultBlanks(i)) && written;
    return written;
}

bool CProjectIniFile::WriteDefaultFonts(int firstIndex)
{
    bool written = SetFontCount(FONT_KIND_COUNT);
    for (int i = firstIndex < 0 ? 0 : firstIndex; i < FONT_KIND_COUNT; ++i) {
        LOGFONT font;
        int pointSize = 0;
        COLORREF color = 0;
        GetDefaultFont(i, font, pointSize, color);
        // Stores the same line that ReadFontLine would make up for a missing entry, so writing the
        // defaults does not change what a reader gets.
        written = WriteFontSpec(i, font, pointSize, color) && written;
    }
    return written;
}

void CProjectIniFile::GetDefaultFont(int index, LOGFONT& font, int& pointSize, COLORREF& color)
{
    const DefaultFont& kind = kDefaultFonts[index >= 0 && index < FONT_KIND_COUNT ? index : kDataFontKind];
    // Must come first: it clears the whole structure and would wipe out the height, weight and
    // underline set below.
    InitDefaultLogFont(font);
    font.lfHeight = kind.height;
    font.lfWeight = kind.weight;
    font.lfUnderline = kind.underline;
    pointSize = kind.pointSize;
    color = 0;
}

void CProjectIniFile::InitDefaultLogFont(LOGFONT& font)
{
    std::memset(&font, 0, sizeof font);
    font.lfWeight = 400;
    font.lfQuality = 2;
    font.lfPitchAndFamily = 34;
    // strncpy adds no zero when the name fills the space. The last byte stays zero from the
    // memset, which ends the name.
    std::strncpy(font.lfFaceName, GetDefaultFaceName(), LF_FACESIZE - 1);
}

LPCTSTR CProjectIniFile::GetDefaultFaceName()
{
    return "Arial";
}

int CProjectIniFile::GetDefaultBlanks(int index)
{
    // An unknown position gets no blank lines, whereas an unknown font kind gets the data font.
    return index >= 0 && index < BLANK_KIND_COUNT ? kDefaultBlanks[index] : 0;
}

CString CProjectIniFile::FormatFontLine(const LOGFONT& font, int pointSize, COLORREF color)
{
    // The length is bounded, so a face name that fills its array without a closing zero is not
    // read past its end.
    const CString face(font.lfFaceName, static_cast<int>(strnlen(font.lfFaceName, LF_FACESIZE - 1)));
    CString line;
    // The order is that of the cases in ParseFontLine. The face name stands last because it may
    // itself hold commas.
    line.Format("%li,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%s", static_cast<LONG>(color), pointSize,
                static_cast<int>(font.lfHeight), static_cast<int>(font.lfWidth), static_cast<int>(font.lfEscapement),
                static_cast<int>(font.lfOrientation), static_cast<int>(font.lfWeight), font.lfItalic,
                font.lfUnderline, font.lfStrikeOut, font.lfCharSet, font.lfOutPrecision, font.lfClipPrecision,
                font.lfQuality, font.lfPitchAndFamily, face.c_str());
    return line;
}

void CProjectIniFile::ParseFontLine(LPCTSTR line, int index, LOGFONT& font, int& pointSize, COLORREF& color)
{
    // Whatever the line leaves out keeps these values. For index 0 the line "255,120,-16" sets
    // colour, point size and height, then ends the loop at the third field; weight 700 and Arial
    // remain.
    GetDefaultFont(index, font, pointSize, color);
    constexpr int kNumbers = 15;
    const CString text(line);
    int start = 0;
    for (int field = 0; field < kNumbers; ++field) {
        const int comma = text.Find(',', start);
        const LONG value = TextToLong(comma < 0 ? text.Mid(start) : text.Mid(start, comma - start));
        switch (field) {
        case 0: color = static_cast<COLORREF>(value); break;
        case 1: pointSize = static_cast<int>(value); break;
        case 2: font.lfHeight = value; break;
        case 3: font.lfWidth = value; break;
        case 4: font.lfEscapement = value; break;
        case 5: font.lfOrientation = value; break;
        case 6: font.lfWeight = value; break;
        // The byte fields keep only the low eight bits of the number, so 256 becomes 0.
        case 7: font.lfItalic = static_cast<BYTE>(value); break;
        case 8: font.lfUnderline = static_cast<BYTE>(value); break;
        case 9: font.lfStrikeOut = static_cast<BYTE>(value); break;
        case 10: font.lfCharSet = static_cast<BYTE>(value); break;
        case 11: font.lfOutPrecision = static_cast<BYTE>(value); break;
        case 12: font.lfClipPrecision = static_cast<BYTE>(value); break;
        case 13: font.lfQuality = static_cast<BYTE>(value); break;
        default: font.lfPitchAndFamily = static_cast<BYTE>(value); break;
        }
        // This also ends a line of fifteen numbers without a face name, which therefore keeps the
        // default face. A fifteenth comma with nothing after it gives an empty name instead.
        if (comma < 0)
            return; // a short line: the rest keeps the kind's defaults
        start = comma + 1;
    }
    // The face name is everything after the fifteenth comma.
    const CString face = text.Mid(start).Left(LF_FACESIZE - 1);
    // Clearing the array removes the tail of the longer default name and supplies the closing
    // zero, which memcpy does not copy. The name was cut to LF_FACESIZE - 1 characters to leave
    // room for it.
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    std::memcpy(font.lfFaceName, face.c_str(), static_cast<std::size_t>(face.GetLength()));
}
