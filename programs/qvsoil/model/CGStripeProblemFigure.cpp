// The strip footing's figure: the section of footing and wall stub with
// the ground and the groundwater beside the wall and the water mark; the
// dimensions of the geometry (kind 0) and the band of the effective width
// under the footing (kind 6).
#include "programs/qvsoil/model/CGStripeProblem.h"

#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvPoint.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/GdiTypes.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/FigureResults.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr COLORREF kConcrete = RGB(192, 192, 192);
constexpr COLORREF kTerrain = RGB(128, 64, 0);
constexpr COLORREF kWater = RGB(0, 0, 255);
constexpr COLORREF kBand = RGB(0, 0, 0);
constexpr int kHoldBackFigure = 52;

// A line at the height from x1 to x2, broken over the wall between w1 and
// w2 when asked.
void LineBesideWall(CQvDrawing& drawing, float y, float x1, float x2, float w1, float w2, bool broken)
{
    // When broken, the pen is lifted from w1 to w2, so the wall stays clear of the line.
    drawing.MoveTo(x1, y);
    if (broken) {
        drawing.LineTo(w1, y);
        drawing.MoveTo(w2, y);
    }
    drawing.LineTo(x2, y);
}

} // namespace

bool CGStripeProblem::PrintFigure(CVrkPrintFile& file, int figureKind, int)
{
    // No record is handed on, so kind 6 prints the section without the band.
    return DrawFigure(file, figureKind, nullptr);
}

float CGStripeProblem::FigureUnit() const
{
    // With B and D both 1000 the depth governs: 1500 / 7, about 214. Offsets scale with it, so the
    // figure keeps its proportions.
    return std::max(m_width, 1.5f * m_depth) / 7.0f;
}

bool CGStripeProblem::DrawFigure(CQvDrawing& drawing, int figureKind, CQvRecord* record)
{
    const StripGeometry g = GetGeometry();
    const float u = FigureUnit();
    // Extra room for groundwater under the footing: Dw = -300 gives 300, a level at or above the
    // underside gives 0.
    const float below = std::max(-g.Dw, 0.0f);
    // The wall is drawn half the depth above the ground, so the ground line meets its sides.
    const float stub = 1.5f * g.D;
    drawing.BeginFigure(1000, 1000, 40, 40, 0.0f, below + 2.0f * u, g.B + 3.0f * u, below + 5.0f * u + stub,
                        kHoldBackFigure);

    // Runs round the section from the corner (0, 0); the count given to Polygon must match these
    // eight points.
    const CQvPoint outline[] = {{0.0f, 0.0f},           {g.B, 0.0f},  {g.B, g.t},          {g.RightFace(), g.t},
                                {g.RightFace(), stub},  {g.LeftFace(), stub}, {g.LeftFace(), g.t}, {0.0f, g.t}};
    drawing.PushBrush(kConcrete, TRUE);
    drawing.Polygon(outline, 8);
    drawing.PopBrush();

    drawing.PushPenStyle(PS_SOLID, 0, kTerrain, TRUE);
    LineBesideWall(drawing, g.D, -u, g.B + u, g.LeftFace(), g.RightFace(), true);
    drawing.PopPen();

    drawing.PushPenStyle(PS_SOLID, 0, kWater, TRUE);
    // The line is broken only where the level is above the footing's top; lower down it crosses
    // the full width.
    LineBesideWall(drawing, g.Dw, -u, g.B + u, g.LeftFace(), g.RightFace(), g.Dw > g.t);
    // The water mark is a triangle standing on its tip, one unit right of the wall. The polyline
    // draws its two sides, and the line after it the top edge, drawn out to the right.
    const float tip = g.RightFace() + u;
    const float half = u / 4.0f;
    const CQvPoint mark[] = {{tip - half, g.Dw + half}, {tip, g.Dw}, {tip + half, g.Dw + half}};
    drawing.Polyline(mark, 3);
    drawing.MoveTo(tip - half, g.Dw + half);
    drawing.LineTo(tip + u, g.Dw + half);
    drawing.PopPen();

    if (figureKind == 0) {
        const char* format = "%.0f";
        // The two widths lie at different heights, -2u and -u, to keep them apart.
        drawing.DrawDimension(0.0f, -2.0f * u, g.B, -2.0f * u, g.B, format, DIM_VALUE);
        drawing.DrawDimension(0.0f, -u, g.bx, -u, g.bx, format, DIM_VALUE);
        drawing.DrawDimension(g.LeftFace(), stub + u, g.RightFace(), stub + u, g.b, format, DIM_VALUE);
        drawing.DrawDimension(g.B + u, 0.0f, g.B + u, g.t, g.t, format, DIM_VALUE);
        drawing.DrawDimension(g.B + 2.0f * u, 0.0f, g.B + 2.0f * u, g.D, g.D, format, DIM_VALUE);
        drawing.DrawDimension(-u / 2.0f, 0.0f, -u / 2.0f, g.Dw, g.Dw, format, DIM_VALUE);
    } else if (figureKind == 3 || figureKind == 4) {
        // Along the footing at each section, slanting away from the wall:
        // the bottom face from below, the top face from above.
        for (const UtilisationLabel& label : UtilisationLabels(*this, figureKind)) {
            const float x = label.position;
            // A section left of the axis gets its label further left, others further right.
            const float dx = x < g.bx ? -u : u;
            if (label.top)
                drawing.DrawArrowLabel(x + dx, g.t + u, x, g.t, label.text, ARROW_LABEL_AT_FIRST);
            else
                drawing.DrawArrowLabel(x + dx, -u, x, 0.0f, label.text, ARROW_LABEL_AT_FIRST);
        }
    } else if (figureKind == 6) {
        float from = 0.0f;
        float to = 0.0f;
        if (const auto* result = dynamic_cast<const CStabilEnveisRec*>(record)) {
            const float B0 = result->GetFloat(SR_WIDTH);
            // Follows the edge rule of CalculateGroundPressure: B = 1000 and B0 = 800 with a
            // negative eccentricity give 200 to 1000.
            from = result->GetFloat(SR_ECCENTRICITY) >= 0.0f ? 0.0f : g.B - B0;
            to = from + B0;
        } else if (const auto* pressure = dynamic_cast<const CLastGeoRec*>(record)) {
            // A ground pressure case holds no width, so the stretch is taken from its loads on the
            // two sides.
            std::tie(from, to) = LoadedStretch(*pressure, GetMember(SF_MEMBER_LEFT), GetMember(SF_MEMBER_RIGHT));
        } else {
            // Without a usable record the section alone is a complete figure.
            return true;
        }
        drawing.SetBrush(HS_VERTICAL, kBand, TRUE);
        // Keeps the gaps between the hatch lines unpainted.
        drawing.PushBkMode(TRANSPARENT, TRUE);
        drawing.Rectangle(from, -u, to, 0.0f);
        drawing.PopBkMode();
        drawing.PopBrush();
    }
    return true;
}
