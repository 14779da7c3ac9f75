// What the frame-corner picture tests share: a frame-corner document, a
// hand-filled joint result, a plot pane that only answers its mode, and the
// drawn lines with the pen they were drawn with.
#pragma once

#include "DrawingTestSupport.h"

#include "programs/rozezud/ui/IPlotWindow.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <vector>

class FramePlotWindow : public IPlotWindow {
public:
    explicit FramePlotWindow(int plotMode) : mode(plotMode) {}
    void SetDrawObject(CDrawObject*) override {}
    void FitToObject() override {}
    int GetPlotMode() const override { return mode; }
    int mode;
};

// A new document of a frame corner with the default input.
inline void MakeFrameCorner(CDiskDoc& doc) { doc.m_nElementType = ELEMENT_FRAME_CORNER; }

// A joint region of 1000 mm of beam and 1200 mm of column with ten regions
// of stress points; point k lies at (1000 - 20 k, 25 k) mm, point 0 at the
// beam's end on its top face.
inline void FillJoint(CRammeRes& r, int signCase)
{
    r.Itres.NodeValues[CItres::kExtent1] = 1000;
    r.Itres.NodeValues[CItres::kExtent2] = 1200;
    r.Itres.PolygonCount = 10;
    for (int i = 0; i < 10; ++i)
        r.Itres.PolyCounts[i] = 4;
    for (int k = 0; k < CItres::kStressPoints; ++k) {
        r.Itres.StressPoints[k][0] = 1000 - 20 * k;
        r.Itres.StressPoints[k][1] = 25 * k;
    }
    r.SignCase = signCase;
}

// A drawn line and the pen it was drawn with.
struct PenSegment {
    long width;
    COLORREF color;
    long x1, y1, x2, y2;
};

inline std::vector<PenSegment> PenSegments(const CRecordingDC& dc)
{
    std::vector<PenSegment> segments;
    long width = 0;
    COLORREF color = 0;
    const auto& calls = dc.GetCalls();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].name == "SelectPen") {
            width = calls[i].args[1];
            color = static_cast<COLORREF>(calls[i].args[2]);
        } else if (calls[i].name == "MoveTo" && i + 1 < calls.size() && calls[i + 1].name == "LineTo") {
            segments.push_back(
                {width, color, calls[i].args[0], calls[i].args[1], calls[i + 1].args[0], calls[i + 1].args[1]});
        }
    }
    return segments;
}

inline std::vector<CString> TextsOf(const CRecordingDC& dc)
{
    std::vector<CString> texts;
    for (const CDCCall& call : dc.GetCalls("TextOut"))
        texts.push_back(call.text);
    return texts;
}

// The points of the polygons, polygon after polygon.
inline std::vector<std::vector<POINT>> Polygons(const CRecordingDC& dc)
{
    std::vector<std::vector<POINT>> polygons;
    const auto& calls = dc.GetCalls();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].name != "Polygon")
            continue;
        std::vector<POINT> points;
        for (long k = 0; k < calls[i].args[0]; ++k)
            points.push_back(POINT{static_cast<LONG>(calls[i + 1 + k].args[0]), static_cast<LONG>(calls[i + 1 + k].args[1])});
        polygons.push_back(points);
    }
    return polygons;
}
