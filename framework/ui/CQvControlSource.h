// The binding of a control to one cell of a record layout: the layout, its
// column and the row (controls use row 0). It registers a window destination
// for the column, so that every change of the bound field reaches the
// control as WM_QV_FIELDCHANGED, tells the control's container the field's
// calculation mask, reads and sets the cell by type through the layout, and
// after a store marks the form modified and asks the views to update. The
// control owns it; when it registered, it unbinds the column on deletion.
#pragma once

#include "framework/model/CQvDataCell.h"
#include "framework/ui/CQvUpdateData.h"
#include "platform/base/CObject.h"
#include "platform/base/CString.h"
#include "platform/base/CTime.h"

class CQvRecord;
class CQvSpreadInfo;
class CWnd;

// The window a control talks to: its parent, or for the edit inside a
// combo box the combo box's parent.
CWnd* QvControlOwner(CWnd* control);
// The control as its container sees it: the combo box for the edit inside
// one, else the control itself.
CWnd* QvOuterControl(CWnd* control);

// Whether the control's container has change notices suspended.
bool QvNoticesSuspended(CWnd* control);
// Whether the control's container holds the stores of its controls back
// (a selection or a paste is then not stored).
bool QvStoresSuspended(CWnd* control);
// Tells the control's container that the control has the focus, unless the
// container is committing.
void QvNoteControlFocus(CWnd* control);

class CQvControlSource : public CObject {
    DECLARE_DYNAMIC(CQvControlSource)
public:
    // Gives the layout the control's container as its window when it has
    // none; then registers.
    CQvControlSource(CQvSpreadInfo* layout, int column, int row, CWnd* control);
    ~CQvControlSource() override;
    CQvControlSource(const CQvControlSource&) = delete;
    CQvControlSource& operator=(const CQvControlSource&) = delete;

    // Nothing (0) when the layout has no source. Unless the column shows a
    // record through a pointer, registers a destination of the control for
    // the column; then tells the container the field's calculation mask.
    virtual LRESULT Register();

    // The cell by type; false without a record (the value stays).
    virtual bool GetByte(BYTE& value);
    virtual bool GetInt(int& value);
    virtual bool GetBool(int& value);
    virtual bool GetLong(LONG& value);
    virtual bool GetFloat(float& value);
    virtual bool GetDouble(double& value);
    virtual bool GetString(CString& value);
    virtual bool GetTime(CTime& value);
    virtual bool GetRecordPtr(CQvRecord*& value);
    virtual bool GetAboveOne(int& value);
    // Through the record's setter (validation, undo, notification); 0
    // without a record.
    virtual int SetByte(BYTE value, UINT flags, CObject* sender);
    virtual int SetInt(int value, UINT flags, CObject* sender);
    virtual int SetChoice(int value, UINT flags, CObject* sender);
    virtual int SetLong(LONG value, UINT flags, CObject* sender);
    virtual int SetFloat(float value, UINT flags, CObject* sender);
    virtual int SetDouble(double value, UINT flags, CObject* sender);
    virtual int SetString(LPCTSTR value, UINT flags, CObject* sender);
    virtual int SetTime(const CTime& value, UINT flags, CObject* sender);
    virtual int SetRecordPtr(CQvRecord* value, UINT flags, CObject* sender);

    CQvDataCell GetCell();
    CQvDataCell GetListCell();
    // Whether a changed cell is what the control shows: its own cell, or
    // the cell its layout reaches straight through the bound list.
    bool IsShownCell(const CQvDataCell& changed);
    // The cell's field type; -1 when the cell has no record.
    int GetFieldType();
    // The field as its record formats it; empty and false without a record.
    bool FormatCell(CString& text);
    // After a store: asks the views to show their values again when the
    // layout found a record through another (the other cells may have
    // changed), then tells them a control stored a value. Answers 1.
    int Refresh();
    // Tells the nearest dialog or form view that a value was stored.
    void SetModified();

    CQvSpreadInfo* GetLayout() const { return m_pLayout; }
    int GetColumn() const { return m_nColumn; }
    int GetRow() const { return m_nRow; }
    CWnd* GetControl() const { return m_pControl; }
    bool IsRegistered() const { return m_bRegistered; }

protected:
    // For a subclass that registers in its own way once it is made.
    struct DeferRegistration {};
    CQvControlSource(CQvSpreadInfo* layout, int column, int row, CWnd* control, DeferRegistration);

    CQvSpreadInfo* m_pLayout; // not owned
    int m_nColumn;
    int m_nRow;
    CWnd* m_pControl;         // not owned
    bool m_bRegistered = false;
};

// A bound control's answer to WM_QV_FIELDCHANGED: nothing while its
// container holds notices back (0); else the control shows its value again
// when the change is of its cell, and its container is told that the form
// changed (1).
template <class Control>
LRESULT QvTakeFieldChange(Control* control, CQvControlSource* source, LPARAM lParam)
{
    if (QvNoticesSuspended(control))
        return 0;
    const auto* data = reinterpret_cast<const CQvUpdateData*>(lParam);
    if (source && data) {
        if (source->IsShownCell(data->m_cell))
            control->ShowValue();
        source->SetModified();
    }
    return 1;
}
