// A drawing description: what the main frame's help pane shows while the
// user works in a dialog or form view that owns one: a title, the help text
// of the focused control, and a sketch in which the element that belongs to
// the focused control (or to the focused column of a grid) is drawn in the
// highlight colour. Programs derive their descriptions from it and draw
// their sketches in Draw; a plain description shows only the texts.
#pragma once

#include "platform/base/CObject.h"

class CQvDrawing;
class CVrkDocument;
class CWnd;
class IQvHelpPane;

class CTegneInfo : public CObject {
    DECLARE_DYNCREATE(CTegneInfo)
public:
    CTegneInfo() = default;
    // Tells the pane that shows it, so that the pane forgets it.
    ~CTegneInfo() override;
    CTegneInfo(const CTegneInfo&) = delete;
    CTegneInfo& operator=(const CTegneInfo&) = delete;

    // The window's text becomes the title's string.
    virtual void ShowTitle(CWnd* window);
    // The window's text becomes the help string (or, without one, the
    // string of the focused control's id).
    virtual void ShowHelpText(CWnd* window);
    // Nothing in the base; a subclass paints its sketch into the window.
    virtual void Draw(CWnd* window);
    // Nothing in the base; a subclass calls HighlightSelected for the
    // elements of one part of its sketch.
    virtual void HighlightPart(CQvDrawing* drawing, int part);

    // Called before each element is drawn, and with (-1, -1, 0) after the
    // last one: an element of the focused control (and of the focused grid
    // column, when the sub-id names one) is drawn with a pen of width 2 and
    // text in the highlight colour. A call with keep 0 ends a highlight;
    // with keep non-zero it keeps one on, so that several elements light up
    // as one part.
    void HighlightSelected(CQvDrawing* drawing, int elementId, int subId, BOOL keep);

    int GetTitleId() const { return m_nTitleId; }
    int GetFocusId() const { return m_nFocusId; }
    int GetHelpId() const { return m_nHelpId; }
    void SetFocusState(int titleId, int focusId, int helpId);
    IQvHelpPane* GetOwner() const { return m_pOwner; }
    void SetOwner(IQvHelpPane* owner) { m_pOwner = owner; }
    CVrkDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CVrkDocument* document) { m_pDocument = document; }
    BOOL IsHighlighting() const { return m_bHighlighting; }

protected:
    int m_nTitleId = 0;
    int m_nFocusId = 0;
    int m_nHelpId = 0;
    IQvHelpPane* m_pOwner = nullptr;
    CVrkDocument* m_pDocument = nullptr;
    BOOL m_bHighlighting = FALSE;
};

// Passes the description and the focus state to the main frame's help pane;
// nothing without a description or a pane.
void ShowDrawingInfo(CTegneInfo* info, UINT templateId, int titleId, int focusedId, int helpId);
