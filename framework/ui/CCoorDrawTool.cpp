/*
 * Turns a press in the drawing view into a new row of the current coordinate figure, or into the
 * choice of the corner to continue from. An inserted corner is selected at once, and that
 * selection decides where the next press inserts.
 */
#include "framework/ui/CCoorDrawTool.h"

#include "framework/graphics/CCoorFigure.h"
#include "framework/model/CQvRecordList.h"
#include "framework/ui/CQvDrawView.h"
#include "framework/ui/DrawResources.h"
#include "platform/base/MessageBox.h"
#include "platform/window/Cursors.h"

IMPLEMENT_DYNAMIC(CCoorDrawTool, CQvDrawTool)

HCURSOR CCoorDrawTool::s_insertCursor = nullptr;

CCoorDrawTool::CCoorDrawTool()
{
    RegisterDrawUiResources();
    // The cursor is shared by the tools of this class. If loading fails it stays null, SetCursor
    // answers FALSE, and the next tool constructed tries again.
    if (!s_insertCursor)
        s_insertCursor = ::LoadCursor(nullptr, MAKEINTRESOURCE(IDC_QV_COORDINATE_TOOL));
}

BOOL CCoorDrawTool::SetCursor(CPoint)
{
    if (!s_insertCursor)
        return FALSE;
    ::SetCursor(s_insertCursor);
    return TRUE;
}

void CCoorDrawTool::OnButtonDown(UINT flags, CPoint point)
{
    auto* figure = m_pView ? dynamic_cast<CCoorFigure*>(m_pView->GetCurrentFigure()) : nullptr;
    CQvRecordList* list = figure ? figure->GetPointList() : nullptr;
    if (figure && list && figure->CanAddRow(-1)) {
        m_pView->BeginUpdate();
        const bool afterSelected = !figure->GetSelection().empty();
        int row = 0;
        CQvRecord* record = nullptr;
        if (afterSelected) {
            // The new row follows the first selected corner: with index 2 selected the row becomes
            // 3, and as its mark is then selected, the next press gives row 4. With nothing
            // selected the row is 0.
            const int after = figure->GetSelection().front()->GetPart()->GetIndexInFigure();
            record = list->InsertAtIndex(after, false, QV_FIGURE_ROW_CHANGE, figure);
            row = after + 1;
        } else {
            record = list->AddRecord(true, QV_FIGURE_ROW_CHANGE, figure);
            row = 0;
        }
        if (record) {
            // The row must exist before its mark can be fetched and moved to the pressed point,
            // which is converted to model coordinates before it is snapped.
            const CQvPoint at = m_pView->SnapPoint(figure->ClientToModel(point));
            if (CCoorDrawObject* mark = figure->GetMark(row)) {
                mark->SetPoint(at.x, at.y, TRUE, TRUE);
                figure->SelectPiece(mark, FALSE, TRUE);
            }
        }
        m_pView->EndUpdate();
    } else if (figure) {
        // No row can be added now, so the press picks the corner under the cursor, if there is
        // one.
        auto* piece = dynamic_cast<CCoorDrawObject*>(m_pView->FindPieceAt(point));
        if (piece && !figure->IsSelected(piece))
            figure->SelectPiece(piece, FALSE, TRUE);
        else if (!piece) {
            // The message takes the button's release: the press ends here.
            m_pView->EndPress();
            AfxMessageBox(IDS_QV_CLICK_POINT_FIRST, MB_OK);
        }
    }
    CQvDrawTool::OnButtonDown(flags, point);
}
