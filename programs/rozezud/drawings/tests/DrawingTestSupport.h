// What the drawing tests share: a drawing object that draws what the test
// gives it, and the recorded calls of one kind as text.
#pragma once

#include "programs/rozezud/drawings/CDrawObject.h"

#include "platform/gdi/CRecordingDC.h"

#include <functional>
#include <vector>

class CTestDrawing : public CDrawObject {
public:
    explicit CTestDrawing(std::function<void(CTestDrawing&)> draw) : m_draw(std::move(draw)) {}
    void Draw() override { m_draw(*this); }
    using CDrawObject::GetDC;

private:
    std::function<void(CTestDrawing&)> m_draw;
};

// Draws the object on a fresh recording context and answers its calls.
inline std::vector<CString> Record(CDrawObject& object, CRecordingDC& dc)
{
    dc.ClearCalls();
    object.DrawOn(&dc);
    return dc.GetLines();
}

// The recorded lines of the calls whose text begins with the prefix.
inline std::vector<CString> Lines(const CRecordingDC& dc, LPCTSTR prefix)
{
    std::vector<CString> lines;
    const CString start(prefix);
    for (const CString& line : dc.GetLines())
        if (line.Left(start.GetLength()) == start)
            lines.push_back(line);
    return lines;
}

// The drawn lines as "x1 y1 x2 y2", each a MoveTo followed by its LineTo.
inline std::vector<CString> Segments(const CRecordingDC& dc)
{
    std::vector<CString> segments;
    const auto& calls = dc.GetCalls();
    for (size_t i = 0; i + 1 < calls.size(); ++i) {
        if (calls[i].name == "MoveTo" && calls[i + 1].name == "LineTo") {
            CString text;
            text.Format("%ld %ld %ld %ld", calls[i].args[0], calls[i].args[1], calls[i + 1].args[0],
                        calls[i + 1].args[1]);
            segments.push_back(text);
        }
    }
    return segments;
}

// Whether one of the lines begins with the prefix.
inline bool AnyStartsWith(const std::vector<CString>& lines, LPCTSTR prefix)
{
    const CString start(prefix);
    for (const CString& line : lines)
        if (line.Left(start.GetLength()) == start)
            return true;
    return false;
}
