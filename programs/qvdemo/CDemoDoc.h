// QvDemo's document: a beam with point loads. Its calculation gives the
// reactions of the two supports.
#pragma once

#include "framework/app/CVrkDocument.h"

class CDemoRun;

class CDemoDoc : public CVrkDocument {
    DECLARE_DYNCREATE(CDemoDoc)
public:
    // Makes the run record before the document is made new or read.
    CDemoDoc();

    CDemoRun* Run() const;

    // A new beam, shown in its own frame.
    BOOL OnNewDocument() override;
    int Calculate() override;
    // The bits reached join the document's; a failed calculation is told.
    void OnCalculated(int bits) override;
};
