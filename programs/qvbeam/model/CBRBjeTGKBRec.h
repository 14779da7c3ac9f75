// The rectangular beam section (kind 5) of the beam design program: its minimum
// reinforcement in the program's classes, its copy from a section of
// another kind, its clipboard form, its project-tree place and its
// printout.
#pragma once

#include "concrete/members/CBRBjeTGQvRec.h"
#include "programs/qvbeam/model/BeamSectionKinds.h"
#include "programs/qvbeam/model/BeamSectionRec.h"
#include "programs/qvbeam/model/CBRBjeTGKBInfo.h"

class CBRBjeTGKBRec : public BeamSectionRec<CBRBjeTGQvRec, CBRBjeTGKBInfo, kRectangleSectionKind> {
    DECLARE_SERIAL(CBRBjeTGKBRec)
public:
    CBRBjeTGKBRec() = default;
};
