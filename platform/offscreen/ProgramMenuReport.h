// A program's menus, keys and project-tree menu as its own executable shows
// them: the program started as the desktop starts it (on the offscreen
// screen, in fresh settings and desktop folders), asked for the report of
// its menus (platform/qt/MenuReport.h) after its start and after each of
// the commands given.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

class CProgramMenuReport {
public:
    CProgramMenuReport(const char* program, const std::vector<UINT>& commands);

    // The program wrote its report and ended with 0.
    bool Ended() const { return m_exitCode == 0 && !m_text.empty(); }
    int ExitCode() const { return m_exitCode; }
    // The whole report, UTF-8.
    const std::string& Text() const { return m_text; }
    // What the report holds for one step ("start", "command 32785", "close
    // with changes"), without its heading; empty when it has no such step.
    std::string Step(const std::string& step) const;

private:
    int m_exitCode = -1;
    std::string m_text;
};
