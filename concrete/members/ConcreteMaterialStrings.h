// The texts of the concrete material's fields that the section and the
// punching programs share, by string-table id: the environment, corrosion
// and steel classes with their choices, the long-term share and the derived
// values, each as its title, its short title and its unit.
#pragma once

// Registers the table (again: no effect) among the program's own tables, so
// that its texts win over a library's of the same ids; at a program's
// start-up.
void RegisterConcreteMaterialStrings();
