// The texts of the figures.
#pragma once

// Registers the graphics' string table (again: no effect), at a
// program's start-up.
void RegisterGraphicsStrings();
