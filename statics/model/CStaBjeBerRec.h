// The calculation options of the beam statics (the one record of the run
// record's list 1211): compute the statics (field 0, "&Statikk") and the
// displacements (field 1, "&Forskyvning"). Changing a choice keeps the
// calculation state.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum StaBjeBerField : int {
    BB_STATICS = 0,      // bool, default 1
    BB_DISPLACEMENTS = 1 // bool, default 1
};

class CStaBjeBerRec : public CQvRecord {
    DECLARE_SERIAL(CStaBjeBerRec)
    DECLARE_FIELD_MAP()
public:
    CStaBjeBerRec() = default;

    void DefineFields(CQvDataExchange& dx) override;

protected:
    int m_statics = 0;
    int m_displacements = 0;
};
