// The records of a print file written out as text, one line per record
// with its operation and every argument, from the first record that holds
// a given text: two printouts whose dumps are equal print the same.
#pragma once

#include <string>
#include <vector>

class CVrkPrintFile;

// The dump from the first record (text run or string argument) equal to
// the text; empty when no record holds it.
std::string SpoolDumpFrom(CVrkPrintFile& file, const std::string& firstText);

// The texts a print file holds: every text run, cell and string argument,
// in order. A file still open is ended first.
std::vector<std::string> PrintedTexts(CVrkPrintFile& file);
