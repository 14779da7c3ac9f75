// The clipboard's formats and its open-change-close protocol. The contents
// live in a store: the program's own without a screen, the desktop's when
// the back end installs it.
#include "platform/base/Clipboard.h"

#include "platform/base/Cp1252.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// A name's position plus 0xC000 is its format number, so names are only ever appended; removing or
// reordering them would change numbers already given out.
std::vector<CString>& Registered()
{
    static std::vector<CString> names;
    return names;
}

// The clipboard of a program without a screen.
class CProgramClipboard : public IClipboardStore {
public:
    bool HasText() override { return m_contents.hasText; }
    std::string Text() override { return m_contents.text; }
    bool HasData(const CString& formatName) override { return Find(formatName) != nullptr; }
    std::string Data(const CString& formatName) override
    {
        const std::string* bytes = Find(formatName);
        return bytes ? *bytes : std::string();
    }
    bool HasImage() override { return m_contents.hasImage; }
    ClipboardImage Image() override { return m_contents.image; }
    void Put(const ClipboardContents& contents, bool join) override
    {
        // Without join the new contents replace everything, including kinds they do not hold. With
        // join only the kinds present are overwritten and the others stay.
        if (!join) {
            m_contents = contents;
            return;
        }
        if (contents.hasText) {
            m_contents.hasText = true;
            m_contents.text = contents.text;
        }
        if (contents.hasImage) {
            m_contents.hasImage = true;
            m_contents.image = contents.image;
        }
        for (const auto& [name, bytes] : contents.data) {
            if (std::string* existing = Find(name))
                *existing = bytes;
            else
                m_contents.data.emplace_back(name, bytes);
        }
    }

private:
    std::string* Find(const CString& formatName)
    {
        for (auto& [name, bytes] : m_contents.data) {
            if (name == formatName)
                return &bytes;
        }
        return nullptr;
    }

    ClipboardContents m_contents;
};

// Null selects the program's own clipboard. The pointer is only borrowed; nothing here deletes the
// store.
IClipboardStore* g_store = nullptr;

IClipboardStore& Store()
{
    static CProgramClipboard program;
    return g_store ? *g_store : program;
}

// State of one open-to-close round. Changes gather in g_pending and reach the store only in
// CloseClipboard; g_join says whether they are added to the old contents or, after EmptyClipboard,
// replace them.
bool g_open = false;
bool g_join = true;
bool g_changed = false;
ClipboardContents g_pending;

// The blocks GetClipboardData hands out: one per format, the same block
// while the clipboard holds the same bytes, freed when the clipboard changes
// and at the end of the program. So pasting again and again holds no more
// than one block of each format.
class CHandedBlocks {
public:
    CHandedBlocks() = default;
    CHandedBlocks(const CHandedBlocks&) = delete;
    CHandedBlocks& operator=(const CHandedBlocks&) = delete;
    ~CHandedBlocks() { FreeAll(); }

    // The block of the format holding these bytes.
    HGLOBAL Hand(UINT format, const void* bytes, std::size_t size)
    {
        for (auto& [handedFormat, block] : m_blocks) {
            if (handedFormat != format)
                continue;
            // Unchanged bytes give back the same block, so a handle the caller already has stays
            // valid. Otherwise the old block is freed below, and earlier handles of this format
            // end with it.
            if (GlobalSize(block) == size && (size == 0 || std::memcmp(GlobalLock(block), bytes, size) == 0)) {
                GlobalUnlock(block);
                return block;
            }
            GlobalFree(block);
            block = BlockOf(bytes, size);
            return block;
        }
        HGLOBAL block = BlockOf(bytes, size);
        // A failed allocation is not recorded, so a later call tries again.
        if (block)
            m_blocks.emplace_back(format, block);
        return block;
    }

    void FreeAll()
    {
        for (const auto& [format, block] : m_blocks)
            GlobalFree(block);
        m_blocks.clear();
    }

private:
    static HGLOBAL BlockOf(const void* bytes, std::size_t size)
    {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
        if (!block)
            return nullptr;
        if (void* data = GlobalLock(block)) {
            if (size)
                std::memcpy(data, bytes, size);
            GlobalUnlock(block);
        }
        return block;
    }

    std::vector<std::pair<UINT, HGLOBAL>> m_blocks;
};

CHandedBlocks& Handed()
{
    static CHandedBlocks blocks;
    return blocks;
}

bool IsText(UINT format)
{
    return format == CF_TEXT || format == CF_OEMTEXT || format == CF_UNICODETEXT;
}

// The name of a registered format; empty for any other.
CString RegisteredName(UINT format)
{
    // 0xC002, for example, is the third registered name. Standard formats lie below 0xC000 and get
    // an empty name.
    if (format >= 0xC000 && format < 0xC000 + Registered().size())
        return Registered()[format - 0xC000];
    return CString();
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // The lead byte tells the length and each following byte carries six bits: é (0xE9)
        // becomes 0xC3 0xA9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-8 of UTF-16 text up to its first zero.
std::string Utf16ToUtf8(const char16_t* text, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count && text[i]; ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // Joins a surrogate pair, each half giving ten bits: 0xD83D and 0xDE00 become 0x1F600.
            // The second unit is then skipped.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// UTF-16 of UTF-8 text, with its closing zero.
std::u16string Utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask strips the length bits from the lead byte, leaving five, four or three bits for
        // lengths of 2, 3 and 4.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        // Also stops at the end of the text, so a sequence cut short is not read past it.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        // Code points above 0xFFFF need two units: 0x1F600 less 0x10000 is 0xF600, which splits
        // into 0xD83D and 0xDE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    // Stored as a real character so that size() counts it and GetClipboardData copies it into the
    // block.
    out += u'\0';
    return out;
}

} // namespace

IClipboardStore* SetClipboardStore(IClipboardStore* store)
{
    // The previous store is returned so that the caller can put it back; the new one must live as
    // long as it is installed.
    IClipboardStore* previous = g_store;
    g_store = store;
    return previous;
}

UINT RegisterClipboardFormat(LPCTSTR lpszFormat)
{
    if (!lpszFormat || !*lpszFormat)
        return 0;
    auto& names = Registered();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Names differing only in case share one number, and the spelling registered first is
        // kept.
        if (names[i].CompareNoCase(lpszFormat) == 0)
            return static_cast<UINT>(0xC000 + i);
    }
    // Keeps the highest number at 0xFFFE.
    if (names.size() >= 0x3FFF)
        return 0;
    names.emplace_back(lpszFormat);
    return static_cast<UINT>(0xC000 + names.size() - 1);
}

int GetClipboardFormatName(UINT format, LPTSTR lpszFormatName, int cchMaxCount)
{
    const CString name = RegisteredName(format);
    if (name.IsEmpty() || !lpszFormatName || cchMaxCount <= 0)
        return 0;
    // One place is kept for the closing zero: room for 5 takes at most 4 characters. The zero is
    // not in the returned count.
    const int count = std::min(name.GetLength(), cchMaxCount - 1);
    std::memcpy(lpszFormatName, name.c_str(), static_cast<std::size_t>(count));
    lpszFormatName[count] = '\0';
    return count;
}

BOOL OpenClipboard(HWND)
{
    // Only one round can be open at a time; a second call fails until CloseClipboard.
    if (g_open)
        return FALSE;
    g_open = true;
    g_changed = false;
    g_join = true;
    g_pending = ClipboardContents();
    return TRUE;
}

BOOL EmptyClipboard()
{
    if (!g_open)
        return FALSE;
    // Also drops what was set earlier in this round. The store itself keeps its contents until the
    // close.
    g_pending = ClipboardContents();
    g_join = false;
    g_changed = true;
    return TRUE;
}

HGLOBAL SetClipboardData(UINT uFormat, HGLOBAL hMem)
{
    if (!g_open || !hMem)
        return nullptr;
    const CString name = RegisteredName(uFormat);
    // Takes text and registered formats only; pictures go through SetClipboardImage.
    if (!IsText(uFormat) && name.IsEmpty()) {
        GlobalFree(hMem);
        return nullptr;
    }
    const std::size_t size = GlobalSize(hMem);
    const char* data = static_cast<const char*>(GlobalLock(hMem));
    std::string bytes(data, size);
    GlobalUnlock(hMem);
    if (uFormat == CF_TEXT || uFormat == CF_OEMTEXT) {
        // Text ends at its zero.
        bytes.resize(std::strlen(bytes.c_str()));
        g_pending.hasText = true;
        // The text formats share one UTF-8 field, so the one set last in a round wins.
        g_pending.text = Cp1252ToUtf8(bytes);
    } else if (uFormat == CF_UNICODETEXT) {
        g_pending.hasText = true;
        g_pending.text = Utf16ToUtf8(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
    } else {
        g_pending.data.emplace_back(name, std::move(bytes));
    }
    g_changed = true;
    GlobalFree(hMem);
    return hMem;
}

BOOL SetClipboardImage(const ClipboardImage& image)
{
    // Multiplied as size_t so that large sides do not overflow int. A 2 by 3 image must bring
    // exactly 6 pixels.
    const bool complete = image.width > 0 && image.height > 0 &&
                          image.pixels.size() == std::size_t(image.width) * std::size_t(image.height);
    if (!g_open || !complete)
        return FALSE;
    g_pending.hasImage = true;
    g_pending.image = image;
    g_changed = true;
    return TRUE;
}

ClipboardImage GetClipboardImage()
{
    return Store().HasImage() ? Store().Image() : ClipboardImage();
}

BOOL CloseClipboard()
{
    if (!g_open)
        return FALSE;
    g_open = false;
    if (g_changed) {
        // The blocks handed out show the old contents, so every handle from GetClipboardData ends
        // here. A round without changes leaves both them and the store alone.
        Handed().FreeAll();
        Store().Put(g_pending, g_join);
    }
    g_pending = ClipboardContents();
    return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    // One stored text answers for every text format, as GetClipboardData converts it on request.
    if (IsText(format))
        return Store().HasText();
    if (format == CF_BITMAP)
        return Store().HasImage();
    const CString name = RegisteredName(format);
    return !name.IsEmpty() && Store().HasData(name);
}

// The block stays with the clipboard: the caller copies from it and must not free it. Reads come
// from the store, so data set in a round still open are not seen yet.
HGLOBAL GetClipboardData(UINT uFormat)
{
    // Pictures are no memory blocks: GetClipboardImage reads them.
    if (uFormat == CF_BITMAP || !IsClipboardFormatAvailable(uFormat))
        return nullptr;
    if (uFormat == CF_TEXT || uFormat == CF_OEMTEXT) {
        const std::string text = Utf8ToCp1252(Store().Text());
        // The extra byte is the closing zero that c_str() supplies.
        return Handed().Hand(uFormat, text.c_str(), text.size() + 1);
    }
    if (uFormat == CF_UNICODETEXT) {
        const std::u16string text = Utf8ToUtf16(Store().Text());
        return Handed().Hand(uFormat, text.data(), text.size() * sizeof(char16_t));
    }
    const std::string bytes = Store().Data(RegisteredName(uFormat));
    return Handed().Hand(uFormat, bytes.data(), bytes.size());
}
