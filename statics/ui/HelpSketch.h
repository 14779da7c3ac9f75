// What the help-pane sketches of the statics share: the steps that paint a
// sketch on the pane's window, the switch that lights the element of the
// focused column (or control), and the drawing of their elements in the
// colour slots of the statics drawings.
#pragma once

#include "platform/base/GdiTypes.h"

#include <functional>
#include <initializer_list>

class CQvDrawing;
class CTegneInfo;
class CWnd;

// One id that lights an element: a table (or a control) and the string id
// of one of its columns (-1: any column).
struct HelpSketchId {
    int table;
    int column = -1;
};

// Paints the window's client area in the help window's colour and draws
// the sketch on a surface over it (with the client area's size); nothing
// for a window without a client area.
void PaintHelpSketch(CWnd* window, const std::function<void(CQvDrawing* surface, int width, int height)>& draw);

// Before an element: a highlight still on ends, then the element lights up
// when one of the group's ids is the focused one.
void LightElement(CTegneInfo& info, CQvDrawing* surface, std::initializer_list<HelpSketchId> group);
// After the last element: a highlight still on ends.
void EndLight(CTegneInfo& info, CQvDrawing* surface);

// Pens, brushes and text colours of a colour slot.
void PushSlotPen(CQvDrawing* surface, int slot, int style = PS_SOLID);
void PushSlotBrush(CQvDrawing* surface, int slot);
void PushSlotText(CQvDrawing* surface, int slot);

// A dimension line whose text is the label in place of the measure.
void SketchDimension(CQvDrawing* surface, float x1, float y1, float x2, float y2, float value, const char* label,
                     int textFlags = 0);
// An upright dimension whose label reads across, beside it on the right,
// from its lower end up: a label longer than the dimension then crosses
// nothing drawn above or below it.
void SketchUprightDimension(CQvDrawing* surface, float x, float y1, float y2, const char* label);
// An arrow with a label, as the surface draws it; the label of an upright
// arrow stands upright beside the end it names (on the side where the
// surface would lay it along the arrow), so that "M", "N" and "V" read as
// letters and not as symbols on their side.
void SketchArrowLabel(CQvDrawing* surface, float x1, float y1, float x2, float y2, const char* label, int flags);
void SketchLine(CQvDrawing* surface, float x1, float y1, float x2, float y2);
// A filled polygon through the points (x, y pairs).
void SketchPolygon(CQvDrawing* surface, std::initializer_list<float> coordinates);
