// The lines of the bending schedule (".vrl"): the frame of the file, the bar
// line of each bar mark and the shape lines, by string-table id. Every line
// is written as it stands in the table with its line feed made CR LF, as a
// text file is on disk.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CArchive;

// Registers the texts (the model's list, RegisterBeamStrings, does).
void RegisterBendingScheduleTexts();

// The steel grades the options offer, from this id on: "B500A", "B500B",
// "B500C", "G250".
constexpr UINT IDS_QB_GRADE_FIRST = 4300;
constexpr int kGradeCount = 4;
constexpr UINT IDS_QB_DEFAULT_GRADE = 4302; // "B500C"

// The frame of the file.
constexpr UINT IDS_QB_VRL_START = 4351;    // "[VRL-START]\n"
constexpr UINT IDS_QB_VRL_END = 4352;      // "[VRL-END]\n"
constexpr UINT IDS_QB_VRL_DATE = 4353;     // "DATE = %s %s\n"
constexpr UINT IDS_QB_VRL_PROGRAM = 4354;  // "PROG = %s\n"
constexpr UINT IDS_QB_VRL_VERSION = 4355;  // "VER = %i\n"
constexpr UINT IDS_QB_VRL_BARS = 4356;     // "[BARS]\n"
constexpr UINT IDS_QB_VRL_BAR = 4357;      // the bar line of a mark
// The shape lines: straight, one bend, two bends, closed stirrup; then the
// same four with a hook suffix.
constexpr UINT IDS_QB_SHAPE_00 = 4358;
constexpr UINT IDS_QB_SHAPE_11 = 4359;
constexpr UINT IDS_QB_SHAPE_21 = 4360;
constexpr UINT IDS_QB_SHAPE_51 = 4361;
constexpr UINT IDS_QB_SHAPE_00_HOOKS = 4362;
constexpr UINT IDS_QB_SHAPE_11_HOOKS = 4363;
constexpr UINT IDS_QB_SHAPE_21_HOOKS = 4364;
constexpr UINT IDS_QB_SHAPE_51_HOOKS = 4365;
// The hook suffixes: at the start, at the end, at both ends.
constexpr UINT IDS_QB_HOOK_START = 4367; // "-HL"
constexpr UINT IDS_QB_HOOK_END = 4368;   // "-HR"
constexpr UINT IDS_QB_HOOK_BOTH = 4369;  // "-HLR"

// The program's title and version ("... versjon 6.22.0").
constexpr UINT IDS_QB_PROGRAM_TITLE = 27009;

// A value of the file: truncated towards zero, and kept within int (a value
// that is not a number is 0).
int ScheduleInt(double value);

// The text with every line feed written as CR LF.
void WriteScheduleText(CArchive& ar, const CString& text);
// The bar line: mark, diameter, steel-type code, number of bars and grade.
void WriteBarLine(CArchive& ar, int mark, float diameter, int steelCode, int count, const CString& grade);
// Shape lines. With a suffix id (not 0) the line is the one with hooks.
void WriteStraightLine(CArchive& ar, UINT hookId, int length);
void WriteOneBendLine(CArchive& ar, UINT hookId, int leg, int length);
void WriteTwoBendLine(CArchive& ar, UINT hookId, int first, int middle, int last);
void WriteClosedLine(CArchive& ar, UINT hookId, int width, int height, int firstHook, int secondHook);
