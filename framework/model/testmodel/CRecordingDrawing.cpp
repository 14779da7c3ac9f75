/*
 * Turns each drawing call into an entry of one list instead of painting. The overrides hand their
 * name, numbers and text to Record, which appends the entry; operations on point arrays pass
 * through RecordPoints first, which flattens the points. CallsOf and Names read the list back in
 * call order. Entries pile up until Clear, so a test that draws twice sees both runs unless it
 * clears between them. Pushes and pops are not matched against each other, only noted.
 */
#include "framework/model/testmodel/CRecordingDrawing.h"

#include "framework/model/CQvPoint.h"

#include <utility>

void CRecordingDrawing::Record(const char* name, std::vector<double> values, const char* text)
{
    // A std::string must not be built from a null pointer, so a missing text is stored as an empty
    // one; a test cannot tell the two apart.
    calls.push_back({name, std::move(values), text ? text : ""});
}

void CRecordingDrawing::RecordPoints(const char* name, const CQvPoint* points, int count)
{
    std::vector<double> values;
    // Two points (1,2) and (3,4) become the values 1, 2, 3, 4. Null points or a count of 0 give no
    // values.
    for (int i = 0; points && i < count; ++i) {
        values.push_back(points[i].x);
        values.push_back(points[i].y);
    }
    // The call is recorded even without points, so its place in the order is kept. The count is
    // not stored: it is half the number of values.
    Record(name, std::move(values));
}

std::vector<CRecordedCall> CRecordingDrawing::CallsOf(const std::string& name) const
{
    // The result holds copies, so it stays valid after Clear or further drawing. A name that was
    // never recorded gives an empty result.
    std::vector<CRecordedCall> found;
    for (const CRecordedCall& call : calls) {
        if (call.name == name)
            found.push_back(call);
    }
    return found;
}

std::vector<std::string> CRecordingDrawing::Names() const
{
    // Repeated calls keep their own entries, so the index of a name here is also the index of its
    // call in the list.
    std::vector<std::string> names;
    for (const CRecordedCall& call : calls)
        names.push_back(call.name);
    return names;
}

void CRecordingDrawing::BeginFigure(int width, int height, int marginX, int marginY, float offsetX, float offsetY,
                                    float worldWidth, float worldHeight, int flags)
{
    // Integers need the explicit cast, since a braced list refuses the narrowing from int to
    // double; floats widen without one.
    Record("BeginFigure", {double(width), double(height), double(marginX), double(marginY), offsetX, offsetY,
                           worldWidth, worldHeight, double(flags)});
}

void CRecordingDrawing::EndFigure()
{
    Record("EndFigure", {});
}

void CRecordingDrawing::PushMapMode(int mode, BOOL push)
{
    Record("PushMapMode", {double(mode), double(push)});
}

void CRecordingDrawing::PopMapMode()
{
    // A pop has no values. Which push it ends can be told only from the order of the calls.
    Record("PopMapMode", {});
}

void CRecordingDrawing::PushViewportOrg(int x, int y, BOOL push)
{
    Record("PushViewportOrg", {double(x), double(y), double(push)});
}

void CRecordingDrawing::PopViewportOrg()
{
    Record("PopViewportOrg", {});
}

void CRecordingDrawing::PushTextAlign(UINT align, BOOL push)
{
    Record("PushTextAlign", {double(align), double(push)});
}

void CRecordingDrawing::PopTextAlign()
{
    Record("PopTextAlign", {});
}

void CRecordingDrawing::PushTextColor(COLORREF color, BOOL push)
{
    // A COLORREF holds red in its lowest byte, so pure red is recorded as 255 and pure blue as
    // 16711680. A double holds each 32-bit value exactly.
    Record("PushTextColor", {double(color), double(push)});
}

void CRecordingDrawing::PopTextColor()
{
    Record("PopTextColor", {});
}

void CRecordingDrawing::PushBkColor(COLORREF color, BOOL push)
{
    Record("PushBkColor", {double(color), double(push)});
}

void CRecordingDrawing::PopBkColor()
{
    Record("PopBkColor", {});
}

void CRecordingDrawing::PushBkMode(int mode, BOOL push)
{
    Record("PushBkMode", {double(mode), double(push)});
}

void CRecordingDrawing::PopBkMode()
{
    Record("PopBkMode", {});
}

void CRecordingDrawing::PushPolyFillMode(int mode, BOOL push)
{
    Record("PushPolyFillMode", {double(mode), double(push)});
}

void CRecordingDrawing::PopPolyFillMode()
{
    Record("PopPolyFillMode", {});
}

void CRecordingDrawing::PushPen(const LOGPEN* pen, BOOL push)
{
    // A null pen leaves only the push flag: one value instead of four. A test must check the size
    // before it reads a colour at index 2.
    if (!pen) {
        Record("PushPen", {double(push)});
        return;
    }
    // The pen width is a POINT of which GDI uses only x, so y is not recorded.
    Record("PushPen", {double(pen->lopnStyle), double(pen->lopnWidth.x), double(pen->lopnColor), double(push)});
}

void CRecordingDrawing::PushPenStyle(int style, int width, COLORREF color, BOOL push)
{
    Record("PushPenStyle", {double(style), double(width), double(color), double(push)});
}

void CRecordingDrawing::PopPen()
{
    Record("PopPen", {});
}

void CRecordingDrawing::PushFont(const LOGFONT* font, BOOL push)
{
    // Only the height is kept, with its sign. A null font gives 0, the same as a font whose height
    // is 0.
    Record("PushFont", {font ? double(font->lfHeight) : 0.0, double(push)});
}

void CRecordingDrawing::PushFontSpec(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                                     BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                                     BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const char* faceName,
                                     BOOL push)
{
    // The face name goes into the text, so the push flag follows directly after pitchAndFamily, at
    // index 13.
    Record("PushFontSpec",
           {double(height), double(width), double(escapement), double(orientation), double(weight), double(italic),
            double(underline), double(strikeOut), double(charSet), double(outPrecision), double(clipPrecision),
            double(quality), double(pitchAndFamily), double(push)},
           faceName);
}

void CRecordingDrawing::PopFont()
{
    Record("PopFont", {});
}

void CRecordingDrawing::PushBrush(COLORREF color, BOOL push)
{
    Record("PushBrush", {double(color), double(push)});
}

void CRecordingDrawing::SetBrush(int hatch, COLORREF color, BOOL push)
{
    // The hatch comes first, so the colour is at index 1 here but at index 0 for PushBrush.
    Record("SetBrush", {double(hatch), double(color), double(push)});
}

void CRecordingDrawing::PopBrush()
{
    Record("PopBrush", {});
}

void CRecordingDrawing::TextOut(float x, float y, const char* text)
{
    // Widening keeps the float's exact value: 0.1f is not equal to the double 0.1, so a test
    // should compare with 0.1f or allow a tolerance.
    Record("TextOut", {x, y}, text);
}

void CRecordingDrawing::DrawText(const char* text, float x1, float y1, float x2, float y2, UINT format)
{
    // The text is the first parameter but is stored apart, so the corners start at index 0 and the
    // format is at index 4.
    Record("DrawText", {x1, y1, x2, y2, double(format)}, text);
}

void CRecordingDrawing::MoveTo(float x, float y)
{
    Record("MoveTo", {x, y});
}

void CRecordingDrawing::LineTo(float x, float y)
{
    Record("LineTo", {x, y});
}

void CRecordingDrawing::Rectangle(float x1, float y1, float x2, float y2)
{
    Record("Rectangle", {x1, y1, x2, y2});
}

void CRecordingDrawing::RoundRect(float x1, float y1, float x2, float y2, float cornerWidth, float cornerHeight)
{
    Record("RoundRect", {x1, y1, x2, y2, cornerWidth, cornerHeight});
}

void CRecordingDrawing::Ellipse(float x1, float y1, float x2, float y2)
{
    Record("Ellipse", {x1, y1, x2, y2});
}

void CRecordingDrawing::Circle(float cx, float cy, int width, int height)
{
    Record("Circle", {cx, cy, double(width), double(height)});
}

void CRecordingDrawing::Arc(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    // Arc, Chord, Pie and ArcTo record the same eight numbers in the same order; only the name
    // tells them apart.
    Record("Arc", {x1, y1, x2, y2, xs, ys, xe, ye});
}

void CRecordingDrawing::Chord(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    Record("Chord", {x1, y1, x2, y2, xs, ys, xe, ye});
}

void CRecordingDrawing::Pie(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    Record("Pie", {x1, y1, x2, y2, xs, ys, xe, ye});
}

void CRecordingDrawing::Polyline(const CQvPoint* points, int count)
{
    RecordPoints("Polyline", points, count);
}

void CRecordingDrawing::Polygon(const CQvPoint* points, int count)
{
    RecordPoints("Polygon", points, count);
}

void CRecordingDrawing::PolyPolygon(const CQvPoint* points, const int* counts, int polygons)
{
    // The counts are added up to learn how many points to read: counts 3 and 4 give 7 points and
    // 14 values. Null counts give a total of 0 and thus no values.
    int total = 0;
    for (int i = 0; counts && i < polygons; ++i)
        total += counts[i];
    // The points of the polygons run together, so the entry does not show where one polygon ends
    // and the next begins.
    RecordPoints("PolyPolygon", points, total);
}

void CRecordingDrawing::DrawPenLine(float x1, float y1, float x2, float y2, COLORREF color, int width)
{
    Record("DrawPenLine", {x1, y1, x2, y2, double(color), double(width)});
}

void CRecordingDrawing::DrawDimension(float x1, float y1, float x2, float y2, float value, const char* format,
                                      int flags)
{
    // The format is stored as given and not applied; the value stays a number at index 4, ahead of
    // the flags.
    Record("DrawDimension", {x1, y1, x2, y2, value, double(flags)}, format);
}

void CRecordingDrawing::DrawArrow(float x1, float y1, float x2, float y2, int flags)
{
    Record("DrawArrow", {x1, y1, x2, y2, double(flags)});
}

void CRecordingDrawing::DrawArrowLabel(float x1, float y1, float x2, float y2, const char* text, int flags)
{
    Record("DrawArrowLabel", {x1, y1, x2, y2, double(flags)}, text);
}

void CRecordingDrawing::DrawScale(float x1, float y1, float x2, float y2, float from, float to, const char* format,
                                  int flags)
{
    // The ends of the scale's number range are at index 4 and 5, after the four coordinates, and
    // the flags at index 6.
    Record("DrawScale", {x1, y1, x2, y2, from, to, double(flags)}, format);
}

void CRecordingDrawing::DrawSpecialLine(float x1, float y1, float x2, float y2)
{
    Record("DrawSpecialLine", {x1, y1, x2, y2});
}

void CRecordingDrawing::DrawNodeMark(float x, float y, COLORREF color, COLORREF textColor, int diameter, int number,
                                     int flags)
{
    // The order follows the parameters: the two colours are at index 2 and 3, the diameter at 4
    // and the number at 5.
    Record("DrawNodeMark", {x, y, double(color), double(textColor), double(diameter), double(number), double(flags)});
}

void CRecordingDrawing::BeginPath()
{
    // Lines drawn inside a path are recorded like others, so only their place between BeginPath
    // and EndPath shows that they belong to it.
    Record("BeginPath", {});
}

void CRecordingDrawing::EndPath()
{
    Record("EndPath", {});
}

void CRecordingDrawing::FlattenPath()
{
    Record("FlattenPath", {});
}

void CRecordingDrawing::FillPath()
{
    Record("FillPath", {});
}

void CRecordingDrawing::StrokePath()
{
    Record("StrokePath", {});
}

void CRecordingDrawing::StrokeAndFillPath()
{
    Record("StrokeAndFillPath", {});
}

void CRecordingDrawing::SetArcDirection(int direction)
{
    Record("SetArcDirection", {double(direction)});
}

void CRecordingDrawing::ArcTo(float x1, float y1, float x2, float y2, float xs, float ys, float xe, float ye)
{
    // CallsOf compares whole names, so a search for "Arc" does not return these calls.
    Record("ArcTo", {x1, y1, x2, y2, xs, ys, xe, ye});
}
