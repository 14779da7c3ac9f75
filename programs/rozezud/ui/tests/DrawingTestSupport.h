// What the drawing tests share: a drawing object that draws what the test
// gives it, and the recorded calls of one kind as text.
#pragma once

#include "programs/rozezud/ui/CDrawForce.h"
#include "programs/rozezud/ui/CDrawGeo.h"
#include "programs/rozezud/ui/CDrawGeoFrame.h"
#include "programs/rozezud/ui/CDrawObject.h"
#include "programs/rozezud/ui/CDrawRammeForce.h"
#include "programs/rozezud/ui/CDrawing.h"
#include "programs/rozezud/ui/CDrawingRamme.h"
#include "programs/rozezud/ui/IPlotWindow.h"
#include "programs/rozezud/ui/ReportComposer.h"

#include "programs/rozezud/model/CDiskDoc.h"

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

// A plot pane that only answers its mode.
class CPlotModeWindow : public IPlotWindow {
public:
    explicit CPlotModeWindow(int mode) : m_mode(mode) {}
    void SetDrawObject(CDrawObject*) override {}
    void FitToObject() override {}
    int GetPlotMode() const override { return m_mode; }

private:
    int m_mode;
};

// Draws every picture rozezud makes of the document on the context: the plot
// in each mode, the pictures of the input pages and the pages of the table
// pane in each mode.
inline void DrawEveryPicture(const CDiskDoc& doc, CDC& dc)
{
    for (int mode = 1; mode <= 4; ++mode) {
        CPlotModeWindow window(mode);
        if (doc.m_nElementType == ELEMENT_FRAME_CORNER) {
            CDrawingRamme plot(&doc);
            plot.AttachToView(&window);
            plot.DrawOn(&dc);
            plot.AttachToView(nullptr);
        } else {
            CDrawing plot(&doc);
            plot.AttachToView(&window);
            plot.DrawOn(&dc);
            plot.AttachToView(nullptr);
        }
    }
    const RECT box{300, 20, 700, 300};
    CDrawGeo(box, &doc).DrawOn(&dc);
    CDrawForce(box, &doc).DrawOn(&dc);
    CDrawGeoFrame(box, &doc).DrawOn(&dc);
    CDrawRammeForce(box, &doc).DrawOn(&dc);
    const RECT textBox{1134, -851, 11056, -16000};
    for (int mode = 1; mode <= CReportComposer::kReportMode; ++mode) {
        const int pages = mode == CReportComposer::kReportMode ? 2 : 1;
        for (int page = 1; page <= pages; ++page) {
            CString table;
            CReportComposer::ComposePage(&doc, mode, textBox, &dc, page, ReportFonts(), table);
        }
    }
}
