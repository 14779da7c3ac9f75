// The base of the property pages of the beam and load editor: a modal page
// on one record of the statics model, with a help drawing beside its
// fields, whose controls store their values when OK is pressed, all in one
// undo action "Egenskaper...". Opened for several selected objects (multi
// edit) the page leaves the action open, so that the figure copies the
// values to the other objects within it and then closes it.
#pragma once

#include "framework/model/CQvSpreadInfo.h"
#include "statics/ui/CBjelkeDialog.h"

class CTegneInfo;

class CBjelkePropertyPage : public CBjelkeDialog {
    DECLARE_DYNAMIC(CBjelkePropertyPage)
public:
    CBjelkePropertyPage(UINT templateId, CQvRecord* record, BOOL multiEdit, CTegneInfo* helpDrawing, CWnd* parent);
    ~CBjelkePropertyPage() override;

    // The record the page edits (the one now in its place when the page
    // changed its kind).
    CQvRecord* GetRecord() const;
    BOOL IsMultiEdit() const { return m_bMultiEdit; }
    CQvSpreadInfo& GetLayout() { return m_layout; }
    // Whether the page's undo action is open (left to the figure in multi
    // edit).
    BOOL IsActionOpen() const { return m_bActionOpen; }
    // Closes the page's undo action: the suspension lowered, the action
    // ended. Nothing when none is open.
    void EndAction();

protected:
    // Opens the undo action and raises the suspension, once.
    void BeginAction();
    // The controls store; the page closes when none refused.
    BOOL StoreControls();
    void EnableControl(int id, BOOL enable);
    // The wrapped control of the id, as the class asked for.
    template <class T>
    T* Control(int id) const
    {
        return dynamic_cast<T*>(m_formData.FindControlById(id));
    }

    CQvRecord* m_pRecord; // not owned
    BOOL m_bMultiEdit;
    BOOL m_bActionOpen = FALSE;
    CQvSpreadInfo m_layout;
};
