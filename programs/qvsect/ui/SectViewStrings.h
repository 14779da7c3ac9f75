// The texts of the section program's views (see SectViewStrings.cpp).
#pragma once

// Registers them (once; later calls do nothing).
void RegisterSectViewStrings();
