// The printed tables of the spans and of the sections of a span: for each
// table its columns in their printed order, each a layout column with the
// string ids of its explanation and of its heading rows.
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

enum class BeamTable {
    kDisplacements,   // the spans' displacements
    kMinimumBeam,     // the spans' minimum longitudinal reinforcement of a beam
    kMinimumSlab,     // the same of a slab
    kMinimumStirrups, // the spans' minimum stirrups
    kCapacitySummary, // the spans' summary of the checks
    kFlangeWidths,    // the spans' effective flange widths
    kRequired,        // a span's sections: required reinforcement
    kExtendedSummary, // a span's sections: summary of the checks
    kMoment,          // a span's sections: moment capacity
    kShear,           // a span's sections: shear capacity
    kCrack,           // a span's sections: cracks
    kUnmet            // the unmet minimum requirements
};

struct BeamTableColumn {
    int column;
    UINT explanation;
    UINT heading;
    UINT heading2;     // 0: no second heading row
    UINT gridHeading2; // the second heading row on the screen (0: none)
};

const std::vector<BeamTableColumn>& BeamTableColumns(BeamTable table);

// Registers the texts of the columns (the model's list, RegisterBeamStrings, does).
void RegisterBeamTableTexts();
