// The punching program's display formats, calculation masks, defaults and
// limits of the record kinds it uses, by the record-type id under which a
// record class asks for them: the shapes of the areas, the tension bar
// groups, the punching results, the loads, the punching reinforcement
// groups, the plate edges, the punching reinforcement per section and per
// side, the punching reinforcement data and the minimum records.
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

// One field declared anew: flags, calculation mask, display format (null
// keeps the type's own), default and limits (a limit whose flag is not set
// is 0). A string field takes the flags and the mask only.
struct PunchFieldFormat {
    int fieldId;
    WORD flags;
    WORD mask;
    const char* format;
    double initial = 0.0;
    double lower = 0.0;
    double upper = 0.0;
    double userLower = 0.0;
    double userUpper = 0.0;
};

// The fields the program declares anew for the type; none for a type whose
// fields it takes as they are.
std::vector<PunchFieldFormat> PunchFieldFormats(int typeId);
