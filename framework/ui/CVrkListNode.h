// The nodes of list items: CVrkListItemNode for one record of a list,
// labelled from a field of the record (the label follows the field; the
// user's renaming writes the field), and CVrkListNode for a list, which
// keeps one child item per record (each showing the record's change view
// at the child index) and follows the list: a record inserted gets its
// item in the list's order, removed records lose theirs, and the rows of
// the others follow.
#pragma once

#include "framework/ui/CVrkTreeNode.h"

class CVrkListItemNode : public CVrkTreeNode {
    DECLARE_DYNCREATE(CVrkListItemNode)
public:
    // The parent item's text, ": " and the item's text.
    void GetText(CString& text) override;
    // A text field of the record changed: the item's text follows it.
    int OnRecordChanged(CQvUpdateData* data) override;
    // Writes the label into the record's label field.
    int RenameRecord(LPCTSTR label) override;
    int CanEditLabel(LPCTSTR label) override;
};

class CVrkListNode : public CVrkListItemNode {
    DECLARE_DYNCREATE(CVrkListNode)
public:
    CVrkListNode() = default;
    ~CVrkListNode() override;

    // The children update themselves.
    int OnRecordChanged(CQvUpdateData* data) override;
    int OnRecordInserted(CQvRecordRow& row) override;
    int OnRecordsRemoved(CQvRecordRange& range) override;

    int GetChildFlags() const { return m_nChildFlags; }
    int GetChildIndex() const { return m_nChildIndex; }
    int GetDefaultChildImage() const { return m_nDefaultImage; }
    // The list layout's text of the cell.
    virtual void GetLabelText(CString& text, int column, int row);
    // The record's change view at the index (made unless lookup only).
    virtual CQvChangeView* GetRecordChangeView(CQvRecord* record, int index, BOOL lookupOnly);

    // The list layout: of the main source, bound to the list (owned).
    void CreateLayout(CQvDataSource* mainSource, CQvDataSource* list);
    void SetLabelColumn(int fieldId, int column);
    CQvSpreadInfo* GetListLayout() const { return m_pListLayout; }
    // One child item per record of the list that has a change view at the
    // child index (made for every record with create places, which also
    // links them under this node's change view and gives them the child
    // flags when not negative).
    void Setup(int defaultImage, BOOL createPlaces, int childIndex, int childFlags);

private:
    // Inserts the child item of the record at the row after the item (or
    // first), and sets its node up.
    CVrkTreeNode* InsertChild(CQvRecord* record, CQvChangeView* view, int row, HTREEITEM after, BOOL newPlace);
    // The child item whose node shows the row; null when none.
    HTREEITEM ChildOfRow(int row) const;

    CQvSpreadInfo* m_pListLayout = nullptr; // owned
    int m_nDefaultImage = 0;
    int m_nChildIndex = -1;
    int m_nChildFlags = 3;
};
