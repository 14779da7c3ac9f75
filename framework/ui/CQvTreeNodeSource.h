// The binding of a project-tree node to one field: the node's check mark
// (a yes/no field) or its text (a text field). The node's tree is the
// control window. When the layout's column has no destination yet, the
// node hears of the field's changes through a tree destination.
#pragma once

#include "framework/ui/CQvControlSource.h"

class CVrkTreeNode;

class CQvTreeNodeSource : public CQvControlSource {
    DECLARE_DYNAMIC(CQvTreeNodeSource)
public:
    CQvTreeNodeSource(CQvSpreadInfo* layout, int column, int row, CVrkTreeNode* node);

    LRESULT Register() override;
    CVrkTreeNode* GetNode() const { return m_pNode; }

private:
    CVrkTreeNode* m_pNode; // not owned
};
