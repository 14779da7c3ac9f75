/*
 * Fills a dialog from a document's stamps, names and description, and writes only the description
 * back. Filling and storing both find the document through GetInfoDocument, so when none was given
 * the active one is looked up anew each time. Without any document the controls are left unfilled
 * and OK merely closes the dialog.
 */
#include "framework/ui/CDocumentInfoDialog.h"

#include "framework/app/CQvDocument.h"
#include "framework/app/CQvWinApp.h"
#include "framework/ui/UiResources.h"

IMPLEMENT_DYNCREATE(CDocumentInfoDialog, CQvDialog)

namespace {

CString Stamp(const CTime& time, const CString& program)
{
    CString text;
    CQvDocument::FormatStamp(time, program, text);
    return text;
}

} // namespace

CDocumentInfoDialog::CDocumentInfoDialog(CQvDocument* document, CWnd* pParentWnd)
    : CQvDialog(IDD_QV_DOCUMENT_INFO, pParentWnd), m_pInfoDocument(document)
{
}

CQvDocument* CDocumentInfoDialog::GetInfoDocument() const
{
    if (m_pInfoDocument)
        return m_pInfoDocument;
    return QvActiveDocument<CQvDocument>();
}

BOOL CDocumentInfoDialog::OnInitDialog()
{
    CQvDialog::OnInitDialog();
    CQvDocument* document = GetInfoDocument();
    if (!document)
        return TRUE;
    SetDlgItemText(IDC_QV_DOC_CREATED, Stamp(document->GetCreatedTime(), document->GetCreator()));
    SetDlgItemText(IDC_QV_DOC_SAVED, Stamp(document->GetSavedTime(), document->GetSaver()));
    // One string serves three getters in turn, so each text must reach its control before the next
    // getter runs.
    CString text;
    document->GetModuleName(text);
    SetDlgItemText(IDC_QV_DOC_MODULE, text);
    document->GetLanguageText(text);
    SetDlgItemText(IDC_QV_DOC_LANGUAGE, text);
    document->GetNormText(text);
    SetDlgItemText(IDC_QV_DOC_NORM, text);
    SetDlgItemText(IDC_QV_DOC_CONTENTS, document->GetDescription());
    return TRUE;
}

void CDocumentInfoDialog::OnOK()
{
    if (CQvDocument* document = GetInfoDocument()) {
        CString contents;
        GetDlgItemText(IDC_QV_DOC_CONTENTS, contents);
        document->SetDescription(contents);
        // Marked modified even when the text stayed as it was.
        document->SetModifiedFlag(TRUE);
    }
    // Ends the dialog directly, not through the base class's OnOK.
    EndDialog(IDOK);
}
