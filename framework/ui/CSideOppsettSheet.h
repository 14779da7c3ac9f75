// "Utskriftsformat": the page setup of a document's reports, seven pages
// in one row of tabs. The command of the document makes it by name, hands
// it the document (which makes the pages from the document's values) and
// on OK has it store them into the document.
#pragma once

#include "framework/app/IQvDocumentDialog.h"
#include "framework/ui/CQvPropertySheet.h"

class CQvSideOppsettInfo;

class CSideOppsettSheet : public CQvPropertySheet, public IQvDocumentDialog {
    DECLARE_DYNCREATE(CSideOppsettSheet)
public:
    CSideOppsettSheet();

    // Attaches the settings (loading with a load mode that is not 0) and
    // adds the seven pages.
    void CreatePages(int loadMode) override;
    // Hands over the document and makes the pages with load mode 1.
    void SetDialogDocument(CQvDocument* document) override;
    // OK: the document takes every value.
    void OnDialogAccepted() override { StoreSettings(); }

    CQvSideOppsettInfo& Settings() const;
};
