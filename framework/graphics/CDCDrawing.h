// The drawing surface on a device context: the state stacks, the pens,
// fonts and brushes it makes, every primitive and the composite marks. Its
// world-to-device conversions are those of CQvDrawing (all 0), so it is used
// through a subclass that maps (CClientDCDrawing).
#pragma once

#include "framework/model/CQvDrawing.h"
#include "framework/graphics/CQvHandleStack.h"

#include <memory>
#include <vector>

class CFont;

class CDCDrawing : public CQvDrawing {
    DECLARE_DYNAMIC(CDCDrawing)
public:
    CDCDrawing();
    ~CDCDrawing() override;

    CDC* GetDC() override { return m_dc; }
    void AttachDC(CDC* dc, BOOL owns) override;
    BOOL IsDeviceDrawing() override { return TRUE; }
    float TextModelLength(const char* text) override;
    float TextModelHeight() override;

    QV_DRAWING_PRIMITIVES(, override)

    // A dotted rectangle 2 pixels larger on every side, hollow.
    void DrawSelectionRect(const RECT& deviceRect);

    // A part of the world line, in device pixels and world units, as long
    // as the given tenths of a millimetre on the device: at the start (0),
    // at the end (1) or centred (2).
    struct Segment {
        CQvPoint worldFrom, worldTo;
        POINT from, to;
    };
    Segment ClipToLength(const CQvLine& line, int length, int where);

    HPEN GetOwnPen() const { return m_ownPen; }
    HFONT GetOwnFont() const { return m_ownFont; }
    HBRUSH GetOwnBrush() const { return m_ownBrush; }

protected:
    // Tenths of a millimetre in device pixels across and down.
    int TenthsToPixelsX(int tenths) const;
    int TenthsToPixelsY(int tenths) const;

    CDC* m_dc = nullptr;
    HPEN m_ownPen = nullptr;
    HFONT m_ownFont = nullptr;
    HBRUSH m_ownBrush = nullptr;
    HFONT m_initialFont = nullptr;
    CFont* m_defaultFont = nullptr;
    int m_widthMm = 0;
    int m_widthPx = 0;
    int m_heightMm = 0;
    int m_heightPx = 0;
    BOOL m_ownsDC = FALSE;
    CQvHandleStack m_penStack;
    CQvHandleStack m_fontStack;
    CQvHandleStack m_brushStack;
    std::vector<std::unique_ptr<POINT>> m_viewportOrgStack;
    std::vector<int> m_mapModeStack;
    std::vector<UINT> m_textAlignStack;
    std::vector<int> m_bkModeStack;
    std::vector<int> m_fillModeStack;
    std::vector<COLORREF> m_textColorStack;
    std::vector<COLORREF> m_bkColorStack;

private:
    void Detach();
    LOGFONT DefaultLogFont(int escapement) const;
    void SelectOwn(HGDIOBJ object, HGDIOBJ& own, CQvHandleStack& stack, BOOL push);
    void PopOwn(HGDIOBJ& own, CQvHandleStack& stack);
    // Text of a composite mark in the default font turned by the escapement.
    void MarkText(POINT at, const char* text, int escapement, UINT align, int bkMode);
    // A transparent text along the angle (tenths of a degree), turned to
    // read from left to right.
    void MarkReadableText(POINT at, const char* text, int angle, UINT align);
    void EndMark(const CQvLine& line, const CQvPoint& at);
    void Tick(const CQvLine& axis, const CQvPoint& at, float value, const char* format, bool label);
    void ArrowHead(const CQvLine& line, int flags);
    void DeviceLine(POINT a, POINT b);
};
