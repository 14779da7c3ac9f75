// A section document for the file tests: the framework's document whose
// root is the section program's run record, made by a template of an
// application of module 1 (the section program's), as the program makes
// its documents; a new document takes the element kind the test names.
#pragma once

#include "framework/app/testprogram/FileProgram.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"

class CSectDoc : public CVrkDocument {
    DECLARE_DYNCREATE(CSectDoc)
public:
    CSectDoc();
    CZavudaa1QvRec* Run() { return static_cast<CZavudaa1QvRec*>(GetRootRecord()); }
    BOOL OnNewDocument() override;

    // The kind of the next new document.
    static int s_newKind;
};

class CSectApp : public CVrkWinApp {
public:
    static constexpr UINT kTemplate = 1;
    CSectApp();
    CSectDoc* NewDocument(int kind);
    CSectDoc* Open(LPCTSTR path) { return dynamic_cast<CSectDoc*>(OpenDocumentFile(path)); }

private:
    CQvMultiDocTemplate* m_pTemplate;
};
