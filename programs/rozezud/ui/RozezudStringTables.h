// The string tables of rozezud, registered once at start-up in one order:
// the calculation's table first, then the program's own (titles, the
// document type, the status bar). No other code of the program registers a
// string table; it only loads texts.
#pragma once

// Registers every table the program loads; the application calls it first
// thing, and the tests and fuzz targets before they run. A table registered
// already is left as it is.
void RegisterRozezudStringTables();
