// The document of a framework program as the record model sees it: the
// modified flag, the data version of the file, the file-format answer that
// loading asks, and the messages the model sends to the document's views.
// (The file header, opening and saving join it with the document file.)
#pragma once

#include "platform/CObject.h"

class CQvDocument : public CObject {
    DECLARE_DYNCREATE(CQvDocument)
public:
    CQvDocument() = default;
    ~CQvDocument() override = default;
    CQvDocument(const CQvDocument&) = delete;
    CQvDocument& operator=(const CQvDocument&) = delete;

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // The file's data version while it is read (0 for the oldest format);
    // the running program's version otherwise.
    int GetFileDataVersion() const { return m_nDataVersion; }
    void SetFileDataVersion(int version) { m_nDataVersion = version; }

    // 1 in flags for a file of the oldest format (16-bit values), else 0;
    // answers 1 (the file is accepted).
    virtual int GetFileFormatFlags(int& flags);

    // Sends a window message to the window of every view of the document
    // but one; answers the last answer (0 without views).
    virtual LRESULT SendToViews(UINT message, WPARAM wParam, LPARAM lParam, CObject* exceptView);
    // Tells every view to update itself with the hint.
    virtual void UpdateAllViews(CObject* sender, LPARAM hint, CObject* hintObject);

private:
    bool m_bModified = false;
    int m_nDataVersion = 0;
};
