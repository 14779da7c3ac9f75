/*
 * Has the current figure show the section at a click's model x, then hands every click to the base
 * tool.
 */
#include "statics/ui/CMinMaxTool.h"

#include "framework/ui/CQvDrawView.h"
#include "statics/ui/CMinMaxFigure.h"

IMPLEMENT_DYNAMIC(CMinMaxTool, CQvDrawTool)

void CMinMaxTool::OnButtonDown(UINT flags, CPoint point)
{
    auto* figure = m_pView ? dynamic_cast<CMinMaxFigure*>(m_pView->GetCurrentFigure()) : nullptr;
    if (figure)
        figure->ShowSectionAt(figure->ClientToModel(point).x);
    CQvDrawTool::OnButtonDown(flags, point);
}
