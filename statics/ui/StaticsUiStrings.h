// The string tables of the beam statics' windows.
#pragma once

// Registers them (again: no effect), at a program's start-up: the texts of
// the statics' windows and dialogs, of its tables, and of its graphic
// editor.
void RegisterStaticsUiStrings();
