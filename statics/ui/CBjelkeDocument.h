// The document of the continuous-beam statics programs. Its root record is
// the beam's run record (the statics run record, or a program's record
// derived from it). It makes a new model of the application's model kind,
// runs the calculation in its three steps (the choices, the run, the
// report), and builds the project tree: the input branch always, the
// result branch while results of the statics are valid.
#pragma once

#include "framework/app/CVrkDocument.h"

class CQvChangeView;
class CStatBjelkQvRec;
class CTreeCtrlEx;

// The calculation-state bits of a statics document.
constexpr int BJ_CALC_STATICS = 0x2;
constexpr int BJ_CALC_DISPLACEMENTS = 0x4;

class CBjelkeDocument : public CVrkDocument {
    DECLARE_DYNCREATE(CBjelkeDocument)
public:
    // The document takes the run record (a statics run record when null)
    // before it is made new or read.
    explicit CBjelkeDocument(CStatBjelkQvRec* run = nullptr);

    // The root record as a beam run record; null when it is none.
    CStatBjelkQvRec* GetStatBjelkRec() const;
    const CString& GetProjectName() const { return m_strProjectName; }
    // The places behind the tree's root and its results item; null before
    // the input tree was built and while no results show.
    CQvChangeView* GetRootChangeView() const { return m_pRootChangeView; }
    CQvChangeView* GetResultsChangeView() const { return m_pResultsChangeView; }

    // The file, then the application takes the model kind read or written
    // as the kind of its next new document.
    void Serialize(CArchive& ar) override;
    // A new model of the application's model kind, named by the kind, in a
    // frame of its own.
    BOOL OnNewDocument() override;

    // The calculation's steps. The choices "Beregninger", recording no undo
    // while the dialog is open; TRUE on OK.
    BOOL ChooseCalculation() override;
    // The input checked, the undo history cleared, the run of the
    // calculation choices; the bits reached join the document's. 0 when the
    // input is incomplete or the run failed.
    int Calculate() override;
    // The statics and the displacements.
    int GetCalcStepBits() const override;
    // A failed calculation is told ("Kunne ikke utføre beregning"); else
    // the summary of the span forces is shown.
    void OnCalculated(int bits) override;
    // Whether the material, the spans, the supports, the load cases and the
    // combinations each hold a record (no message).
    BOOL CheckInput() override;
    // Whether the model is designed beyond its statics.
    virtual int HasDesignModel();

    // The project tree. The input branch: the model, its material, its
    // geometry and its loads; on the first build the places are made.
    void BuildInputTree(CObject* tree) override;
    // The result branch under the root item, while the statics are valid
    // and combinations exist; answers the calculation state it was built
    // for, or 0 when it built none. A branch this tree shows already is
    // built again.
    virtual int BuildResultTree(CTreeCtrlEx* tree, int previous);
    // The result branch goes from the tree; its places go with the last
    // tree that showed them.
    virtual void RemoveResultTree(CTreeCtrlEx* tree);

protected:
    // "&Innhold utskrift...": the print-contents dialog, modal.
    void OnPrintContents();
    void OnUpdatePrintContents(CCmdUI* pCmdUI);

    CQvChangeView* m_pRootChangeView = nullptr;    // not owned
    CQvChangeView* m_pResultsChangeView = nullptr; // not owned
    CString m_strProjectName;

    DECLARE_MESSAGE_MAP()
};
