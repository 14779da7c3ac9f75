// What the two reinforcement pages share: the bar diameters they offer and
// the rule of the cover.
#pragma once

#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/CInputPage.h"

#include <cfloat>

class CComboBox;

// Fills a diameter list: 6 to 40 mm.
void FillDiameters(CComboBox& combo);
// The diameter of the selected item, or 0 without one.
int SelectedDiameter(const CComboBox& combo);
// Whether a diameter can be a bar of the program's: above 3 and at most 40 mm.
inline bool IsBarDiameter(int diameter)
{
    return diameter > 3 && diameter <= 40;
}

// The cover: not negative and at most 1 m.
inline const NumericEditRule kCoverRule{{0, false, "Overdekning har negativ verdi"},
                                        kCoverRange,
                                        false,
                                        -DBL_MAX,
                                        1.0,
                                        true,
                                        false,
                                        false,
                                        HINT_REINFORCEMENT};
