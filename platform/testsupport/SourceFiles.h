// Files kept beside the tests in the sources, such as the printouts a test
// expects, read by their path from the root of the sources.
#pragma once

#include <string>

// The whole text of the file (as stored, UTF-8 for the texts the tests
// keep); empty when there is none.
std::string SourceFileText(const std::string& path);
