// The texts of the concrete material's own fields that the section, the
// soil and the punching programs share, by string-table id: the heading,
// the material factors, the concrete class, the density, the yield stress
// of the tension bars and the stirrups' short title and unit, the humidity,
// the age at loading and the tolerance of the bars' vertical placing, each
// as its title, its short title and its unit.
// The title of the stirrups' yield stress (1024) is each program's own: the
// punching program names the shear bars there.
#pragma once

// Registers the table (again: no effect) among the program's own tables, so
// that its texts win over a library's of the same ids; at a program's
// start-up.
void RegisterConcreteMaterialFieldStrings();
