// The diagram tool of the section-force window: a click on a result curve
// shows the section forces of the station nearest to the click.
#pragma once

#include "framework/ui/CQvDrawTool.h"

class CMinMaxTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CMinMaxTool)
public:
    CMinMaxTool() = default;
    void OnButtonDown(UINT flags, CPoint point) override;
};
