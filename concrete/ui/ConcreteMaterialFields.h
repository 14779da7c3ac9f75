// The fields of the concrete material's form: each program names, for each,
// the id of its control and the layout column the control shows. A field a
// program's form lacks is kNoField.
#pragma once

inline constexpr int kNoField = -1;

struct ConcreteMaterialFields {
    // The input.
    int gammaC = kNoField;
    int gammaS = kNoField;
    int cClass = kNoField;      // the concrete quality "C" of the 5th edition
    int density = kNoField;
    int fsk = kNoField;
    int fskb = kNoField;
    int tolerance = kNoField;
    int humidity = kNoField;
    int age = kNoField;
    int environment = kNoField; // the environment class of the 5th edition
    int corrosion = kNoField;
    int steel = kNoField;
    int longTerm = kNoField;
    int sixthEdition = kNoField;
    int bClass = kNoField;      // the strength class of the 6th edition
    int exposure = kNoField;    // the exposure class of the 6th edition
    int life = kNoField;        // the design life of the 6th edition
    // The derived values.
    int eck = kNoField;
    int ecn = kNoField;
    int epsCn = kNoField;
    int epsC0 = kNoField;
    int epsCu = kNoField;
    int ftk = kNoField;
    int ftn = kNoField;
    int fcn = kNoField;
    int crackLoad = kNoField;
    // The crack data: the user's in a severe environment only.
    int crackWidth = kNoField;
    int crackFactor = kNoField;
    int minCover = kNoField;
};

// The controls of the form that show no field: the labels and units of
// each edition, and the spin buttons of the yield strengths.
struct ConcreteMaterialLabels {
    int cLabel = kNoField;
    int cUnit = kNoField;
    int environmentLabel = kNoField;
    int bLabel = kNoField;      // "B:", normal-weight concrete
    int lbLabel = kNoField;     // "LB:", light-weight concrete
    int bUnit = kNoField;
    int exposureLabel = kNoField;
    int lifeLabel = kNoField;
    int lifeUnit = kNoField;
    int fskSpin = kNoField;
    int fskbSpin = kNoField;
};
