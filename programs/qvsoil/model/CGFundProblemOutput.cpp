// The rectangular footing's printout and figure: the geometry, the bars,
// the soil and the minimum reinforcement, and the plan beside the section
// in X with the dimensions, the punching sides of a direction, the
// utilisations of the checks or the effective area of the ground pressure.
#include "programs/qvsoil/model/CGFundProblem.h"

#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvPoint.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/GdiTypes.h"
#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/CGFundProblemInfo.h"
#include "programs/qvsoil/model/CGeoPlateStatikk.h"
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
constexpr UINT IDS_GF_PUNCHING_X = 1891;     // "Gjennomlokking X-retn."
constexpr UINT IDS_GF_PUNCHING_Z = 1892;     // "Gjennomlokking Z-retn."

constexpr COLORREF kConcrete = RGB(192, 192, 192);
constexpr COLORREF kTerrain = RGB(128, 64, 0);
constexpr COLORREF kWater = RGB(0, 0, 255);
constexpr COLORREF kBand = RGB(0, 0, 0);
constexpr COLORREF kPunchingBand = RGB(255, 224, 160);
constexpr int kPunchingSidePen = 2;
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

// The rows of a direction's table of control sections whose side is known
// (a row calculated before the sides were kept has none to draw).
std::vector<const CQvRecord*> RowsWithSides(const CQvRecordList* rows)
{
    std::vector<const CQvRecord*> sides;
    for (POSITION pos = rows ? rows->GetHeadPosition() : nullptr; pos;) {
        const CQvRecord* row = rows->GetNextRecord(pos);
        if (row->GetFloat(GP_SIDE_LOWER) < row->GetFloat(GP_SIDE_UPPER))
            sides.push_back(row);
    }
    return sides;
}

// The control sections of the two punching tables in the plan, each row's
// side where the perimeter that governs the row ran (the column's centre at
// (bx, bz); the plate's z runs with the plan's Z): the other direction's
// sides thin and dashed, the shown direction's with the force per length of
// the row as a band outside the side, as wide as the effective depth for
// the largest, and with the row's value beside it as the table shows it.
void DrawPunchingSides(CQvDrawing& drawing, const CQvRecordList* shown, const CQvRecordList* other, bool shownInX,
                       float bx, float bz, double depth)
{
    // A side in X (right or left) stands at x = position and runs along Z.
    const auto side = [&](const CQvRecord* row, bool inX, double offset) {
        const double position = row->GetFloat(PS_POSITION);
        const double outwards = (position < 0.0 ? -1.0 : 1.0) * offset;
        const double lower = row->GetFloat(GP_SIDE_LOWER);
        const double upper = row->GetFloat(GP_SIDE_UPPER);
        return inX ? std::pair{CQvPoint{static_cast<float>(bx + position + outwards), static_cast<float>(bz + lower)},
                               CQvPoint{static_cast<float>(bx + position + outwards), static_cast<float>(bz + upper)}}
                   : std::pair{CQvPoint{static_cast<float>(bx + lower), static_cast<float>(bz + position + outwards)},
                               CQvPoint{static_cast<float>(bx + upper), static_cast<float>(bz + position + outwards)}};
    };
    drawing.PushPenStyle(PS_DASH, 0, kBand, TRUE);
    for (const CQvRecord* row : RowsWithSides(other)) {
        const auto [p1, p2] = side(row, !shownInX, 0.0);
        drawing.MoveTo(p1.x, p1.y);
        drawing.LineTo(p2.x, p2.y);
    }
    drawing.PopPen();
    const std::vector<const CQvRecord*> rows = RowsWithSides(shown);
    double largest = 1.0;
    for (const CQvRecord* row : rows)
        largest = std::max(largest, std::fabs(static_cast<double>(row->GetFloat(PS_FORCE_PER_LENGTH))));
    const double scale = depth / largest;
    for (const CQvRecord* row : rows) {
        const double width = scale * std::fabs(static_cast<double>(row->GetFloat(PS_FORCE_PER_LENGTH)));
        const auto [p1, p2] = side(row, shownInX, 0.0);
        const auto [o1, o2] = side(row, shownInX, width);
        drawing.PushPenStyle(PS_SOLID, 0, kBand, TRUE);
        drawing.PushBrush(kPunchingBand, TRUE);
        const CQvPoint band[] = {p1, o1, o2, p2};
        drawing.Polygon(band, 4);
        drawing.PopBrush();
        drawing.PopPen();
        drawing.PushPenStyle(PS_SOLID, kPunchingSidePen, kBand, TRUE);
        drawing.MoveTo(p1.x, p1.y);
        drawing.LineTo(p2.x, p2.y);
        drawing.PopPen();
        // The value in the middle beyond the band, away from the column.
        const bool beyond = row->GetFloat(PS_POSITION) >= 0.0f;
        const UINT align = shownInX ? (beyond ? TA_LEFT : TA_RIGHT) | TA_BASELINE
                                    : TA_CENTER | (beyond ? TA_BOTTOM : TA_TOP);
        CString value;
        row->FormatField(value, PS_FORCE_PER_LENGTH, 0, 0);
        drawing.PushTextAlign(align, TRUE);
        drawing.TextOut((o1.x + o2.x) / 2.0f, (o1.y + o2.y) / 2.0f, value);
        drawing.PopTextAlign();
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

bool CGFundProblem::PrintFigure(CVrkPrintFile& file, int figureKind, int flag)
{
    // The punching figure of a direction (the flag its section kind, 3 for
    // Z) is told by the common record of the direction.
    const CQvRecordList* common = figureKind == 1 ? GetPunchingList(flag == 3 ? 3 : 0, 1) : nullptr;
    CQvRecord* record = common && common->GetCount() > 0 ? common->GetAt(0) : nullptr;
    return DrawFigure(file, figureKind, record);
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
    // The punching bands stand outside their sides, up to an effective
    // depth, with their values beyond: room around the plan. The record
    // tells the direction: one of Z's tables, else X.
    const CBPlate* plate = figureKind == 1 ? GetPunchingPlate() : nullptr;
    const CQvRecordList* owner = record ? record->GetOwnerList() : nullptr;
    const bool punchingInZ = owner && (owner == GetPunchingList(3, 0) || owner == GetPunchingList(3, 1));
    const CQvRecordList* shown = plate ? GetPunchingList(punchingInZ ? 3 : 0, 0) : nullptr;
    const CQvRecordList* other = plate ? GetPunchingList(punchingInZ ? 0 : 3, 0) : nullptr;
    const bool sides = !RowsWithSides(shown).empty() || !RowsWithSides(other).empty();
    const double depth = plate ? plate->GetEffectiveDepth() : 0.0;
    const float around = sides ? static_cast<float>(depth) + g : 0.0f;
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
    case 1: {
        // The direction above the section, the sides in the plan.
        drawing.PushTextAlign(TA_LEFT | TA_TOP, TRUE);
        drawing.TextOut(x0, std::max(f.L, stub) + around,
                        LoadStringText(punchingInZ ? IDS_GF_PUNCHING_Z : IDS_GF_PUNCHING_X));
        drawing.PopTextAlign();
        if (sides)
            DrawPunchingSides(drawing, shown, other, !punchingInZ, f.bx, f.bz, depth);
        break;
    }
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
