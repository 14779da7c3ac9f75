// The document of the section program: its root record is the section's
// run record, made for the element kind and with the content text that the
// application chose for the next document. It builds its project tree,
// draws its section for the graphic panes, opens the print contents, and
// reads older files. Its calculation runs in the framework's three steps: the
// calculation dialog of the element kind (no undo recorded while it is
// open), the run of the options with the undo history cleared, and then the
// results of the form in view, or the message that the calculation failed.
// The engines' error bits show their messages once per run.
#pragma once

#include "framework/app/CVrkDocument.h"

class CDC;
class CTreeCtrlEx;
class CView;
class CZavudaa1QvRec;

// What the application chooses for the next new document: the element
// kind and the content text.
class ISectModelChoice {
public:
    virtual ~ISectModelChoice() = default;
    virtual int GetNextKind() const = 0;
    virtual CString GetNextContents() const = 0;
};

class CQvSectDoc : public CVrkDocument {
    DECLARE_DYNCREATE(CQvSectDoc)
public:
    CQvSectDoc();

    CZavudaa1QvRec* GetRunRecord() const;

    // The model of the kind the application chose (else the rectangular
    // beam) with its content text, then the frame.
    BOOL OnNewDocument() override;
    // The framework's document file; the minimum reinforcement of a file of
    // data version 612 or older is not valid. A file with a count of bars or
    // stirrup legs that typing would refuse is refused with its value and
    // the field's limits.
    void Serialize(CArchive& ar) override;
    // The calculation state a file of the version keeps.
    static int StateAfterReading(int state, int version);
    // The project tree: the kind with its material, geometry,
    // reinforcement and results (the entries of an existing document are
    // used again).
    void BuildTree(CTreeCtrlEx* tree);
    // The geometry with its dimensions, and the cross-section with its
    // reinforcement, on a view's device context.
    void DrawGeometry(CView* view, CDC* dc);
    void DrawCrossSection(CView* view, CDC* dc);
    const CString& GetContents() const { return m_strContents; }
    void SetContents(const CString& text);

    // The calculation dialog of the element kind; TRUE on OK, FALSE for
    // Cancel or a kind without a dialog.
    BOOL ChooseCalculation() override;
    // The calculation: the bits of the steps that completed, kept by the
    // document's calculation state.
    int Calculate() override;
    // From the minimum to the stiffness.
    int GetCalcStepBits() const override;
    // After a calculation that reached a step, the results that match the
    // form shown (in the active child frame); else "Kunne ikke utføre
    // beregning".
    void OnCalculated(int bits) override;
    // The message of an error bit of the section engines; 0 with the flag
    // set, and for a bit without a message.
    static UINT GetCalcErrorText(int bit, BOOL flag);
    int GetCalcStepText(int bit, int index) override;

    // The command that shows the results matching the form of the
    // template: torsion (119), cracks (120, 121), the N-M diagram (122),
    // the stiffnesses (123), else the capacity.
    static UINT ResultCommandOfForm(UINT templateId);
    // The form template in the first record pane of the active child frame
    // of the main window; 0 without one.
    static UINT ActiveFormTemplate();

protected:
    // "&Innhold utskrift...": the print contents of the document.
    void OnPrintContents();

    CString m_strContents;

    DECLARE_MESSAGE_MAP()
};
