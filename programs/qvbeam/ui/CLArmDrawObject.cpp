/*
 * Draws one bar group as a bent band and turns mouse edits of it into changes of the stored data.
 * The object holds a copy of the values and reaches its record through the part it belongs to and
 * its own index. OnDraw places the band by its layer, and OnMoved converts a vertical drag back to
 * layers with the same step, so both must use LayerStep. Edits are written through the part,
 * between BeginUpdate and EndUpdate when there is a view.
 */
#include "programs/qvbeam/ui/CLArmDrawObject.h"

#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/ui/CLArmFigure.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CLArmDrawObject, CQvDrawObject)

namespace {

// The hooks reach the axis band 0 to 72; the band is 60 thick and its ends
// bend over 120.
constexpr float kAxisBand = 72.0f;
constexpr float kHalfThickness = 30.0f;
constexpr float kBend = 120.0f;
constexpr int kLongestLabel = 39;
constexpr UINT kMoreFollow = 0x400000;

} // namespace

CLArmDrawObject::CLArmDrawObject(const Values& values) : CQvDrawObject(kFlags, 0), m_values(values)
{
}

CLArmFigObj* CLArmDrawObject::GetFacePart() const
{
    return dynamic_cast<CLArmFigObj*>(GetPart());
}

CLArmFigure* CLArmDrawObject::GetBarFigure() const
{
    return dynamic_cast<CLArmFigure*>(GetFigure());
}

int CLArmDrawObject::GetFace() const
{
    CLArmFigObj* part = GetFacePart();
    return part ? part->GetFace() : 1;
}

// The index is the row in the part's source list; without a part, or with a source that is no
// record list, the result is null.
CQvRecord* CLArmDrawObject::GetSourceRecord()
{
    CLArmFigObj* part = GetFacePart();
    CQvRecordList* list = part ? dynamic_cast<CQvRecordList*>(part->GetLayout()->GetSource()) : nullptr;
    return list ? list->GetAt(GetIndex()) : nullptr;
}

// Adding 2 keeps the outermost layer one step inside the space and avoids a division by zero for
// layer 0. With highest layer 3 the step is 2500 / 5 = 500, and layers 0 to 3 lie at 500 to 2000.
float CLArmDrawObject::LayerStep(int highestLayer)
{
    return kLayerSpace / static_cast<float>(highestLayer + 2);
}

int CLArmDrawObject::LayerSteps(float dy, float step)
{
    // Truncating after adding a half rounds the size, and the sign is put back afterwards: dy -750
    // with step 500 gives 1.5 + 0.5 = 2, so -2.
    const int steps = static_cast<int>(std::trunc(std::fabs(dy) / step + 0.5f));
    return dy < 0.0f ? -steps : steps;
}

CString CLArmDrawObject::GetLabel(int modelKind) const
{
    CString label;
    if (modelKind == QB_MODEL_SLAB)
        label.Format("ø%.0f c%.0f", m_values.diameter, m_values.spacing);
    else
        label.Format("%i ø%.0f", m_values.count, m_values.diameter);
    if (label.GetLength() > kLongestLabel)
        label = label.Left(kLongestLabel);
    return label;
}

void CLArmDrawObject::OnDraw(CQvDrawing* surface)
{
    CLArmFigObj* part = GetFacePart();
    const int highest = part ? part->UpdateHighestLayer() : 0;
    const float d = LayerStep(highest) * static_cast<float>(m_values.layer + 1);
    const bool bottom = GetFace() == 1;
    // a is the height of the two ends, b that of the middle part. With d = 1250 a bottom bar has a
    // = -1178 and b = -1250, a top bar a = 1250 and b = 1322, so the ends always point towards the
    // axis.
    const float a = bottom ? kAxisBand - d : d;
    const float b = bottom ? -d : kAxisBand + d;
    const float start = m_values.start;
    const float end = m_values.end;
    const CQvPoint outline[] = {
        {start, a - kHalfThickness},       {start + kBend, b - kHalfThickness}, {end - kBend, b - kHalfThickness},
        {end, a - kHalfThickness},         {end, a + kHalfThickness},           {end - kBend, b + kHalfThickness},
        {start + kBend, b + kHalfThickness}, {start, a + kHalfThickness}};
    surface->Polygon(outline, static_cast<int>(std::size(outline)));
    CLArmFigure* figure = GetBarFigure();
    surface->TextOut((start + end) * 0.5f, b + kHalfThickness, GetLabel(figure ? figure->GetModelKind() : 0));
}

float CLArmDrawObject::SnapX(float x) const
{
    CLArmFigure* figure = GetBarFigure();
    IQvFigureView* view = figure ? figure->GetView() : nullptr;
    if (!view || !(view->GetViewFlags() & QV_VIEW_VERT_GRID))
        return x;
    return view->SnapValue(x);
}

void CLArmDrawObject::OnMoved(const CQvSize& modelOffset)
{
    CLArmFigure* figure = GetBarFigure();
    CLArmFigObj* part = GetFacePart();
    if (!figure || !part)
        return;
    IQvFigureView* view = figure->GetView();
    if (view)
        view->BeginUpdate();
    const float start = SnapX(m_values.start + modelOffset.cx);
    const float end = SnapX(m_values.end + modelOffset.cx);
    const int steps = LayerSteps(modelOffset.cy, LayerStep(part->GetHighestLayer()));
    // Outwards is down for the bottom face and up for the top, hence the opposite signs. A drag
    // past the axis stops at layer 0 and does not change the face.
    const int layer = std::max(0, GetFace() == 1 ? m_values.layer - steps : m_values.layer + steps);
    if (start != m_values.start || end != m_values.end || layer != m_values.layer) {
        const int row = GetIndex();
        part->SetStart(row, start, kMoreFollow);
        part->SetEnd(row, end, 0);
        part->SetLayer(row, layer);
    }
    if (view)
        view->EndUpdate();
}

void CLArmDrawObject::OnResized(const CQvSize& topLeftOffset, const CQvSize& bottomRightOffset)
{
    CLArmFigure* figure = GetBarFigure();
    CLArmFigObj* part = GetFacePart();
    if (!figure || !part)
        return;
    IQvFigureView* view = figure->GetView();
    if (view)
        view->BeginUpdate();
    float start = SnapX(m_values.start + topLeftOffset.cx);
    float end = SnapX(m_values.end + bottomRightOffset.cx);
    float length = end - start;
    // A handle dragged past the other end stops there: with start 1000 and end 3000, moving the
    // right handle by -2500 gives end 500, which is set back to 1000 with length 0. The handle
    // that moved is the one corrected.
    if (end < start) {
        if (topLeftOffset.cx > 0.0f)
            start = end;
        else if (bottomRightOffset.cx < 0.0f)
            end = start;
        length = 0.0f;
    }
    if (start != m_values.start || end != m_values.end) {
        const int row = GetIndex();
        part->SetStart(row, start, kMoreFollow);
        part->SetEnd(row, end, 0);
    }
    figure->ShowExtent(length);
    if (view)
        view->EndUpdate();
}
