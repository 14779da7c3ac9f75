// "Grafikk farger": the application's colour slots, in which figures,
// drawing descriptions and help panes draw their kinds of element. The
// dialog edits a working copy; OK writes it into the application and its
// settings file, Cancel leaves both alone.
#pragma once

#include "framework/ui/CQvDialog.h"

#include <vector>

class CGrafikkFargerDialog : public CQvDialog {
    DECLARE_DYNCREATE(CGrafikkFargerDialog)
public:
    explicit CGrafikkFargerDialog(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The system colour dialog for the selected slot.
    void EditColor();
    // Fills the window (null: the sample) with the selected slot's colour.
    void ShowSample(CWnd* window);
    const std::vector<COLORREF>& GetWorkingColors() const { return m_colors; }

protected:
    int SelectedSlot();
    void OnPaint();
    void OnSelChange();

    std::vector<COLORREF> m_colors;

    DECLARE_MESSAGE_MAP()
};
