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
    // The bars lie inside the outline at their level (the layers find its
    // faces there); the stirrups, as wide as the web, centred on the
    // outline at half the height.
    double StirrupDrawingOffset() const override;

private:
    bool HasPoints() const;
};
