/*
 * Gives the base document's plain answers: every file is accepted, and no view is reached.
 */
#include "framework/core/CQvDocument.h"

IMPLEMENT_DYNCREATE(CQvDocument, CObject)

int CQvDocument::GetFileFormatFlags(int& flags)
{
    flags = m_nDataVersion == 0 ? 1 : 0;
    return 1;
}

LRESULT CQvDocument::SendToViews(UINT, WPARAM, LPARAM, CObject*)
{
    return 0;
}

void CQvDocument::UpdateAllViews(CObject*, LPARAM, CObject*) {}
