// A project that owns one project settings file: the page-layout template
// the page setup saves and loads.
#pragma once

#include "framework/model/CQvProject.h"

#include <memory>

class CProjectIniFile;

class CVrkProject : public CQvProject {
    DECLARE_DYNAMIC(CVrkProject)

public:
    CVrkProject();
    explicit CVrkProject(LPCTSTR path);
    ~CVrkProject() override;

    // Opens the project settings file at the path (none for an empty path).
    void SetPath(LPCTSTR path) override;
    // Writes the title and a complete default layout, so that every key
    // exists, and flushes the file. False when there is no file or a value
    // could not be written.
    bool Save() override;

    // The project settings file, null when none is open.
    CProjectIniFile* GetIniFile() const { return m_pIniFile.get(); }

private:
    std::unique_ptr<CProjectIniFile> m_pIniFile;
};
