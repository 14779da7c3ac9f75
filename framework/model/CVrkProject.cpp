#include "framework/model/CVrkProject.h"

#include "framework/model/CProjectIniFile.h"

IMPLEMENT_DYNAMIC(CVrkProject, CQvProject)

CVrkProject::CVrkProject() = default;

CVrkProject::CVrkProject(LPCTSTR path)
{
    CVrkProject::SetPath(path);
}

CVrkProject::~CVrkProject() = default;

void CVrkProject::SetPath(LPCTSTR path)
{
    m_pIniFile.reset();
    // A project settings file without a path would be the user's default
    // page layout, which a project's Save must never overwrite.
    if (path && *path)
        m_pIniFile = std::make_unique<CProjectIniFile>(path);
    CQvProject::SetPath(path);
}

bool CVrkProject::Save()
{
    if (!m_pIniFile)
        return false;
    bool written = m_pIniFile->SetProjectTitle(GetTitle());
    written = m_pIniFile->WriteDefaultLayout() && written;
    m_pIniFile->Flush();
    return written;
}
