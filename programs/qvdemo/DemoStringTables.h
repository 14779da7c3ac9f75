// Every string table QvDemo loads.
#pragma once

// Registers them, the libraries' first and then QvDemo's own: what the
// program does first at start-up.
void RegisterDemoStringTables();
