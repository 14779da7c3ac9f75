// The reinforcement sections of the reinforcement drawing (list 1316 of
// the root record), in the user's order.
#pragma once

#include "framework/model/CQvRecordList.h"

class CQvChangeView;

class CArmSnittList : public CQvRecordList {
    DECLARE_SERIAL(CArmSnittList)
public:
    CArmSnittList() = default;

    // The project tree shows the list with one item per section.
    CObject* CreateTreeNode(CQvChangeView* view) override;
};
