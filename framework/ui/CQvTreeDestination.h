// The destination through which a project-tree node hears of its data: a
// field change reaches the node's OnRecordChanged, a record inserted into
// or removed from a list the node shows its OnRecordInserted and
// OnRecordsRemoved. Selections and general notices mean nothing to a node.
#pragma once

#include "framework/model/CQvDataDestination.h"

class CVrkTreeNode;

class CQvTreeDestination : public CQvDataDestination {
    DECLARE_DYNAMIC(CQvTreeDestination)
public:
    CQvTreeDestination(CVrkTreeNode* node, int column, int row) : CQvDataDestination(column), m_pNode(node), m_nRow(row)
    {
    }

    CVrkTreeNode* GetNode() const { return m_pNode; }
    int GetRow() const { return m_nRow; }
    CObject* GetTarget() override;
    void OnChange(CQvDataCell& cell) override;
    void OnRecordInserted(CQvRecordRow& row) override;
    void OnRecordsRemoved(CQvRecordRange& range) override;
    void OnSelectionChanged(CQvSelectRange& selection) override;
    void OnSourceNotify(LPARAM argument) override;

private:
    CVrkTreeNode* m_pNode; // not owned
    int m_nRow;
};
