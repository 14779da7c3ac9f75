// The project tree of a section document: the element kind with its
// material, geometry, reinforcement and results, each item showing its part
// of the model in the record panes. Cut, copy and paste of a part from its
// context menu.
#pragma once

#include "framework/ui/CTreeViewEx.h"
#include "platform/gdi/CImageList.h"

class CBetanTreeControlView : public CTreeViewEx {
    DECLARE_DYNCREATE(CBetanTreeControlView)
public:
    CBetanTreeControlView() = default;

    // The pictures, the styles, the document's tree with its root open,
    // and the root's part shown.
    void OnInitialUpdate() override;
    int LoadContextMenu(CMenu* menu) override;

protected:
    CImageList m_images;
};
