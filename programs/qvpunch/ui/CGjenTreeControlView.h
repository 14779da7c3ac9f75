// The project tree of a punching document: on its first update it takes
// the images of bitmap 188, lets the document build the ten items and
// opens the root; its context menu is menu 199 (cut, copy, paste of the
// item's data).
#pragma once

#include "framework/ui/CTreeViewEx.h"
#include "platform/gdi/CImageList.h"

class CQvPunchDoc;

class CGjenTreeControlView : public CTreeViewEx {
    DECLARE_DYNCREATE(CGjenTreeControlView)
public:
    CGjenTreeControlView() = default;

    CQvPunchDoc* GetPunchDocument() const;

    void OnInitialUpdate() override;
    int LoadContextMenu(CMenu* menu) override;

protected:
    CImageList m_images;
};
