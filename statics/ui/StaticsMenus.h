// The statics' menus, which the statics program and the beam design program
// both show: the items that make new input records, the "&Data" menu and
// the "R&esultater" menu, each with room for a program's own items.
#pragma once

#include "framework/ui/StandardMenus.h"

// New section, column, load case and combination, the program's own, then
// the deletion of a data group.
MenuList StaticsNewRecordItems(const MenuList& own = {});

// The input of the beam, the program's own input after a separator, the
// section division and the calculation, on F9 as in every program of the
// suite (the program's keys give it).
MenuList StaticsDataMenu(const MenuList& own = {});

// The statics' results, then the program's own after a separator.
MenuList StaticsResultsMenu(const MenuList& own = {});
