// "Beregning": the calculation options of a section document. The steps of
// the element kind as check boxes, "Beregne" (design the reinforcement) or
// "Kontrollere" (check the given reinforcement), and beside each step a
// mark when its results are valid. A model without main reinforcement can
// only be designed, and the dialog says what a check would need. The
// options are stored on OK only.
#pragma once

#include "statics/ui/CBjelkeDialog.h"
#include "programs/qvsect/model/SectOptionLayouts.h"

#include <utility>
#include <vector>

class CZavudaa1QvRec;

class CBetBerDial : public CBjeBerDial {
    DECLARE_DYNAMIC(CBetBerDial)
public:
    ~CBetBerDial() override;

    // The dialog of the element kind (slab and walls, beams, columns); null
    // for another kind.
    static CBetBerDial* CreateForKind(int kind, CVrkDocument* document, CWnd* parent = nullptr);

    // The controls bound and showing their values. For a model without
    // main reinforcement "Kontrollere" is disabled and a text says what a
    // check needs; "Beregne" is chosen, but for a model with bars the user
    // gave, which a design would replace: then neither is, the text says
    // so, and OK waits until the user chooses "Beregne".
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Whether the mark of the control shows (its step's bit is in the
    // document's calculation state).
    bool ShowsMark(int markId) const;

protected:
    CBetBerDial(UINT templateId, CVrkDocument* document, CWnd* parent);
    // The check boxes (control, field) and the marks (control, bit) of the
    // kind of dialog.
    virtual std::vector<std::pair<int, int>> GetSteps() const;
    virtual std::vector<std::pair<int, int>> GetMarks() const;

    CZavudaa1QvRec* GetRun() const;
    void InitDialogData() override;
    // The text of the reason hidden, and its room given up.
    void HideReason();
    void OnPaint();
    void OnDesignChosen();

    CBetBerDekkInfo m_layout;

    DECLARE_MESSAGE_MAP()
};

// Slab and walls (124): minimum, capacity, cracks.
class CBetBerDekkDial : public CBetBerDial {
    DECLARE_DYNAMIC(CBetBerDekkDial)
public:
    explicit CBetBerDekkDial(CVrkDocument* document, CWnd* parent = nullptr);
};

// Beams (125): the slab's steps and torsion.
class CBetBerBjeDial : public CBetBerDial {
    DECLARE_DYNAMIC(CBetBerBjeDial)
public:
    explicit CBetBerBjeDial(CVrkDocument* document, CWnd* parent = nullptr);

protected:
    std::vector<std::pair<int, int>> GetSteps() const override;
    std::vector<std::pair<int, int>> GetMarks() const override;
};

// Columns (126): the slab's steps, the N-M diagram and the stiffnesses.
class CBetBerSoyDial : public CBetBerDial {
    DECLARE_DYNAMIC(CBetBerSoyDial)
public:
    explicit CBetBerSoyDial(CVrkDocument* document, CWnd* parent = nullptr);

protected:
    std::vector<std::pair<int, int>> GetSteps() const override;
    std::vector<std::pair<int, int>> GetMarks() const override;
};
