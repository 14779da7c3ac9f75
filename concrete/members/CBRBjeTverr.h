// The section of a rectangular beam (kind 5).
#pragma once

#include "concrete/members/CBBjelkeTverr.h"

class CBRBjeTverr : public CBBjelkeTverr {
    DECLARE_SERIAL(CBRBjeTverr)
public:
    CBRBjeTverr() { m_nKindCode = 5; }

protected:
    bool DrawReinforcement(CQvDrawing& drawing) override { return DrawBarsAndStirrups(drawing); }
};
