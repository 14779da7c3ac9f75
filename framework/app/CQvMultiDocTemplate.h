// The document template of a framework program. Its document strings come
// from the application (the program's own module, or every module while
// File Open runs), and it opens documents without making frames: a
// document makes its own frame once it has been read.
#pragma once

#include "platform/app/CMultiDocTemplate.h"

class CQvMultiDocTemplate : public CMultiDocTemplate {
    DECLARE_DYNAMIC(CQvMultiDocTemplate)
public:
    CQvMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                        CRuntimeClass* pViewClass);

    // The application's main template answers the document name, filter,
    // extension and file type from the application; another template
    // answers nothing for them.
    BOOL GetDocString(CString& rString, enum DocStringIndex index) const override;
    // A new document (null path, titled qvdok1, qvdok2, ...) or the document
    // of a file, which then carries the running program's data version.
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
};
