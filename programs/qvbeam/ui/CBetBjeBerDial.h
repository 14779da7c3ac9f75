// "Beregning" (dialog 326): the steps of a concrete beam or slab
// calculation as check boxes, the reinforcement mode "Beregne" (design) or
// "Kontrollere" (check the given reinforcement), and beside each step a
// mark when its results are valid. The mode matters only for the
// reinforcement steps: its buttons are enabled exactly while minimum
// reinforcement, required reinforcement or the capacity check is ticked.
// The options are stored on OK only.
#pragma once

#include "programs/qvbeam/ui/CBetBjeBerInfo.h"
#include "statics/ui/CBjelkeDialog.h"

class CBetBjeBerDial : public CBjeBerDial {
    DECLARE_DYNAMIC(CBetBjeBerDial)
public:
    explicit CBetBjeBerDial(CVrkDocument* document, CWnd* parent = nullptr);
    ~CBetBjeBerDial() override;

    BOOL OnInitDialog() override;
    // Whether the mark of the control shows (its step's bit is in the
    // document's calculation state).
    bool ShowsMark(int markId) const;
    // The mode's buttons enabled as the reinforcement steps are ticked.
    void EnableModeButtons();

protected:
    void InitDialogData() override;
    // A control asks whether stores wait: the mode follows the boxes.
    LRESULT OnStoreQuery(WPARAM wParam, LPARAM lParam);
    void OnPaint();

    CBetBjeBerInfo m_layout;

    DECLARE_MESSAGE_MAP()
};
