// The frame corner's outline with its two cross-sections: the beam's section
// beside the beam's free end, the column's below the column's free end, each
// with a dimension line across and along it. The plot writes the symbols
// with their values ("hx=350"), the input page and the report the symbols
// alone; the report draws for a page whose y grows upward (s negative).
#pragma once

class CDrawObject;
class CRammeDoc;

enum class FrameGeometryForm { Plot, Page, Report };

// The L-shaped corner; nothing when hy, hx or b is below 0.2 mm.
void DrawFrameGeometryL(CDrawObject& object, const CRammeDoc& d, double s, double x0, double y0, int fh,
                        FrameGeometryForm form);
// The T-joint: the column centred under the beam.
void DrawFrameGeometryT(CDrawObject& object, const CRammeDoc& d, double s, double x0, double y0, int fh,
                        FrameGeometryForm form);
