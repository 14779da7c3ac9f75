// The four kinds of section of the beam design program (slab, rectangular
// beam, T-beam and beam of arbitrary shape): their printed values, their
// minimum lists, their clipboard formats and their project-tree places.
#pragma once

#include "programs/qvbeam/model/BeamSections.h"

extern const BeamSectionKind kSlabSectionKind;
extern const BeamSectionKind kRectangleSectionKind;
extern const BeamSectionKind kTBeamSectionKind;
extern const BeamSectionKind kArbitrarySectionKind;
