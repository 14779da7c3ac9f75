// The section program's display formats, calculation masks, defaults and
// limits of the record kinds it uses, by record-type id: the reinforcement
// groups and stirrups, the minimum records, the results and check
// sections, the unmet requirements and the general reinforcement data.
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

class CQvRecordInfo;

// One field declared anew.
struct SectFieldFormat {
    int fieldId;
    const char* format;
    WORD flags = 0;
    WORD mask = 0;
    double initial = 0.0;
    double lower = 0.0;
    double userLower = 0.0;
    double userUpper = 0.0;
};

// The fields of the record type as the element kind has them (the kinds
// differ in the default diameter and cover of the groups only); none for a
// type whose fields the program takes as they are. A type that the record
// of a derived class declares (the minimum records of a kind, the torsion
// section, the beam's general reinforcement) takes the fields of its base
// type first, since those records hand over only their own type.
std::vector<SectFieldFormat> SectFieldFormats(int typeId, int kind);

// The record-info flags the program adds to the type.
WORD SectRecordInfoFlags(int typeId);

// The groups' default diameter and cover of the element kind into their
// declarations, where those still hold another kind's defaults.
void ApplyGroupKindDefaults(CQvRecordInfo& groups, int kind);
