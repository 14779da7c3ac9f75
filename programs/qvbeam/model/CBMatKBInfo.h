// The layout of the concrete material of the beam: columns 0 to 5 fields 3
// to 8, 6 field 27, 7 to 12 fields 9 to 14, 13 field 31, 14 to 25 fields 15
// to 26, 26 to 28 fields 28 to 30, and 29 to 31 fields 0 to 2 of the
// material's crack data.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

enum BMatKBColumn : int {
    MC_DENSITY = 3,
    MC_ENVIRONMENT = 9,
    MC_REDUCTION = 13,
    MC_B_CLASS = 22,
    MC_SIXTH_EDITION = 26,
    MC_EXPOSURE = 27,
    MC_DESIGN_LIFE = 28,
    MC_CRACK_WIDTH = 29,
    MC_CRACK_FACTOR = 30,
    MC_CRACK_COVER = 31
};

class CBMatKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBMatKBInfo)
public:
    CBMatKBInfo() = default;

    // Given the root record: shows its first material.
    void SetMainSource(CQvDataSource* source) override;
    // Shows the material; the columns are bound the first time.
    void BindMaterial(CQvRecord* material);
    // The crack data of the material for columns 29 to 31 (when the
    // material has none).
    CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord) override;

    // What the views and the printout ask of the material (row 0): the
    // sixth edition of the code, light-weight concrete (density below
    // 2200) and the environment class "SA".
    bool UsesNewConcreteCode();
    bool IsLightweightConcrete();
    bool IsSevereEnvironment();

private:
    // Columns 29 to 31 show the material's crack data record.
    void BindCrackData(CQvRecord* material);
};
