// The string tables of the framework's windows.
#pragma once

// Registers them (again: no effect), at a program's start-up: the texts of
// the framework's windows, of the graphic windows, the prompts of the
// commands every program shares (StandardMenus.h) and the texts of the page
// setup. The names of the beam programs' colour slots are registered apart,
// by the programs whose colours they name (RegisterGraphicsColourNames).
void RegisterFrameworkUiStrings();
