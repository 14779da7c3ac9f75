// What a drawing object needs of the plot pane that shows it: to be made the
// pane's drawing and fitted into it, and the pane's plot mode (1 geometry,
// 2 loads, 3 reinforcement, 4 strut-and-tie model or stress field).
#pragma once

class CDrawObject;

class IPlotWindow {
public:
    virtual ~IPlotWindow() = default;
    virtual void SetDrawObject(CDrawObject* object) = 0;
    virtual void FitToObject() = 0;
    virtual int GetPlotMode() const = 0;
};
