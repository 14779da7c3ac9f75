// The base of every picture of rozezud: the plot pane's drawings, the small
// pictures of the input pages and the pictures, texts and frames of the
// report. It keeps the drawing attributes, lends a device context to the
// picture for one pass (DrawOn) and offers the primitives and the shared
// routines of the pictures.
//
// It knows nothing of coordinates: numbers reach the device context in the
// logical units the caller has set up, doubles truncated toward zero. Pens,
// brushes and fonts exist only during DrawOn; outside it the object keeps
// colours, sizes and indexes, and every primitive does nothing.
#pragma once

#include "programs/rozezud/ui/PointArray.h"

#include "platform/base/CString.h"
#include "platform/base/GdiTypes.h"

#include <memory>

class CBrush;
class CDC;
class CFont;
class CGdiObject;
class CPen;
class CRgn;
class IPlotWindow;

class CDrawObject {
public:
    CDrawObject();
    virtual ~CDrawObject();
    CDrawObject(const CDrawObject&) = delete;
    CDrawObject& operator=(const CDrawObject&) = delete;

    // Draws the picture on the context DrawOn has lent. Empty here.
    virtual void Draw() {}

    // Shows the object in the plot pane, fitted to it; no pane only forgets
    // the pane. An owner detaches the object before deleting it.
    void AttachToView(IPlotWindow* view);
    IPlotWindow* GetView() const { return m_pView; }
    void SetSize(double width, double height);
    void SetOrigin(double x, double y);
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetOriginX() const { return m_nOriginX; }
    int GetOriginY() const { return m_nOriginY; }

    // One drawing pass on the context: pen, "Arial" font and brush of the
    // attributes, transparent background, Draw, then everything put back.
    void DrawOn(CDC* dc);
    bool IsDrawing() const { return m_pDC != nullptr; }

    // Attributes; while drawing they take effect at once.
    void SetPenColor(COLORREF color);
    void SetPenStyle(int styleIndex); // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    void SetPenWidth(int width);
    void SetBrushColor(COLORREF color);
    void SetTextColor(COLORREF color);
    // Weight index 0 normal, 1 bold, 2 extra bold. Outside a pass only the
    // height, escapement, orientation and weight are kept.
    void SetFont(int height, int escapement, int orientation, int weightIndex, int italic, int underline,
                 LPCTSTR faceName);
    // Replaces the font while drawing; does nothing outside a pass.
    void SetFontIndirect(const LOGFONT& font);
    // The least height of the text on the context, in points of its
    // resolution (0: as the fonts ask): a font that the mapping would show
    // lower is made this high. The plot keeps its texts readable so.
    void SetLeastTextPoints(int points) { m_nLeastTextPoints = points; }

    COLORREF GetPenColor() const { return m_PenColor; }
    int GetPenWidth() const { return m_nPenWidth; }
    COLORREF GetBrushColor() const { return m_BrushColor; }
    int GetFontHeight() const { return m_nFontHeight; }

    // Primitives.
    BOOL DrawLine(double x1, double y1, double x2, double y2);
    void DrawPolygon(const POINT* points, int count);
    void FillRect(const RECT& rect, COLORREF color);
    // Fills the region (logical units, as the context fills a region) with
    // the current brush.
    void FillRegion(CRgn* region);
    void DrawEllipse(int left, int top, int right, int bottom);
    void DrawArc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    void DrawBumpFrame(const RECT& rect);
    void ClipTo(const RECT& rect);
    void DrawTextAt(double x, double y, const CString& text);
    CSize GetTextSize(const CString& text) const;
    // Bar sections at the points: kinds 0 and 1 a circle of the fill colour,
    // kind 2 also a small inner circle of the second colour; the outlines in
    // the second colour.
    void DrawBarDots(PointArray& xs, PointArray& ys, int count, int kind, int diameter, COLORREF fill,
                     COLORREF second);

    // Shared routines.
    // A dimension line with end strokes of half length a and its text t
    // across the line from the middle and g back along it.
    void DrawDimension(double x1, double y1, double x2, double y2, double a, const CString& text, double t,
                       double g);
    // "force", "moment" or "T" (a turning arrow) from the tail to the tip.
    void DrawLoadArrow(double x1, double y1, double x2, double y2, const CString& kind);
    // The same with the heads of the frame-corner pictures, and "-T". The
    // report form mirrors the arrow for a page whose y grows upward (the two
    // y exchanged) and draws every head with the factor 0.1.
    void DrawFrameLoadArrow(double x1, double y1, double x2, double y2, const CString& kind,
                            bool reportForm = false);
    // n strokes of the length at right angles to the line, spread from its
    // first point to its second (one stroke at the middle).
    void DrawTicks(double x1, double y1, double x2, double y2, int n, double length);
    // The colour of a signed ratio: blue at -1, orange at 0, red at 1.
    static COLORREF StressColor(double value);
    // The stress scale: 21 bands from a to b with 11 labels; the report form
    // spreads its strokes wider and puts the labels by the absolute step.
    void DrawColorLegend(double x, double y, double size, double first, double last, bool reportForm = false);
    // Halves away from zero.
    static int RoundToNearest(double value);
    // Fills the quadrilateral C0 C1 C2 C3 with n strips from the edge C0-C3
    // to the edge C1-C2, coloured from the stress ratio vs to ve, each strip
    // outlined in its own colour; then the whole outlined in black, width 1.
    void DrawShadedQuad(const POINT corners[4], int n, double vs, double ve);

protected:
    CDC* GetDC() const { return m_pDC; }

private:
    void MakePen();
    void ReleasePen();
    void MakeBrush();
    void ReleaseBrush();
    void ReleaseFont();
    void SelectNewFont(const LOGFONT& font);
    // The font, made as high as the least text height asks.
    LOGFONT Readable(LOGFONT font) const;
    void DrawArrowHead(double tipX, double tipY, double ex, double ey, double factor);
    void DrawTurningArrow(double x1, double y1, double x2, double y2);

    CDC* m_pDC = nullptr;
    std::unique_ptr<CPen> m_pPen;
    CGdiObject* m_pOldPen = nullptr;
    COLORREF m_PenColor = RGB(0, 0, 255);
    COLORREF m_SavedBkColor = 0;
    int m_nPenStyle = 0;
    int m_nPenWidth = 3;
    COLORREF m_TextColor = 0;
    std::unique_ptr<CFont> m_pFont;
    CFont* m_pOldFont = nullptr;
    int m_nFontHeight = 10;
    int m_nLeastTextPoints = 0;
    int m_nEscapement = 0;
    int m_nOrientation = 0;
    int m_nWeightIndex = 0;
    COLORREF m_BrushColor = RGB(255, 0, 0);
    CGdiObject* m_pOldBrush = nullptr;
    std::unique_ptr<CBrush> m_pBrush;
    IPlotWindow* m_pView = nullptr;
    int m_nWidth = 1000;
    int m_nHeight = 1000;
    int m_nOriginX = 0;
    int m_nOriginY = 0;
};
