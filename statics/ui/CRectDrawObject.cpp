/*
 * Draws a rectangle kept as two model-space corners and moves it, either by a model offset applied
 * to each corner or by a pixel offset. The beam's piece also finds its source record by asking its
 * figure.
 */
#include "statics/ui/CRectDrawObject.h"

#include "framework/graphics/CQvFigure.h"
#include "framework/model/CQvDrawing.h"
#include "statics/ui/CBeamFigure.h"

IMPLEMENT_DYNAMIC(CRectDrawObject, CQvDrawObject)
IMPLEMENT_DYNAMIC(CBeamDrawObject, CRectDrawObject)

CRectDrawObject::CRectDrawObject(const CQvRect& rect) : CQvDrawObject(kFlags, 0), m_model(rect)
{
}

void CRectDrawObject::OnDraw(CQvDrawing* surface)
{
    surface->Rectangle(m_model.m_p1.x, m_model.m_p1.y, m_model.m_p2.x, m_model.m_p2.y);
}

void CRectDrawObject::MoveBy(const CQvSize& modelSize)
{
    MoveTopLeft(modelSize);
    MoveBottomRight(modelSize);
}

// A pixel offset has no fixed size in model units, so each corner goes to client pixels, is
// shifted and comes back. Without a figure in a view, nothing moves.
void CRectDrawObject::MoveByDevice(SIZE offset)
{
    CQvFigure* figure = GetFigure();
    if (!figure || !figure->GetView())
        return;
    const auto shift = [&](CQvPoint& corner) {
        CPoint client = figure->ModelToClient(corner);
        client.Offset(offset.cx, offset.cy);
        corner = figure->ClientToModel(client);
    };
    shift(m_model.m_p1);
    shift(m_model.m_p2);
}

void CRectDrawObject::MoveTopLeft(const CQvSize& modelSize)
{
    m_model.m_p1.x += modelSize.cx;
    m_model.m_p1.y += modelSize.cy;
}

void CRectDrawObject::MoveBottomRight(const CQvSize& modelSize)
{
    m_model.m_p2.x += modelSize.cx;
    m_model.m_p2.y += modelSize.cy;
}

CQvRecord* CBeamDrawObject::GetSourceRecord()
{
    auto* figure = dynamic_cast<CBeamFigure*>(GetFigure());
    return figure ? figure->GetSpanRecordOf(this) : nullptr;
}
