// The string tables of the punching program, registered once at start-up
// in one order: the libraries' tables first (core, report, graphics, the
// framework's windows, concrete, the concrete material, plates), then the
// program's own (the model's, the shell's). No other code of the program
// registers a string table; it only loads texts.
#pragma once

// Registers every table the program loads; the application calls it first
// thing, and the tests, fuzz targets and benchmarks before
// they run. A table registered already is left as it is.
void RegisterPunchStringTables();
