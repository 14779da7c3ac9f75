/*
 * Holds one global pointer to the registered program without owning it; the pointer returned on
 * replacement lets a caller restore it.
 */
#include "programs/qvpunch/model/IGjenProgram.h"

namespace {

IGjenProgram* g_program = nullptr;

} // namespace

IGjenProgram* SetGjenProgram(IGjenProgram* program)
{
    IGjenProgram* previous = g_program;
    g_program = program;
    return previous;
}

IGjenProgram* GetGjenProgram()
{
    return g_program;
}

void ShowGjenStatusText(const char* text)
{
    if (g_program)
        g_program->ShowStatusText(text);
}
