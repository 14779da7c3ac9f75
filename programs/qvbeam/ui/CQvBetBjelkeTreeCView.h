// The project tree of the concrete beam design program: the statics tree
// with the program's pictures (bitmap 338), the document's concrete
// branches, its context menu "Tremenu" of menu 339, and "Nytt
// a&rmeringssnitt", which adds a reinforcement section to the sections
// that can be drawn once the sections' reinforcement has been evaluated.
#pragma once

#include "platform/gdi/CImageList.h"
#include "statics/ui/CStatBjelkeTreeControlView.h"

class CQvBetBjelkeTreeCView : public CStatBjelkeTreeControlView {
    DECLARE_DYNCREATE(CQvBetBjelkeTreeCView)
public:
    CQvBetBjelkeTreeCView() = default;

    // The statics tree's first update (the input and the result branch,
    // the root open), then the program's pictures.
    void OnInitialUpdate() override;
    int LoadContextMenu(CMenu* menu) override;
    const CImageList& GetProgramImages() const { return m_programImages; }

protected:
    // One undo action "Sett inn" that appends a default section; its item
    // is then selected.
    void OnNewDrawnSection();
    void OnUpdateNewDrawnSection(CCmdUI* pCmdUI);

    CImageList m_programImages; // lives as long as the view

    DECLARE_MESSAGE_MAP()
};
