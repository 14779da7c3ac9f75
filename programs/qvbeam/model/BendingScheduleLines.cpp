/*
 * Builds the schedule lines from string-table templates and writes them to an archive. Each line
 * function picks a template, fills it in with CString::Format and hands the result to
 * WriteScheduleText, which settles the line ends and writes the characters.
 * RegisterBendingScheduleTexts has to run before the first line is written, because templates and
 * hook suffixes are looked up by id.
 */
#include "programs/qvbeam/model/BendingScheduleLines.h"

#include "platform/base/CArchive.h"
#include "platform/base/StringTable.h"

#include <cmath>
#include <limits>

namespace {

// The placeholders must match the writers' arguments in number, order and type; a template with
// hooks takes the suffix string first, then the same integers as its plain counterpart.
const StringTableEntry kTexts[] = {
    {4300, "B500A"},
    {4301, "B500B"},
    {4302, "B500C"},
    {4303, "G250"},
    {4351, "[VRL-START]\n"},
    {4352, "[VRL-END]\n"},
    {4353, "DATE = %s %s\n"},
    {4354, "PROG = %s\n"},
    {4355, "VER = %i\n"},
    {4356, "[BARS]\n"},
    {4357, "BAR1 = %i; %i; %i; ; %i; ; NS-%s; ; ;_\n"},
    {4358, "NS-00; %i; ; ; ; ; ;\n"},
    {4359, "NS-11; %i; %i; ; ; ; ;\n"},
    {4360, "NS-21; %i; %i; %i; ; ; ;\n"},
    {4361, "NS-51; %i; %i; %i; %i; ; ;\n"},
    {4362, "NS-00%s; %i; ; ; ; ; ;\n"},
    {4363, "NS-11%s; %i; %i; ; ; ; ;\n"},
    {4364, "NS-21%s; %i; %i; %i; ; ; ;\n"},
    {4365, "NS-51%s; %i; %i; %i; %i; ; ;\n"},
    {4366, "-"},
    {4367, "-HL"},
    {4368, "-HR"},
    {4369, "-HLR"},
};

CString Suffix(UINT hookId)
{
    return LoadStringText(hookId);
}

} // namespace

void RegisterBendingScheduleTexts()
{
    CStringTableRegistry::RegisterProgram(kTexts);
}

int ScheduleInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    // Casting a double outside the range of int is undefined, so the limits are tested first: 12.9
    // gives 12, -12.9 gives -12 and 3e9 gives 2147483647.
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}

void WriteScheduleText(CArchive& ar, const CString& text)
{
    CString onDisk(text);
    // Existing CR LF pairs are reduced first; otherwise the next step would turn them into CR CR
    // LF.
    onDisk.Replace("\r\n", "\n");
    onDisk.Replace("\n", "\r\n");
    ar.Write(onDisk.c_str(), static_cast<UINT>(onDisk.GetLength()));
}

void WriteBarLine(CArchive& ar, int mark, float diameter, int steelCode, int count, const CString& grade)
{
    CString line;
    // Mark 3, diameter 12, code 1, 8 bars and grade B500C give "BAR1 = 3; 12; 1; ; 8; ; NS-B500C;
    // ; ;_".
    line.Format(IDS_QB_VRL_BAR, mark, ScheduleInt(diameter), steelCode, count, grade.c_str());
    WriteScheduleText(ar, line);
}

void WriteStraightLine(CArchive& ar, UINT hookId, int length)
{
    CString line;
    if (hookId)
        line.Format(IDS_QB_SHAPE_00_HOOKS, Suffix(hookId).c_str(), length);
    else
        line.Format(IDS_QB_SHAPE_00, length);
    WriteScheduleText(ar, line);
}

void WriteOneBendLine(CArchive& ar, UINT hookId, int leg, int length)
{
    CString line;
    if (hookId)
        line.Format(IDS_QB_SHAPE_11_HOOKS, Suffix(hookId).c_str(), leg, length);
    else
        line.Format(IDS_QB_SHAPE_11, leg, length);
    WriteScheduleText(ar, line);
}

void WriteTwoBendLine(CArchive& ar, UINT hookId, int first, int middle, int last)
{
    CString line;
    if (hookId)
        line.Format(IDS_QB_SHAPE_21_HOOKS, Suffix(hookId).c_str(), first, middle, last);
    else
        line.Format(IDS_QB_SHAPE_21, first, middle, last);
    WriteScheduleText(ar, line);
}

void WriteClosedLine(CArchive& ar, UINT hookId, int width, int height, int firstHook, int secondHook)
{
    CString line;
    if (hookId)
        line.Format(IDS_QB_SHAPE_51_HOOKS, Suffix(hookId).c_str(), width, height, firstHook, secondHook);
    else
        line.Format(IDS_QB_SHAPE_51, width, height, firstHook, secondHook);
    WriteScheduleText(ar, line);
}
