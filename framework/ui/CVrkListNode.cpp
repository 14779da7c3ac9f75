/*
 * Keeps tree items in step with a list of records. Setup walks the list layout once and
 * InsertChild makes an item and node for each usable record; afterwards OnRecordInserted and
 * OnRecordsRemoved adjust the items one change at a time. What ties an item to its record is the
 * row stored in its node, so each insert or removal must renumber the later siblings. CreateLayout
 * has to come before SetLabelColumn and Setup, because both work on the list layout it makes.
 */
#include "framework/ui/CVrkListNode.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/CQvTreeDestination.h"
#include "framework/ui/CQvUpdateData.h"
#include "platform/dialog/CTreeCtrl.h"
#include "platform/window/CFrameWnd.h"

#include <vector>

IMPLEMENT_DYNCREATE(CVrkListItemNode, CVrkTreeNode)
IMPLEMENT_DYNCREATE(CVrkListNode, CVrkListItemNode)

// List items.

void CVrkListItemNode::GetText(CString& text)
{
    CString own;
    CVrkTreeNode::GetText(own);
    // An item "B1" under a parent "Beams" gives "Beams: B1"; without a parent the text starts with
    // the colon.
    HTREEITEM parent = m_pTree && m_hItem ? m_pTree->GetParentItem(m_hItem) : nullptr;
    text = (parent ? m_pTree->GetItemText(parent) : CString()) + ": " + own;
}

int CVrkListItemNode::OnRecordChanged(CQvUpdateData* data)
{
    // A detached or unattached node still answers 1 but leaves the tree alone.
    if (m_bDetached || !data || !m_pTree || !m_hItem)
        return 1;
    if (data->m_cell.GetFieldType() == QV_TYPE_STRING) {
        m_pTree->SetItemText(m_hItem, data->m_cell.GetFieldText());
        // The child frame's title shows the selected item's text.
        if (m_pTree->GetSelectedItem() == m_hItem) {
            if (CFrameWnd* frame = m_pTree->GetParentFrame())
                frame->OnUpdateFrameTitle(TRUE);
        }
    }
    return 1;
}

int CVrkListItemNode::RenameRecord(LPCTSTR label)
{
    if (!m_pLabelLayout)
        return 0;
    // The sender names this node as the origin of the change; it lives on the stack, just for the
    // duration of the call.
    CQvTreeDestination sender(this, m_nLabelColumn, 0);
    return m_pLabelLayout->SetStringCell(label, QV_FROM_TREE_LABEL, &sender, m_nLabelColumn, 0);
}

int CVrkListItemNode::CanEditLabel(LPCTSTR)
{
    return 1;
}

// Lists.

CVrkListNode::~CVrkListNode()
{
    delete m_pListLayout;
}

int CVrkListNode::OnRecordChanged(CQvUpdateData*)
{
    return 1;
}

void CVrkListNode::GetLabelText(CString& text, int column, int row)
{
    text.Empty();
    if (m_pListLayout)
        m_pListLayout->FormatCell(text, column, row, 0, 0);
}

CQvChangeView* CVrkListNode::GetRecordChangeView(CQvRecord* record, int index, BOOL lookupOnly)
{
    return record ? record->GetChangeView(index, lookupOnly != FALSE) : nullptr;
}

void CVrkListNode::CreateLayout(CQvDataSource* mainSource, CQvDataSource* list)
{
    // A new layout starts without the old one's column binding and row handler, so SetLabelColumn
    // and Setup must follow a repeated call.
    delete m_pListLayout;
    m_pListLayout = new CQvSpreadInfo;
    m_pListLayout->SetMainSource(mainSource);
    m_pListLayout->SetSource(list);
}

void CVrkListNode::SetLabelColumn(int fieldId, int column)
{
    // The column number is kept even without a layout, but the field binding is then lost.
    if (m_pListLayout)
        m_pListLayout->SetColumn(column, fieldId);
    m_nLabelColumn = column;
}

HTREEITEM CVrkListNode::ChildOfRow(int row) const
{
    // Compares the stored row, not the position among the siblings; detached nodes are passed over
    // because their row no longer stands for a record.
    for (HTREEITEM child = m_pTree->GetChildItem(m_hItem); child; child = m_pTree->GetNextSiblingItem(child)) {
        const CVrkTreeNode* node = OfItem(m_pTree, child);
        if (node && !node->IsDetached() && node->GetRow() == row)
            return child;
    }
    return nullptr;
}

CVrkTreeNode* CVrkListNode::InsertChild(CQvRecord* record, CQvChangeView* view, int row, HTREEITEM after,
                                        BOOL newPlace)
{
    CString text;
    GetLabelText(text, m_nLabelColumn, row);
    // A change view with a negative image index takes the list's default image.
    const int image = view->GetImageIndex() >= 0 ? view->GetImageIndex() : m_nDefaultImage;
    auto* node = dynamic_cast<CVrkTreeNode*>(view->CreateTreeNode());
    if (!node)
        return nullptr;
    // The normal image is the one just before the selected image: image 5 gives 4 and 5.
    // UpdateImage later computes the normal image from the selected one, so that spacing must
    // hold.
    HTREEITEM item = m_pTree->InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, text, image - 1,
                                         image, 0, 0, reinterpret_cast<LPARAM>(static_cast<CObject*>(node)), m_hItem,
                                         after ? after : TVI_FIRST);
    // The node must know its item and tree before OnAttached runs at the end, since its methods do
    // nothing without them.
    node->Attach(item, m_pTree);
    // The child's label follows the field its column shows in the list.
    const CQvSpreadInfoColData* column = m_pListLayout->FindColumn(m_nLabelColumn);
    // A linked field takes precedence over the column's own field; if the column is not found, the
    // label field is -1.
    const int labelField = column ? (column->m_nLinkedFieldId >= 0 ? column->m_nLinkedFieldId : column->m_nFieldId) : -1;
    // This makes the child's label layout, which SetLabelColumn and SetColumnDestination below
    // need; GetLabelLayout would be null without it.
    node->CreateLayout(m_pListLayout->GetMainSource(), record);
    node->SetLabelColumn(labelField, m_nLabelColumn);
    node->SetRow(row);
    node->GetLabelLayout()->SetColumnDestination(m_nLabelColumn, new CQvTreeDestination(node, m_nLabelColumn, row));
    node->OnAttached(newPlace);
    return node;
}

void CVrkListNode::Setup(int defaultImage, BOOL createPlaces, int childIndex, int childFlags)
{
    // A negative value keeps the flags already set, which start at 3.
    if (childFlags >= 0)
        m_nChildFlags = childFlags;
    m_nDefaultImage = defaultImage;
    m_nChildIndex = childIndex;
    // The defaults above are stored even when nothing can be built yet, so later inserts use them.
    if (!m_pListLayout || !m_pTree || !m_hItem)
        return;
    m_pListLayout->SetRowHandler(new CQvTreeDestination(this, m_nLabelColumn, -1));
    CQvDataSource* list = m_pListLayout->GetSource();
    const int count = list ? list->GetCount() : 0;
    for (int row = 0; row < count; ++row) {
        CQvRecord* record = m_pListLayout->RecordAt(m_nLabelColumn, row);
        // Without createPlaces this is a pure lookup, and records that have no change view at the
        // index get no item.
        CQvChangeView* view = GetRecordChangeView(record, m_nChildIndex, !createPlaces);
        if (!view)
            continue;
        if (createPlaces)
            view->SetExtraFlags(static_cast<DWORD>(m_nChildFlags), FALSE);
        if (!InsertChild(record, view, row, TVI_LAST, createPlaces))
            continue;
        if (createPlaces && m_pChangeView)
            m_pChangeView->InsertAfter(view, nullptr);
    }
}

int CVrkListNode::OnRecordInserted(CQvRecordRow& row)
{
    if (m_bDetached || !m_pTree || !m_hItem || !m_pListLayout)
        return 0;
    // Looks up first and creates second, so that newPlace tells whether the view existed before.
    // Just a newly made view gets the child flags and is linked below; an existing one keeps its
    // flags and its place.
    CQvChangeView* view = GetRecordChangeView(row.m_pRecord, m_nChildIndex, TRUE);
    const bool newPlace = view == nullptr;
    if (newPlace) {
        view = GetRecordChangeView(row.m_pRecord, m_nChildIndex, FALSE);
        if (!view)
            return 0;
        view->SetExtraFlags(static_cast<DWORD>(m_nChildFlags), FALSE);
    }
    // The item and the change view go right after those of the record
    // before it in the list, so that tree order, change-view order and
    // rows stay the list's order.
    HTREEITEM previous = row.m_nIndex > 0 ? ChildOfRow(row.m_nIndex - 1) : nullptr;
    // The rows from the new one on move down by one first.
    for (HTREEITEM child = m_pTree->GetChildItem(m_hItem); child; child = m_pTree->GetNextSiblingItem(child)) {
        CVrkTreeNode* node = OfItem(m_pTree, child);
        // The shift must come before InsertChild, or the new node would be moved as well.
        // Inserting at row 1 into rows 0, 1, 2 gives 0, 2, 3, and the new node then takes 1. The
        // previous item, found above, has a lower row and is unaffected.
        if (node && !node->IsDetached() && node->GetRow() >= row.m_nIndex)
            node->SetRow(node->GetRow() + 1);
    }
    CVrkTreeNode* node = InsertChild(row.m_pRecord, view, row.m_nIndex, previous, newPlace);
    if (!node)
        return 0;
    if (newPlace && m_pChangeView) {
        CVrkTreeNode* before = previous ? OfItem(m_pTree, previous) : nullptr;
        // The anchor is the previous item's change view, or this list's own view when there is no
        // previous item or it has no view. If linking after that anchor fails, the second attempt
        // uses null when a previous item exists and the list's own view otherwise.
        CQvChangeView* after = before && before->GetDescriptor() ? before->GetDescriptor() : m_pChangeView;
        if (!m_pChangeView->InsertAfter(view, after))
            m_pChangeView->InsertAfter(view, previous ? nullptr : m_pChangeView);
    }
    return 1;
}

int CVrkListNode::OnRecordsRemoved(CQvRecordRange& range)
{
    if (m_bDetached || !m_pTree || !m_hItem)
        return 1;
    const int first = range.m_nFirst;
    // Both ends are inclusive: first 2 and count 3 give last 4, so rows 2 to 4 go and row 5
    // becomes row 2.
    const int last = range.m_nFirst + range.m_nCount - 1;
    // Items are collected here and deleted after the walk, because finding the next sibling needs
    // the current item to exist still.
    std::vector<HTREEITEM> removed;
    for (HTREEITEM child = m_pTree->GetChildItem(m_hItem); child; child = m_pTree->GetNextSiblingItem(child)) {
        CVrkTreeNode* node = OfItem(m_pTree, child);
        if (!node || node->IsDetached())
            continue;
        if (node->GetRow() > last) {
            node->SetRow(node->GetRow() - range.m_nCount);
        } else if (node->GetRow() >= first) {
            // Detaching before the deletion makes GetDescriptor return null, so notices sent while
            // the items go find no change view.
            node->Detach();
            removed.push_back(child);
        }
    }
    for (HTREEITEM child : removed) {
        // The selection moves to the list's own item first, so that the item being deleted is not
        // the selected one.
        if (m_pTree->GetSelectedItem() == child)
            m_pTree->SelectItem(m_hItem);
        m_pTree->DeleteItem(child);
    }
    return 1;
}
