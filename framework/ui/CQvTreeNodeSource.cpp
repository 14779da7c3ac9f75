/*
 * Gives a layout column a tree destination so that a tree node hears of the column's changes,
 * unless the column already has a destination.
 */
#include "framework/ui/CQvTreeNodeSource.h"

#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/CQvTreeDestination.h"
#include "framework/ui/CVrkTreeNode.h"
#include "platform/dialog/CTreeCtrl.h"

IMPLEMENT_DYNAMIC(CQvTreeNodeSource, CQvControlSource)

CQvTreeNodeSource::CQvTreeNodeSource(CQvSpreadInfo* layout, int column, int row, CVrkTreeNode* node)
    : CQvControlSource(layout, column, row, node ? node->GetTree() : nullptr, DeferRegistration{}), m_pNode(node)
{
    // The base is told to defer registration, because Register needs m_pNode, which is set only
    // after the base is built.
    Register();
}

LRESULT CQvTreeNodeSource::Register()
{
    if (!m_pNode || !m_pLayout || !m_pLayout->GetSource())
        return 0;
    const CQvSpreadInfoColData* column = m_pLayout->FindColumn(m_nColumn);
    if (!column || column->m_pDestination)
        return 0;
    m_pLayout->SetColumnDestination(m_nColumn, new CQvTreeDestination(m_pNode, m_nColumn, m_nRow));
    m_bRegistered = true;
    return 0;
}
