// The string tables the beam design program's windows load.
#pragma once

// Registers them, in order: the libraries' tables (the framework's, the
// concrete library's and the statics'), then the model's own and the
// views' own. The program's start-up list calls it, and so do the views'
// tests and benchmarks; code that loads a text does not.
void RegisterBeamUiStrings();
