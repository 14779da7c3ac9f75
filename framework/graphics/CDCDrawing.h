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

    void PushMapMode(int mode, BOOL push) override;
    void PopMapMode() override;
    void PushViewportOrg(int x, int y, BOOL push) override;
    void PopViewportOrg() override;
    void PushTextAlign(UINT align, BOOL push) override;
    void PopTextAlign() override;
    void PushTextColor(COLORREF color, BOOL push) override;
    void PopTextColor() override;
    void PushBkColor(COLORREF color, BOOL push) override;
    void PopBkColor() override;
    void PushBkMode(int mode, BOOL push) override;
    void PopBkMode() override;
    void PushPolyFillMode(int mode, BOOL push) override;
    void PopPolyFillMode() override;
    void PushPen(const LOGPEN* pen, BOOL push) override;
    void PushPenStyle(int style, int width, COLORREF color, BOOL push) override;
    void PopPen() override;
    void PushFont(const LOGFONT* font, BOOL push) override;
    void PushFontSpec(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                      BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                      BYTE pitchAndFamily, const char* faceName, BOOL push) override;
    void PopFont() override;
    void PushBrush(COLORREF color, BOOL push) override;
    void SetBrush(int hatch, COLORREF color, BOOL push) override;
    void PopBrush() override;
    void TextOut(float x, float y, const char* text) override;
    void DrawText(const char* text, float x1, float y1, float x2, float y2, UINT format) override;
    void MoveTo(float x, float y) override;
    void LineTo(float x, float y) override;
    void Rectangle(float x1, float y1, float x2, float y2) override;
    void RoundRect(float x1, float y1, float x2, float y2, float cornerWidth, float cornerHeight) override;
    void Ellipse(float x1, float y1, float x2, float y2) override;
    void Circle(float cx, float cy, int width, int height) override;
    void Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) override;
    void Chord(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) override;
    void Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) override;
    void Polyline(const CQvPoint* points, int count) override;
    void Polygon(const CQvPoint* points, int count) override;
    void PolyPolygon(const CQvPoint* points, const int* counts, int polygons) override;
    void DrawPenLine(float x1, float y1, float x2, float y2, COLORREF color, int width) override;
    void DrawDimension(float x1, float y1, float x2, float y2, float value, const char* format, int flags) override;
    void DrawArrow(float x1, float y1, float x2, float y2, int flags) override;
    void DrawArrowLabel(float x1, float y1, float x2, float y2, const char* text, int flags) override;
    void DrawScale(float x1, float y1, float x2, float y2, float from, float to, const char* format,
                   int flags) override;
    void DrawSpecialLine(float x1, float y1, float x2, float y2) override;
    void DrawNodeMark(float x, float y, COLORREF color, COLORREF textColor, int diameter, int number,
                      int flags) override;
    void BeginPath() override;
    void EndPath() override;
    void FlattenPath() override;
    void FillPath() override;
    void StrokePath() override;
    void StrokeAndFillPath() override;
    void SetArcDirection(int direction) override;
    void ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye) override;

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
    void EndMark(const CQvLine& line, const CQvPoint& at);
    void Tick(const CQvLine& axis, const CQvPoint& at, float value, const char* format, bool label);
    void ArrowHead(const CQvLine& line, int flags);
    void DeviceLine(POINT a, POINT b);
};
