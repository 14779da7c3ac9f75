/*
 * Edits a single choice of the run at the document's root, reached through m_layout. Storing is
 * suspended from the constructor on, so a click on a button leaves the record alone.
 */
#include "statics/ui/CKSnittDelKBDial.h"

#include "framework/app/CVrkDocument.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/StaticsUiResources.h"

IMPLEMENT_DYNAMIC(CKSnittDelKBDial, CBjelkeDialog)

CKSnittDelKBDial::CKSnittDelKBDial(CVrkDocument* document, CWnd* parent)
    : CBjelkeDialog(IDD_BJ_SECTION_DIVISION, 1, parent),
      m_layout(document ? CStatBjelkQvRec::AsStatBjelkRec(document->GetRootRecord()) : nullptr)
{
    SetDocument(document);
    m_formData.SetFlag(QV_FORM_STORE_SUSPENDED, TRUE);
}

CKSnittDelKBDial::~CKSnittDelKBDial()
{
    // The window goes first, while m_layout, whose address the form data holds, still exists.
    if (m_hWnd)
        DestroyWindow();
}

void CKSnittDelKBDial::InitDialogData()
{
    // The group's first button holds the binding of the whole group.
    m_formData.BindSpreadInfo(IDC_BJ_ALL_SECTIONS, &m_layout, 0);
}
