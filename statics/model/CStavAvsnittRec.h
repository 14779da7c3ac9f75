// A segment of a bar; a bar keeps its segments in its segment list. The
// prismatic segment (CStavAvsPrismRec) has one section geometry over its
// whole length.
#pragma once

#include "statics/model/CQvElemData.h"

class CTGeomQvRec;

class CStavAvsnittRec : public CQvElemData {
    DECLARE_SERIAL(CStavAvsnittRec)
public:
    CStavAvsnittRec() = default;

    // Takes the section of another segment or geometry; 0 here.
    virtual int SetSection(CQvRecord* geometry) { (void)geometry; return 0; }
    // The section geometry at a position of the bar; none here.
    virtual CTGeomQvRec* GetSection(float position) { (void)position; return nullptr; }
};
