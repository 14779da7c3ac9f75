// What the model asks of the running program: the version of the documents
// it writes and the initials of its user. The application registers itself
// when it is made; without one, the framework's own version and no
// initials.
#pragma once

#include "platform/base/CString.h"

// The data version of the documents the framework writes.
constexpr int QV_PROGRAM_VERSION = 622;

class IQvProgram {
public:
    virtual ~IQvProgram() = default;
    virtual int GetProgramVersion() const = 0;
    virtual CString GetUserInitials() const = 0;
};

// Registers the running program (null: none); answers the one it replaces.
IQvProgram* SetQvProgram(IQvProgram* program);
IQvProgram* GetQvProgram();
int QvProgramVersion();
CString QvUserInitials();
