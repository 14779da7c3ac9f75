// The page layout for printing as it is kept outside documents: in a
// project settings file (a private ini file, a template the user saves and
// loads from the page setup), or in the current user's default page layout
// (the registry key "Software\KLN\VKALO\Zavuda") that every new document
// starts from. Both have the same sections and keys; every reader gives the
// default when its value is missing.
#pragma once

#include "framework/model/CQvIniFile.h"
#include "platform/base/GdiTypes.h"

class CProjectIniFile : public CQvIniFile {
    DECLARE_DYNAMIC(CProjectIniFile)

public:
    // Text kinds of the print fonts, and position kinds of the blank lines.
    static constexpr int FONT_KIND_COUNT = 12;
    static constexpr int BLANK_KIND_COUNT = 7;
    static constexpr LONG DEFAULT_FLAG = 125796318; // 0x77F7FDE

    // With a path: the private ini file at exactly that path. Without one
    // (null): the default page layout in the registry, made when missing.
    explicit CProjectIniFile(LPCTSTR path = nullptr);

    // [PageLayout]
    LONG GetFlag() const;
    bool SetFlag(LONG flag);
    float GetTopMargin() const;
    bool SetTopMargin(float margin);
    float GetBottomMargin() const;
    bool SetBottomMargin(float margin);
    float GetLeftMargin() const;
    bool SetLeftMargin(float margin);
    float GetRightMargin() const;
    bool SetRightMargin(float margin);
    float GetPenWidth() const; // "PenWidth1"
    bool SetPenWidth(float width);
    int GetPagenoStart() const;
    bool SetPagenoStart(int start);
    CString GetPagenoPrefix() const; // kept in quotes: its trailing blanks count
    bool SetPagenoPrefix(LPCTSTR prefix);
    CString GetHeaderText() const;
    bool SetHeaderText(LPCTSTR text);
    CString GetFooterText() const;
    bool SetFooterText(LPCTSTR text);
    CString GetInitials() const;
    bool SetInitials(LPCTSTR text);

    // Texts of several lines, sections [FirstPageText] and [LastPageText].
    CString GetFirstPageText() const;
    bool SetFirstPageText(LPCTSTR text);
    CString GetLastPageText() const;
    bool SetLastPageText(LPCTSTR text);

    // [Project] "Title"
    bool SetProjectTitle(LPCTSTR title);

    // [BlankLines]: "Count" and "Blanks" + (index + 1).
    int GetBlankCount() const;
    bool SetBlankCount(int count);
    int GetBlanks(int index) const;
    bool SetBlanks(int index, int count);

    // [Fonts]: "Count" and "Font" + (index + 1), each a font line of sixteen
    // values: colour, point size in tenths, the thirteen numbers of the
    // logical font and its face name.
    int GetFontCount() const;
    bool SetFontCount(int count);
    // The line, or the default line of the index: there always is one.
    void ReadFontLine(int index, CString& line) const;
    bool ReadFontSpec(int index, LOGFONT& font, int& pointSize, COLORREF& color) const;
    bool WriteFont(int index, LPCTSTR line);
    bool WriteFontSpec(int index, const LOGFONT& font, int pointSize, COLORREF color);

    // Writes the whole default layout, so that every key exists.
    bool WriteDefaultLayout();
    // "Count" 7 and the default of every blank-line entry from the first
    // index on; "Count" 12 and the default of every font from the first on.
    bool WriteDefaultBlanks(int firstIndex);
    bool WriteDefaultFonts(int firstIndex);

    // The default font of a text kind (0 to 11; others get the font of
    // "Data"), colour black.
    static void GetDefaultFont(int index, LOGFONT& font, int& pointSize, COLORREF& color);
    // Every field 0 except weight 400, quality 2, pitch and family 34 and the
    // default face name.
    static void InitDefaultLogFont(LOGFONT& font);
    static LPCTSTR GetDefaultFaceName();
    // The default count of blank lines of a position kind (0 outside 0..6).
    static int GetDefaultBlanks(int index);

    static CString FormatFontLine(const LOGFONT& font, int pointSize, COLORREF color);
    // Values missing from a short line keep those of the kind's default font.
    static void ParseFontLine(LPCTSTR line, int index, LOGFONT& font, int& pointSize, COLORREF& color);
};
