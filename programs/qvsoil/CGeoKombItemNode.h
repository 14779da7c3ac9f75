// The project-tree item of one combination: its label is the
// combination's name, which the user may rename in the tree, and which
// follows the name typed in the combination's form.
#pragma once

#include "framework/ui/CVrkListNode.h"

class CGeoKombItemNode : public CVrkListNode {
    DECLARE_DYNCREATE(CGeoKombItemNode)
public:
    // The name changed: the label follows it.
    int OnRecordChanged(CQvUpdateData* data) override;
};
