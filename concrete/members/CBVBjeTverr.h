// The section of a beam of arbitrary shape (kind 7).
#pragma once

#include "concrete/members/CBBjelkeTverr.h"

class CBVBjeTverr : public CBBjelkeTverr {
    DECLARE_SERIAL(CBVBjeTverr)
public:
    CBVBjeTverr() { m_nKindCode = 7; }

protected:
    // Bars and stirrups, none without points to the geometry.
    bool DrawReinforcement(CQvDrawing& drawing) override;
    // Minus the horizontal extent of the points for the bars, twice that
    // for the stirrups.
    double BarDrawingOffset() const override { return -PointExtent(); }
    double StirrupDrawingOffset() const override { return -2.0 * PointExtent(); }

private:
    double PointExtent() const;
    bool HasPoints() const;
};
