/*
 * Gives a combination's item in the result branch its children on demand. OnAttached only marks
 * the item as expandable, and Fill creates the children when the tree view calls it before opening
 * or selecting the item. HasResults guards both steps, so the expand button and the children
 * follow the same rule.
 */
#include "statics/ui/CStatKombItemNode.h"

#include "framework/model/CQvChangeView.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "platform/dialog/CommonControls.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/ui/StaticsTreeItems.h"

IMPLEMENT_DYNCREATE(CStatKombItemNode, CVrkListNode)

namespace {

// The combination's places of its results.
constexpr int kSpanForcesPlace = 3;
constexpr int kDisplacementsPlace = 4;
constexpr int kSupportForcesPlace = 5;

} // namespace

CKombQvRec* CStatKombItemNode::GetCombination() const
{
    const CQvChangeView* view = GetDescriptor();
    return view ? dynamic_cast<CKombQvRec*>(view->GetSource()) : nullptr;
}

bool CStatKombItemNode::HasResults() const
{
    const CKombQvRec* combination = GetCombination();
    if (!combination)
        return false;
    // The report's HasOwnResults lists the same kinds. Change the two together, or tree and report
    // will disagree.
    switch (combination->GetKind()) {
    case 0:
    case 1:
    case 6:
    case 7:
    case 8:
        return true;
    default:
        return false;
    }
}

int CStatKombItemNode::OnAttached(BOOL newPlace)
{
    CVrkListNode::OnAttached(newPlace);
    if (m_pTree && m_hItem && HasResults()) {
        TVITEM item{};
        item.mask = TVIF_CHILDREN;
        item.hItem = m_hItem;
        // Claims a child that does not exist yet, so the control draws the expand button. Without
        // it a childless item could not be opened, and Fill would not be reached by expanding.
        item.cChildren = 1;
        m_pTree->SetItem(&item);
    }
    return 0;
}

int CStatKombItemNode::OnRecordChanged(CQvUpdateData* data)
{
    // Names CVrkListItemNode directly and so passes over the handling of the immediate base class
    // CVrkListNode.
    return CVrkListItemNode::OnRecordChanged(data);
}

void CStatKombItemNode::Fill(BOOL createPlaces)
{
    auto* tree = dynamic_cast<CTreeCtrlEx*>(m_pTree);
    CKombQvRec* combination = GetCombination();
    CStatBjelkQvRec* run = combination ? CStatBjelkQvRec::AsStatBjelkRec(combination->GetRootRecord()) : nullptr;
    // The test for an existing child is what makes Fill work only once per item. A later call
    // returns here, whatever its argument.
    if (!tree || !m_hItem || !run || !HasResults() || tree->GetChildItem(m_hItem))
        return;
    const bool lookupOnly = !createPlaces;
    const CTreeItemRef item = tree->Item(m_hItem);
    const ListItemSetup spans{run, run->GetSpans(), 0, 41, -1, QV_ITEM_TELL_VIEW, createPlaces};
    InsertListItem(*tree, "Snittkrefter", 40, 41, combination->GetChangeView(kSpanForcesPlace, lookupOnly), item,
                   spans);
    const int kind = combination->GetKind();
    // Only these two kinds get a displacement item: a combination of kind 0 gets two children, one
    // of kind 1 gets three.
    if (kind == 1 || kind == 8)
        InsertPlaceItem(*tree, nullptr, "Forskyvning", 43, 44,
                        combination->GetChangeView(kDisplacementsPlace, lookupOnly), item);
    InsertPlaceItem(*tree, nullptr, "Oppleggskrefter", 46, 47,
                    combination->GetChangeView(kSupportForcesPlace, lookupOnly), item);
}
