// The ranges of the values a rozezud document holds. The input pages refuse
// a typed value outside its range; the designs refuse to work on a document
// (a file) that holds one, so that neither a result nor a picture is made of
// a value no engineer means.
#pragma once

struct ValueRange {
    double least;
    double most;

    bool Holds(double value) const { return value >= least && value <= most; }
};

// Sizes of the members, the bearing plate, the load's position and its
// eccentricity, mm.
constexpr ValueRange kDimensionRange{0, 100000};
// A size below this counts as none at all: the pages store a typed 0 as 0.1 mm.
constexpr double kLeastDesignSize = 1.0;
// Cover of the primary bars, mm.
constexpr ValueRange kCoverRange{0, 1000};
// Centre distance between the layers of the theoretical solution, mm.
constexpr ValueRange kLayerSpacingRange{0, 1000};
// Bar sections in one layer of the theoretical solution.
constexpr ValueRange kSectionsRange{2, 99};
// Loads, kN and kNm, either sign.
constexpr ValueRange kLoadRange{-100000, 100000};
// Material factors and the safety-class coefficient.
constexpr ValueRange kMaterialFactorRange{0.5, 5};
// The largest allowed steel strain, per mille.
constexpr ValueRange kSteelStrainRange{1, 100};
// The factor on the text heights of the drawings (1 in every document the
// program makes).
constexpr ValueRange kTextScaleRange{0.1, 10};
// Bar diameters, mm: the lists offer 6 to 40.
constexpr int kLeastBarDiameter = 4;
constexpr int kLargestBarDiameter = 40;
