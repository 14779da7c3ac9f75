// The statics companion of a station: every station owns one in its
// companion list. Its queries answer 0; the beam design program's companion
// replaces them.
#pragma once

#include "statics/model/CStatikkObject.h"

class CStatikkTverr : public CStatikkObject {
    DECLARE_SERIAL(CStatikkTverr)
public:
    CStatikkTverr() = default;

    // Whether the capacity warnings of the station are kept quiet.
    virtual int SuppressesCapacityWarnings() { return 0; }
    // Whether the station is the first of the first span or the last of the
    // last span.
    virtual int IsAtBeamEnd() { return 0; }
    // The actual cover of the stirrups at the face (bottom or top); 0: the
    // section's own.
    virtual double StirrupCover(bool bottom)
    {
        (void)bottom;
        return 0.0;
    }
};
