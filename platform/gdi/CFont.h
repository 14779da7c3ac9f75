// A font described by a LOGFONT: heights in logical units (negative: the
// character height, positive: the cell height), escapement in tenths of a
// degree counter-clockwise. "Arial" is drawn in the metric-compatible
// Liberation Sans, "Times New Roman" in Liberation Serif and "Courier New"
// in Liberation Mono.
#pragma once

#include "platform/gdi/CGdiObject.h"

class CDC;

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName);
    // A font of the size in tenths of a point: the height is converted to
    // the logical units of the device context (the screen's 96 dpi without).
    BOOL CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc = nullptr);
    BOOL CreatePointFontIndirect(const LOGFONT* logFont, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* logFont) const;
    operator HFONT() const { return m_hObject; }

    static CFont* FromHandle(HFONT handle);
};

HFONT CreateFontIndirect(const LOGFONT* logFont);
