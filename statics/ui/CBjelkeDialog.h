// The dialog base of the statics programs: a framework dialog on one
// document (the opener hands it over before the dialog runs), whose
// controls are bound to the run record's records when it opens and show
// their values; OK takes the controls' values through the form's
// validation. Without a parent its parent is the main window.
#pragma once

#include "framework/ui/CQvDialog.h"

class CStatBjelkQvRec;
class CVrkDocument;

class CBjelkeDialog : public CQvDialog {
    DECLARE_DYNAMIC(CBjelkeDialog)
public:
    CBjelkeDialog(UINT templateId, int mode, CWnd* parent);

    int GetMode() const { return m_nMode; }
    // The document's run record; null without a statics document.
    CStatBjelkQvRec* GetStatBjelkRec() const;

    // The framework's initialisation, the dialog's bindings, then every
    // bound control shows its value.
    BOOL OnInitDialog() override;
    // Every control validates and stores its value; a refused one keeps the
    // dialog open.
    void OnOK() override;

protected:
    // Binds the dialog's layouts to its controls; nothing here.
    virtual void InitDialogData() {}

    int m_nMode;
};

// The base of the calculation dialogs: the controls store nothing until
// OK, and beside each step a mark tells that its results are valid.
class CBjeBerDial : public CBjelkeDialog {
    DECLARE_DYNAMIC(CBjeBerDial)
public:
    CBjeBerDial(UINT templateId, CVrkDocument* document, CWnd* parent);

protected:
    // Draws the system's check mark at the top left of the control.
    void DrawCheckMark(int controlId);
    // Paints the mark control again, with the mark when shown is set.
    void PaintMark(int controlId, bool shown);
};
