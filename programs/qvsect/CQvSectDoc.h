// The document of the section program: its root record is the section's
// run record. Its calculation runs in the framework's three steps: the
// calculation dialog of the element kind (no undo recorded while it is
// open), the run of the options with the undo history cleared, and then the
// results of the form in view, or the message that the calculation failed.
// The engines' error bits show their messages once per run.
#pragma once

#include "framework/app/CVrkDocument.h"

class CZavudaa1QvRec;

class CQvSectDoc : public CVrkDocument {
    DECLARE_DYNCREATE(CQvSectDoc)
public:
    CQvSectDoc();

    CZavudaa1QvRec* GetRunRecord() const;

    // The calculation dialog of the element kind; TRUE on OK, FALSE for
    // Cancel or a kind without a dialog.
    BOOL ChooseCalculation() override;
    // The calculation: the bits of the steps that completed, kept by the
    // document's calculation state.
    int Calculate() override;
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
};
