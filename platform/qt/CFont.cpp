/*
 * Builds logical fonts and ties their handles to CFont objects. Each creation method ends in the
 * global CreateFontIndirect, which registers its own copy of the LOGFONT, and Attach then makes
 * the object the owner of the handle. The point-size methods first turn the height into logical
 * units.
 */
#include "platform/gdi/CFont.h"

#include "platform/gdi/CDC.h"
#include "platform/qt/GdiObjectData.h"

#include <cstdlib>
#include <cstring>

using namespace vkalo::qt;

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

HFONT CreateFontIndirect(const LOGFONT* logFont)
{
    if (!logFont)
        return nullptr;
    GdiObjectData data;
    data.kind = GdiKind::font;
    data.font = *logFont;
    // The caller's array may be full with no terminator, so the copy is cut at its last byte.
    data.font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return GdiRegister(std::move(data));
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont)
{
    return Attach(::CreateFontIndirect(logFont));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName)
{
    LOGFONT lf{height,    width,        escapement,    orientation,   weight,  italic, underline, strikeOut,
               charSet,   outPrecision, clipPrecision, quality,       pitchAndFamily, {}};
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc)
{
    LOGFONT lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfHeight = pointSize;
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreatePointFontIndirect(&lf, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* logFont, CDC* dc)
{
    if (!logFont)
        return FALSE;
    LOGFONT lf = *logFont;
    // Tenths of a point to device pixels, then to the context's logical
    // units; the height of a point font is the character height.
    const int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // A height of 120 is 12 points: at 96 dpi, 96 * 120 / 720 gives 16 pixels.
    POINT pt{0, MulDiv(dpi, lf.lfHeight, 720)};
    POINT origin{0, 0};
    if (dc) {
        dc->DPtoLP(&pt);
        // DPtoLP also applies origin shifts, so the converted (0, 0) is subtracted below to leave
        // only the scaling.
        dc->DPtoLP(&origin);
    }
    // abs drops the sign that an upward y axis or a negative input height would bring.
    lf.lfHeight = -std::abs(pt.y - origin.y);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* logFont) const
{
    return GetObject(sizeof(LOGFONT), logFont);
}

CFont* CFont::FromHandle(HFONT handle)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(handle));
}
