// A small section program for the tests of its windows: the application
// (module 1) with a template of section documents, the main frame with its
// status bar, and new documents of an element kind.
#pragma once

#include "framework/app/CVrkWinApp.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "platform/testsupport/OpenDialog.h"
#include "programs/qvsect/ui/CQvSectDoc.h"

class CSectUiApp : public CVrkWinApp, public ISectModelChoice {
public:
    CSectUiApp();
    int GetNextKind() const override { return m_nextKind; }
    CString GetNextContents() const override { return ""; }

    int m_nextKind = 0;
};

class SectUiProgram {
public:
    SectUiProgram();
    ~SectUiProgram();
    SectUiProgram(const SectUiProgram&) = delete;
    SectUiProgram& operator=(const SectUiProgram&) = delete;

    // A new document with the model of the kind, as the application
    // chooses it.
    CQvSectDoc* NewDocument(int kind);
    CString StatusText();

    CSectUiApp m_app;
    CQvMDIFrameWnd* m_main = nullptr;
};

// Saves the dialog's picture under the name and tells whether every text
// fits.
void DialogPicture(CWnd* dialog, const char* name);
