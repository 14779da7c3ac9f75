// The bar diameters the minimum reinforcement of a section geometry is
// computed with: the diameter of the first record of the beam's list of
// that kind, else the default of the general reinforcement data.
#pragma once

class CQvRecord;

enum class BeamBarKind { kBottom, kTop, kFlange, kStirrup };

// The diameter for the record's model (its root record's lists and first
// material); 0 when neither gives one.
float BeamBarDiameter(const CQvRecord& record, BeamBarKind kind);

// The diameter a concrete section's minimum reinforcement is computed with:
// that of the first group of the section's own set of the kind, else the
// default of the general reinforcement data of the section's material. A
// flange diameter is 0 unless the data ask for flange reinforcement, and
// the default also stands in for a first flange group without a diameter.
float SectionBarDiameter(const CQvRecord& minimum, BeamBarKind kind);
