/*
 * Registers the tree item's class and hands record changes on unaltered.
 */
#include "programs/qvsoil/CGeoKombItemNode.h"

IMPLEMENT_DYNCREATE(CGeoKombItemNode, CVrkListNode)

int CGeoKombItemNode::OnRecordChanged(CQvUpdateData* data)
{
    return CVrkListItemNode::OnRecordChanged(data);
}
