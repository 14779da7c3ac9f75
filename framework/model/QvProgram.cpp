#include "framework/model/QvProgram.h"

namespace {

IQvProgram* g_program = nullptr;

} // namespace

IQvProgram* SetQvProgram(IQvProgram* program)
{
    IQvProgram* previous = g_program;
    g_program = program;
    return previous;
}

IQvProgram* GetQvProgram()
{
    return g_program;
}

int QvProgramVersion()
{
    return g_program ? g_program->GetProgramVersion() : QV_PROGRAM_VERSION;
}

CString QvUserInitials()
{
    return g_program ? g_program->GetUserInitials() : CString();
}
