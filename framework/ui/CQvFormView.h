// The record pane of a framework document window: a form made from a dialog
// template whose controls are bound like those of a framework dialog. The
// edit commands go to the control that has the focus (Undo and Redo go on to
// the document when the control has nothing to take back), the view's
// drawing description follows the focus into the help pane, and the
// document's hints reach the view as framework messages.
#pragma once

#include "framework/ui/CQvFormData.h"
#include "platform/window/CFormView.h"

class CCmdUI;
class CQvDataSource;
class CQvRecord;
class CQvRecordList;
class CSpreadControl;
class CTegneInfo;

class CQvFormView : public CFormView {
    DECLARE_DYNAMIC(CQvFormView)
public:
    // The grid option passes to every grid of the form.
    CQvFormView(UINT nIDTemplate, BOOL gridOption);
    // Deletes the drawing description.
    ~CQvFormView() override;

    CQvFormData& GetFormData() { return m_formData; }
    CTegneInfo* GetDrawingInfo() const { return m_pDrawingInfo; }
    // The view owns the description from now on.
    void SetDrawingInfo(CTegneInfo* info);
    int GetDrawingTitleId() const { return m_nDrawingTitleId; }
    void SetDrawingTitleId(int id) { m_nDrawingTitleId = id; }
    UINT GetHelpContextId() const { return m_nHelpContextId; }

    // Passes the description and the focus to the help pane; a program view
    // may choose another description for some controls.
    virtual void ShowDrawingInfo(CTegneInfo* info, UINT templateId, int titleId, int focusedId, int helpId);
    // The tree shows this view for a tree item's record; 1.
    virtual int SetChangeView(CQvDataSource* source);
    // The index of the tree item's change view in its source; -1 before the
    // tree showed the view.
    virtual int GetChangeViewIndex() { return m_formData.GetDescriptorIndex(); }
    void SetChangeViewIndex(int index) { m_formData.SetDescriptorIndex(index); }
    // Moves the focus from a control of the view to the view, so that a
    // pending edit is stored.
    virtual void FocusIfChild();
    // A grid heard that a record of the list changed, or that records were
    // inserted into it or removed from it: non-zero when the view handles
    // that itself (a list whose names a column offers, say), and the grid
    // then does nothing more. 0 here.
    virtual int OnBoundListChanged(CQvRecordList* list, CSpreadControl* grid);
    // The grid object of a grid in the form's template; null gives the
    // framework's plain grid. A view names its own grid classes here.
    virtual CSpreadControl* CreateGridObject(int id);

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    // The form's answers to its bound controls (CQvFormData) after the
    // message maps.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // That answer, for a view that takes one of these messages itself and
    // adds to what the form does.
    LRESULT FormAnswer(UINT message, WPARAM wParam, LPARAM lParam);
    // The id of the focused window when this view holds it (a combo box's
    // edit counts as the combo box); else the id given.
    int FocusedControlId(int otherwise) const;
    // The command goes to the focused control; answers whether it took it.
    BOOL OnUndo(UINT nID);
    BOOL OnRedo(UINT nID);
    void OnUpdateUndo(CCmdUI* pCmdUI);
    void OnEditCommand(UINT nID);
    void OnUpdateEditCommand(CCmdUI* pCmdUI);

    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    // How low the form must reach for each grid it stretches to keep room
    // for its headings and a few rows (0 without such a grid).
    int LeastStretchedHeight() const;
    LRESULT OnSubclassControl(WPARAM wParam, LPARAM lParam);
    LRESULT OnControlFocus(WPARAM wParam, LPARAM lParam);
    LRESULT OnColorsChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnBeginChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnSuspendUpdates(WPARAM wParam, LPARAM lParam);
    LRESULT OnResumeUpdates(WPARAM wParam, LPARAM lParam);
    // Help: the view's help context, and that context opened.
    LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    LRESULT OnHintMessage(WPARAM wParam, LPARAM lParam);

    CQvFormData m_formData;
    int m_nDrawingTitleId = 0;
    UINT m_nHelpContextId = 0;
    CTegneInfo* m_pDrawingInfo = nullptr; // owned

    DECLARE_MESSAGE_MAP()
};

// The root record of the view's document; null without a document.
CQvRecord* GetViewDocumentRoot(CView* view);
