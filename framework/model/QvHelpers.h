// Small helpers of the framework: rounding, file names and temporary files.
#pragma once

#include "platform/base/CString.h"

// Whether the file system knows the path; false for a null path.
bool FileExists(LPCTSTR path);

// The nearest whole number, halves upward: floor(x), or ceil(x) when the
// fraction is 0.5 or more. Values beyond the range of a long give its
// limit, a NaN 0.
LONG RoundNearest(double value);
double RoundNearestReal(double value);

// Appends a backslash unless the text ends with a backslash or a slash.
void AppendBackslash(CString& path);

// The system's folder for temporary files (at most 99 characters).
void GetTempDirectory(CString& out);
// A new, unique file in the temporary folder whose name begins with "~qv".
// The file is made (empty) so that no other program can take the name
// between this call and the caller's own opening of it. False when none
// could be made.
bool MakeTempFileName(CString& out);
