/*
 * Each helper starts from a view or form and works outward: to the document's root record, to the
 * parent frame or to the controls of a form. The lookups answer null when a link is missing, and a
 * command for a workspace that isn't there is dropped silently. StretchGridWithView alone changes
 * the layout: it swaps the form's flags, puts the grid back in its template place and has the view
 * lay itself out again.
 */
#include "statics/ui/StaticsViewSupport.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/dialog/CEdit.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/CView.h"
#include "platform/window/WinMessages.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/CStatBjelk3WaySplitter.h"

CStatBjelkQvRec* ViewRun(CView* view)
{
    return CStatBjelkQvRec::AsStatBjelkRec(GetViewDocumentRoot(view));
}

CStatBjelk3WaySplitter* ViewWorkspace(CView* view)
{
    // The handle is tested first, since a view without a window has no parent frame to ask for.
    return view && view->GetSafeHwnd() ? DynamicDowncast<CStatBjelk3WaySplitter>(view->GetParentFrame()) : nullptr;
}

void RunWorkspaceCommand(CView* view, UINT command)
{
    if (CStatBjelk3WaySplitter* workspace = ViewWorkspace(view))
        workspace->SendMessage(WM_COMMAND, command, 0);
}

bool FocusDefaultName(CWnd* form, int editId, CQvRecord* record, int nameField)
{
    const CQvColInfo* info = record ? record->GetRecordInfo()->GetColInfo(nameField) : nullptr;
    // A null record leaves info null, so the record is read only once it is known to exist.
    if (!form || !info || record->GetString(nameField) != info->GetStringInitialValue())
        return false;
    auto* edit = DynamicDowncast<CEdit>(form->GetDlgItem(editId));
    if (!edit)
        return false;
    edit->SetFocus();
    edit->SetSel(0, -1);
    return true;
}

void StretchGridWithView(CQvFormView& view, CSpreadControl* grid)
{
    view.GetFormData().SetFlag(QV_FORM_ONE_GRID, FALSE);
    view.GetFormData().SetFlag(QV_FORM_STRETCH_WIDTH | QV_FORM_STRETCH_HEIGHT, TRUE);
    if (grid) {
        // Back in the template's place, whatever a form of one grid made of
        // it.
        grid->SetExactResize(FALSE);
        grid->SetLongProperty(SSP_AUTOSIZE, 0);
        if (const DialogTemplate* form = FindDialogResource(view.m_nIDTemplate)) {
            for (std::size_t i = 0; i < form->count; ++i) {
                const DialogItemTemplate& item = form->items[i];
                if (item.id != grid->GetDlgCtrlID())
                    continue;
                CRect place(item.x, item.y, item.x + item.cx, item.y + item.cy);
                // Template places are in dialog units, so they are turned into pixels for the
                // view's font before the grid moves.
                view.MapDialogRect(&place);
                grid->MoveWindow(&place);
            }
        }
    }
    CRect client;
    view.GetClientRect(&client);
    // The view's own size hasn't changed, so no WM_SIZE would come by itself; an empty view is
    // skipped.
    if (client.Width() > 0 && client.Height() > 0)
        view.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
}
