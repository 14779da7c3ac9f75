// The T-beam section (kind 6) of the beam design program: its minimum
// reinforcement in the program's classes, its copy from a section of
// another kind, its clipboard form, its project-tree place and its
// printout.
#pragma once

#include "concrete/members/CBTBjeTGQvRec.h"
#include "programs/qvbeam/model/BeamSectionKinds.h"
#include "programs/qvbeam/model/BeamSectionRec.h"
#include "programs/qvbeam/model/CBTBjeTGKBInfo.h"

class CBTBjeTGKBRec : public BeamSectionRec<CBTBjeTGQvRec, CBTBjeTGKBInfo, kTBeamSectionKind> {
    DECLARE_SERIAL(CBTBjeTGKBRec)
public:
    CBTBjeTGKBRec() = default;
};
