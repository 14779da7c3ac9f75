/*
 * Keeps a combination's tree item and the calculated load cases under it in step with the model.
 * The label layout gives the combination; ShowCalculatedTerms clears the old children and then
 * rebuilds the child layout over its case list. Attaching the item runs this once with the flag
 * set.
 */
#include "programs/qvsoil/ui/CGeoKombItemNode.h"

#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvChangeView.h"
#include "framework/ui/CQvUpdateData.h"
#include "platform/dialog/CTreeCtrl.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "statics/model/CLastQvRec.h"

#include <vector>

IMPLEMENT_DYNCREATE(CGeoKombItemNode, CVrkListNode)

CKombGeoRec* CGeoKombItemNode::GetCombination() const
{
    return m_pLabelLayout ? dynamic_cast<CKombGeoRec*>(m_pLabelLayout->GetSource()) : nullptr;
}

int CGeoKombItemNode::OnRecordChanged(CQvUpdateData* data)
{
    if (!data || data->m_cell.GetRecord() != GetCombination())
        return 1;
    // Goes past the direct base to the plain item's handling, which concerns the label and not the
    // child list.
    return CVrkListItemNode::OnRecordChanged(data);
}

int CGeoKombItemNode::OnAttached(BOOL newPlace)
{
    CVrkListNode::OnAttached(newPlace);
    ShowCalculatedTerms(TRUE);
    return 1;
}

void CGeoKombItemNode::RemoveCalculatedItems()
{
    if (!m_pTree || !m_hItem)
        return;
    // The handles are gathered first, because a deleted item can no longer be asked for its next
    // sibling.
    std::vector<HTREEITEM> children;
    for (HTREEITEM child = m_pTree->GetChildItem(m_hItem); child; child = m_pTree->GetNextSiblingItem(child))
        children.push_back(child);
    for (HTREEITEM child : children) {
        if (CVrkTreeNode* node = OfItem(m_pTree, child))
            node->Detach();
        // The selection moves to the parent first, so the tree does not pick a neighbour itself
        // when the selected item goes.
        if (m_pTree->GetSelectedItem() == child)
            m_pTree->SelectItem(m_hItem);
        m_pTree->DeleteItem(child);
    }
}

void CGeoKombItemNode::ShowCalculatedTerms(BOOL show)
{
    RemoveCalculatedItems();
    CKombGeoRec* combination = GetCombination();
    CQvDataSource* mainSource = m_pLabelLayout ? m_pLabelLayout->GetMainSource() : nullptr;
    CQvRecordList* cases = show && combination ? combination->GetCalculatedCases() : nullptr;
    // Tells whether a list is bound; it is TRUE even for an empty list.
    m_bShowsCalculated = cases != nullptr;
    // A layout on no list hears of no case.
    CreateLayout(mainSource, cases);
    SetLabelColumn(LCF_NAME, m_nLabelColumn);
    if (!cases)
        return;
    // The cases' names are the calculation's: they are not renamed here.
    Setup(kCalculatedCaseImage, TRUE, 0, QV_ITEM_TELL_VIEW);
}
