// QvDemo's document window: the project tree, the form of the selected
// item above, and the beam with its loads below.
#pragma once

#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CTreeViewEx.h"

class CDemoFrame : public C3WaySplitterFrame {
    DECLARE_DYNCREATE(CDemoFrame)
public:
    CRuntimeClass* GetUpperPaneClass() override;
    CRuntimeClass* GetLowerPaneClass() override;
};

// The tree: the beam, and its loads under a heading.
class CDemoTreeView : public CTreeViewEx {
    DECLARE_DYNCREATE(CDemoTreeView)
public:
    void OnInitialUpdate() override;
};
