// The files of the beam geometries of the section program: files before
// data version 613 hold neither minimum list of a beam geometry (291 and
// 292), so that such a file is asked list by list.
#pragma once

#include "concrete/members/CBBjeTGQvRec.h"
#include "programs/qvsect/model/SectTypes.h"

// The first data version whose beam geometries hold their minimum lists.
constexpr int QS_VERSION_WITH_BEAM_MINIMUM = 613;

// The base's answer, with the list question added for the older files.
template <class Base>
int BeamFileFormatFlags(const CBBjeTGQvRec& geometry, int& flags, Base base)
{
    const int answer = base(flags);
    if (answer && geometry.GetFileDataVersion() < QS_VERSION_WITH_BEAM_MINIMUM)
        flags |= QS_FILE_ASK_LISTS;
    return answer;
}

bool IsBeamListInFile(const CBBjeTGQvRec& geometry, CObject* member);
