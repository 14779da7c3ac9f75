// A drawing surface for tests: it paints nothing and records every call
// with its values in world units (pens, brushes and colours too), so that
// a test can check what a figure draws and in which order.
#pragma once

#include "framework/model/CQvDrawing.h"

#include <string>
#include <vector>

struct CRecordedCall {
    std::string name;           // the operation, e.g. "LineTo"
    std::vector<double> values; // its number arguments in order
    std::string text;           // its text or format, if any
};

class CRecordingDrawing : public CQvDrawing {
public:
    // The calls of the name, in order.
    std::vector<CRecordedCall> CallsOf(const std::string& name) const;
    // The names of all calls, in order.
    std::vector<std::string> Names() const;
    void Clear() { calls.clear(); }

    void BeginFigure(int width, int height, int marginX, int marginY, float offsetX, float offsetY, float worldWidth,
                     float worldHeight, int flags) override;
    void EndFigure() override;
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

    std::vector<CRecordedCall> calls;

private:
    void Record(const char* name, std::vector<double> values, const char* text = nullptr);
    void RecordPoints(const char* name, const CQvPoint* points, int count);
};
