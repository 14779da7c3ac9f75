// A geotechnics document for the file tests: the framework's document whose
// root is the program's run record, made by a template of an application of
// module 8 (the geotechnics program's), as the program makes its documents;
// a new document takes the model the test names.
#pragma once

#include "framework/app/testprogram/FileProgram.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"

class CSoilDoc : public CVrkDocument {
    DECLARE_DYNCREATE(CSoilDoc)
public:
    CSoilDoc();
    CQvGeotekKjor* Run() { return static_cast<CQvGeotekKjor*>(GetRootRecord()); }
    BOOL OnNewDocument() override;

    // The model of the next new document.
    static int s_newModel;
};

class CSoilApp : public CVrkWinApp {
public:
    static constexpr UINT kTemplate = 1;
    CSoilApp();
    CSoilDoc* NewDocument(int model);
    CSoilDoc* Open(LPCTSTR path) { return dynamic_cast<CSoilDoc*>(OpenDocumentFile(path)); }

private:
    CQvMultiDocTemplate* m_pTemplate;
};
