/*
 * Makes the figures' number font at the first call and hands out the same handle afterwards.
 */
#include "framework/graphics/QvFigureFont.h"

#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CFont.h"

HFONT QvFigureNumberFont()
{
    static CFont font;
    if (!font.GetSafeHandle()) {
        LOGFONT lf{};
        // Negative asks for character height without internal leading; 96 dpi gives -8.
        lf.lfHeight = -MulDiv(6, CClientDC(nullptr).GetDeviceCaps(LOGPIXELSY), 72);
        lf.lfWeight = FW_NORMAL;
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        font.CreateFontIndirect(&lf);
    }
    return static_cast<HFONT>(font.GetSafeHandle());
}
