// A section geometry of the beam statics: a name, the area and the second
// moment of area. Marking it as the standard section takes the mark from
// every other geometry; its name is unique in the list.
#pragma once

#include "statics/model/CTGeomQvRec.h"

class CTGeomKBRec : public CTGeomQvRec {
    DECLARE_SERIAL(CTGeomKBRec)
public:
    CTGeomKBRec() = default;

    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // The first nine fields of another geometry.
    void CopyFrom(CQvRecord* other) override;
};
