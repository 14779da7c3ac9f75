/*
 * Holds what the property dialogs share: the document they work on, fields that store nothing
 * until OK, and the undo action around that storing. A derived dialog binds its fields in
 * m_formData, and OnOK then stores them all in one go.
 */
#include "programs/qvpunch/ui/CGjenPropDialog.h"

#include "framework/app/CQvWinApp.h"
#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvUndoList.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"

IMPLEMENT_DYNAMIC(CGjenPropDialog, CQvDialog)

namespace {

// The undo action of the dialog: "Egenskaper...".
constexpr int kPropertiesAction = 27443;

} // namespace

CGjenPropDialog::CGjenPropDialog(UINT nIDTemplate, CWnd* pParentWnd) : CQvDialog(nIDTemplate, TRUE, pParentWnd)
{
    RegisterPunchResources();
    m_formData.SetFlag(QV_FORM_STORE_SUSPENDED, TRUE);
    // The active document's, unless the opener names another.
    SetDocument(QvActiveDocument<CVrkDocument>());
}

CGjenPropDialog::~CGjenPropDialog()
{
    if (m_hWnd)
        DestroyWindow();
}

CQvGjennomKjor* CGjenPropDialog::GetRun() const
{
    // Null when there is no root record or when it is of another type, so callers must test it.
    return dynamic_cast<CQvGjennomKjor*>(GetRootRecord());
}

void CGjenPropDialog::OnOK()
{
    CVrkDocument* document = GetDocument();
    CQvUndoList* undo = document ? document->GetUndoList() : nullptr;
    // Without a document or an undo list the fields are still stored, just outside any undo
    // action.
    if (undo) {
        undo->BeginAction(kPropertiesAction);
        undo->RaiseNesting();
    }
    const BOOL stored = m_formData.ValidateControls(TRUE);
    // The action is closed also when a value was refused, so that nesting and action stay balanced
    // for the next attempt.
    if (undo) {
        undo->LowerNesting();
        undo->EndAction();
    }
    if (stored)
        CQvDialog::OnOK();
}
