// The base of the reinforcement lists of a concrete section (bar groups and
// stirrups): the sums the section analyses ask of a list and the copy from
// another list, all 0 in this class.
#pragma once

#include "framework/model/CQvRecordList.h"

class CBTArmeringRec : public CQvRecordList {
    DECLARE_SERIAL(CBTArmeringRec)
public:
    CBTArmeringRec() = default;

    virtual double TotalArea() { return 0.0; }
    virtual double BondPerimeterSum() { return 0.0; }
    virtual double AnchoredAreaSum() { return 0.0; }
    // Makes the list a copy of the other; 1 when done.
    virtual int CopyFromList(CBTArmeringRec* other)
    {
        (void)other;
        return 0;
    }
};
