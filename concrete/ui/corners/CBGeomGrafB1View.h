// The draw view of the concrete programs' geometry editors: a graphic view
// of the beam programs that adds nothing but its run-time class.
#pragma once

#include "statics/ui/StaticsGraphicWindows.h"

class CBGeomGrafB1View : public CBjelkeGraphicsView {
    DECLARE_DYNCREATE(CBGeomGrafB1View)
public:
    CBGeomGrafB1View() = default;

protected:
    DECLARE_MESSAGE_MAP()
};
