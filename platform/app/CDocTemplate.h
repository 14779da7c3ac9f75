// A document template binds a document class, the frame class of its
// windows and the view class in them, with a resource id that names the
// document strings (a string-table entry of seven "\n"-separated parts),
// the menu shown while such a document is active, and its accelerators.
#pragma once

#include "platform/app/CCmdTarget.h"
#include "platform/base/CString.h"
#include "platform/base/WinHandles.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex {
        windowTitle,     // default window title
        docName,         // base of the titles of new documents ("qvdok" gives qvdok1, qvdok2)
        fileNewName,     // name in the File New choice
        filterName,      // "Dokument (*.qv3)"
        filterExt,       // ".qv3"
        regFileTypeId,   // file type id for the desktop
        regFileTypeName  // file type name for the desktop
    };
    enum Confidence { noAttempt, maybeAttemptForeign, maybeAttemptNative, yesAttemptForeign, yesAttemptNative, yesAlreadyOpen };

    ~CDocTemplate() override = default;

    // Loads the document strings, menu and accelerators of the resource id.
    virtual void LoadTemplate();
    // One of the document strings; false when it is empty or missing.
    virtual BOOL GetDocString(CString& rString, enum DocStringIndex index) const;

    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;

    // Makes a document of the template's class, added to the template.
    virtual CDocument* CreateNewDocument();
    // Makes a frame (with its view) for the document; null without a frame class.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // A new document (null path) or the document of a file, with its frame.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;
    virtual Confidence MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);

    UINT GetResourceId() const { return m_nIDResource; }
    CRuntimeClass* GetDocClass() const { return m_pDocClass; }
    CRuntimeClass* GetFrameClass() const { return m_pFrameClass; }
    CRuntimeClass* GetViewClass() const { return m_pViewClass; }

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
    bool m_bTemplateLoaded = false;

protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
};

// One part of a text of parts separated by chSep; false past the last part.
BOOL AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, char chSep = '\n');
