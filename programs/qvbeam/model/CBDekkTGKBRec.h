// The slab section (kind 3) of the beam design program: its minimum
// reinforcement in the program's classes, its copy from a section of
// another kind, its clipboard form, its project-tree place and its
// printout.
#pragma once

#include "concrete/members/CBDekkTGQvRec.h"
#include "programs/qvbeam/model/BeamSectionKinds.h"
#include "programs/qvbeam/model/BeamSectionRec.h"
#include "programs/qvbeam/model/CBDekkTGKBInfo.h"

class CBDekkTGKBRec : public BeamSectionRec<CBDekkTGQvRec, CBDekkTGKBInfo, kSlabSectionKind> {
    DECLARE_SERIAL(CBDekkTGKBRec)
public:
    CBDekkTGKBRec() = default;

    // Recomputes the section values and, when that succeeds, the strip
    // table.
    int Recompute();
};
