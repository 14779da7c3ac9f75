// Which stations of a span the result tables show (list 123).
#pragma once

#include "framework/model/CQvRecord.h"

class CStavQvElem;

class CKSnittDelRec : public CQvRecord {
    DECLARE_SERIAL(CKSnittDelRec)
public:
    CKSnittDelRec() = default;

    // Marks the span's stations that the tables show.
    virtual void ApplyToStations(CStavQvElem* span) { (void)span; }
};
