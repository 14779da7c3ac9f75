// The one drawing interface of figures, draw objects and report writers.
// World coordinates are floats in the figure's units with y growing
// upwards; sizes of marks (ticks, arrowheads, node marks, circles, pen
// widths of DrawPenLine) are tenths of a millimetre on the output device.
// Device surfaces paint at once; the print spool file records the calls.
#pragma once

#include "framework/model/CQvLine.h"
#include "framework/model/CQvSize.h"
#include "platform/base/GdiTypes.h"

class CDC;

// Flags of BeginFigure.
constexpr int FIGURE_FRAME = 0x01;
// The flags of a group are single bits, joined with |. The groups share values: 0x04 is
// FIGURE_AT_LEFT here but DIM_TEXT_AT_FIRST, SCALE_MAJOR or NODE_OUTLINE elsewhere, and since all
// are plain ints the compiler accepts a flag of the wrong group.
constexpr int FIGURE_CENTRED = 0x02;
constexpr int FIGURE_AT_LEFT = 0x04;
constexpr int FIGURE_HOLD_BACK = 0x10;
constexpr int FIGURE_TEXT_BELOW = 0x20;
constexpr int FIGURE_AREA_AS_GIVEN = 0x40;

// Flags of DrawDimension.
constexpr int DIM_VALUE = 0x01;
constexpr int DIM_TEXT_AT_FIRST = 0x04;
constexpr int DIM_TEXT_AT_SECOND = 0x08;
constexpr int DIM_TEXT_HANGS = 0x10;
constexpr int DIM_DOUBLE_TICKS = 0x80;

// Flags of DrawArrow and DrawArrowLabel.
constexpr int ARROW_CLOSED = 0x0001;
// ARROW_CLOSED with ARROW_FILLED gives 0x0003. The group reaches up to 0x8000, which a signed
// 16-bit variable cannot hold as a positive value, so keep these flags in an int.
constexpr int ARROW_FILLED = 0x0002;
constexpr int ARROW_LABEL_AT_FIRST = 0x0020;
constexpr int ARROW_LABEL_AT_SECOND_ALONG = 0x0040;
constexpr int ARROW_LABEL_ON_LINE = 0x0080;
constexpr int ARROW_LABEL_AT_TIP = 0x0100;
constexpr int ARROW_LABEL_BASELINE = 0x0200;
constexpr int ARROW_LABEL_ACROSS = 0x0400;
constexpr int ARROW_NO_SHAFT = 0x0800;
constexpr int ARROW_DOUBLE_SIZE = 0x1000;
constexpr int ARROW_TWO_HEADS = 0x2000;
constexpr int ARROW_NO_HEAD = 0x4000;
constexpr int ARROW_ROUND_HEAD = 0x8000;

// Flags of DrawScale.
constexpr int SCALE_TICK_FROM = 0x01;
// Each label bit is the matching tick bit shifted left by four: SCALE_TICK_TO 0x02 and
// SCALE_LABEL_TO 0x20. Ticks and labels at both ends are 0x33.
constexpr int SCALE_TICK_TO = 0x02;
constexpr int SCALE_MAJOR = 0x04;
constexpr int SCALE_MINOR = 0x08;
constexpr int SCALE_LABEL_FROM = 0x10;
constexpr int SCALE_LABEL_TO = 0x20;
constexpr int SCALE_LABEL_MAJOR = 0x40;
constexpr int SCALE_LABEL_MINOR = 0x80;

// Flags of DrawNodeMark.
constexpr int NODE_NUMBER = 0x01;
constexpr int NODE_SELECTED = 0x02;
constexpr int NODE_OUTLINE = 0x04;
constexpr int NODE_FILLED = 0x08;
constexpr int NODE_NUMBER_FONT = 0x10;

// The state stacks, pens, fonts and brushes, and the primitives and
// composite marks of a drawing surface: the calls every surface gives in its
// own way. They are listed once, here; the interface declares them pure
// (QV_DRAWING_PRIMITIVES(virtual, = 0)) and each surface overrides them all
// (QV_DRAWING_PRIMITIVES(, override)).
#define QV_DRAWING_PRIMITIVES(VIRTUAL, SPECIFIER)                                                              \
    VIRTUAL void PushMapMode(int mode, BOOL push) SPECIFIER;                                                   \
    VIRTUAL void PopMapMode() SPECIFIER;                                                                       \
    VIRTUAL void PushViewportOrg(int x, int y, BOOL push) SPECIFIER;                                           \
    VIRTUAL void PopViewportOrg() SPECIFIER;                                                                   \
    VIRTUAL void PushTextAlign(UINT align, BOOL push) SPECIFIER;                                               \
    VIRTUAL void PopTextAlign() SPECIFIER;                                                                     \
    VIRTUAL void PushTextColor(COLORREF color, BOOL push) SPECIFIER;                                           \
    VIRTUAL void PopTextColor() SPECIFIER;                                                                     \
    VIRTUAL void PushBkColor(COLORREF color, BOOL push) SPECIFIER;                                             \
    VIRTUAL void PopBkColor() SPECIFIER;                                                                       \
    VIRTUAL void PushBkMode(int mode, BOOL push) SPECIFIER;                                                    \
    VIRTUAL void PopBkMode() SPECIFIER;                                                                        \
    VIRTUAL void PushPolyFillMode(int mode, BOOL push) SPECIFIER;                                              \
    VIRTUAL void PopPolyFillMode() SPECIFIER;                                                                  \
    VIRTUAL void PushPen(const LOGPEN* pen, BOOL push) SPECIFIER;                                              \
    VIRTUAL void PushPenStyle(int style, int width, COLORREF color, BOOL push) SPECIFIER;                      \
    VIRTUAL void PopPen() SPECIFIER;                                                                           \
    VIRTUAL void PushFont(const LOGFONT* font, BOOL push) SPECIFIER;                                           \
    VIRTUAL void PushFontSpec(int height, int width, int escapement, int orientation, int weight, BYTE italic, \
        BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,     \
        BYTE pitchAndFamily, const char* faceName, BOOL push) SPECIFIER;                                       \
    VIRTUAL void PopFont() SPECIFIER;                                                                          \
    VIRTUAL void PushBrush(COLORREF color, BOOL push) SPECIFIER;                                               \
    VIRTUAL void SetBrush(int hatch, COLORREF color, BOOL push) SPECIFIER;                                     \
    VIRTUAL void PopBrush() SPECIFIER;                                                                         \
    VIRTUAL void TextOut(float x, float y, const char* text) SPECIFIER;                                        \
    VIRTUAL void DrawText(const char* text, float x1, float y1, float x2, float y2, UINT format) SPECIFIER;    \
    VIRTUAL void MoveTo(float x, float y) SPECIFIER;                                                           \
    VIRTUAL void LineTo(float x, float y) SPECIFIER;                                                           \
    VIRTUAL void Rectangle(float x1, float y1, float x2, float y2) SPECIFIER;                                  \
    VIRTUAL void RoundRect(float x1, float y1, float x2, float y2, float cornerWidth, float cornerHeight)      \
        SPECIFIER;                                                                                             \
    VIRTUAL void Ellipse(float x1, float y1, float x2, float y2) SPECIFIER;                                    \
    VIRTUAL void Circle(float cx, float cy, int width, int height) SPECIFIER;                                  \
    VIRTUAL void Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)           \
        SPECIFIER;                                                                                             \
    VIRTUAL void Chord(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)         \
        SPECIFIER;                                                                                             \
    VIRTUAL void Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)           \
        SPECIFIER;                                                                                             \
    VIRTUAL void Polyline(const CQvPoint* points, int count) SPECIFIER;                                        \
    VIRTUAL void Polygon(const CQvPoint* points, int count) SPECIFIER;                                         \
    VIRTUAL void PolyPolygon(const CQvPoint* points, const int* counts, int polygons) SPECIFIER;               \
    VIRTUAL void DrawPenLine(float x1, float y1, float x2, float y2, COLORREF color, int width) SPECIFIER;     \
    VIRTUAL void DrawDimension(float x1, float y1, float x2, float y2, float value, const char* format,        \
        int flags) SPECIFIER;                                                                                  \
    VIRTUAL void DrawArrow(float x1, float y1, float x2, float y2, int flags) SPECIFIER;                       \
    VIRTUAL void DrawArrowLabel(float x1, float y1, float x2, float y2, const char* text, int flags)           \
        SPECIFIER;                                                                                             \
    VIRTUAL void DrawScale(float x1, float y1, float x2, float y2, float from, float to, const char* format,   \
        int flags) SPECIFIER;                                                                                  \
    VIRTUAL void DrawSpecialLine(float x1, float y1, float x2, float y2) SPECIFIER;                            \
    VIRTUAL void DrawNodeMark(float x, float y, COLORREF color, COLORREF textColor, int diameter, int number,  \
        int flags) SPECIFIER;                                                                                  \
    VIRTUAL void BeginPath() SPECIFIER;                                                                        \
    VIRTUAL void EndPath() SPECIFIER;                                                                          \
    VIRTUAL void FlattenPath() SPECIFIER;                                                                      \
    VIRTUAL void FillPath() SPECIFIER;                                                                         \
    VIRTUAL void StrokePath() SPECIFIER;                                                                       \
    VIRTUAL void StrokeAndFillPath() SPECIFIER;                                                                \
    VIRTUAL void SetArcDirection(int direction) SPECIFIER;                                                     \
    VIRTUAL void ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)         \
        SPECIFIER;

// The abstract base of the drawing surfaces. The primitives are pure, while the other virtual
// methods have defaults that a surface replaces where it can do better. The marks built here draw
// through the primitives, so they work on any surface that implements those. Extents, mark sizes,
// arc direction and rotation are kept here as shared state; none of them is reset by the base when
// a figure begins or ends.
class CQvDrawing : public CObject {
    // Gives run-time type information only; an abstract class cannot be created by name.
    DECLARE_DYNAMIC(CQvDrawing)
public:
    CQvDrawing();
    ~CQvDrawing() override = default;

    // The mappings answer 0 in the base, so results built on them, such as WorldLineToDevice, mean
    // something only on a surface that overrides them.
    virtual int ToDeviceX(float x);
    virtual int ToDeviceY(float y);
    // Device coordinates are whole numbers, so a world value sent to the device and back may lose
    // its fraction.
    virtual float ToWorldX(int x);
    virtual float ToWorldY(int y);
    // Null in the base; callers must test the result before drawing on it directly.
    virtual CDC* GetDC();
    // The base ignores both arguments: it neither keeps nor releases the context, whatever owns
    // says.
    virtual void AttachDC(CDC* dc, BOOL owns);
    virtual BOOL IsDeviceDrawing();
    // The length in model units that the text takes in the default font of
    // the surface's labels, on a figure begun; 0 when the surface cannot
    // tell. Labels are placed clear of what they name with it.
    virtual float TextModelLength(const char* text);
    // The height in model units up the figure of a line of the labels'
    // text, on a figure begun; 0 when the surface cannot tell.
    virtual float TextModelHeight();
    // The base does nothing here or in EndFigure; a surface sets up its own mapping from these
    // values. The text measures above count on a figure having been begun.
    virtual void BeginFigure(int width, int height, int marginX, int marginY, float offsetX, float offsetY,
                             float worldWidth, float worldHeight, int flags);
    virtual void EndFigure();
    // A call added to the list becomes pure here, and each surface then has to implement it before
    // it can be created. The list ends with its own semicolon, so none follows.
    QV_DRAWING_PRIMITIVES(virtual, = 0)
    virtual BOOL GetOrigin(CQvPoint& origin);
    // -1 restores the default of the field, here 20 and for the arrow size 10.
    virtual void SetTickSize(int size);
    virtual void SetArrowSize(int size);
    // The width goes on to DrawPenLine and is therefore in tenths of a millimetre, not in world
    // units.
    virtual void DrawLineRecord(const CQvLine& line, COLORREF color, int width);
    // Quadrants run counterclockwise from 0 at the upper right to 3 at the lower right. Filled
    // draws the quarter disc; otherwise the part of its square outside the disc remains, and the
    // disc's own area is painted over in the window colour, covering what was there.
    virtual void DrawQuarterCircle(float cx, float cy, float r, int quadrant, BOOL filled);
    // Turns the centre about the world origin and the quadrant with it, by the rotation set in
    // SetRotationQuadrant.
    virtual void DrawRotatedQuarterCircle(float cx, float cy, float r, int quadrant, BOOL filled);

    int GetTickSize() const { return m_tickSize; }
    int GetArrowSize() const { return m_arrowSize; }
    int GetArcDirection() const { return m_arcDirection; }
    int GetRotationQuadrant() const { return m_rotationQuadrant; }
    // Counts quarter turns counterclockwise, 0 to 3. The value is not checked or reduced: 4 is no
    // full turn but, like -1, makes RotatePoint refuse.
    void SetRotationQuadrant(int quadrant) { m_rotationQuadrant = quadrant; }
    // Refers to the member itself, so the next SetLastRect changes what the caller sees; copy it
    // to keep it. ResetExtents leaves it alone.
    const RECT& GetLastRect() const { return m_lastRect; }

    // Remembers the device rectangle of the latest mark and also joins it to the extents, so no
    // separate AddToExtents is needed.
    void SetLastRect(int left, int top, int right, int bottom);
    // Whether anything was drawn since the extents were last reset.
    bool HasExtents() const { return !m_extentsEmpty; }
    // Gives {0, 0, 0, 0} when nothing was added; HasExtents tells that apart from a real
    // rectangle.
    void GetExtents(RECT& extents) const;
    // To measure one part of a drawing, reset before it and read the extents after it.
    void ResetExtents();
    // Expects left <= right and top <= bottom: left is compared only with left and right only with
    // right, so an inverted rectangle would leave part of its area out.
    void AddToExtents(const RECT& rect);
    void AddPointToExtents(int x, int y);
    // Keeps the direction of the line: left and top come from the first point, right and bottom
    // from the second. A line drawn from right to left gives left > right, so put the sides in
    // order before joining the result to the extents.
    RECT WorldLineToDevice(const CQvLine& line);
    // Left and top become the first corner, right and bottom the second; the corners are not
    // sorted by world value.
    CQvRect DeviceRectToWorld(const RECT& rect);
    // Turns the point about (0, 0): (2, 1) becomes (-1, 2), (-2, -1) and (1, -2) for 1, 2 and 3.
    // For 0 it answers TRUE with the point unchanged; FALSE means that no rotation is set, and the
    // point is untouched.
    BOOL RotatePoint(float& x, float& y) const;
    // Subtracts the surface's origin from the position before calling TextOut.
    void DrawTextAtOrigin(float x, float y, const char* text);

protected:
    // In tenths of a millimetre, so 10 is 1 mm and the tick size of 20 below is 2 mm.
    int m_arrowSize = 10;
    int m_tickSize = 20;
    // While TRUE, m_extents holds no usable bounds and the next rectangle replaces them instead of
    // being joined.
    BOOL m_extentsEmpty = TRUE;
    RECT m_lastRect{0, 0, 0, 0};
    RECT m_extents{};
    // Only read in this class: a surface's SetArcDirection must store the direction here, or
    // DrawQuarterCircle orders its end points for the wrong one.
    int m_arcDirection = AD_COUNTERCLOCKWISE;
    // -1 means that no rotation is set, which differs from 0, a rotation by no turns that
    // RotatePoint accepts.
    int m_rotationQuadrant = -1;
};
