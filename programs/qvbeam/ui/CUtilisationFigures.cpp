#include "programs/qvbeam/ui/CUtilisationFigures.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CUtilisationDiagram, CObject)
IMPLEMENT_DYNAMIC(CMaxUKUtnyttFigure, CUtilisationDiagram)
IMPLEMENT_DYNAMIC(CMaxOKUtnyttFigure, CUtilisationDiagram)
IMPLEMENT_DYNAMIC(CMaxSkjarUtnyttFigure, CUtilisationDiagram)
IMPLEMENT_DYNAMIC(CMaxRissUtnyttFigure, CUtilisationDiagram)

namespace {

constexpr COLORREF kAxisColour = RGB(0, 0, 0);
constexpr COLORREF kCurveColour = RGB(0, 0, 192);
constexpr COLORREF kLimitColour = RGB(192, 0, 0);
constexpr int kMargin = 8;
constexpr int kTitleHeight = 18;

} // namespace

CUtilisationDiagram::CUtilisationDiagram(int viewWidth, int modelWidth, int xOffset, int listType, int index,
                                         int upperField, int lowerField, bool swap, LPCTSTR format, LPCTSTR title)
    : m_viewWidth(viewWidth), m_modelWidth(modelWidth), m_xOffset(xOffset), m_listType(listType), m_index(index),
      m_upperField(upperField), m_lowerField(lowerField), m_swap(swap), m_format(format), m_title(title)
{
}

CMaxUKUtnyttFigure::CMaxUKUtnyttFigure(int viewWidth, int modelWidth, int xOffset)
    : CUtilisationDiagram(viewWidth, modelWidth, xOffset, QB_LIST_SECTION_SUMMARY, 0, -1, 1, true, "%.2f",
                          "Momentutnyttelse UK")
{
}

CMaxOKUtnyttFigure::CMaxOKUtnyttFigure(int viewWidth, int modelWidth, int xOffset)
    : CUtilisationDiagram(viewWidth, modelWidth, xOffset, QB_LIST_SECTION_SUMMARY, 0, 5, -1, false, "%.2f",
                          "Momentutnyttelse OK")
{
}

CMaxSkjarUtnyttFigure::CMaxSkjarUtnyttFigure(int viewWidth, int modelWidth, int xOffset)
    : CUtilisationDiagram(viewWidth, modelWidth, xOffset, QB_LIST_SECTION_SUMMARY, 0, 8, -1, false, "%.2f",
                          "Skjærutnyttelse")
{
}

CMaxRissUtnyttFigure::CMaxRissUtnyttFigure(int viewWidth, int modelWidth, int xOffset)
    : CUtilisationDiagram(viewWidth, modelWidth, xOffset, QB_LIST_SECTION_SUMMARY, 0, 10, -1, false, "%.2f",
                          "Rissutnyttelse")
{
}

std::vector<UtilisationPoint> CUtilisationDiagram::Points(const CBetBjelkeQvRec& run) const
{
    std::vector<UtilisationPoint> points;
    double start = 0.0;
    for (CStavQvElem* span : RecordsOf<CStavQvElem>(run.GetSpans())) {
        for (CQvTverrElem* section : RecordsOf<CQvTverrElem>(span->GetStations())) {
            CQvRecordList* companions = section->GetList(ST_LIST_COMPANION);
            CQvRecord* companion = companions && companions->GetCount() > 0 ? companions->GetAt(0) : nullptr;
            CQvRecordList* list = companion ? *companion->GetChildList(m_listType) : nullptr;
            const CQvRecord* record = list && list->GetCount() > m_index ? list->GetAt(m_index) : nullptr;
            if (record)
                points.push_back({start + section->GetPosition(), record->GetFloat(GetField())});
        }
        start += span->GetLength();
    }
    return points;
}

void CUtilisationDiagram::Draw(CDC& dc, const CRect& panel, const CBetBjelkeQvRec& run) const
{
    (void)m_viewWidth;
    (void)m_modelWidth;
    (void)m_xOffset;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kAxisColour);
    dc.TextOut(panel.left + kMargin, panel.top + 2, m_title);
    const std::vector<UtilisationPoint> points = Points(run);
    const CRect plot(panel.left + kMargin, panel.top + kTitleHeight + kMargin, panel.right - kMargin,
                     panel.bottom - kMargin);
    if (points.empty() || plot.Width() <= 0 || plot.Height() <= 0)
        return;
    const double length = std::max(points.back().x, 1.0);
    double largest = 1.0;
    const UtilisationPoint* peak = &points.front();
    for (const UtilisationPoint& p : points) {
        largest = std::max(largest, std::fabs(p.value));
        if (p.value > peak->value)
            peak = &p;
    }
    // The lower curve hangs below its axis at the top, the upper one stands
    // on its axis at the bottom.
    const bool downwards = m_upperField < 0 && m_swap;
    const int axis = downwards ? plot.top : plot.bottom;
    const auto toPoint = [&](double x, double value) {
        const int px = plot.left + static_cast<int>(std::lround(x / length * plot.Width()));
        const int dy = static_cast<int>(std::lround(value / largest * plot.Height()));
        return CPoint(px, downwards ? axis + dy : axis - dy);
    };
    CPen axisPen(PS_SOLID, 1, kAxisColour);
    CPen* old = dc.SelectObject(&axisPen);
    dc.MoveTo(plot.left, axis);
    dc.LineTo(plot.right, axis);
    CPen limitPen(PS_DASH, 1, kLimitColour);
    dc.SelectObject(&limitPen);
    const CPoint one = toPoint(0.0, 1.0);
    dc.MoveTo(plot.left, one.y);
    dc.LineTo(plot.right, one.y);
    CPen curvePen(PS_SOLID, 2, kCurveColour);
    dc.SelectObject(&curvePen);
    std::vector<POINT> line;
    line.push_back(toPoint(points.front().x, 0.0));
    for (const UtilisationPoint& p : points)
        line.push_back(toPoint(p.x, p.value));
    line.push_back(toPoint(points.back().x, 0.0));
    dc.Polyline(line.data(), static_cast<int>(line.size()));
    dc.SelectObject(old);
    CString label;
    label.Format(m_format, peak->value);
    const CPoint at = toPoint(peak->x, peak->value);
    dc.TextOut(std::min(at.x + 4, static_cast<int>(plot.right) - 40), downwards ? at.y + 4 : at.y - 18, label);
}
