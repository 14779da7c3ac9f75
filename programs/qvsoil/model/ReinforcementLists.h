// The reinforcement lists of walls and footings: the tension-bar groups of
// the wall, base slab and strip (CLArmSGeoListe), of the rectangular
// footing (CLArmFGeoListe) and the column splice bars (CSArmSGeoListe),
// each knowing whether it is a bottom (or back-face) list; and the list of
// the general reinforcement data of the material (CGeoGenArmListe).
#pragma once

#include "framework/model/CQvRecordList.h"

class CLArmSGeoListe : public CQvRecordList {
    DECLARE_SERIAL(CLArmSGeoListe)
public:
    CLArmSGeoListe() = default;

    // 1 for the bottom or back-face list, 0 for the top or front-face list;
    // the owning problem sets 0 on its top lists.
    int GetFaceFlag() const { return m_faceFlag; }
    void SetFaceFlag(int flag) { m_faceFlag = flag; }

private:
    int m_faceFlag = 1; // not stored
};

class CLArmFGeoListe : public CLArmSGeoListe {
    DECLARE_SERIAL(CLArmFGeoListe)
public:
    CLArmFGeoListe() = default;
};

class CSArmSGeoListe : public CQvRecordList {
    DECLARE_SERIAL(CSArmSGeoListe)
public:
    CSArmSGeoListe() = default;
};

class CGeoGenArmListe : public CQvRecordList {
    DECLARE_SERIAL(CGeoGenArmListe)
public:
    CGeoGenArmListe() = default;
};
