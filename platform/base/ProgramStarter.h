// Starting another program of the suite with a document: the executable of
// that name in the folder of the running program, given the document as its
// one argument and started directly, without a shell or a command line, so
// nothing in the document's path can change what is run. Like the message
// boxes it goes through one service: in a program the operating system, in
// tests a recorder that starts nothing.
#pragma once

#include "platform/base/CString.h"

#include <vector>

struct ProgramStartRequest {
    CString program;  // full path of the executable
    CString argument; // its one argument
    CString folder;   // its working folder; empty: the running program's
};

class IProgramStarter {
public:
    virtual ~IProgramStarter() = default;
    // Starts the program and leaves it running on its own; answers whether
    // it started.
    virtual bool Start(const ProgramStartRequest& request) = 0;
};

// Installs the starter of every program start; answers the one it replaces.
// Null returns to the operating system's.
IProgramStarter* SetProgramStarter(IProgramStarter* starter);
// The operating system's starter, whatever is installed.
IProgramStarter& SystemProgramStarter();

// The full path of the running program's executable; empty when its folder
// has a character Windows-1252 has no place for.
CString VkaloRunningProgramPath();
// The path of the executable of that name in the running program's folder.
CString VkaloSiblingProgramPath(LPCTSTR programName);
// Starts the sibling program of that name with the argument, working in the
// folder. False, with nothing started, when the name is not a plain file
// name, when it is the running program itself, or when the start failed.
bool VkaloStartSiblingProgram(LPCTSTR programName, LPCTSTR argument, LPCTSTR workingFolder);

// For tests: starts nothing, keeps every request and answers as told.
class CProgramStartRecorder : public IProgramStarter {
public:
    bool Start(const ProgramStartRequest& request) override;
    void SetAnswer(bool started) { m_answer = started; }
    void Reset();
    const std::vector<ProgramStartRequest>& Started() const { return m_requests; }

private:
    std::vector<ProgramStartRequest> m_requests;
    bool m_answer = true;
};
