// The tree entry of the minimum reinforcement of a geotechnical model
// (change view 2 of the run record): the view of the wall's or the
// footings' minimum reinforcement.
#pragma once

#include "framework/model/CQvChangeView.h"

class CGeoChangeViewMinArm : public CQvChangeView {
    DECLARE_DYNAMIC(CGeoChangeViewMinArm)
public:
    CGeoChangeViewMinArm() = default;
};
