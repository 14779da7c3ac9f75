// The texts of the section program's views (see SectViewStrings.cpp).
#pragma once

// Registers them (the windows' list does).
void RegisterSectViewStrings();

// Registers every string table the program's windows load, in order: the
// libraries' tables (the framework's and the concrete libraries'), then
// the model's own and the views' own. The program's start-up list calls
// it, and so do the views' tests; code that loads a text does not.
void RegisterSectUiStrings();
