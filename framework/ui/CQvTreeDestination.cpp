/*
 * Turns data notices into calls on one tree node. The node is neither owned nor checked for null,
 * so it has to exist for as long as notices can arrive.
 */
#include "framework/ui/CQvTreeDestination.h"

#include "framework/ui/CQvUpdateData.h"
#include "framework/ui/CVrkTreeNode.h"

IMPLEMENT_DYNAMIC(CQvTreeDestination, CQvDataDestination)

CObject* CQvTreeDestination::GetTarget()
{
    return m_pNode;
}

void CQvTreeDestination::OnChange(CQvDataCell& cell)
{
    // Lives only for this call, so the node must not keep the pointer.
    CQvUpdateData data(cell, this);
    m_pNode->OnRecordChanged(&data);
}

void CQvTreeDestination::OnRecordInserted(CQvRecordRow& row)
{
    m_pNode->OnRecordInserted(row);
}

void CQvTreeDestination::OnRecordsRemoved(CQvRecordRange& range)
{
    m_pNode->OnRecordsRemoved(range);
}

void CQvTreeDestination::OnSelectionChanged(CQvSelectRange&) {}

void CQvTreeDestination::OnSourceNotify(LPARAM) {}
