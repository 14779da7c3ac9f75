// A project: a path and a title.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CString.h"

class CQvProject : public CObject {
    DECLARE_DYNAMIC(CQvProject)

public:
    CQvProject() = default;

    // Stores the path; the title becomes the path's file title.
    virtual void SetPath(LPCTSTR path);
    // A null text empties the title.
    virtual void SetTitle(LPCTSTR title);
    // Saves the project; false when something could not be written.
    virtual bool Save();

    const CString& GetPath() const { return m_strPath; }
    const CString& GetTitle() const { return m_strTitle; }

protected:
    CString m_strPath;
    CString m_strTitle;
};
