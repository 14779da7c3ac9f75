/*
 * Maps the current user's settings to named entries: calculation and spool modes, window
 * placements, colours, recent files and field limits. All objects share one path slot, which the
 * constructor joins and the destructor leaves, so a short-lived object sees the same path as a
 * long-lived one. The methods build section and key names and hand them to the inherited readers
 * and writers. Spool modes and placements are lists of numbers and pass through one splitter
 * before they are parsed.
 */
#include "framework/model/CAppUserFile.h"

#include "framework/model/CQvPathSlot.h"
#include "platform/base/WinHandles.h"

#include <vector>

IMPLEMENT_DYNAMIC(CAppUserFile, CUserIniFile)

namespace {

constexpr LPCTSTR kSetupSection = "Oppsett";
constexpr LPCTSTR kWindowKey = "Vindu";
// Three single values, two points and a rectangle: 3 + 2 + 2 + 4. The format string and the
// indexes in ParseWindowPlacement must agree with it.
constexpr int kPlacementNumbers = 11;

CQvPathSlot& PathSlot()
{
    // Made on first use, inside the first constructor that asks for it, so it is ready for a
    // static CAppUserFile too and outlives that object.
    static CQvPathSlot slot;
    return slot;
}

// The parts of a text between commas, semicolons and blanks.
std::vector<CString> SplitSettingParts(LPCTSTR text)
{
    // Empty parts are dropped, so "2; 100" gives "2" and "100", but "1,,3" gives two parts, not
    // three: a number left out moves the later ones forward. Null gives no parts.
    std::vector<CString> parts;
    CString part;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == ',' || *p == ';' || *p == ' ') {
            if (!part.IsEmpty())
                parts.push_back(part);
            part.Empty();
        } else {
            part += *p;
        }
    }
    if (!part.IsEmpty())
        parts.push_back(part);
    return parts;
}

} // namespace

CAppUserFile::CAppUserFile()
{
    PathSlot().AddUser();
}

CAppUserFile::~CAppUserFile()
{
    PathSlot().RemoveUser();
}

void CAppUserFile::SetFileName(LPCTSTR path)
{
    PathSlot().Set(path);
}

LPCTSTR CAppUserFile::GetFileName() const
{
    return PathSlot().Get();
}

int CAppUserFile::GetCancelMode() const
{
    return static_cast<int>(ReadInt(kSetupSection, "AvbrytBeregning", 1));
}

bool CAppUserFile::SetCancelMode(int mode)
{
    return WriteInt(kSetupSection, "AvbrytBeregning", mode);
}

int CAppUserFile::GetIntermediateFileMode(int& size) const
{
    CString text;
    ReadString(kSetupSection, "Mellomfil", "", text);
    return ParseIntermediateFileMode(text, size);
}

int CAppUserFile::ParseIntermediateFileMode(LPCTSTR text, int& size)
{
    // Set before the first return, so the caller's size is defined on every path.
    size = 0;
    const std::vector<CString> parts = SplitSettingParts(text);
    if (parts.empty())
        return 0;
    const LONG mode = TextToLong(parts[0]);
    // Only mode 2 takes a size, held within 0 to 65535: "2,70000" gives 65535, "2,-5" gives 0, and
    // "1,500" gives mode 1 with size 0.
    if (mode == 2 && parts.size() > 1) {
        const LONG value = TextToLong(parts[1]);
        size = value < 0 ? 0 : (value > 65535 ? 65535 : static_cast<int>(value));
    }
    return static_cast<int>(mode);
}

CString CAppUserFile::MakeSetupSectionName(int kind)
{
    CString section;
    // The last argument picks the numbering: true keeps the number, false counts from one. Kind 2
    // with index 0 thus means section Oppsett2, key Vindu1.
    MakeKeyName(section, kSetupSection, kind, true);
    return section;
}

CString CAppUserFile::MakeWindowKeyName(int index)
{
    CString key;
    MakeKeyName(key, kWindowKey, index, false);
    return key;
}

CString CAppUserFile::FormatWindowPlacement(const WINDOWPLACEMENT& placement)
{
    CString text;
    // ParseWindowPlacement finds each value by its position, so a new order here would misread
    // placements already stored.
    text.Format("%u,%u,%u,%li,%li,%li,%li,%li,%li,%li,%li", placement.length, placement.flags, placement.showCmd,
                placement.ptMinPosition.x, placement.ptMinPosition.y, placement.ptMaxPosition.x,
                placement.ptMaxPosition.y, placement.rcNormalPosition.left, placement.rcNormalPosition.top,
                placement.rcNormalPosition.right, placement.rcNormalPosition.bottom);
    return text;
}

bool CAppUserFile::ParseWindowPlacement(LPCTSTR text, WINDOWPLACEMENT& placement)
{
    const std::vector<CString> parts = SplitSettingParts(text);
    // Tested before anything is assigned, so a short text leaves the placement untouched. Parts
    // beyond the eleventh are ignored.
    if (parts.size() < static_cast<std::size_t>(kPlacementNumbers))
        return false;
    LONG n[kPlacementNumbers];
    for (int i = 0; i < kPlacementNumbers; ++i)
        n[i] = TextToLong(parts[static_cast<std::size_t>(i)]);
    placement.length = static_cast<UINT>(n[0]);
    placement.flags = static_cast<UINT>(n[1]);
    placement.showCmd = static_cast<UINT>(n[2]);
    placement.ptMinPosition = POINT{n[3], n[4]};
    placement.ptMaxPosition = POINT{n[5], n[6]};
    placement.rcNormalPosition = RECT{n[7], n[8], n[9], n[10]};
    return true;
}

bool CAppUserFile::ReadMainWindowPlacement(WINDOWPLACEMENT& placement) const
{
    CString text;
    ReadString(kSetupSection, kWindowKey, "", text);
    return ParseWindowPlacement(text, placement);
}

bool CAppUserFile::WriteMainWindowPlacement(const WINDOWPLACEMENT& placement)
{
    return WriteString(kSetupSection, kWindowKey, FormatWindowPlacement(placement));
}

bool CAppUserFile::ReadWindowPlacement(int kind, int index, WINDOWPLACEMENT& placement) const
{
    CString text;
    ReadString(MakeSetupSectionName(kind), MakeWindowKeyName(index), "", text);
    return ParseWindowPlacement(text, placement);
}

bool CAppUserFile::WriteWindowPlacement(int kind, int index, const WINDOWPLACEMENT& placement)
{
    return WriteString(MakeSetupSectionName(kind), MakeWindowKeyName(index), FormatWindowPlacement(placement));
}

COLORREF CAppUserFile::ReadColor(int index, COLORREF defaultColor) const
{
    CString key;
    MakeKeyName(key, "Farge", index, false);
    // Colours travel as LONG. The casts keep all 32 bits, so the default comes back unchanged.
    return static_cast<COLORREF>(ReadInt(kSetupSection, key, static_cast<LONG>(defaultColor)));
}

bool CAppUserFile::WriteColor(int index, COLORREF color)
{
    CString key;
    MakeKeyName(key, "Farge", index, false);
    return WriteInt(kSetupSection, key, static_cast<LONG>(color));
}

CString CAppUserFile::ReadRecentFile(int index) const
{
    CString key;
    MakeKeyName(key, "Fil", index, false);
    CString path;
    ReadString("SisteFiler", key, "", path);
    return path;
}

bool CAppUserFile::WriteRecentFile(int index, LPCTSTR path)
{
    CString key;
    MakeKeyName(key, "Fil", index, false);
    return WriteString("SisteFiler", key, path ? path : "");
}

CString CAppUserFile::ReadFieldLimits(LPCTSTR className, int fieldId) const
{
    CString key;
    MakeKeyName(key, "Felt", fieldId, true);
    CString text;
    ReadString(CString("Grenser:") + className, key, "", text);
    // The cut is made on reading: a longer stored text comes back as its first 100 characters.
    return text.Left(MAX_LIMITS_LENGTH);
}

bool CAppUserFile::WriteFieldLimits(LPCTSTR className, int fieldId, LPCTSTR text)
{
    CString key;
    MakeKeyName(key, "Felt", fieldId, true);
    return WriteString(CString("Grenser:") + className, key, text);
}

int GetIntermediateFileMode(int& size)
{
    // A temporary is enough, because the path lives in the shared slot and not in the object.
    return CAppUserFile().GetIntermediateFileMode(size);
}
