// The layout of the bending-schedule options (the first record of the root
// record's list 1315): columns 0 to 4 the stirrup, main-bar and hairpin
// shapes, the hairpin limit and the slab width, 5 to 7 the steel grades of
// stirrups, main bars and hairpins.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CStatBjelkQvRec;

class CBoyeListeKonvInfo : public CQvSpreadInfo {
public:
    explicit CBoyeListeKonvInfo(CStatBjelkQvRec* run);

    static constexpr int kColumns = 8;
    // The field id of a column.
    static int FieldOf(int column);
};
