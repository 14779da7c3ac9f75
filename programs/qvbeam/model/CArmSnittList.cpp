#include "programs/qvbeam/model/CArmSnittList.h"

#include "programs/qvbeam/model/BeamViews.h"

IMPLEMENT_SERIAL(CArmSnittList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

CObject* CArmSnittList::CreateTreeNode(CQvChangeView*)
{
    return CreateBeamTreeNode("CVrkListNode");
}
