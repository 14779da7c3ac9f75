/*
 * Turns the five measures of a T-section (web width, height, flange thickness and two overhangs)
 * into area, centroid, second moment and strip areas, and draws the figure with its dimensions.
 * Heights count from the bottom face and widths from the flange's left tip, in the calculations
 * and the figure alike. The same overhang fields carry both the user's values and the ones that
 * act during a calculation, so the strip table must be rebuilt whenever they are swapped. Reading
 * an older file may also exchange the beam minimum record for the T-beam's kind.
 */
#include "concrete/members/CBTBjeTGQvRec.h"

#include "concrete/members/CMinArmT_BjeRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "statics/model/StaticsListTypes.h"
#include "framework/model/CQvDeletedRecords.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "statics/model/StaticsFileVersions.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CBTBjeTGQvRec, CBBjeTGQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTBjeTGQvRec)

namespace {

// Files up to this data version may hold the plain beam minimum.
constexpr int kVersionWithPlainMinimum = 612;

// The room kept between two labels of the chain of widths, as a share of
// a label's length.
constexpr double kLabelGap = 0.15;

// The length of a width's label on the surface; 0 when it cannot tell.
double LabelLength(CQvDrawing& drawing, const char* format, float value)
{
    CString text;
    text.Format(format, static_cast<double>(value));
    return drawing.TextModelLength(text);
}

// Whether two labels centred at a and b (a left of b) write over each
// other.
bool LabelsMeet(double a, double lengthA, double b, double lengthB)
{
    // Each label reaches half its length from its centre, and the gap share is added on top. Two
    // labels of length 100 therefore need centres at least 115 apart.
    return b - a < (1.0 + kLabelGap) * (lengthA + lengthB) / 2.0;
}

} // namespace

void CBTBjeTGQvRec::DefineFields(CQvDataExchange& dx)
{
    CBBjeTGQvRec::DefineFields(dx);
    constexpr WORD flags = CM_LOWER_USER | QV_FIELD_HAS_DEFAULT;
    DefineFloatField(dx, m_b, TT_WEB_WIDTH, {.flags = flags, .format = "%.0f", .initial = 300.0f, .lower = 60.0f,
                                             .userLower = 60.0f, .userUpper = 10000.0f});
    DefineFloatField(dx, m_h, TT_HEIGHT, {.flags = flags, .format = "%.0f", .initial = 600.0f, .lower = 60.0f,
                                          .userLower = 60.0f, .userUpper = 10000.0f});
    DefineFloatField(dx, m_t, TT_FLANGE, {.flags = flags, .format = "%.0f", .initial = 200.0f, .lower = 60.0f,
                                          .userLower = 60.0f, .userUpper = 10000.0f});
    // An overhang may be zero, unlike the other three measures, so a section with a flange on one
    // side or none can be entered.
    DefineFloatField(dx, m_bfv, TT_LEFT_FLANGE, {.flags = flags, .format = "%.0f", .initial = 0.0f, .lower = 0.0f,
                                                 .userLower = 0.0f, .userUpper = 10000.0f});
    DefineFloatField(dx, m_bfh, TT_RIGHT_FLANGE, {.flags = flags, .format = "%.0f", .initial = 0.0f, .lower = 0.0f,
                                                  .userLower = 0.0f, .userUpper = 10000.0f});
    // The program's adjustments reach the fields of the kind too.
    AdjustFieldsForType(dx, *this, ST_LIST_SECTION_GEOMETRIES);
}

CMinArmBjeRec* CBTBjeTGQvRec::CreateBeamMinimum()
{
    return new CMinArmT_BjeRec;
}

bool CBTBjeTGQvRec::ComputeShape(Shape& shape) const
{
    const double b = m_b;
    const double h = m_h;
    const double t = m_t;
    const double overhangs = static_cast<double>(m_bfv) + m_bfh;
    const double flange = overhangs * t;
    const double web = b * h;
    shape.area = flange + web;
    if (shape.area <= 0.0)
        return false;
    // The web counts over the full height and the flange only by its overhangs, so no area is
    // taken twice. With b = 300, h = 600, t = 200 and 600 of overhangs, the parts are 120000 and
    // 180000, and the centroid lies at 380 above the bottom.
    const double zc = (flange * (h - t / 2.0) + web * h / 2.0) / shape.area;
    shape.centroid = zc;
    // Each rectangle's own second moment plus its area times the squared distance to the common
    // centroid.
    shape.inertia = t * t * t * overhangs / 12.0 + h * h * h * b / 12.0 + web * (h / 2.0 - zc) * (h / 2.0 - zc) +
                    flange * (h - t / 2.0 - zc) * (h - t / 2.0 - zc);
    // Half the outline with the flange's two end edges left out, so area over this equals twice
    // the area over the perimeter. The example above gives 300000 / 1300, about 231.
    const double perimeter = b + h + overhangs - t;
    shape.notionalSize = perimeter > 0.0 ? shape.area / perimeter : 0.0;
    shape.height = h;
    shape.width = b;
    return true;
}

void CBTBjeTGQvRec::ComputeStrips(double (&strips)[kStrips], const Shape& shape) const
{
    const double h = shape.height;
    const double s = h / kStrips;
    const double b = m_b;
    const double overhangs = static_cast<double>(m_bfv) + m_bfh;
    // The strip index where the flange begins.
    const double d = kStrips * (h - m_t) / h;
    // Strip 0 lies at the bottom, and n strips lie above strip i. The strip that the flange's
    // underside cuts gets only the flange depth left over from those above. If ten strips shared h
    // = 600 with t = 200, strips 0 to 5 would be web, 7 to 9 full flange, and strip 6 would hold
    // 200 - 3 * 60 = 20 of flange depth.
    for (int i = 0; i < kStrips; ++i) {
        const int n = kStrips - 1 - i;
        if (i <= d - 1.0)
            strips[i] = s * b;
        else if (i > d)
            strips[i] = s * (b + overhangs);
        else
            strips[i] = (m_t - n * s) * overhangs + s * b;
    }
}

void CBTBjeTGQvRec::SetActingFlanges(float left, float right)
{
    // Both overhangs must be in place before the table is rebuilt, since the strips are computed
    // from them.
    m_bfv = left;
    m_bfh = right;
    ComputeStripTable();
}

double CBTBjeTGQvRec::GetFlangeMeasure()
{
    // Includes the part above the web, unlike the flange term in the area calculation, which takes
    // the overhangs alone.
    return static_cast<double>(m_t) * GetTotalWidth();
}

void CBTBjeTGQvRec::FacesAt(double z, double& left, double& right) const
{
    // A level exactly at the flange's underside counts as flange: with h = 600 and t = 200, z =
    // 400 already gives the full width.
    if (z >= static_cast<double>(m_h) - m_t) {
        left = 0.0;
        right = GetTotalWidth();
    } else {
        left = m_bfv;
        right = static_cast<double>(m_bfv) + m_b;
    }
}

void CBTBjeTGQvRec::BeginFigure(CQvDrawing& drawing, int mode)
{
    const double width = GetTotalWidth();
    // This margin follows the same rule as the one that places the dimension lines in DrawFigure,
    // at one and two margins outside the section, so the two must change together.
    const double m = 0.1 * std::max(width, static_cast<double>(m_h));
    const double k = mode == 1 ? 2.5 : 2.0;
    BeginFrame(drawing, 1000, 40, k * m, m, width + k * m, m_h + m);
}

void CBTBjeTGQvRec::DrawFigure(CQvDrawing& drawing, bool outlineOnly)
{
    const float w = GetTotalWidth();
    const float underside = m_h - m_t;
    // Runs from the web's lower left corner around the T and repeats that corner at the end to
    // close the line.
    const CQvPoint outline[] = {{m_bfv, 0.0f},       {m_bfv + m_b, 0.0f}, {m_bfv + m_b, underside},
                                {w, underside},      {w, m_h},            {0.0f, m_h},
                                {0.0f, underside},   {m_bfv, underside},  {m_bfv, 0.0f}};
    BeginOutline(drawing);
    drawing.Polyline(outline, static_cast<int>(std::size(outline)));
    drawing.PopPen();
    if (outlineOnly)
        return;
    const float m = 0.1f * std::max(w, m_h);
    BeginDimensions(drawing);
    drawing.DrawDimension(-2.0f * m, 0.0f, -2.0f * m, m_h, m_h, "h = %.0f", CM_SECTION_DIMENSION_FLAGS);
    drawing.DrawDimension(-m, underside, -m, m_h, m_t, "t = %.0f", CM_SECTION_DIMENSION_FLAGS);
    // The chain of widths: b's label over its line; an overhang's label
    // that would write over b's (a narrow overhang, or none, beside a web
    // drawn narrower than the labels) hangs below the line instead.
    const double leftLength = LabelLength(drawing, "bfv = %.0f", m_bfv);
    const double webLength = LabelLength(drawing, "b = %.0f", m_b);
    const double rightLength = LabelLength(drawing, "bfh = %.0f", m_bfh);
    // Labels are compared at the middle of their dimension lines. With bfv = 0 and b = 300 the
    // centres are 150 apart, so two labels of length 200, which need 230, meet and the overhang's
    // label hangs.
    const double web = m_bfv + m_b / 2.0;
    const bool leftHangs = LabelsMeet(m_bfv / 2.0, leftLength, web, webLength);
    const bool rightHangs = LabelsMeet(web, webLength, m_bfv + m_b + m_bfh / 2.0, rightLength);
    const int hanging = CM_SECTION_DIMENSION_FLAGS | DIM_TEXT_HANGS;
    drawing.DrawDimension(0.0f, -m, m_bfv, -m, m_bfv, "bfv = %.0f", leftHangs ? hanging : CM_SECTION_DIMENSION_FLAGS);
    drawing.DrawDimension(m_bfv, -m, m_bfv + m_b, -m, m_b, "b = %.0f", CM_SECTION_DIMENSION_FLAGS);
    drawing.DrawDimension(m_bfv + m_b, -m, w, -m, m_bfh, "bfh = %.0f",
                          rightHangs ? hanging : CM_SECTION_DIMENSION_FLAGS);
    EndDimensions(drawing);
}

int CBTBjeTGQvRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithPlainMinimum, QV_FILE_LIST_HOOK, flags,
                                [this](int& f) { return CBBjeTGQvRec::GetFileFormatFlags(f); });
}

void CBTBjeTGQvRec::OnChildListChanged(CQvRecordList* list)
{
    CBBjeTGQvRec::OnChildListChanged(list);
    if (!list || list != m_beamMinimum)
        return;
    CQvRecord* old = list->GetAt(0);
    // A list that already holds the T-beam's kind is left alone, so repeated calls change nothing
    // more.
    if (!old || dynamic_cast<CMinArmT_BjeRec*>(old))
        return;
    CQvRecord* replacement = CreateChild(list, -1, -1);
    if (!replacement)
        return;
    CQvRecordDocument* document = GetDocument();
    // Undo recording stays suspended until the function returns, so the exchange does not become a
    // user's undo step.
    CQvUndoSuspend suspend(document ? document->GetUndoList() : nullptr);
    list->ReplaceRecord(old, replacement, -1, -1, -1);
    replacement->CopyFieldsFrom(old, -1, false);
    // The old record is handed over only after its fields have been copied, because the copy still
    // reads from it.
    CQvDeletedRecords::Instance().Add(old);
}
