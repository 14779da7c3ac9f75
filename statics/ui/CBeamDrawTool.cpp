/*
 * Turns clicks in the draw view into edits of the beam figure, chosen by the piece under the
 * point. Both tools look up the view's current figure anew for each click and each cursor request,
 * so over a figure of another kind they edit nothing and show the framework's cursor. Every click
 * is also passed on to the base tool afterwards.
 */
#include "statics/ui/CBeamDrawTool.h"

#include "framework/graphics/CQvDrawObject.h"
#include "framework/ui/CQvDrawView.h"
#include "platform/base/MessageBox.h"
#include "platform/window/Cursors.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CBeamFigureParts.h"
#include "statics/ui/StaticsEditorResources.h"

IMPLEMENT_DYNAMIC(CBeamDrawTool, CQvDrawTool)
IMPLEMENT_DYNAMIC(CBeamTvsnTool, CQvDrawTool)

namespace {

UINT CursorOfType(int type)
{
    switch (type) {
    case ST_CANTILEVER_END: return IDC_BJ_CANTILEVER;
    case ST_FREE: return IDC_BJ_SIMPLE;
    case ST_COLUMN_BELOW: return IDC_BJ_COLUMN_BELOW;
    case ST_COLUMN_ABOVE: return IDC_BJ_COLUMN_ABOVE;
    case ST_COLUMN_BOTH: return IDC_BJ_COLUMN_BOTH;
    case ST_FIXED: return IDC_BJ_FIXED;
    // With 0, SetToolCursor answers FALSE over the beam figure; it does not fall back to the
    // framework's cursor there.
    default: return 0;
    }
}

} // namespace

BOOL SetToolCursor(bool ownFigure, UINT cursorId)
{
    HCURSOR cursor = nullptr;
    if (ownFigure && cursorId)
        cursor = ::LoadCursor(nullptr, MAKEINTRESOURCE(cursorId));
    else if (!ownFigure)
        cursor = CQvDrawTool::GetToolCursor();
    if (!cursor)
        return FALSE;
    ::SetCursor(cursor);
    return TRUE;
}

void CBeamDrawTool::OnButtonDown(UINT flags, CPoint point)
{
    auto* beam = m_pView ? dynamic_cast<CBeamFigure*>(m_pView->GetCurrentFigure()) : nullptr;
    if (beam && beam->CanDraw()) {
        const float x = beam->ClientToModel(point).x;
        CQvDrawObject* piece = beam->FindPiecesAt(point);
        // A piece that is no support, such as a span, matches neither branch, so the click changes
        // nothing; only a click that hits no piece can add a span.
        if (auto* support = piece ? dynamic_cast<CSupportFigObj*>(piece->GetPart()) : nullptr) {
            beam->SetSupportType(support, m_nType, TRUE);
        } else if (!piece) {
            if (x <= 0.0f) {
                AfxMessageBox(IDS_BJ_SPAN_ON_NEGATIVE_AXIS, MB_OK | MB_ICONEXCLAMATION);
            } else if (beam->CanAddSpan(x, m_nType)) {
                m_pView->BeginUpdate();
                // The checks above use the x of the click itself; only the position of the new
                // support is snapped.
                beam->AddSpan(m_pView->SnapPoint(beam->ClientToModel(point)).x, m_nType);
                m_pView->EndUpdate();
            }
        }
    }
    CQvDrawTool::OnButtonDown(flags, point);
}

BOOL CBeamDrawTool::SetCursor(CPoint)
{
    const bool own = m_pView && dynamic_cast<CBeamFigure*>(m_pView->GetCurrentFigure());
    return SetToolCursor(own, CursorOfType(m_nType));
}

void CBeamTvsnTool::OnButtonDown(UINT flags, CPoint point)
{
    auto* beam = m_pView ? dynamic_cast<CBeamFigure*>(m_pView->GetCurrentFigure()) : nullptr;
    CQvDrawObject* piece = beam && beam->CanDraw() ? beam->FindPiecesAt(point) : nullptr;
    // The section is applied by span index, so the figure object that was hit is first turned into
    // its index.
    if (auto* span = piece ? dynamic_cast<CBeamFigObj*>(piece->GetPart()) : nullptr)
        beam->ApplyStandardSection(beam->IndexOfBeamObject(span));
    CQvDrawTool::OnButtonDown(flags, point);
}

BOOL CBeamTvsnTool::SetCursor(CPoint)
{
    const bool own = m_pView && dynamic_cast<CBeamFigure*>(m_pView->GetCurrentFigure());
    return SetToolCursor(own, m_nChoice == 0 ? IDC_BJ_STANDARD_SECTION : 0);
}
