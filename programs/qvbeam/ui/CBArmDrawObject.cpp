/*
 * Draws one stirrup zone from its own copy of the record's values and turns mouse edits into new
 * range values. The object holds positions along the whole beam, while the record holds them
 * within its span. OnMoved and OnResized both end in WriteRange, which stores through the figure
 * and leaves m_x1 and m_x2 alone; the figure's OnDataChanged sets those from the record.
 */
#include "programs/qvbeam/ui/CBArmDrawObject.h"

#include "framework/graphics/CQvFigureObject.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/ui/CBArmFigure.h"
#include "statics/ui/StaticsColors.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CBArmDrawObject, CQvDrawObject)

namespace {

constexpr int kZoneColor = 15;
constexpr int kZoneTextColor = 16;
constexpr UINT kLabelAlign = 14;
constexpr float kThickness = 50.0f;
constexpr float kLabelGap = 500.0f;

} // namespace

CBArmDrawObject::CBArmDrawObject(int legs, float diameter, float spacing, float x1, float x2)
    : CQvDrawObject(kFlags, 0), m_legs(legs), m_diameter(diameter), m_spacing(spacing), m_x1(x1), m_x2(x2)
{
}

CBArmFigure* CBArmDrawObject::GetStirrupFigure() const
{
    return dynamic_cast<CBArmFigure*>(GetFigure());
}

// The zone keeps no pointer to its record: its index among the pieces is the row in the stirrup
// list, so the two must stay in the same order.
CQvRecord* CBArmDrawObject::GetSourceRecord()
{
    CBArmFigure* figure = GetStirrupFigure();
    CQvRecordList* list = figure ? figure->GetStirrupList() : nullptr;
    return list ? list->GetAt(GetIndex()) : nullptr;
}

std::vector<float> CBArmDrawObject::StirrupPositions(float x1, float x2, float spacing)
{
    std::vector<float> positions;
    // A spacing of zero or less would keep the loop below from ever reaching x2. The negated test
    // also turns away a NaN.
    if (!(spacing > 0.0f) || x2 <= x1)
        return positions;
    const float length = x2 - x1;
    // From 0 to 1000 at 300, three spacings take 900 and half the rest is 50, so the lines stand
    // at 50, 350, 650 and 950. From 0 to 900 the rest is 0, which gives 0, 300 and 600, with no
    // line on x2 itself.
    for (float x = x1 + (length - std::floor(length / spacing) * spacing) / 2.0f; x < x2; x += spacing)
        positions.push_back(x);
    return positions;
}

void CBArmDrawObject::OnDraw(CQvDrawing* surface)
{
    const COLORREF color = BjelkeColor(kZoneColor);
    surface->PushPenStyle(PS_SOLID, 1, color, TRUE);
    surface->PushBrush(color, TRUE);
    surface->PushTextColor(BjelkeColor(kZoneTextColor), TRUE);
    surface->PushTextAlign(kLabelAlign, TRUE);
    surface->PushBkMode(TRANSPARENT, TRUE);
    const float h = kZoneHeight;
    const float middle = (m_x1 + m_x2) / 2.0f;
    CString label;
    label.Format("cc %.0f", m_spacing);
    // With a height of 200 and a gap of 500 the spacing is written at -700 and the diameter at
    // -1200.
    surface->TextOut(middle, -h - kLabelGap, label);
    label.Format("ø%.0f", m_diameter);
    surface->TextOut(middle, -h - 2.0f * kLabelGap, label);
    surface->Rectangle(m_x1, 0.0f, m_x2, -kThickness);
    surface->Rectangle(m_x1, -h, m_x2, -h - kThickness);
    surface->Rectangle(m_x1, 0.0f, m_x1 + kThickness, -h);
    surface->Rectangle(m_x2 - kThickness, 0.0f, m_x2, -h);
    for (const float x : StirrupPositions(m_x1, m_x2, m_spacing)) {
        surface->MoveTo(x, 0.0f);
        surface->LineTo(x, -h);
    }
    surface->PopBkMode();
    surface->PopTextAlign();
    surface->PopTextColor();
    surface->PopBrush();
    surface->PopPen();
}

// The offsets are differences, so they can be added to the span's own values without knowing where
// the span starts. Each end is snapped separately, and when either differs from the stored value
// both are written.
void CBArmDrawObject::WriteRange(float dx1, float dx2, bool showLength)
{
    CBArmFigure* figure = GetStirrupFigure();
    CQvRecord* record = GetSourceRecord();
    if (!figure || !record)
        return;
    IQvFigureView* view = figure->GetView();
    if (view)
        view->BeginUpdate();
    const float stored1 = record->GetFloat(BO_START);
    const float stored2 = record->GetFloat(BO_END);
    const float x1 = figure->SnapX(stored1 + dx1);
    const float x2 = figure->SnapX(stored2 + dx2);
    if (x1 != stored1 || x2 != stored2) {
        const int row = GetIndex();
        figure->SetFloatValue(&figure->GetLayout(), x1, BAC_START, row, 0);
        figure->SetFloatValue(&figure->GetLayout(), x2, BAC_END, row, 0);
    }
    if (showLength)
        figure->ShowExtent(x2 > x1 ? x2 - x1 : 0.0f);
    if (view)
        view->EndUpdate();
}

void CBArmDrawObject::OnMoved(const CQvSize& modelOffset)
{
    WriteRange(modelOffset.cx, modelOffset.cx, false);
}

void CBArmDrawObject::OnResized(const CQvSize& topLeftOffset, const CQvSize& bottomRightOffset)
{
    WriteRange(topLeftOffset.cx, bottomRightOffset.cx, true);
}
