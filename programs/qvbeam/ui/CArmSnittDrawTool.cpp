/*
 * Turns a click on an empty place of the section figure into a new section there. The tool's own
 * cursor depends on that figure being the current one.
 */
#include "programs/qvbeam/ui/CArmSnittDrawTool.h"

#include "framework/ui/CQvDrawView.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "programs/qvbeam/ui/CArmSnittFigure.h"
#include "statics/ui/CBeamDrawTool.h"

IMPLEMENT_DYNAMIC(CArmSnittDrawTool, CQvDrawTool)

BOOL CArmSnittDrawTool::SetCursor(CPoint)
{
    const bool own = m_pView && dynamic_cast<CArmSnittFigure*>(m_pView->GetCurrentFigure());
    return SetToolCursor(own, IDC_QB_SECTION_TOOL);
}

void CArmSnittDrawTool::OnButtonDown(UINT flags, CPoint point)
{
    auto* figure = m_pView ? dynamic_cast<CArmSnittFigure*>(m_pView->GetCurrentFigure()) : nullptr;
    // A click on a marker adds nothing; the base class gets the click in either case.
    if (figure && !figure->FindPiecesAt(point))
        figure->AddSectionAt(figure->ClientToModel(point).x);
    CQvDrawTool::OnButtonDown(flags, point);
}
