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
    QV_DRAWING_PRIMITIVES(, override)

    std::vector<CRecordedCall> calls;

private:
    void Record(const char* name, std::vector<double> values, const char* text = nullptr);
    void RecordPoints(const char* name, const CQvPoint* points, int count);
};
