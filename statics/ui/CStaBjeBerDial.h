// "Beregninger": the calculation choices of the statics (compute the
// statics, compute the displacements), with a mark beside each step whose
// results are valid. The choices are stored on OK only.
#pragma once

#include "statics/ui/CBjelkeDialog.h"
#include "statics/ui/StaticsDialogLayouts.h"

class CStaBjeBerDial : public CBjeBerDial {
    DECLARE_DYNAMIC(CStaBjeBerDial)
public:
    explicit CStaBjeBerDial(CVrkDocument* document, CWnd* parent = nullptr);
    ~CStaBjeBerDial() override;

    // Whether the mark beside "Statikk" (0x2) or "Forskyvning" (0x4) shows.
    bool ShowsMark(int controlId) const;

protected:
    void InitDialogData() override;
    void OnPaint();

    CStaBjeBerInfo m_layout;

    DECLARE_MESSAGE_MAP()
};
