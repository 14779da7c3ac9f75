// The document of the statics program: a statics document whose root is
// one statics run record, made and initialised with the document. A file
// older than data version 611 (an old-format file counts as 0) opens with
// its calculation state cleared, so that its results are calculated again.
// "&Innhold utskrift..." shows the program's print-contents dialog.
#pragma once

#include "statics/ui/CBjelkeDocument.h"

class CQvStatDoc : public CBjelkeDocument {
    DECLARE_DYNCREATE(CQvStatDoc)
public:
    CQvStatDoc() = default;

    void Serialize(CArchive& ar) override;

protected:
    void OnPrintContents();

    DECLARE_MESSAGE_MAP()
};
