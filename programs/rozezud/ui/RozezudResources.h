// rozezud's resources: its texts, menus, keys and dialog templates, kept as
// data beside the program and registered once at start.
#pragma once

// Registers every string table the program loads, in order: the
// calculation's, then the program's own. The application calls it first thing at
// start-up; it is the only place of the program that registers string
// tables.
void RegisterRozezudStringTables();

// Registers the menus, keys, dialog templates and icons (once).
void RegisterRozezudResources();
// The dialog templates (part of the resources above).
void RegisterRozezudDialogs();
