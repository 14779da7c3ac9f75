// The three rows of the help pane: each a borderless form with one text
// window (id 919) that the shown drawing description fills: the sketch,
// the help text of the focused field, and the title text. The texts stand
// on the main frame's help-text brush.
#pragma once

#include "framework/ui/CQvFormView.h"

class CHelpDockingWnd;

constexpr UINT IDD_QV_HELP_ROW = 919;
constexpr int IDC_QV_HELP_TEXT = 919;

class CHelpAllView : public CQvFormView {
    DECLARE_DYNAMIC(CHelpAllView)
public:
    CHelpAllView();

    CWnd* GetTextWindow() { return GetDlgItem(IDC_QV_HELP_TEXT); }
    // The pane the view stands in (the parent of its splitter).
    CHelpDockingWnd* GetHelpPane() const;

protected:
    // Fills the text window from the description shown.
    virtual void ShowContent(CTegneInfo* info) = 0;
    // No description is shown: the row is empty.
    virtual void ClearContent();

    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()
};

// Row 0: the sketch, drawn on the view itself (a text window has no
// surface to draw on), whose text window stays hidden.
class CHelpGraphicView : public CHelpAllView {
    DECLARE_DYNCREATE(CHelpGraphicView)
protected:
    void ShowContent(CTegneInfo* info) override;
    void ClearContent() override;
    // The row in the help window's colour.
    void FillBackground();
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};

// Row 1: the help text of the focused field.
class CHelpAlfaCView : public CHelpAllView {
    DECLARE_DYNCREATE(CHelpAlfaCView)
protected:
    void ShowContent(CTegneInfo* info) override;
};

// Row 2: the title text.
class CHelpAlfaVView : public CHelpAllView {
    DECLARE_DYNCREATE(CHelpAlfaVView)
protected:
    void ShowContent(CTegneInfo* info) override;
};
