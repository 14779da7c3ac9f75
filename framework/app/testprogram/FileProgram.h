// A small program for the document-file tests: an application of module 3
// with its template and a plain main window, a document whose run record is
// the file model's, and one whose run record is the linked model's.
#pragma once

#include "framework/app/CQvMultiDocTemplate.h"
#include "framework/app/CVrkDocument.h"
#include "framework/app/CVrkWinApp.h"
#include "framework/model/testmodel/FileModel.h"
#include "framework/model/testmodel/LinkedModel.h"

class CFileDoc : public CVrkDocument {
    DECLARE_DYNCREATE(CFileDoc)
public:
    // Makes its run record, as a program's document does.
    CFileDoc();
    CFileRun* Run() { return static_cast<CFileRun*>(GetRootRecord()); }
};

class CFileApp : public CVrkWinApp {
public:
    static constexpr UINT kTemplate = 3;
    static constexpr UINT kMainFrame = 2;
    explicit CFileApp(int moduleId = 3);
    // A plain MDI frame.
    BOOL CreateMainFrame() override;
    CQvMultiDocTemplate* Template() const { return m_pTemplate; }
    CFileDoc* NewDocument() { return static_cast<CFileDoc*>(m_pTemplate->OpenDocumentFile(nullptr)); }

private:
    CQvMultiDocTemplate* m_pTemplate;
};

// A document whose run record is the linked model's.
class CLinkedDoc : public CVrkDocument {
    DECLARE_DYNCREATE(CLinkedDoc)
public:
    CLinkedDoc();
    CLinkedRun* Run() { return static_cast<CLinkedRun*>(GetRootRecord()); }
    // What the template does once a document was read.
    void SetCurrentFormat() { SetCurrentVersion(); }
};
