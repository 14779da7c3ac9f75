// The tool that inserts corners into a coordinate figure: with corners
// present, the user first clicks the corner after which the new one shall
// come, then clicks where it shall go; each new corner stays selected, so
// further clicks insert a run of corners in order.
#pragma once

#include "framework/ui/CQvDrawTool.h"

// The program's cursor of the insert tool.
constexpr UINT IDC_QV_COORDINATE_TOOL = 998;

class CCoorDrawTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CCoorDrawTool)
public:
    CCoorDrawTool();

    void OnButtonDown(UINT flags, CPoint point) override;
    BOOL SetCursor(CPoint point) override;

private:
    static HCURSOR s_insertCursor;
};
