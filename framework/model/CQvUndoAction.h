// One user action: the undo items of one edit, newest first, with the name
// shown in the Edit menu and the document's modified flag and calculation
// state from when it began.
#pragma once

#include "platform/base/CList.h"
#include "platform/base/CObject.h"

class CQvDataSource;
class CQvUndoItem;
class CQvRecordDocument;

class CQvUndoAction : public CObject {
    DECLARE_DYNAMIC(CQvUndoAction)
public:
    CQvUndoAction(int nameId, int modified, int calcState)
        : m_nNameId(nameId), m_bModified(modified), m_nCalcState(calcState)
    {
    }
    ~CQvUndoAction() override;
    CQvUndoAction(const CQvUndoAction&) = delete;
    CQvUndoAction& operator=(const CQvUndoAction&) = delete;

    // Adds the item at the head; false (the item dropped, with a message)
    // when the list cannot grow.
    bool AddItem(CQvUndoItem* item);
    int GetItemCount() const { return m_items.GetCount(); }
    int GetNameId() const { return m_nNameId; }
    // Undoes the items from the newest to the oldest, then gives the
    // document back its calculation state and modified flag.
    virtual void Undo(CQvRecordDocument* document);
    // Takes out (without deleting) every item that needs the source.
    void TakeItemsReferringTo(const CQvDataSource* source, CObList& taken);

private:
    CObList m_items;
    int m_nNameId;
    int m_bModified;
    int m_nCalcState;
};
