/*
 * Turns clicks in the graphic window into changes of the punching figure. Each OnButtonDown runs
 * the base first, then fetches the view's first figure and does nothing more if that is not a
 * punching figure. New openings and edges take their place from SnappedModelPoint, whose y is
 * negated to give the model's z.
 */
#include "programs/qvpunch/ui/GjenDrawTools.h"

#include "framework/ui/CQvDrawView.h"
#include "platform/window/Cursors.h"
#include "programs/qvpunch/ui/CGjenFigure.h"
#include "programs/qvpunch/ui/CLastflateDrawObject.h"
#include "programs/qvpunch/ui/CUtsparingDrawObject.h"
#include "programs/qvpunch/ui/PunchResources.h"

#include <map>

IMPLEMENT_DYNAMIC(CGjenDrawTool, CQvDrawTool)
IMPLEMENT_DYNAMIC(CLastflateDrawTool, CGjenDrawTool)
IMPLEMENT_DYNAMIC(CUtsparingDrawTool, CGjenDrawTool)
IMPLEMENT_DYNAMIC(CPlatekantDrawTool, CGjenDrawTool)

namespace {

// The size of a new opening, mm.
constexpr float kNewOpeningSize = 100.0f;

} // namespace

CGjenFigure* CGjenDrawTool::GetGjenFigure() const
{
    return m_pView ? dynamic_cast<CGjenFigure*>(m_pView->GetFirstFigure()) : nullptr;
}

CQvPoint CGjenDrawTool::SnappedModelPoint(CPoint point) const
{
    const CGjenFigure* figure = GetGjenFigure();
    if (!figure)
        return CQvPoint();
    CQvPoint model = figure->ClientToModel(point);
    // Snapping works on the drawing's y; the callers negate it afterwards.
    if (figure->IsSnapping()) {
        model.x = figure->Snap(model.x);
        model.y = figure->Snap(model.y);
    }
    return model;
}

BOOL CGjenDrawTool::ShowCursor(UINT id) const
{
    // One map serves all the tools. A failed load is kept as null too, so it is not tried again
    // and answers FALSE each time.
    static std::map<UINT, HCURSOR> loaded;
    auto found = loaded.find(id);
    if (found == loaded.end())
        found = loaded.emplace(id, ::LoadCursor(nullptr, MAKEINTRESOURCE(id))).first;
    if (!found->second)
        return FALSE;
    ::SetCursor(found->second);
    return TRUE;
}

void CLastflateDrawTool::OnButtonDown(UINT flags, CPoint point)
{
    CGjenDrawTool::OnButtonDown(flags, point);
    CGjenFigure* figure = GetGjenFigure();
    // The cast also gives null when the click hits nothing or another kind of piece, so such
    // clicks change nothing.
    if (!figure || !dynamic_cast<CLastflateDrawObject*>(figure->FindPiecesAt(point)))
        return;
    figure->SetLoadAreaShape(m_nShape);
    figure->RefreshPiece(0, 0);
}

BOOL CLastflateDrawTool::SetCursor(CPoint)
{
    return ShowCursor(m_nShape == 0 ? IDC_QP_LOAD_AREA_RECT : IDC_QP_LOAD_AREA_CIRCLE);
}

void CUtsparingDrawTool::OnButtonDown(UINT flags, CPoint point)
{
    CGjenDrawTool::OnButtonDown(flags, point);
    CGjenFigure* figure = GetGjenFigure();
    if (!figure)
        return;
    // An opening under the mouse only has its shape set; the return keeps a new one from being
    // placed on top of it.
    if (auto* opening = dynamic_cast<CUtsparingDrawObject*>(figure->FindPiecesAt(point))) {
        const int row = opening->GetRow();
        figure->SetOpeningShape(row, m_nShape);
        figure->RefreshPiece(QP_PIECE_OPENING_BASE, row);
        return;
    }
    const CQvPoint at = SnappedModelPoint(point);
    // All three sizes are given, whichever the shape. A snapped point (500, -300) becomes x 500, z
    // 300.
    figure->AddOpening(m_nShape, kNewOpeningSize, kNewOpeningSize, kNewOpeningSize, at.x, -at.y);
}

BOOL CUtsparingDrawTool::SetCursor(CPoint)
{
    return ShowCursor(m_nShape == 0 ? IDC_QP_OPENING_RECT : IDC_QP_OPENING_CIRCLE);
}

void CPlatekantDrawTool::OnButtonDown(UINT flags, CPoint point)
{
    CGjenDrawTool::OnButtonDown(flags, point);
    CGjenFigure* figure = GetGjenFigure();
    if (!figure)
        return;
    const CQvPoint at = SnappedModelPoint(point);
    // Both coordinates are passed for either kind; the flag tells the figure which edge is meant.
    figure->PlaceEdge(m_nKind == 1 ? TRUE : FALSE, at.x, -at.y);
}

BOOL CPlatekantDrawTool::SetCursor(CPoint)
{
    return ShowCursor(m_nKind == 0 ? IDC_QP_EDGE_Z : IDC_QP_EDGE_X);
}
