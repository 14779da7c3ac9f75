// The texts of reports and of their printing, by string-table id.
#pragma once

#include "platform/base/WinTypes.h"

// Registers the report's string table (again: no effect), at a program's
// start-up.
void RegisterReportStrings();

constexpr UINT IDS_QV_PROGRAM_SYSTEM = 27008;    // the product line, the program's own
constexpr UINT IDS_QV_PROGRAM_MODULE = 27009;    // the program's title and version, the program's own
constexpr UINT IDS_QV_PROGRAM_PURPOSE = 27010;   // what the program does, the program's own
constexpr UINT IDS_QV_CANNOT_OPEN_FILE = 27280;  // "Kan ikke åpne filen \"%s\"."
constexpr UINT IDS_QV_MODULE_LABEL = 27383;      // "Programmodul:"
constexpr UINT IDS_QV_CONTENTS_TITLE = 27386;    // "Innholdsfortegnelse"
constexpr UINT IDS_QV_BUILDING_REPORT = 27387;   // "Lager utskrift..."
constexpr UINT IDS_QV_SENDING_REPORT = 27388;    // "Sender utskrift til skriver..."
