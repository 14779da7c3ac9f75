// Starting another program of the suite with a document: the program file
// beside the running one, the document path as its one argument, no shell
// and no command line to parse.
#pragma once

#include "platform/base/CString.h"

// The path of a program in the running program's folder.
CString SiblingProgramPath(LPCTSTR programName);
// Starts the program with the document; the document's folder is its
// working folder. Answers whether it started.
BOOL StartProgramWithDocument(LPCTSTR programPath, LPCTSTR documentPath);
