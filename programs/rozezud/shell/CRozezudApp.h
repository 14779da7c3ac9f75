// The application object of rozezud: brings the program up (its profile in
// the registry, the one document template, the main frame, the file named on
// the command line or else a first frame corner), decides the element type of the next new document, numbers new
// documents per element type, and handles the program's own commands: new
// corbel, new frame corner, File New (a frame corner), About.
#pragma once

#include "platform/app/CWinApp.h"
#include "programs/rozezud/ui/CInputDoc.h"

class CMainFrame;
class CMultiDocTemplate;

class CRozezudApp : public CWinApp, public IRozezudDocumentNumbers {
public:
    CRozezudApp();

    // The running program's application object.
    static CRozezudApp* Get();

    BOOL InitInstance() override;
    // A new untitled, visible document of the element type; null when it
    // could not be made.
    CDocument* NewDocument(int elementType);
    // The count of the element type's documents made so far: the number in
    // the new one's title.
    int GetNewDocumentNumber(int elementType) const override;

    CMultiDocTemplate* m_pDocTemplate = nullptr;
    int m_nLastNewType = 0;      // element type of the last new document; drives the check marks
    int m_nCorbelCount = 0;      // corbels made so far with the new-corbel command
    int m_nFrameCornerCount = 0; // frame corners made so far (new frame corner, File New)

protected:
    // The main frame the start loads; a derived application may make
    // another.
    virtual CMainFrame* NewMainFrame();

    void OnNewCorbel();
    void OnUpdateNewCorbel(CCmdUI* pCmdUI);
    void OnNewFrameCorner();
    void OnUpdateNewFrameCorner(CCmdUI* pCmdUI);
    void OnFileNew();
    void OnAppAbout();

    DECLARE_MESSAGE_MAP()
};
