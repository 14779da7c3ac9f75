// The retaining wall's figure: the section of wall and base with the
// terrain in front, the backfill surface, the groundwater and its mark;
// the dimensions of the geometry (kind 0) and the band of the effective
// width under the base (kind 6).
#include "programs/qvsoil/model/CGStotteProblem.h"

#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvPoint.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/GdiTypes.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/FigureResults.h"
#include "programs/qvsoil/model/SoilStrings.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr COLORREF kConcrete = RGB(192, 192, 192);
constexpr COLORREF kTerrain = RGB(128, 64, 0);
constexpr COLORREF kWater = RGB(0, 0, 255);
constexpr COLORREF kBand = RGB(0, 0, 0);
constexpr int kHoldBackFigure = 52;
constexpr UINT IDS_GS_PART_STEM = 1787; // "Mur": the stem's summaries

} // namespace

bool CGStotteProblem::PrintFigure(CVrkPrintFile& file, int figureKind, int)
{
    return DrawFigure(file, figureKind, nullptr);
}

bool CGStotteProblem::DrawFigure(CQvDrawing& drawing, int figureKind, CQvRecord* record)
{
    const WallGeometry g = GetGeometry();
    const float hb = g.BackfillHeight();
    const float m = std::max(g.B, hb);
    const float u = m / 7.0f; // the figure's unit of spacing
    drawing.BeginFigure(1000, 1000, 40, 40, u, 2.0f * u, g.B + 5.0f * u, hb + 3.0f * u, kHoldBackFigure);

    // The section: the back face of the stem upright, the front face from
    // the toe's top to the stem's top.
    const float back = g.b + g.c;
    const CQvPoint outline[] = {{0.0f, 0.0f},          {g.B, 0.0f}, {g.B, g.t}, {back, g.t},
                                {back, g.H},           {back - g.ct, g.H},      {g.b, g.t}, {0.0f, g.t}};
    drawing.PushBrush(kConcrete, TRUE);
    drawing.Polygon(outline, 8);
    drawing.PopBrush();

    drawing.PushPenStyle(PS_SOLID, 0, kTerrain, TRUE);
    // The terrain in front meets the front face at its height.
    const float front = g.H > g.t ? g.b + (g.c - g.ct) * (g.D - g.t) / (g.H - g.t) : g.b;
    drawing.MoveTo(front, g.D);
    drawing.LineTo(-u, g.D);
    drawing.MoveTo(back, g.H);
    drawing.LineTo(g.B + u, hb + g.tanBeta * u);
    drawing.PopPen();

    // The groundwater and its mark, a V on the line with a bar on top.
    drawing.PushPenStyle(PS_SOLID, 0, kWater, TRUE);
    drawing.MoveTo(g.hw > g.t ? back : 0.0f, g.hw);
    drawing.LineTo(g.B + u, g.hw);
    const float tip = back + u;
    const float half = m / 28.0f;
    const CQvPoint mark[] = {{tip - half, g.hw + half}, {tip, g.hw}, {tip + half, g.hw + half}};
    drawing.Polyline(mark, 3);
    drawing.MoveTo(tip - half, g.hw + half);
    drawing.LineTo(back + 2.0f * u, g.hw + half);
    drawing.PopPen();

    if (figureKind == 0)
        DrawDimensions(drawing);
    else if (figureKind == 3 || figureKind == 4)
        DrawResultLabels(drawing, figureKind);
    else if (figureKind == 6)
        DrawEffectiveWidth(drawing, record);
    return true;
}

void CGStotteProblem::DrawDimensions(CQvDrawing& drawing)
{
    const WallGeometry g = GetGeometry();
    const float u = std::max(g.B, g.BackfillHeight()) / 7.0f;
    const char* format = "%.0f";
    // Heights upright beside the heel, each from the underside up.
    const struct {
        float x, value;
    } heights[] = {{g.B + 4.0f * u, g.H}, {g.B + 2.0f * u, g.D}, {g.B + 3.0f * u, g.hw}, {g.B + u, g.t}};
    for (const auto& h : heights)
        drawing.DrawDimension(h.x, 0.0f, h.x, h.value, h.value, format, DIM_VALUE);
    drawing.DrawDimension(0.0f, -2.0f * u, g.B, -2.0f * u, g.B, format, DIM_VALUE);
    drawing.DrawDimension(0.0f, -u, g.b, -u, g.b, format, DIM_VALUE);
    drawing.DrawDimension(g.b, -u, g.b + g.c, -u, g.c, format, DIM_VALUE);
    drawing.DrawDimension(g.b + g.c - g.ct, g.H + u, g.b + g.c, g.H + u, g.ct, format, DIM_VALUE);
    if (g.tanBeta > 0.0f) {
        const float x = g.b + g.c + 2.0f * u;
        drawing.DrawDimension(x, g.H, x, g.H + 2.0f * u * g.tanBeta, g.tanBeta, "%.2f", DIM_VALUE);
    }
}

void CGStotteProblem::DrawResultLabels(CQvDrawing& drawing, int figureKind)
{
    const WallGeometry g = GetGeometry();
    const float u = std::max(g.B, g.BackfillHeight()) / 7.0f;
    CString stem;
    stem.LoadString(IDS_GS_PART_STEM);
    const float back = g.b + g.c;
    for (const UtilisationLabel& label : UtilisationLabels(*this, figureKind)) {
        const float at = label.position;
        if (label.part == stem) {
            // Across the stem at the section's height: the back face is
            // the bottom face of the stem's bars. Where the stem meets the
            // base the text stands out beyond the base's slanting labels.
            const float length = drawing.TextModelLength(label.text);
            const float line = drawing.TextModelLength("000");
            const float reach = at < g.t + u + line ? std::max(u, length + u / 3.0f + line)
                                                      : std::max(u, length + line / 2.0f);
            const float front = g.H > g.t ? g.b + (g.c - g.ct) * (at - g.t) / (g.H - g.t) : g.b;
            if (label.top)
                drawing.DrawArrowLabel(front - reach, at, front, at, label.text, ARROW_LABEL_AT_FIRST);
            else
                drawing.DrawArrowLabel(back + reach, at, back, at, label.text, ARROW_LABEL_AT_FIRST);
        } else {
            // Along the base, slanting away from the stem: the top face
            // steeply from above, close beside the stem with the text on
            // the side away from it, the bottom face from below.
            const float dx = at < g.b + g.c / 2.0f ? -u : u;
            if (label.top) {
                const float rise = std::max(u, drawing.TextModelLength(label.text));
                drawing.DrawArrowLabel(at + dx / 3.0f, g.t + rise, at, g.t, label.text,
                                       ARROW_LABEL_AT_FIRST | (dx < 0.0f ? ARROW_LABEL_ON_LINE : 0));
            } else {
                drawing.DrawArrowLabel(at + dx, -u, at, 0.0f, label.text, ARROW_LABEL_AT_FIRST);
            }
        }
    }
}

void CGStotteProblem::DrawEffectiveWidth(CQvDrawing& drawing, CQvRecord* record)
{
    const WallGeometry g = GetGeometry();
    const float u = std::max(g.B, g.BackfillHeight()) / 7.0f;
    float from = 0.0f;
    float to = 0.0f;
    if (const auto* result = dynamic_cast<const CStabilEnveisRec*>(record)) {
        // From the toe when the resultant is in front of the axis, else
        // back from the heel end.
        const float B0 = result->GetFloat(SR_WIDTH);
        from = result->GetFloat(SR_ECCENTRICITY) >= 0.0f ? 0.0f : g.B - B0;
        to = from + B0;
    } else if (const auto* pressure = dynamic_cast<const CLastGeoRec*>(record)) {
        // A combination's ground pressure: where its loads lie on toe and
        // heel.
        std::tie(from, to) = LoadedStretch(*pressure, GetMember(GS_MEMBER_TOE), GetMember(GS_MEMBER_HEEL));
    } else {
        return;
    }
    drawing.SetBrush(HS_VERTICAL, kBand, TRUE);
    drawing.PushBkMode(TRANSPARENT, TRUE);
    drawing.Rectangle(from, -u, to, 0.0f);
    drawing.PopBkMode();
    drawing.PopBrush();
}
