// "Generering kombinasjoner": the load cases' categories of NS 3490 and
// which act as the dominant load, the reliability class, and whether to
// generate the ultimate-limit-state and the serviceability combinations.
// The values are stored on OK only; the stored values and the generated
// combinations undo as one step "Egenskaper...".
#pragma once

#include "statics/ui/CBjelkeDialog.h"
#include "statics/ui/StaticsDialogLayouts.h"

class CSpreadControl;

class CKombGenererDial : public CBjelkeDialog {
    DECLARE_DYNAMIC(CKombGenererDial)
public:
    explicit CKombGenererDial(CVrkDocument* document, CWnd* parent = nullptr);
    ~CKombGenererDial() override;

    // The grid of the load cases; null before the dialog opens.
    CSpreadControl* GetGrid() const { return m_pGrid; }

    void DoDataExchange(CDataExchange* pDX) override;
    // Inside one undo action: the grid's categories and dominant flags and
    // the reliability class are stored, the dialog closes, and the chosen
    // combinations are generated. A refused reliability class keeps the
    // dialog open.
    void OnOK() override;

    BOOL m_bMakeUls = FALSE;
    BOOL m_bMakeSls = FALSE;

protected:
    void InitDialogData() override;
    // The grid: one row per load case with its name, category and dominant
    // flag.
    void SetUpGrid();

    CPalitelighetInfo m_reliability;
    CKombGenererInfo m_loadCases;
    CSpreadControl* m_pGrid = nullptr; // a control of the dialog
};
