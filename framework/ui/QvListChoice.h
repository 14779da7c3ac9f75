// What list combo boxes and list boxes share: showing the bound value as
// the selected item, and storing the selected item into the bound field.
// In index mode the field holds the item's position (or, with a choice
// map, the value the map gives that position); otherwise the item's text,
// converted to the field's type.
#pragma once

#include "platform/base/CString.h"

class CObject;
class CQvControlSource;
class CQvStringMap;
class CWnd;

// The items of a list, as the shared code sees them.
class IQvListItems {
public:
    virtual ~IQvListItems() = default;
    virtual int Count() const = 0;
    virtual CString Text(int index) const = 0;
    virtual int Add(LPCTSTR text) = 0;
    virtual void Select(int index) = 0;
    virtual int Selected() const = 0;
};

// The list's items for a combo box (CB_ messages) or a list box (LB_).
class CQvComboItems : public IQvListItems {
public:
    explicit CQvComboItems(CWnd* combo) : m_pWnd(combo) {}
    int Count() const override;
    CString Text(int index) const override;
    int Add(LPCTSTR text) override;
    void Select(int index) override;
    int Selected() const override;

private:
    CWnd* m_pWnd;
};

class CQvListBoxItems : public IQvListItems {
public:
    explicit CQvListBoxItems(CWnd* list) : m_pWnd(list) {}
    int Count() const override;
    CString Text(int index) const override;
    int Add(LPCTSTR text) override;
    void Select(int index) override;
    int Selected() const override;

private:
    CWnd* m_pWnd;
};

// The item whose text is exactly this one; -1 when none.
int QvFindItemExact(const IQvListItems& items, LPCTSTR text);
// Selects the item of the bound value: in index mode the one at the value's
// position; else the one with exactly the formatted value, added when
// missing. Nothing selected without a record.
void QvShowChoice(IQvListItems& items, CQvControlSource* source, const CQvStringMap* map, bool indexMode);
// Stores the selected item, inside the undo action "Skrive data", with the
// change flags and the sender; a yes/no field takes 0 for the first item
// and 1 for every other (when binaryForOtherTypes). Nothing without a
// selection or a record.
void QvStoreChoice(const IQvListItems& items, CQvControlSource* source, const CQvStringMap* map, bool indexMode,
                   bool binaryForOtherTypes, UINT flags, CObject* sender);
// Copy: the selected item's text onto the clipboard; nothing without a
// selection.
void QvCopyChoice(const IQvListItems& items);
// Paste: selects the item whose text is the clipboard's first cell;
// whether there was one.
bool QvPasteChoice(IQvListItems& items);
