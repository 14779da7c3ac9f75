// The select tool of the corner editor's edit mode: the draw view's select
// tool as it is.
#pragma once

#include "framework/ui/CSelectDrawTool.h"

class CGrafVilkSelectTool : public CSelectDrawTool {
    DECLARE_DYNAMIC(CGrafVilkSelectTool)
public:
    CGrafVilkSelectTool() = default;
};
