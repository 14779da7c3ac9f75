/*
 * Keeps the texts and the highlight state of a drawing description for the help pane.
 * ShowDrawingInfo hands a description and its ids to the main frame's pane. ShowTitle and
 * ShowHelpText then load strings by the stored ids, and HighlightSelected switches pen and text
 * colour around matching elements of a sketch. The highlight stays on between calls, so a sketch
 * must end with a closing call.
 */
#include "framework/ui/CTegneInfo.h"

#include "framework/app/CQvWinApp.h"
#include "framework/model/CQvDrawing.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "framework/ui/IQvHelpPane.h"
#include "platform/base/GdiTypes.h"
#include "platform/base/StringTable.h"
#include "platform/window/CWnd.h"

IMPLEMENT_DYNCREATE(CTegneInfo, CObject)

namespace {

COLORREF HighlightColor()
{
    const CQvWinApp* app = QvGetApp();
    return app ? app->GetUiColor4() : RGB(255, 0, 0);
}

} // namespace

CTegneInfo::~CTegneInfo()
{
    // The pane holds a plain pointer to this object and must drop it before the memory goes.
    if (m_pOwner)
        m_pOwner->ForgetDrawingInfo(this);
}

void CTegneInfo::SetFocusState(int titleId, int focusId, int helpId)
{
    m_nTitleId = titleId;
    m_nFocusId = focusId;
    m_nHelpId = helpId;
}

void CTegneInfo::ShowTitle(CWnd* window)
{
    if (window)
        window->SetWindowText(LoadStringText(static_cast<UINT>(m_nTitleId)));
}

void CTegneInfo::ShowHelpText(CWnd* window)
{
    if (window)
        window->SetWindowText(LoadStringText(static_cast<UINT>(m_nHelpId == -1 ? m_nFocusId : m_nHelpId)));
}

void CTegneInfo::Draw(CWnd*) {}

void CTegneInfo::HighlightPart(CQvDrawing*, int) {}

void CTegneInfo::HighlightSelected(CQvDrawing* drawing, int elementId, int subId, BOOL keep)
{
    if (!drawing)
        return;
    // While a highlight is on, the ids are not looked at: the call either ends it or leaves it on.
    // Each push below is thus matched by one pop.
    if (m_bHighlighting) {
        if (!keep) {
            drawing->PopPen();
            drawing->PopTextColor();
            m_bHighlighting = FALSE;
        }
        return;
    }
    // Nothing focused (-1) lights nothing, and the closing call (-1, -1)
    // is no element: without these a pane with no focused control would
    // light every element of sub-id -1 and leave the closing highlight on.
    if (elementId < 0 || m_nFocusId < 0)
        return;
    // With focus 10 and help 12, elements (10, 12) and (10, -1) light up, but (10, 13) does not.
    // With both ids 12, an element (5, 12) lights up as the focused column.
    const bool ofFocusedControl = elementId == m_nFocusId && (subId < 0 || subId == m_nHelpId);
    const bool ofFocusedColumn = m_nHelpId == m_nFocusId && subId == m_nFocusId;
    if (!ofFocusedControl && !ofFocusedColumn)
        return;
    const COLORREF color = HighlightColor();
    drawing->PushPenStyle(PS_SOLID, 2, color, TRUE);
    drawing->PushTextColor(color, TRUE);
    m_bHighlighting = TRUE;
}

void ShowDrawingInfo(CTegneInfo* info, UINT templateId, int titleId, int focusedId, int helpId)
{
    if (!info)
        return;
    CQvMDIFrameWnd* frame = CQvMDIFrameWnd::GetMainFrame();
    if (IQvHelpPane* pane = frame ? frame->GetHelpPane() : nullptr)
        pane->ShowDrawingInfo(info, templateId, titleId, focusedId, helpId);
}
