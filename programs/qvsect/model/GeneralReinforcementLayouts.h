// The layouts of the general reinforcement data of the model's material
// (the first record of its list 334) as row 0: columns 0 to 5 the fields 0
// to 5 (the diameters of the two faces and of the stirrups, the covers of
// the two faces and of the sides); the T-beam's adds columns 6 to 10, the
// fields 7 to 11 (the flange bars and the three flange questions).
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CKGenArmB1Info : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CKGenArmB1Info)
public:
    void SetMainSource(CQvDataSource* root) override;

protected:
    virtual int GetColumnTotal() const { return 6; }
};

class CKGenArmTBjeB1Info : public CKGenArmB1Info {
    DECLARE_DYNAMIC(CKGenArmTBjeB1Info)

protected:
    int GetColumnTotal() const override { return 11; }
};
