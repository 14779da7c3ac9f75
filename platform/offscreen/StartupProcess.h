// Start-ups measured as processes: a benchmark program starts itself again
// with "--start=<what>"; that run does the one start-up named and ends as
// soon as its window has painted, so the time of the whole process is the
// time of the start (loading, the toolkit's application and fonts, the
// window).
#pragma once

#include <string>
#include <utility>
#include <vector>

// The start-up named on the command line of a run started for one; null
// in the benchmark's own run.
const char* StartupToMeasure(int argc, char** argv);

// This program started again for the start-up named, waited for until it
// ends; whether it ended with 0 (its window painted).
bool RunStartupProcess(const char* what);

// A program's own executable started as the desktop starts it, with the
// arguments given after its name and the environment of this program with
// the variables given set, waited for until it ends. One that has not ended
// after the seconds given is stopped. Its exit code; -1 when it could not
// be started, ended by a signal or was stopped.
int RunProgramProcess(const char* program, const std::vector<std::string>& arguments,
                      const std::vector<std::pair<std::string, std::string>>& variables, int seconds);

// A run started for one start-up keeps the settings and desktop folders of
// the run that started it (where the starts before have left the settings
// and the registered document types: a start that is not the first), in
// place of the fresh folders the test environment gives it, which go again.
// Taken before the test environment is made and put back after it.
class CStartupSettingsFolders {
public:
    explicit CStartupSettingsFolders(bool keep);
    void PutBack() const;

private:
    std::vector<std::pair<const char*, std::string>> m_kept;
};
