// The node of one project-tree item: the place (change view) the item
// shows, and the binding of the item to its data. A plain node can bind
// the item's check mark to a yes/no field or its text to a text field; the
// list item node is labelled from a field of its record; the list node
// keeps one child item per record of a list and follows the list's inserts
// and removals. A node lives with its item: the tree deletes it with the
// item. A node whose record was removed is detached: it shows no change
// view any more and late notices change nothing.
#pragma once

#include "framework/model/CQvChangeView.h"
#include "platform/base/CObject.h"
#include "platform/base/CString.h"
#include "platform/base/WinHandles.h"

class CQvDataSource;
class CQvRecord;
class CQvRecordRange;
class CQvRecordRow;
class CQvSpreadInfo;
class CQvTreeNodeSource;
class CQvUpdateData;
class CTreeCtrl;
struct NMHDR;

// The change flags of a store from a tree item (its check mark or text).
constexpr UINT QV_FROM_TREE_ITEM = 0x7800;
// And of a renamed record.
constexpr UINT QV_FROM_TREE_LABEL = 0x13800;

class CVrkTreeNode : public CObject, public IQvTreeNode {
    DECLARE_DYNCREATE(CVrkTreeNode)
public:
    CVrkTreeNode() = default;
    // Deletes the label layout and the control source and leaves the
    // change view's list of nodes.
    ~CVrkTreeNode() override;
    CVrkTreeNode(const CVrkTreeNode&) = delete;
    CVrkTreeNode& operator=(const CVrkTreeNode&) = delete;

    // The item's text.
    virtual void GetText(CString& text);
    // A bound field changed: a yes/no field sets the check mark, a text
    // field the item's text. 1 when the change was the node's.
    virtual int OnRecordChanged(CQvUpdateData* data);
    // Shows the bound value again (1).
    virtual int Refresh();
    // Writes the check mark or the text into the bound field (0 for a
    // field of another type).
    virtual int Store();
    virtual int RenameRecord(LPCTSTR label);
    virtual int OnRecordInserted(CQvRecordRow& row);
    virtual int OnAttached(BOOL newPlace);
    virtual int OnRecordsRemoved(CQvRecordRange& range);
    virtual int OnSpareNotice() { return 0; }
    virtual int CanEditLabel(LPCTSTR label);

    // The change view, or null when detached.
    CQvChangeView* GetDescriptor() const { return m_bDetached ? nullptr : m_pChangeView; }
    void Attach(HTREEITEM item, CTreeCtrl* tree);
    void Detach() { m_bDetached = TRUE; }
    BOOL IsDetached() const { return m_bDetached; }
    HTREEITEM GetTreeItem() const { return m_hItem; }
    // The item when the node belongs to that tree; null otherwise.
    HTREEITEM GetTreeItemIn(const CTreeCtrl* tree) const;
    CTreeCtrl* GetTree() const { return m_pTree; }
    int GetRow() const { return m_nRow; }
    void SetRow(int row) { m_nRow = row; }
    int GetLabelColumn() const { return m_nLabelColumn; }
    CQvSpreadInfo* GetLabelLayout() const { return m_pLabelLayout; }
    CQvTreeNodeSource* GetControlSource() const { return m_pSource; }

    // A label layout of the main source, bound to the record (owned).
    void CreateLayout(CQvDataSource* mainSource, CQvRecord* record);
    // Binds the label layout's column to the field.
    void SetLabelColumn(int fieldId, int column);
    // Binds the item's check mark or text to that cell of the layout.
    void SetSource(CQvSpreadInfo* layout, int column, int row);

    // IQvTreeNode.
    void SetChangeView(CQvChangeView* view) override { m_pChangeView = view; }
    void SetItemImages(int image, int selectedImage) override;
    // Unless detached: the normal image is the selected one less 2 while
    // the source's results are valid, else less 1.
    void UpdateImage(bool recursive) override;

    // The node of an item (its data); null for none.
    static CVrkTreeNode* OfItem(const CTreeCtrl* tree, HTREEITEM item);
    // The tree's deletion notice of an item: deletes the item's node.
    static void OnItemDeleted(NMHDR* header);

protected:
    CQvChangeView* m_pChangeView = nullptr; // not owned
    CQvSpreadInfo* m_pLabelLayout = nullptr; // owned
    int m_nRow = 0;
    int m_nLabelColumn = 0;
    HTREEITEM m_hItem = nullptr;
    CTreeCtrl* m_pTree = nullptr;
    BOOL m_bDetached = FALSE;
    CQvTreeNodeSource* m_pSource = nullptr; // owned
};
