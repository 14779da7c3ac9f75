/*
 * Binds one tree item to its change view and, through an optional control source, to a data cell.
 * Changes from the data arrive in OnRecordChanged, which calls Refresh to update the item; Store
 * takes the opposite way, from item to data. Attach must come first, as the methods that touch the
 * tree need both the tree and the item. The item's data holds the node pointer, which OfItem reads
 * back and OnItemDeleted uses to delete the node.
 */
#include "framework/ui/CVrkTreeNode.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/CQvTreeDestination.h"
#include "framework/ui/CQvTreeNodeSource.h"
#include "framework/ui/CQvUpdateData.h"
#include "platform/dialog/CTreeCtrl.h"

IMPLEMENT_DYNCREATE(CVrkTreeNode, CObject)

CVrkTreeNode::~CVrkTreeNode()
{
    delete m_pSource;
    delete m_pLabelLayout;
    // Uses the pointer directly, not GetDescriptor, so that a detached node also leaves its view;
    // otherwise the view would keep a dangling pointer.
    if (m_pChangeView)
        m_pChangeView->RemoveTreeNode(this);
}

void CVrkTreeNode::Attach(HTREEITEM item, CTreeCtrl* tree)
{
    m_hItem = item;
    m_pTree = tree;
}

HTREEITEM CVrkTreeNode::GetTreeItemIn(const CTreeCtrl* tree) const
{
    return tree && tree == m_pTree ? m_hItem : nullptr;
}

void CVrkTreeNode::GetText(CString& text)
{
    text = m_pTree && m_hItem ? m_pTree->GetItemText(m_hItem) : CString();
}

int CVrkTreeNode::OnRecordChanged(CQvUpdateData* data)
{
    // 0 means the change was not for this node: no control source, detached, or another field than
    // the bound one.
    if (!m_pSource || m_bDetached || !data || !data->m_cell.IsSameField(m_pSource->GetCell()))
        return 0;
    return Refresh();
}

int CVrkTreeNode::Refresh()
{
    if (!m_pSource || !m_pTree || !m_hItem)
        return 1;
    switch (m_pSource->GetFieldType()) {
    case QV_TYPE_BOOL: {
        // Starts at 0, so the item is unchecked if GetBool leaves the value untouched.
        int value = 0;
        m_pSource->GetBool(value);
        m_pTree->SetCheck(m_hItem, value ? TRUE : FALSE);
        break;
    }
    case QV_TYPE_STRING: {
        CString text;
        m_pSource->GetString(text);
        m_pTree->SetItemText(m_hItem, text);
        break;
    }
    default:
        break;
    }
    return 1;
}

int CVrkTreeNode::Store()
{
    if (!m_pSource || !m_pTree || !m_hItem)
        return 0;
    // Passed along with the value so that receivers can tell that the change began at this node.
    CQvTreeDestination sender(this, m_pSource->GetColumn(), m_pSource->GetRow());
    switch (m_pSource->GetFieldType()) {
    case QV_TYPE_BOOL:
        m_pSource->SetInt(m_pTree->GetCheck(m_hItem) ? 1 : 0, QV_FROM_TREE_ITEM, &sender);
        return 1;
    case QV_TYPE_STRING:
        m_pSource->SetString(m_pTree->GetItemText(m_hItem), QV_FROM_TREE_ITEM, &sender);
        return 1;
    default:
        return 0;
    }
}

int CVrkTreeNode::RenameRecord(LPCTSTR)
{
    return 0;
}

int CVrkTreeNode::OnRecordInserted(CQvRecordRow&)
{
    return 0;
}

int CVrkTreeNode::OnAttached(BOOL)
{
    return 0;
}

int CVrkTreeNode::OnRecordsRemoved(CQvRecordRange&)
{
    return 0;
}

int CVrkTreeNode::CanEditLabel(LPCTSTR)
{
    return 0;
}

void CVrkTreeNode::CreateLayout(CQvDataSource* mainSource, CQvRecord* record)
{
    delete m_pLabelLayout;
    // The new layout has no column bound yet; SetLabelColumn must be called after this.
    m_pLabelLayout = new CQvSpreadInfo;
    m_pLabelLayout->SetMainSource(mainSource);
    m_pLabelLayout->SetSource(record);
}

void CVrkTreeNode::SetLabelColumn(int fieldId, int column)
{
    if (m_pLabelLayout)
        m_pLabelLayout->SetColumn(column, fieldId);
    m_nLabelColumn = column;
}

void CVrkTreeNode::SetSource(CQvSpreadInfo* layout, int column, int row)
{
    delete m_pSource;
    m_pSource = new CQvTreeNodeSource(layout, column, row, this);
    m_nLabelColumn = column;
    m_nRow = row;
}

void CVrkTreeNode::SetItemImages(int image, int selectedImage)
{
    if (m_pTree && m_hItem)
        m_pTree->SetItemImage(m_hItem, image, selectedImage);
}

void CVrkTreeNode::UpdateImage(bool recursive)
{
    if (m_bDetached || !m_pTree || !m_hItem)
        return;
    int image = 0;
    int selected = 0;
    if (m_pTree->GetItemImage(m_hItem, image, selected)) {
        const int calcState = m_pChangeView ? m_pChangeView->GetCalcState() : 0;
        // With selected image 10, the normal image becomes 9 when the calculation state is zero or
        // there is no change view, and 8 otherwise. The selected image is the fixed point, so
        // repeated calls do not drift.
        m_pTree->SetItemImage(m_hItem, selected - (calcState ? 2 : 1), selected);
    }
    if (!recursive)
        return;
    // This loop already climbs to the root, so each ancestor is updated without recursion; a
    // detached ancestor skips itself but does not stop the climb.
    for (HTREEITEM parent = m_pTree->GetParentItem(m_hItem); parent; parent = m_pTree->GetParentItem(parent)) {
        if (CVrkTreeNode* node = OfItem(m_pTree, parent))
            node->UpdateImage(false);
    }
}

CVrkTreeNode* CVrkTreeNode::OfItem(const CTreeCtrl* tree, HTREEITEM item)
{
    if (!tree || !item)
        return nullptr;
    // The item data must have been stored as a CObject pointer, as InsertChild does: the node has
    // two bases, so a pointer to another base could differ. Objects of other classes give null.
    return dynamic_cast<CVrkTreeNode*>(reinterpret_cast<CObject*>(tree->GetItemData(item)));
}

void CVrkTreeNode::OnItemDeleted(NMHDR* header)
{
    const auto* notice = reinterpret_cast<const NMTREEVIEW*>(header);
    // Items without a node, or with another kind of object, yield null here, and deleting null
    // does nothing.
    delete dynamic_cast<CVrkTreeNode*>(reinterpret_cast<CObject*>(notice->itemOld.lParam));
}
