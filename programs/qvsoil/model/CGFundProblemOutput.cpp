// The rectangular footing's printout and figure: the geometry, the bars,
// the soil and the minimum reinforcement, and the plan beside the section
// in X with the dimensions, the punching perimeter, the utilisations of
// the checks or the effective area of the ground pressure.
#include "programs/qvsoil/model/CGFundProblem.h"

#include "concrete/plates/CBGjenLinjeList.h"
#include "concrete/plates/CBGjenLinjeRec.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvPoint.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/GdiTypes.h"
#include "programs/qvsoil/model/CGFundProblemInfo.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/FigureResults.h"
#include "programs/qvsoil/model/ReinforcementLists.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilPrint.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CStaBjeUtsRec.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr UINT IDS_GF_GEOMETRY_TITLE = 1142; // "Geometri for rektangulært fundament"
constexpr UINT IDS_GF_SOIL_HEADING = 1602;   // "JORDPARAMETRE FOR FUNDAMENT"
constexpr UINT IDS_GF_REINFORCEMENT = 1300;  // "ARMERING"
constexpr UINT IDS_GF_COLUMN_KINDS = 1256;   // "Rektangulær", "Sirkulær"
constexpr UINT IDS_GF_RESULTS_X = 1795;      // "X": the summaries of the X strips

constexpr COLORREF kConcrete = RGB(192, 192, 192);
constexpr COLORREF kTerrain = RGB(128, 64, 0);
constexpr COLORREF kWater = RGB(0, 0, 255);
constexpr COLORREF kBand = RGB(0, 0, 0);
constexpr int kHoldBackFigure = 52;
constexpr int kHatchPlan = 2;
constexpr int kHatchBand = 1;

// A line at the height from x1 to x2, broken over [w1, w2] when asked.
void LineBeside(CQvDrawing& drawing, float y, float x1, float x2, float w1, float w2, bool broken)
{
    drawing.MoveTo(x1, y);
    if (broken) {
        drawing.LineTo(w1, y);
        drawing.MoveTo(w2, y);
    }
    drawing.LineTo(x2, y);
}

// The plate's governing control perimeter and its shear diagram in the
// plan. The plate's z runs with the plan's Z from the column centre at
// (bx, bz), while the plate draws itself with z downwards: the same lines
// mirrored into the plan. Each segment's diagram stands on its outer side,
// away from the column, for the values of the sign of the largest one (the
// ground pressure makes a footing's shears negative); a value of the other
// sign stands inside. The diagrams of two segments thus meet only where
// the segments meet, and no diagram lies over the column.
void DrawPunchingPerimeter(CQvDrawing& drawing, const CBPlate& plate, float bx, float bz)
{
    const CBGjenLinjeList* perimeter = plate.GetPerimeters(CP_LIST_PERIMETER_GOVERNING);
    if (!perimeter)
        return;
    double v0 = 0.0, a = 0.0, b = 0.0;
    perimeter->GetGoverningDistribution(v0, a, b);
    const double largest = std::max(1.0, perimeter->LargestGoverningValue());
    const double scale = plate.GetEffectiveDepth() / largest;
    const auto value = [&](double x, double z) { return v0 + a * x + b * z; };
    const auto at = [&](double x, double z) { return CQvPoint{static_cast<float>(x + bx), static_cast<float>(z + bz)}; };
    std::vector<const CBGjenLinjeRec*> segments;
    for (POSITION pos = perimeter->GetHeadPosition(); pos;) {
        if (const auto* segment = dynamic_cast<const CBGjenLinjeRec*>(perimeter->GetNextRecord(pos)))
            segments.push_back(segment);
    }
    // The sign that puts the largest value outside.
    double sign = 1.0;
    for (const CBGjenLinjeRec* segment : segments) {
        for (const double v : {value(segment->X1(), segment->Z1()), value(segment->X2(), segment->Z2())}) {
            if (std::fabs(v) >= largest - 1e-9 * largest)
                sign = v < 0.0 ? -1.0 : 1.0;
        }
    }
    for (const CBGjenLinjeRec* segment : segments) {
        const CQvPoint p1 = at(segment->X1(), segment->Z1());
        const CQvPoint p2 = at(segment->X2(), segment->Z2());
        drawing.MoveTo(p1.x, p1.y);
        drawing.LineTo(p2.x, p2.y);
    }
    for (const CBGjenLinjeRec* segment : segments) {
        const double dx = segment->X2() - segment->X1();
        const double dz = segment->Z2() - segment->Z1();
        const double length = std::hypot(dx, dz);
        if (length <= 0.0)
            continue;
        // The unit normal away from the column centre (the plate's origin).
        double nx = -dz / length;
        double nz = dx / length;
        if (nx * (segment->X1() + segment->X2()) + nz * (segment->Z1() + segment->Z2()) < 0.0) {
            nx = -nx;
            nz = -nz;
        }
        const double v1 = value(segment->X1(), segment->Z1());
        const double v2 = value(segment->X2(), segment->Z2());
        const CQvPoint p1 = at(segment->X1(), segment->Z1());
        const CQvPoint p2 = at(segment->X2(), segment->Z2());
        const CQvPoint o1 = at(segment->X1() + scale * sign * v1 * nx, segment->Z1() + scale * sign * v1 * nz);
        const CQvPoint o2 = at(segment->X2() + scale * sign * v2 * nx, segment->Z2() + scale * sign * v2 * nz);
        drawing.MoveTo(p1.x, p1.y);
        drawing.LineTo(o1.x, o1.y);
        drawing.LineTo(o2.x, o2.y);
        drawing.LineTo(p2.x, p2.y);
        // Each value beside its end of the diagram, on the side the
        // diagram stands, clear of the lines.
        for (const auto& [v, o] : {std::pair{v1, o1}, std::pair{v2, o2}}) {
            const double side = sign * v < 0.0 ? -1.0 : 1.0;
            const double ux = side * nx;
            const double uz = side * nz;
            UINT align = ux > 0.3 ? TA_LEFT : ux < -0.3 ? TA_RIGHT : TA_CENTER;
            align |= uz > 0.3 ? TA_BOTTOM : uz < -0.3 ? TA_TOP : TA_BASELINE;
            CString text;
            text.Format("%.0f", v);
            drawing.PushTextAlign(align, TRUE);
            drawing.TextOut(o.x, o.y, text);
            drawing.PopTextAlign();
        }
    }
}

} // namespace

bool CGFundProblem::PrintGeometryTable(CVrkPrintFile& file)
{
    CGFundProblemInfo layout;
    layout.SetMainSource(GetRootRecord());
    std::vector<SoilPrintLine> lines = {{0, 1200, 1202, 1203},
                                        {1, 1204, 1206, 1207},
                                        {2, 1208, 1210, 1211},
                                        {3, 1216, 1218, 1219},
                                        {4, 1220, 1222, 0, static_cast<int>(IDS_GF_COLUMN_KINDS)}};
    if (GetGeometry().Circular()) {
        lines.push_back({7, 1236, 1238, 1239});
    } else {
        lines.push_back({5, 1224, 1226, 1227});
        lines.push_back({6, 1232, 1234, 1235});
    }
    lines.insert(lines.end(), {{8, 1240, 1242, 1243}, {9, 1244, 1246, 1247}, {11, 1248, 1250, 1251},
                               {10, 1252, 1254, 1255}});
    return PrintSoilGroup(file, layout, lines, IDS_GF_GEOMETRY_TITLE);
}

bool CGFundProblem::PrintReinforcement(CVrkPrintFile& file)
{
    PrintBarLists(file, {GT_LIST_BOTTOM_X, GT_LIST_TOP_X, GT_LIST_BOTTOM_Z, GT_LIST_TOP_Z});
    const bool circular = GetGeometry().Circular();
    auto* first = dynamic_cast<CSArmSGeoListe*>(GetColumnBarList(1));
    auto* second = dynamic_cast<CSArmSGeoListe*>(GetColumnBarList(3));
    if (circular) {
        if (first && first->GetCount() > 0)
            first->Print(file, 0, true);
        return true;
    }
    if (first && first->GetCount() > 0)
        first->Print(file, 1, true);
    if (second && second->GetCount() > 0)
        second->Print(file, 3, true);
    return true;
}

bool CGFundProblem::PrintSoil(CVrkPrintFile& file)
{
    CStaBjeUtsRec::KeepWithNextLines(file);
    file.WriteHeadingId(IDS_GF_SOIL_HEADING, 0);
    file.NewLines(1);
    CGJordUnderRec* soil = GetFoundationSoil();
    return soil && soil->Print(file, true);
}

bool CGFundProblem::PrintMinimumReinforcement(CVrkPrintFile& file)
{
    return PrintMinimumTable(file, false);
}

bool CGFundProblem::PrintFigure(CVrkPrintFile& file, int figureKind, int)
{
    return DrawFigure(file, figureKind, nullptr);
}

bool CGFundProblem::DrawFigure(CQvDrawing& drawing, int figureKind, CQvRecord* record)
{
    const FootingGeometry f = GetGeometry();
    const float g = std::max({f.B, f.L, 1.5f * f.D}) / 10.0f;
    const float e = figureKind == 0 ? g : 0.0f;
    const float below = std::max(-f.Dw, 0.0f);
    const bool results = figureKind == 3 || figureKind == 4 || figureKind == 6;
    const float extra = results ? g : 0.0f;
    const float stub = 1.5f * f.D;
    // The section stands at B + 2g and reaches 2B + 2g, with its ground and
    // water lines, the water mark and the labels a little beyond: the
    // figures without dimensions take 2g more than that. The dimensions
    // under the plan (at -g and -2g) take 3e below it.
    const float reach = figureKind == 0 ? 2.0f * f.B + 8.0f * e : 2.0f * f.B + 4.0f * g;
    // The punching diagram stands outside its perimeter, up to an
    // effective depth, with its values beyond: room around the plan.
    const CBPlate* plate = figureKind == 1 ? GetPunchingPlate() : nullptr;
    const CBGjenLinjeList* perimeter = plate ? plate->GetPerimeters(CP_LIST_PERIMETER_GOVERNING) : nullptr;
    const float around =
        perimeter && perimeter->GetCount() > 0 ? static_cast<float>(plate->GetEffectiveDepth()) + g : 0.0f;
    drawing.BeginFigure(1500, 1000, 40, 40, 3.0f * e + around, below + extra + 3.0f * e + around,
                        reach + 2.0f * around, 6.0f * e + std::max(f.L, stub) + below + extra + 2.0f * around,
                        kHoldBackFigure);

    // The plan: the footing and the column on it.
    drawing.PushBrush(kConcrete, TRUE);
    drawing.Rectangle(0.0f, 0.0f, f.B, f.L);
    drawing.PopBrush();
    if (f.Circular())
        drawing.Ellipse(f.bx - f.d / 2.0f, f.bz - f.d / 2.0f, f.bx + f.d / 2.0f, f.bz + f.d / 2.0f);
    else
        drawing.Rectangle(f.bx - f.b / 2.0f, f.bz - f.l / 2.0f, f.bx + f.b / 2.0f, f.bz + f.l / 2.0f);

    // The section in X beside it, with the column stub up to 1.5 D.
    const float x0 = f.B + 2.0f * g + around;
    const float left = x0 + f.bx - f.b1() / 2.0f;
    const float right = x0 + f.bx + f.b1() / 2.0f;
    const CQvPoint outline[] = {{x0, 0.0f},    {x0 + f.B, 0.0f}, {x0 + f.B, f.t}, {right, f.t},
                                {right, stub}, {left, stub},     {left, f.t},     {x0, f.t}};
    drawing.PushBrush(kConcrete, TRUE);
    drawing.Polygon(outline, 8);
    drawing.PopBrush();
    drawing.PushPenStyle(PS_SOLID, 0, kTerrain, TRUE);
    LineBeside(drawing, f.D, x0 - g / 2.0f, x0 + f.B + g / 2.0f, left, right, true);
    drawing.PopPen();
    drawing.PushPenStyle(PS_SOLID, 0, kWater, TRUE);
    LineBeside(drawing, f.Dw, x0 - g / 2.0f, x0 + f.B + g / 2.0f, left, right, f.Dw > f.t);
    const float tip = right + g / 2.0f;
    const float half = g / 4.0f;
    const CQvPoint mark[] = {{tip - half, f.Dw + half}, {tip, f.Dw}, {tip + half, f.Dw + half}};
    drawing.Polyline(mark, 3);
    drawing.MoveTo(tip - half, f.Dw + half);
    drawing.LineTo(tip + g / 2.0f, f.Dw + half);
    drawing.PopPen();

    switch (figureKind) {
    case 0:
        DrawDimensions(drawing, g);
        break;
    case 1:
        if (plate)
            DrawPunchingPerimeter(drawing, *plate, f.bx, f.bz);
        break;
    case 3:
    case 4:
        DrawResultLabels(drawing, figureKind, g);
        break;
    case 6:
        DrawEffectiveArea(drawing, record, g);
        break;
    default:
        break;
    }
    return true;
}

void CGFundProblem::DrawDimensions(CQvDrawing& drawing, float g)
{
    const FootingGeometry f = GetGeometry();
    const char* format = "%.0f";
    const float x0 = f.B + 2.0f * g;
    // The plan: B and bx below it, L and bz to its left, the column's
    // width and length (or diameter) above and beside it.
    drawing.DrawDimension(0.0f, -2.0f * g, f.B, -2.0f * g, f.B, format, DIM_VALUE);
    drawing.DrawDimension(0.0f, -g, f.bx, -g, f.bx, format, DIM_VALUE);
    drawing.DrawDimension(-2.0f * g, 0.0f, -2.0f * g, f.L, f.L, format, DIM_VALUE);
    drawing.DrawDimension(-g, 0.0f, -g, f.bz, f.bz, format, DIM_VALUE);
    drawing.DrawDimension(f.bx - f.b1() / 2.0f, f.L + g, f.bx + f.b1() / 2.0f, f.L + g, f.b1(), format, DIM_VALUE);
    drawing.DrawDimension(f.B + g / 2.0f, f.bz - f.l1() / 2.0f, f.B + g / 2.0f, f.bz + f.l1() / 2.0f, f.l1(), format, DIM_VALUE);
    // The section: t, D and Dw beside it.
    drawing.DrawDimension(x0 + f.B + g, 0.0f, x0 + f.B + g, f.t, f.t, format, DIM_VALUE);
    drawing.DrawDimension(x0 + f.B + 2.0f * g, 0.0f, x0 + f.B + 2.0f * g, f.D, f.D, format, DIM_VALUE);
    drawing.DrawDimension(x0 - g, 0.0f, x0 - g, f.Dw, f.Dw, format, DIM_VALUE);
}

void CGFundProblem::DrawResultLabels(CQvDrawing& drawing, int figureKind, float g)
{
    const FootingGeometry f = GetGeometry();
    CString alongX;
    alongX.LoadString(IDS_GF_RESULTS_X);
    const float x0 = f.B + 2.0f * g;
    for (const UtilisationLabel& label : UtilisationLabels(*this, figureKind)) {
        const float at = label.position;
        if (label.part == alongX) {
            // Along X in the section: the bottom face from below, the top
            // face from above,
            // slanting away from the column.
            const float dx = at < f.bx ? -g : g;
            if (label.top)
                drawing.DrawArrowLabel(x0 + at + dx, f.t + g, x0 + at, f.t, label.text, ARROW_LABEL_AT_FIRST);
            else
                drawing.DrawArrowLabel(x0 + at + dx, -g, x0 + at, 0.0f, label.text, ARROW_LABEL_AT_FIRST);
        } else if (label.top) {
            // Along Z in the plan, between the plan and the section: the
            // top face at the section's place, the bottom face below it.
            drawing.DrawArrowLabel(f.B + g, at, f.B, at, label.text, ARROW_LABEL_AT_FIRST);
        } else {
            drawing.DrawArrowLabel(f.B + g, at - g / 2.0f, f.B, at, label.text, ARROW_LABEL_AT_FIRST);
        }
    }
}

void CGFundProblem::DrawEffectiveArea(CQvDrawing& drawing, CQvRecord* record, float g)
{
    const FootingGeometry f = GetGeometry();
    float x1 = 0.0f, x2 = 0.0f, z1 = 0.0f, z2 = 0.0f;
    if (const auto* result = dynamic_cast<const CStabilToveisRec*>(record)) {
        // From the edges the resultant lies towards.
        const float B0 = result->GetFloat(SR_WIDTH);
        const float L0 = result->GetFloat(SR_WIDTH_Z);
        x1 = result->GetFloat(SR_ECCENTRICITY) > 0.0f ? 0.0f : f.B - B0;
        z1 = result->GetFloat(SR_ECCENTRICITY_Z) > 0.0f ? 0.0f : f.L - L0;
        x2 = x1 + B0;
        z2 = z1 + L0;
    } else if (const auto* pressure = dynamic_cast<const CLastGeoRec*>(record)) {
        std::tie(x1, x2) = LoadedStretch(*pressure, GetMember(FD_MEMBER_LEFT), GetMember(FD_MEMBER_RIGHT));
        std::tie(z1, z2) = LoadedStretch(*pressure, GetMember(FD_MEMBER_FRONT), GetMember(FD_MEMBER_BACK));
    } else {
        return;
    }
    const float x0 = f.B + 2.0f * g;
    drawing.PushBkMode(TRANSPARENT, TRUE);
    drawing.SetBrush(kHatchPlan, kBand, TRUE);
    drawing.Rectangle(x1, z1, x2, z2);
    drawing.PopBrush();
    drawing.SetBrush(kHatchBand, kBand, TRUE);
    drawing.Rectangle(x0 + x1, -g, x0 + x2, 0.0f);
    drawing.PopBrush();
    drawing.PopBkMode();
}
