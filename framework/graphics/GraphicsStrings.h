// The texts of the figures.
#pragma once

// Registers them (once).
void RegisterGraphicsStrings();
