// The document of the punching program: its root record is the punching
// run record, made with the document. A new document gets the default
// records and the name "Gjennomlokking"; a file older than data version 604
// loses its calculation state. The calculation command clears the undo
// list, runs the model's calculation (state 1 after success, 0 after a
// failure) and opens the table of the punching reinforcement of the X
// direction, or tells that it failed. It builds the project tree of ten
// items, shows the print-contents dialog and draws the plate geometry into
// a window.
#pragma once

#include "framework/app/CVrkDocument.h"

class CCmdUI;
class CQvChangeView;
class CQvGjennomKjor;
class CWnd;

// The file data version from which a document keeps its results.
constexpr int QP_VERSION_WITH_RESULTS = 604;

// What a new document tells the application that runs it: its name.
class IPunchDocumentHost {
public:
    virtual ~IPunchDocumentHost() = default;
    virtual void SetDocumentName(const CString& name) = 0;
};

class CQvPunchDoc : public CVrkDocument {
    DECLARE_DYNCREATE(CQvPunchDoc)
public:
    CQvPunchDoc();

    CQvGjennomKjor* GetRun() const;
    const CString& GetDocumentName() const { return m_strName; }

    // The base, the default records, the name in the application, the
    // document and the run record, then the first frame.
    BOOL OnNewDocument() override;
    // The base flags; a file older than data version 604 also clears the
    // calculation state.
    int GetFileFormatFlags(int& flags) override;

    // The calculation command's hooks.
    BOOL ChooseCalculation() override;
    int Calculate() override;
    // The punching, the one step.
    int GetCalcStepBits() const override;
    void OnCalculated(int result) override;
    // The tension bars have groups in both directions and a load is given.
    BOOL CheckInput() override;
    // The load or the directions without tension reinforcement.
    CString GetMissingInputPrompt() override;
    // The show-once warnings of a run by the calculation-state bit.
    int GetCalcStepText(int bit, int index) override;

    // The ten items of the project tree; a place is set up the first time
    // a tree shows it, later builds reuse it.
    void BuildInputTree(CObject* tree) override;

    // The plate geometry, with the results when the calculation state has
    // bit 0, on the window's client area; the failure line: 0 the straight
    // ones, 1 the oblique one.
    void DrawGeometryInWindow(CWnd* window, int line);

    // The tree's place of the run record (the root item).
    CQvChangeView* GetRootPlace() const { return m_pRootPlace; }

protected:
    void OnPrintContents();
    void OnUpdatePrintContents(CCmdUI* pCmdUI);

    CString m_strName;
    CQvChangeView* m_pRootPlace = nullptr; // the tree's head place owns it

    DECLARE_MESSAGE_MAP()
};
