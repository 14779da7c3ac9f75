// The string tables of the statics program, registered once at start-up
// in one order: the libraries' tables first (the framework's and the
// statics', each registering those it needs), then the program's own. No
// other code of the program registers a string table; it only loads texts.
#pragma once

// Registers every table the program loads; the application calls it first
// thing, and the tests, fuzz targets and benchmarks before they run. A
// table registered already is left as it is.
void RegisterQvStatStringTables();
