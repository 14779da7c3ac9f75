// The application's document templates and what is done with all of them:
// File New, File Open (a file dialog with the templates' filters), opening
// a file by path, saving and closing all documents, and registering the
// document types with the desktop.
#pragma once

#include "platform/base/CList.h"
#include "platform/base/CString.h"

class CDocTemplate;
class CDocument;

class CDocManager {
public:
    CDocManager() = default;
    virtual ~CDocManager();
    CDocManager(const CDocManager&) = delete;
    CDocManager& operator=(const CDocManager&) = delete;

    // The manager owns the templates.
    virtual void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    int GetDocTemplateCount() const { return m_templateList.GetCount(); }
    int GetOpenDocumentCount() const;

    // A new document of the one template that has a File New name (the
    // first template when none has one).
    virtual void OnFileNew();
    // Asks for a file with the Open dialog and opens it through the
    // application.
    virtual void OnFileOpen();
    // Opens the file with the template that fits it best; a document
    // already open with that path is activated instead.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    // Shows the Open or Save As dialog with the filters of the template (or
    // of all templates) and "Alle filer (*.*)"; answers whether a path was
    // chosen.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // Writes a desktop entry and a MIME type for each template's extension
    // below $XDG_DATA_HOME, so that the desktop opens the files with the
    // running program.
    virtual void RegisterShellFileTypes(BOOL bCompat);

    // The filter text of the dialog ("name|*.ext|...|Alle filer (*.*)|*.*||")
    // and its default extension.
    CString BuildFilter(CDocTemplate* pTemplate, CString* defaultExtension) const;

protected:
    CPtrList m_templateList;
};
