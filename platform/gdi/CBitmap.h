// A bitmap: pixels that a memory device context draws on and that block
// transfers copy.
#pragma once

#include "platform/gdi/CGdiObject.h"

class CDC;

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    // Pixels given as rows of 32-bit 0x00RRGGBB values (bits may be null:
    // white); planes and bits per pixel are kept for GetBitmap.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    // A white bitmap of the size, for drawing off the screen.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // The pixels of a bitmap resource (by number, or "#number"); FALSE when
    // the program has none of that id or its bytes are no picture.
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    int GetBitmap(BITMAP* bitmap) const;
    CSize GetSize() const;
    operator HBITMAP() const { return m_hObject; }

    static CBitmap* FromHandle(HBITMAP handle);
};

// The clipboard takes a bitmap in the format CF_BITMAP (between
// OpenClipboard and CloseClipboard) with its pixels as they are, and owns it
// from then on: the bitmap is deleted, and its CBitmap holds no handle any
// more. Answers the handle taken, or null when the clipboard is not open or
// the format is another (the caller keeps the bitmap then).
HBITMAP SetClipboardData(UINT format, HBITMAP bitmap);
