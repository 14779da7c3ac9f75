// The document of the concrete beam design program: the statics document
// whose root is the beam design root record. A concrete model (beam or
// slab) is calculated with the options of the concrete run and shows the
// result window the options ask for; its project tree has the
// reinforcement input branch and, while the calculation state holds a
// design result (0x008 or above), the branch "Kapasitetskontroll" whose
// items follow the state bit by bit. A file of data version 612 or older
// opens without its minimum-reinforcement result (bit 0x008).
#pragma once

#include "statics/ui/CBjelkeDocument.h"

class CBetBjelkeQvRec;

class CQvBeamDoc : public CBjelkeDocument {
    DECLARE_DYNCREATE(CQvBeamDoc)
public:
    CQvBeamDoc();

    CBetBjelkeQvRec* GetBeamRec() const;
    // 0 statics, 1 beam, 2 slab, 3 working drawings; -1 without a root.
    int GetModelKind() const;
    bool IsConcreteModel() const { return GetModelKind() == 1 || GetModelKind() == 2; }
    // The place of the design-result branch; null while it does not exist.
    CQvChangeView* GetDesignChangeView() const { return m_pDesignChangeView; }

    // A new model as the statics makes it; the content text chosen in
    // "Beregningsmodell" becomes its heading.
    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;
    // Whether a file of the data version keeps the minimum-reinforcement
    // result.
    static bool KeepsMinimumResult(int dataVersion);

    // The statics' choices for the statics model; the concrete calculation
    // dialog otherwise, recording no undo while it is open.
    BOOL ChooseCalculation() override;
    // A failure is told ("Kunne ikke utføre beregning"); else the result
    // window the options ask for is shown.
    void OnCalculated(int bits) override;
    // The statics and the design steps of the concrete beam.
    int GetCalcStepBits() const override;
    // The command that shows the result window after a calculation: 32808
    // when the options generate the reinforcement, 32822 for a capacity
    // check or cracks and deflections, else 32824.
    UINT GetResultWindowCommand() const;
    int GetCalcStepText(int bit, int index) override;

    // The bending schedule of the reinforcement written to the file (its
    // extension made ".vrl"); the document keeps its name, path and
    // modified flag. A failure is told; answers whether the whole schedule
    // was written.
    bool WriteBendingScheduleFile(LPCTSTR path);
    // The name the save dialog proposes: the document's path without its
    // extension, with ".vrl".
    CString GetBendingScheduleName() const;

    void BuildInputTree(CObject* tree) override;
    int BuildResultTree(CTreeCtrlEx* tree, int previous) override;
    void RemoveResultTree(CTreeCtrlEx* tree) override;

protected:
    void BuildReinforcementBranch(CTreeCtrlEx& tree, bool firstBuild);
    void UpdateDesignBranch(CTreeCtrlEx& tree, int previous, int state);
    // Forgets the design branch's place once no tree item shows it.
    void ReleaseDesignPlace();
    // "Generer &Bøyeliste": the options, the file name, the file.
    void OnBendingSchedule();
    void OnUpdateBendingSchedule(CCmdUI* pCmdUI);
    void OnBeamUndo();
    void OnBeamRedo();
    // "&Innhold utskrift...": the print contents of the beam program.
    void OnBeamPrintContents();

    CQvChangeView* m_pDesignChangeView = nullptr; // not owned

    DECLARE_MESSAGE_MAP()
};
