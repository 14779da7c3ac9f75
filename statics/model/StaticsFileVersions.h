// The file-format answers of the statics records. Each record class
// compares the file's data version with the version in which its format
// last changed: an older file is read with the class's old-format flags, a
// newer one only when this program is at least as new as the file.
#pragma once

#include "framework/model/QvProgram.h"

// The answer of a record class whose format last changed in the given data
// version: base is the base class's answer with its flags; files at or below
// the version get the old-format bits added; a newer file that a newer
// program wrote is refused.
template <class Base>
int VersionedFormatFlags(int fileVersion, int lastChange, int oldFormatBits, int& flags, Base base)
{
    if (fileVersion > lastChange) {
        if (QvProgramVersion() < fileVersion)
            return 0;
        return base(flags);
    }
    const int answer = base(flags);
    flags |= oldFormatBits;
    return answer;
}
