// The clipboard: standard formats and formats registered by name, whose
// ids run from 0xC000 in the order of registration (the same name gives the
// same id). Data travel as global memory blocks; the program's own formats
// keep their bytes exactly, text crosses to the desktop as Unicode.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/GlobalMemory.h"
#include "platform/base/WinHandles.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using CLIPFORMAT = WORD;

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_OEMTEXT = 7;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_UNICODETEXT = 13;

// The id of a format by name (0 for an empty name).
UINT RegisterClipboardFormat(LPCTSTR lpszFormat);
int GetClipboardFormatName(UINT format, LPTSTR lpszFormatName, int cchMaxCount);

BOOL OpenClipboard(HWND hWndNewOwner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// The clipboard takes the block (between OpenClipboard and CloseClipboard).
HGLOBAL SetClipboardData(UINT uFormat, HGLOBAL hMem);
// A block the clipboard keeps (valid until the clipboard changes); null
// when the format is not there.
HGLOBAL GetClipboardData(UINT uFormat);
BOOL IsClipboardFormatAvailable(UINT format);

// A picture on the clipboard (the bitmap format): its pixels as rows of
// 0x00RRGGBB values from the top.
struct ClipboardImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// What the clipboard holds: text (UTF-8), a picture, and the bytes of the
// program's own formats by name.
struct ClipboardContents {
    bool hasText = false;
    std::string text;
    bool hasImage = false;
    ClipboardImage image;
    std::vector<std::pair<CString, std::string>> data;
};

// The clipboard takes a picture in the bitmap format (between OpenClipboard
// and CloseClipboard); FALSE when it is not open or the picture is empty.
// The device contexts' layer hands bitmaps over through it.
BOOL SetClipboardImage(const ClipboardImage& image);
// The picture the clipboard holds; empty (0 x 0) without one.
ClipboardImage GetClipboardImage();

// Where the clipboard's contents live. Without a screen they stay in the
// program; the platform's back end installs the desktop's clipboard.
class IClipboardStore {
public:
    virtual ~IClipboardStore() = default;
    virtual bool HasText() = 0;
    virtual std::string Text() = 0;
    virtual bool HasData(const CString& formatName) = 0;
    virtual std::string Data(const CString& formatName) = 0;
    // A store that holds no pictures answers none.
    virtual bool HasImage() { return false; }
    virtual ClipboardImage Image() { return {}; }
    // Puts the contents on the clipboard; with join, what is there and is
    // not replaced stays.
    virtual void Put(const ClipboardContents& contents, bool join) = 0;
};

// Installs the store of the clipboard; null returns to the program's own.
// Answers the store it replaces.
IClipboardStore* SetClipboardStore(IClipboardStore* store);
