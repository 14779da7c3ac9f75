// "Dokument informasjon": when and by which program the document was made
// and last saved, the module it belongs to, its language and design code,
// and its contents description, which the user may edit. OK takes the
// description and marks the document modified, changed or not.
#pragma once

#include "framework/app/IQvDocumentDialog.h"
#include "framework/ui/CQvDialog.h"

class CQvDocument;

class CDocumentInfoDialog : public CQvDialog, public IQvDocumentDialog {
    DECLARE_DYNCREATE(CDocumentInfoDialog)
public:
    // Null: the application's active document.
    explicit CDocumentInfoDialog(CQvDocument* document = nullptr, CWnd* pParentWnd = nullptr);

    void SetDialogDocument(CQvDocument* document) override { m_pInfoDocument = document; }
    CQvDocument* GetInfoDocument() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    CQvDocument* m_pInfoDocument; // not owned
};
