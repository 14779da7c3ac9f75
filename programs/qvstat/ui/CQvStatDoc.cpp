/*
 * Adds to the statics document a version check on loading and the command for the print-contents
 * dialog.
 */
#include "programs/qvstat/ui/CQvStatDoc.h"

#include "framework/model/QvCommandIds.h"
#include "platform/base/CArchive.h"
#include "programs/qvstat/ui/CStatBjUtsDial.h"

IMPLEMENT_DYNCREATE(CQvStatDoc, CBjelkeDocument)

BEGIN_MESSAGE_MAP(CQvStatDoc, CBjelkeDocument)
    ON_COMMAND(ID_QV_PRINT_CONTENTS, OnPrintContents)
END_MESSAGE_MAP()

void CQvStatDoc::Serialize(CArchive& ar)
{
    CBjelkeDocument::Serialize(ar);
    // Checked after the base class has read the file: version 610 loses its state, 611 keeps it.
    // Saving never touches it.
    if (ar.IsLoading() && !KeepsCalculation(GetFileDataVersion()))
        SetCalcState(0);
}

void CQvStatDoc::OnPrintContents()
{
    CStatBjUtsDial dialog;
    dialog.SetDialogDocument(this);
    if (dialog.DoModal() == IDOK)
        dialog.OnDialogAccepted();
}
