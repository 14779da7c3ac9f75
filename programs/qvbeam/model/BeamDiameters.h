// The bar diameters the minimum reinforcement of a section geometry is
// computed with: the diameter of the first record of the beam's list of
// that kind, else the default of the general reinforcement data.
#pragma once

class CQvRecord;

enum class BeamBarKind { kBottom, kTop, kFlange, kStirrup };

// The diameter for the record's model (its root record's lists and first
// material); 0 when neither gives one.
float BeamBarDiameter(const CQvRecord& record, BeamBarKind kind);
