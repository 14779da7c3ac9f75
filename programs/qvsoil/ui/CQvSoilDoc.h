// The document of the geotechnics program: its root record is the
// program's run record. A new document gets the model and the title the
// application holds for it; the project tree shows the model's input and
// results; the calculation runs in the framework's three steps: the
// choices dialog of the model, the driver with the undo history emptied,
// then the result window of the form in view or of the first step chosen,
// or the message that the calculation failed.
#pragma once

#include "framework/app/CVrkDocument.h"

class CCmdUI;
class CGeotekProblem;
class CQvChangeView;
class CQvRecord;
class CView;
class CQvGeotekKjor;

// The model and title the next new document takes, as the running
// application chose them: its model dialog or a model command.
class ISoilNewDocument {
public:
    virtual ~ISoilNewDocument() = default;
    virtual int GetNewModel() const = 0;
    virtual const CString& GetNewTitle() const = 0;
    virtual void SetNewDocument(int model, LPCTSTR title) = 0;
};

// "Støttemur", "Rektangulært fundament", "Stripefundament"; else
// "Geoteknikk".
CString SoilModelTitle(int model);

class CQvSoilDoc : public CVrkDocument {
    DECLARE_DYNCREATE(CQvSoilDoc)
public:
    CQvSoilDoc();

    CQvGeotekKjor* GetRunRecord() const;
    CGeotekProblem* GetProblem() const;
    // The current problem's figure of the kind drawn into the view's client
    // area; nothing without a view or a problem.
    void DrawFigure(CView* view, int figureKind, CQvRecord* record);

    // The model of the next new document (none counts as the wall), its
    // title as the document's and the run record's title, and a frame.
    BOOL OnNewDocument() override;
    // Documents older than data version 604 open without valid results.
    void Serialize(CArchive& ar) override;
    // The project tree: the model, its material and soil, geometry,
    // reinforcement, loads and results; a rebuilt tree reuses the places.
    void BuildInputTree(CObject* tree) override;

    // The choices dialog of the model (231 for the rectangular footing,
    // else 187), no undo recorded while it is open; TRUE on OK.
    BOOL ChooseCalculation() override;
    // The driver with the undo history emptied; its bits join the state.
    int Calculate() override;
    // From the statics to the punching.
    int GetCalcStepBits() const override;
    // 0: "Kunne ikke utføre beregning"; else the result window.
    void OnCalculated(int bits) override;
    // The problem's geometry holds, it has load cases, and each of its
    // combinations is complete.
    BOOL CheckInput() override;
    // The capacity warnings of the bits, shown once per document.
    int GetCalcStepText(int bit, int index) override;

    // "&Innhold utskrift...": the print contents in dialog 114.
    void OnPrintContents();
    void OnUpdatePrintContents(CCmdUI* pCmdUI);

    // The result command of the form in the first record pane of the
    // active workspace; else of the first step chosen.
    UINT GetResultCommand() const;
    static UINT ResultCommandOfForm(UINT templateId);
    UINT ResultCommandOfChoices() const;

private:
    // The view classes and clipboard formats of the input places, the
    // first time the tree is built.
    void SetUpPlaces(CQvGeotekKjor& run);

    CQvChangeView* m_pRootChangeView = nullptr; // the run record's, kept for a rebuilt tree

    DECLARE_MESSAGE_MAP()
};
