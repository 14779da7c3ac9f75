// The document of the statics program: a statics document whose root is
// one statics run record, made and initialised with the document. A file
// older than data version 611 (an old-format file counts as 0) opens with
// its calculation state cleared, so that its results are calculated again.
// "&Innhold utskrift..." shows the program's print-contents dialog.
#pragma once

#include "programs/qvstat/ui/StatUiResources.h"
#include "statics/ui/CBjelkeDocument.h"

class CQvStatDoc : public CBjelkeDocument {
    DECLARE_DYNCREATE(CQvStatDoc)
public:
    CQvStatDoc() = default;

    void Serialize(CArchive& ar) override;
    // Whether a file of the data version keeps its calculation state (0:
    // a file of the old format).
    static bool KeepsCalculation(int dataVersion) { return dataVersion >= QST_FIRST_VERSION_WITH_RESULTS; }

protected:
    void OnPrintContents();

    DECLARE_MESSAGE_MAP()
};
