/*
 * Keeps one program pointer for the process and answers queries through it, with fixed fallbacks
 * while it is null.
 */
#include "framework/model/QvProgram.h"

namespace {

// Not owned: replacing it deletes nothing, so a registered program must stay alive until another,
// or null, takes its place.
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

COLORREF QvReportCellColor()
{
    return g_program ? g_program->GetReportCellColor() : RGB(255, 255, 255);
}

COLORREF QvReportHighlightColor()
{
    return g_program ? g_program->GetReportHighlightColor() : RGB(255, 127, 255);
}

COLORREF QvDrawingColor(int kind)
{
    return g_program ? g_program->GetDrawingColor(kind) : 0;
}
