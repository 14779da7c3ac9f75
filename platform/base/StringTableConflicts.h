// The ids that two registered string tables give different texts: a
// program must not load two tables that disagree, since which text it shows
// would then depend on the order of registration.
#pragma once

#include "platform/base/WinTypes.h"

#include <cstddef>
#include <vector>

struct StringTableConflict {
    UINT id;
    const char* first;  // the text of the table registered first
    const char* second; // the text of a table registered later
};

// Every id a later table gives another text than the first table that
// holds it, once for each such later table, in the order of registration.
std::vector<StringTableConflict> StringTableConflicts();

// How many string tables are registered: a program's start-up registers
// every table it loads, so nothing registered later adds one.
std::size_t RegisteredStringTableCount();
