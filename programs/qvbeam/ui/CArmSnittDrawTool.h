// The tool that places a new reinforcement section: a click on the section
// figure where no marker is adds a section at the station of the span
// there.
#pragma once

#include "framework/ui/CQvDrawTool.h"

class CArmSnittDrawTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CArmSnittDrawTool)
public:
    void OnButtonDown(UINT flags, CPoint point) override;
    BOOL SetCursor(CPoint point) override;
};
