// The project tree of the statics program: the statics tree with the
// program's pictures (bitmap 171), its styles (buttons, lines, lines at the
// root, label editing, selection always shown, one branch open at a time)
// and its context menu "Tremenu" of menu 172.
#pragma once

#include "platform/gdi/CImageList.h"
#include "statics/ui/CStatBjelkeTreeControlView.h"

class CQvStatBjelkeTreeCView : public CStatBjelkeTreeControlView {
    DECLARE_DYNCREATE(CQvStatBjelkeTreeCView)
public:
    CQvStatBjelkeTreeCView() = default;

    // The statics tree's first update (the input and the result branch,
    // the root open), then the pictures and the styles.
    void OnInitialUpdate() override;
    int LoadContextMenu(CMenu* menu) override;
    const CImageList& GetProgramImages() const { return m_programImages; }

protected:
    CImageList m_programImages; // lives as long as the view
};
