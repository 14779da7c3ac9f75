// The layout of the beam's general reinforcement data (the first record of
// the material's list 334): columns 0 to 5 show fields 0 to 5 (diameters
// and covers), columns 6 to 11 fields 7 to 12 (the flange bars' diameter
// and cover, the three choices and the proposal mode). Field 6 has no
// column.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CKGenArmKBRec;

enum KGenArmKBColumn : int {
    GC_BOTTOM_DIAMETER = 0,
    GC_TOP_DIAMETER = 1,
    GC_STIRRUP_DIAMETER = 2,
    GC_BOTTOM_COVER = 3,
    GC_TOP_COVER = 4,
    GC_SIDE_COVER = 5,
    GC_FLANGE_DIAMETER = 6,
    GC_FLANGE_COVER = 7,
    GC_SPREAD_TOP_BARS = 8,
    GC_FLANGE_BARS = 9,
    GC_FLANGE_IN_CRACKS = 10,
    GC_PROPOSAL_MODE = 11
};

constexpr int GC_COLUMN_COUNT = 12;

class CKGenArmKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CKGenArmKBInfo)
public:
    CKGenArmKBInfo() = default;

    // Given the root record: shows its general reinforcement data.
    void SetMainSource(CQvDataSource* source) override;
    // Shows the record (the clipboard's rows); the columns are bound the
    // first time.
    void BindData(CKGenArmKBRec* data);

    // The field a column shows.
    static int FieldOfColumn(int column) { return column < GC_FLANGE_DIAMETER ? column : column + 1; }
};
