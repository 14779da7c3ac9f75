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

    // The calculation bits this record sets in its document.
    static constexpr int kStaticsBit = 2;
    static constexpr int kDisplacementsBit = 4;

    // The run: the input check, then the statics (field 0) and the span
    // displacements (field 1) as chosen. Answers the bits reached (0, 2, 4
    // or 6); a step not chosen repeats its bit from the document's present
    // state. 0 when the input check or the statics failed. What the run
    // tells the user is shown when it ends, in the order it was told.
    virtual int Calculate();

    void DefineFields(CQvDataExchange& dx) override;

protected:
    int m_statics = 0;
    int m_displacements = 0;

private:
    // The steps of the run.
    int RunSteps();
};
