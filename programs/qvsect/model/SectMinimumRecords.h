// The minimum reinforcement of the section of each element kind (the
// record of list 261): the library's record of the kind, with the table of
// its values in the program's order of columns, the printed table
// "Minimumsarmering", and the bar diameters its rules take: when the
// reinforcement is checked, the diameter of the first group given for the
// face (or of the first stirrup); when it is designed, or no group is
// given, the diameter of the general reinforcement data.
#pragma once

#include "concrete/members/CBTMinArmBjelkeRec.h"
#include "concrete/members/CBTMinArmDekkeRec.h"
#include "concrete/members/CBTMinArmT_BjeRec.h"
#include "concrete/plates/CBTMinArmR_SoyRec.h"
#include "concrete/plates/CBTMinArmS_SoyRec.h"
#include "framework/model/CQvSpreadInfo.h"
#include "programs/qvsect/model/CBTMinArmVeggRec.h"

#include <memory>
#include <vector>

class CVrkPrintFile;

// One column of the table of a minimum record: its field (-1 for a column
// left empty) and the description of its head (head at + 2, unit at + 3).
struct SectMinimumColumn {
    int field;
    UINT description;
};

// The layout of a minimum record: the record as row 0, column i the field
// of the table's column i. Each element kind has its own.
class CSectMinimumInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CSectMinimumInfo)
public:
    // Bound to the minimum record of the model below the root.
    void SetMainSource(CQvDataSource* source) override;
    // The columns in their order.
    virtual std::vector<SectMinimumColumn> GetColumns() const { return {}; }
};

#define QS_DECLARE_MINIMUM_LAYOUT(name)                                                                            \
    class name : public CSectMinimumInfo {                                                                         \
        DECLARE_DYNAMIC(name)                                                                                      \
    public:                                                                                                        \
        std::vector<SectMinimumColumn> GetColumns() const override;                                                \
    };

// Slab: ASU, ccU, ØU, ASO, ccO, ØO, ccs, cca, cct.
QS_DECLARE_MINIMUM_LAYOUT(CBTMinArmDekkeB1Info)
// Rectangular and arbitrary beam: ASU, ØU, nU, ASO, ØO, nO, Ab, ccb, Øb,
// Ass.
QS_DECLARE_MINIMUM_LAYOUT(CBTMinArmBjelkeB1Info)
// T-beam: ASU, (none), ØU, nU, ASO, (none), ØO, nO, Ab, ccb, Øb, Af, Ass,
// ØF, nF.
QS_DECLARE_MINIMUM_LAYOUT(CBTMinArmT_BjeB1Info)
// Rectangular column: the left face as ASU, ØU, nU, the right face as ASO,
// ØO, nO, then Ab, ccb, Øb.
QS_DECLARE_MINIMUM_LAYOUT(CBTMinArmR_SoyB1Info)
// Circular column: AS, Ø, n, Ab, ccb, Øb.
QS_DECLARE_MINIMUM_LAYOUT(CBTMinArmS_SoyB1Info)
// Double-reinforced wall: ASV, ccV, ØV, ASH, ccH, ØH, AShV, cchV, AShH,
// cchH.
QS_DECLARE_MINIMUM_LAYOUT(CBTMinArmDVeggB1Info)
// Single-reinforced wall: AS, cc, Ø, ASh, cch.
QS_DECLARE_MINIMUM_LAYOUT(CBTMinArmEVeggB1Info)

#undef QS_DECLARE_MINIMUM_LAYOUT

// What every minimum record of the program answers: a new layout of its
// table.
class ISectMinimum {
public:
    virtual ~ISectMinimum() = default;
    virtual std::unique_ptr<CSectMinimumInfo> CreateLayout() const = 0;
};

// The diameter of the face as the options choose it: the first group of
// the given list when the reinforcement is checked and the list holds one,
// else the general reinforcement data's field.
float ChosenBarDiameter(const CQvRecord& minimum, int givenListType, int dataField);
// The table "Minimumsarmering" of the record's columns.
void PrintMinimumTable(CVrkPrintFile& file, CQvRecord& minimum);

class CBTMinArmDekkeB1Rec : public CBTMinArmDekkeRec, public ISectMinimum {
    DECLARE_SERIAL(CBTMinArmDekkeB1Rec)
public:
    std::unique_ptr<CSectMinimumInfo> CreateLayout() const override;

protected:
    void RefreshBottomDiameter(int mode) override;
    void RefreshTopDiameter(int mode) override;
};

class CBTMinArmBjelkeB1Rec : public CBTMinArmBjelkeRec, public ISectMinimum {
    DECLARE_SERIAL(CBTMinArmBjelkeB1Rec)
public:
    std::unique_ptr<CSectMinimumInfo> CreateLayout() const override;

protected:
    void RefreshBottomDiameter(int mode) override;
    void RefreshTopDiameter(int mode) override;
    void RefreshStirrupDiameter(int mode) override;
};

class CBTMinArmT_BjeB1Rec : public CBTMinArmT_BjeRec, public ISectMinimum {
    DECLARE_SERIAL(CBTMinArmT_BjeB1Rec)
public:
    std::unique_ptr<CSectMinimumInfo> CreateLayout() const override;

protected:
    void RefreshBottomDiameter(int mode) override;
    void RefreshTopDiameter(int mode) override;
    void RefreshStirrupDiameter(int mode) override;
    // The flange bars given count only while the general data lay
    // distribution bars in the flange.
    void RefreshFlangeDiameter(int mode) override;
};

class CBTMinArmR_SoyB1Rec : public CBTMinArmR_SoyRec, public ISectMinimum {
    DECLARE_SERIAL(CBTMinArmR_SoyB1Rec)
public:
    std::unique_ptr<CSectMinimumInfo> CreateLayout() const override;

protected:
    // The left face's bars and the stirrups.
    void RefreshBottomDiameter(int mode) override;
    void RefreshTopDiameter(int mode) override;
};

class CBTMinArmS_SoyB1Rec : public CBTMinArmS_SoyRec, public ISectMinimum {
    DECLARE_SERIAL(CBTMinArmS_SoyB1Rec)
public:
    std::unique_ptr<CSectMinimumInfo> CreateLayout() const override;

protected:
    // The bars all round and the stirrups.
    void RefreshBottomDiameter(int mode) override;
};

class CBTMinArmDVeggB1Rec : public CBTMinArmVeggDobbelRec, public ISectMinimum {
    DECLARE_SERIAL(CBTMinArmDVeggB1Rec)
public:
    std::unique_ptr<CSectMinimumInfo> CreateLayout() const override;
    void ChooseDiameters() override;
};

class CBTMinArmEVeggB1Rec : public CBTMinArmVeggEnkelRec, public ISectMinimum {
    DECLARE_SERIAL(CBTMinArmEVeggB1Rec)
public:
    std::unique_ptr<CSectMinimumInfo> CreateLayout() const override;
    void ChooseDiameters() override;
};

// The minimum record of the element kind for list 261; none for a code
// that is no element kind.
CQvRecord* CreateSectMinimumRecord(int kind);
