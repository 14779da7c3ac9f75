/*
 * Numbers the span items of the project tree and finds the change view behind each. Inserts and
 * removals go to the base class first, then the child items are relabelled from their rows. For
 * span forces the lookup goes from the span to its record of the combination this node stands for.
 */
#include "statics/ui/CVrkFeltNode.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CTreeCtrl.h"
#include "statics/model/CStavQvElem.h"
#include "statics/ui/StaticsUiResources.h"

IMPLEMENT_DYNCREATE(CVrkFeltNode, CVrkListNode)

void CVrkFeltNode::GetLabelText(CString& text, int, int row)
{
    // Rows count from 0, so row 0 reads as span 1.
    text.Format(LoadStringText(IDS_BJ_SPAN_NUMBER), row + 1);
}

void CVrkFeltNode::RelabelChildren()
{
    if (!m_pTree || !m_hItem)
        return;
    for (HTREEITEM child = m_pTree->GetChildItem(m_hItem); child; child = m_pTree->GetNextSiblingItem(child)) {
        const CVrkTreeNode* node = OfItem(m_pTree, child);
        // Items without a node, or with a detached one, keep their text.
        if (!node || node->IsDetached())
            continue;
        CString text;
        GetLabelText(text, m_nLabelColumn, node->GetRow());
        m_pTree->SetItemText(child, text);
    }
}

int CVrkFeltNode::OnRecordInserted(CQvRecordRow& row)
{
    const int answer = CVrkListNode::OnRecordInserted(row);
    RelabelChildren();
    return answer;
}

int CVrkFeltNode::OnRecordsRemoved(CQvRecordRange& range)
{
    // The base goes first, since relabelling reads the rows as they are after the removal.
    const int answer = CVrkListNode::OnRecordsRemoved(range);
    RelabelChildren();
    return answer;
}

CQvChangeView* CVrkFeltNode::GetRecordChangeView(CQvRecord* record, int index, BOOL lookupOnly)
{
    if (index >= 0)
        return CVrkListNode::GetRecordChangeView(record, index, lookupOnly);
    auto* span = dynamic_cast<CStavQvElem*>(record);
    // The combination is the source of this node's own change view; a source that is no record
    // ends in null below.
    CQvRecord* combination = m_pChangeView ? dynamic_cast<CQvRecord*>(m_pChangeView->GetSource()) : nullptr;
    CQvRecordList* forces = span ? span->GetSpanForces() : nullptr;
    if (!forces || !combination)
        return nullptr;
    // A span's record of a combination points to it in field 0.
    constexpr int kCombinationField = 0;
    POSITION pos = forces->GetHeadPosition();
    // Searches from the head and takes the first record whose field 0 points to the combination.
    CQvRecord* result = forces->FindNextByRecordPtr(kCombinationField, combination, pos);
    return result ? result->GetChangeView(0, lookupOnly != FALSE) : nullptr;
}
